#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <vector>

namespace orlune
{
/** The layout of the preset folder: a preset is any file below the root whose name ends in the
    extension, and its category is the folder directly below the root that holds it.

    The scan follows symbolic links, but never into a folder that is already open further up the
    same path, so a link cycle cannot make it endless. Safe on any thread; every call reads the
    file system.
*/
class PresetFolder final
{
public:
    PresetFolder (const juce::File& rootDirectory, const juce::String& presetExtension);

    const juce::File& getRoot() const noexcept { return root; }
    const juce::String& getExtension() const noexcept { return extension; }

    /** "*" followed by the extension: the pattern of the file dialogs and of the scan. */
    juce::String getFilePattern() const { return "*" + extension; }

    /** The category of a file: the name of the folder directly below the root that holds it, however
        deep the file lies; "User" for a file lying directly in the root; the empty identifier for a
        file outside the root. Paths compare the way juce::File compares them on the platform.
    */
    juce::Identifier getCategoryOf (const juce::File& file) const;

    /** Every preset file below the root, depth first in the order the file system delivers them,
        hidden ones included. Folders and dangling links are never presets, whatever their name.
    */
    juce::Array<juce::File> findPresetFiles() const;

private:
    void collect (const juce::File& folder,
                  std::vector<std::filesystem::path>& openFolders,
                  juce::Array<juce::File>& found) const;

    juce::File root;
    juce::String extension;

    JUCE_LEAK_DETECTOR (PresetFolder)
};
} // namespace orlune
