#pragma once

#include "presets/PresetCatalogue.h"

namespace orlune
{
/** The index of the first preset whose file is exactly `file`, or -1 (always for the empty file).

    Paths compare exactly, with case: on a case-sensitive file system "Warm.olp" and "warm.olp"
    are two presets, and the user interface must show the one that is current.
*/
int indexOfPresetFile (const juce::Array<PresetCatalogue::Preset>& presets, const juce::File& file);
} // namespace orlune
