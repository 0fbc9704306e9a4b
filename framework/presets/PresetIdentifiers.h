#pragma once

#include <juce_core/juce_core.h>

namespace orlune
{
/** The fixed names of the preset store.

    Inline variables: every source unit that includes this header initialises them before its own
    statics, so they are safe to use from any static initialiser that comes after the include.
*/
struct PresetIdentifiers
{
    /** The category of saved presets and of files lying directly in the root folder; never dropped. */
    static inline const juce::Identifier UserCat{"User"};
    /** The factory presets' category; first in category order. */
    static inline const juce::Identifier FacDefaults{"Factory"};
    /** Asking for the presets of this name returns every preset. */
    static inline const juce::Identifier AllCat{"All"};
    /** Name (and category) of the preset without file; first in preset order. */
    static inline const juce::Identifier Invalid{"Default Preset"};

    /** State-tree child that names the current preset. */
    static inline const juce::Identifier CurrentPresetTreeId{"Curr_Preset"};
    /** Its property holding the full path of the current preset's file. */
    static inline const juce::Identifier CurrentPresetFileId{"Curr_File"};
    /** Its property holding the current preset's category. */
    static inline const juce::Identifier CurrentPresetCatId{"Curr_Cat"};
};
} // namespace orlune
