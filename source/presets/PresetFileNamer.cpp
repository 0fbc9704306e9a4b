/*
 * Reduces a typed preset name to a file stem, then asks JUCE for a file of that stem in the user
 * folder that does not exist yet.
 */
#include "PresetFileNamer.h"

namespace
{
// Leaves room for a number and the extension within the 255 bytes most file systems allow.
constexpr size_t maximumStemBytes = 200;

bool cannotBeInFileName (juce::juce_wchar c)
{
    return c < 0x20 || c == 0x7f || juce::String ("/\\:*?\"<>|").containsChar (c);
}

juce::String replaceIllegalCharacters (const juce::String& name)
{
    juce::String result;

    for (auto c : name)
        result << (cannotBeInFileName (c) ? juce::juce_wchar ('_') : c);

    return result;
}

juce::String limitLength (juce::String stem)
{
    // Drops whole characters, never single bytes, so a multi-byte character is not split; trimEnd
    // then removes a blank the cut may expose.
    while (stem.getNumBytesAsUTF8() > maximumStemBytes)
        stem = stem.dropLastCharacters (1);

    return stem.trimEnd();
}
} // namespace

juce::String PresetFileNamer::stemFor (const juce::String& typedName)
{
    auto stem = replaceIllegalCharacters (typedName).trim();

    // Example: "..~ My.Kick.fxp " loses its leading marks here and its last-dot suffix below,
    // ending as "My.Kick".
    while (stem.startsWithChar ('.') || stem.startsWithChar ('~'))
        stem = stem.substring (1).trimStart();

    if (stem.containsChar ('.'))
        stem = stem.upToLastOccurrenceOf (".", false, false);

    stem = limitLength (stem.trimCharactersAtEnd (". ").trim());

    return stem.isEmpty() ? juce::String ("New Preset") : stem;
}

juce::File PresetFileNamer::fileFor (const juce::File& userFolder, const juce::String& typedName, const juce::String& extension)
{
    return userFolder.getNonexistentChildFile (stemFor (typedName), extension, false);
}
