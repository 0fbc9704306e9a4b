/*
 * Finds a preset's list position by exact full-path comparison, scanning from the front so the
 * first match wins.
 */
#include "presets/PresetFileLookup.h"

namespace orlune
{
int indexOfPresetFile (const juce::Array<PresetCatalogue::Preset>& presets, const juce::File& file)
{
    const auto path = file.getFullPathName();

    if (path.isEmpty())
        return -1;

    for (int i = 0; i < presets.size(); ++i)
        if (presets.getReference (i).file.getFullPathName() == path)
            return i;

    return -1;
}
} // namespace orlune
