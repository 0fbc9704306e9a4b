#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace juce
{
// Readable GoogleTest messages for the JUCE values these tests compare.
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << '"' << text << '"';
}
inline void PrintTo (const StringArray& texts, std::ostream* stream)
{
    *stream << "{ \"" << texts.joinIntoString ("\", \"") << "\" }";
}
inline void PrintTo (const File& file, std::ostream* stream)
{
    *stream << file.getFullPathName();
}
} // namespace juce

namespace orlune::test
{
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
    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("RumblixPresetTest", {}, false);

    JUCE_DECLARE_NON_COPYABLE (PresetTestFolder)
};
} // namespace orlune::test
