#pragma once

#include "Snapshot.h"

/** Pictures of the look: both palettes as swatches, every icon recoloured, the header logo, the
    resize corner and the three fonts.
*/
SnapshotList makeLookSnapshots();
