#pragma once

#include <juce_core/juce_core.h>

/** Turns the name a user typed for a new preset into one preset file directly inside the user
    folder.

    The name never reaches the file system as a path: separators and characters that a file name
    cannot hold on any desktop system become "_", leading dots, "~" and blanks are dropped, the text
    from the last dot on is dropped (the file gets the preset extension instead), and an empty
    result becomes "New Preset".

    Saving under the exact name of an existing preset replaces it. When the name had to be changed
    to fit, and the result names another existing preset, or when a folder or extension-less file
    of that name is in the way, the file gets a number instead ("Sub2", "Sub 808_2").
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
