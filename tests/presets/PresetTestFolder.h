#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace orlune::test
{
/** Texts as GoogleTest prints them readably. */
inline std::vector<std::string> toStd (const juce::StringArray& texts)
{
    std::vector<std::string> result;

    for (const auto& text : texts)
        result.push_back (text.toStdString());

    return result;
}

using Texts = std::vector<std::string>;

/** A fresh preset root in the system's temporary folder, deleted with everything below it. */
class PresetTestFolder final
{
public:
    PresetTestFolder()
    {
        root.createDirectory();
    }

    ~PresetTestFolder()
    {
        root.deleteRecursively (false);
    }

    const juce::File& getRoot() const noexcept { return root; }

    /** Creates the file at `relativePath` below the root, with its folders, holding `content`. */
    juce::File addFile (const juce::String& relativePath, const juce::String& content = "x") const
    {
        const auto file = root.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithText (content);
        return file;
    }

    /** Creates the folder at `relativePath` below the root. */
    juce::File addFolder (const juce::String& relativePath) const
    {
        const auto folder = root.getChildFile (relativePath);
        folder.createDirectory();
        return folder;
    }

private:
    // A unique name: a free name picked by one test process may be picked by another running
    // beside it before either creates the folder.
    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("RumblixPresetTest-" + juce::Uuid().toString());

    JUCE_DECLARE_NON_COPYABLE (PresetTestFolder)
};
} // namespace orlune::test
