#pragma once

#include "Snapshot.h"

/** Pictures of the preset interface in the plug-in palette: the bar, the open browser and the
    save dialog, empty and after a failed save.
*/
SnapshotList makePresetSnapshots();
