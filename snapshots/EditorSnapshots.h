#pragma once

#include "Snapshot.h"

/** Pictures of the whole plug-in window with both spectra live: the default state, bypassed,
    "Midi" mode, the choice list, the preset browser and the save dialog open, a help tooltip,
    and the window at 75 % and 150 %.
*/
SnapshotList makeEditorSnapshots();
