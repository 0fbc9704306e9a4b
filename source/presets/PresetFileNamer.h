#pragma once

#include <juce_core/juce_core.h>

/** Turns the name a user typed for a new preset into one preset file directly inside the user
    folder.

    The name never reaches the file system as a path: separators and characters that a file name
    cannot hold on any desktop system become "_", leading dots, "~" and blanks are dropped, the text
    from the last dot on is dropped (the file gets the preset extension instead), and an empty
    result becomes "New Preset".

    A stored preset is never replaced: when a file or folder of that name exists, the name gets
    the first free number in JUCE's way (juce::File::getNonexistentChildFile without brackets:
    "Sub2", "Sub 808_2"; a name ending in a number in brackets counts on in brackets).
*/
class PresetFileNamer final
{
public:
    /** The file to write for the typed name. Message thread; reads the folder, changes nothing. */
    static juce::File fileFor (const juce::File& userFolder, const juce::String& typedName, const juce::String& extension);

    /** The typed name reduced to a safe file stem, without extension; never empty. */
    static juce::String stemFor (const juce::String& typedName);

private:
    PresetFileNamer() = delete;
};
