#pragma once

#include "Snapshot.h"

/** Pictures of the frequency graph with both spectra live, fed from the engine with a test
    signal, in the low-end and the full range.
*/
SnapshotList makeGraphSnapshots();
