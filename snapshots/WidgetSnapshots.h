#pragma once

#include "Snapshot.h"

/** Pictures of the widget kit in both palettes: knobs, horizontal sliders, the four toggles and
    the choice list in their main states (hover drawn through each widget's painter), and the
    tooltip window.
*/
SnapshotList makeWidgetSnapshots();
