#include "presets/PresetFolder.h"

#include "presets/PresetIdentifiers.h"

#include <algorithm>

namespace orlune
{
PresetFolder::PresetFolder (const juce::File& rootDirectory, const juce::String& presetExtension)
    : root (rootDirectory)
    , extension (presetExtension)
{
}

juce::Identifier PresetFolder::getCategoryOf (const juce::File& file) const
{
    if (file.getParentDirectory() == root)
        return PresetIdentifiers::UserCat;

    // Walks up to the folder directly below the root. The file-system root is its own parent,
    // which ends the walk for a file outside the preset folder.
    for (auto folder = file.getParentDirectory();; folder = folder.getParentDirectory())
    {
        const auto parent = folder.getParentDirectory();

        if (parent == root)
            return folder.getFileName();

        if (parent == folder)
            return {};
    }
}

juce::Array<juce::File> PresetFolder::findPresetFiles() const
{
    juce::Array<juce::File> found;
    std::vector<std::filesystem::path> openFolders;
    collect (root, openFolders, found);
    return found;
}

void PresetFolder::collect (const juce::File& folder,
                            std::vector<std::filesystem::path>& openFolders,
                            juce::Array<juce::File>& found) const
{
    // The resolved path identifies a folder however many links lead to it.
    std::error_code error;
    auto resolved = std::filesystem::canonical (std::filesystem::u8path (folder.getFullPathName().toRawUTF8()), error);

    if (error || std::find (openFolders.begin(), openFolders.end(), resolved) != openFolders.end())
        return;

    openFolders.push_back (std::move (resolved));
    const auto pattern = getFilePattern();

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto& file = entry.getFile();

        if (entry.isDirectory())
            collect (file, openFolders, found);
        else if (file.getFileName().matchesWildcard (pattern, ! juce::File::areFileNamesCaseSensitive()) && file.existsAsFile())
            found.add (file);
    }

    openFolders.pop_back();
}
} // namespace orlune
