#pragma once

#include <juce_core/juce_core.h>

namespace orlune
{
/** Name of the component property that selects a knob's geometry (absent means style 1).
    One instance per process.
*/
inline const juce::String RotarySliderStyleIdentifier{"RotarySliderStyle"};
} // namespace orlune
