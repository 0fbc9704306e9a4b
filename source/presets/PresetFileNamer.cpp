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
    while (stem.getNumBytesAsUTF8() > maximumStemBytes)
        stem = stem.dropLastCharacters (1);

    return stem.trimEnd();
}

/** JUCE's numbering of a taken name: "Sub2", "Sub 808_2", "Take (2)". */
juce::String numberedStem (const juce::String& stem, int number)
{
    if (stem.endsWithChar (')'))
        return stem + " (" + juce::String (number) + ")";

    if (juce::CharacterFunctions::isDigit (stem.getLastCharacter()))
        return stem + "_" + juce::String (number);

    return stem + juce::String (number);
}
} // namespace

juce::String PresetFileNamer::stemFor (const juce::String& typedName)
{
    auto stem = replaceIllegalCharacters (typedName).trim();

    while (stem.startsWithChar ('.') || stem.startsWithChar ('~'))
        stem = stem.substring (1).trimStart();

    if (stem.containsChar ('.'))
        stem = stem.upToLastOccurrenceOf (".", false, false);

    stem = limitLength (stem.trimCharactersAtEnd (". ").trim());

    return stem.isEmpty() ? juce::String ("New Preset") : stem;
}

juce::File PresetFileNamer::fileFor (const juce::File& userFolder, const juce::String& typedName, const juce::String& extension)
{
    const auto stem = stemFor (typedName);
    const auto target = userFolder.getChildFile (stem + extension);

    const auto nameKeptAsTyped = stem == typedName.trim();
    const auto blockedByOtherEntry = userFolder.getChildFile (stem).exists() || target.isDirectory();
    const auto wouldReplaceAnotherPreset = target.existsAsFile() && ! nameKeptAsTyped;

    if (! blockedByOtherEntry && ! wouldReplaceAnotherPreset)
        return target;

    for (int number = 2;; ++number)
    {
        const auto numbered = numberedStem (stem, number);
        const auto candidate = userFolder.getChildFile (numbered + extension);

        if (! candidate.exists() && ! userFolder.getChildFile (numbered).exists())
            return candidate;
    }
}
