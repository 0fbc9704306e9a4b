/*
 * Tests `SafeFileWriter::write` against a scratch folder. A write must replace the whole file. A
 * write failed through a size limit must leave the old file untouched. Targets that are a folder,
 * or whose parent is a file or missing, must be refused. After each test, `namesIn` lists the
 * folder to show that no extra file was left behind.
 */
#include "presets/SafeFileWriter.h"
#include "presets/PresetTestFolder.h"
#include "presets/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

using orlune::SafeFileWriter;
using orlune::test::PresetTestFolder;
using orlune::test::ScopedFileSizeLimit;
using orlune::test::Texts;
using orlune::test::toStd;

namespace
{
// The bytes of the text as UTF-8, without a terminating zero, so the file holds exactly the text.
juce::MemoryBlock blockOf (const juce::String& text)
{
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

// Lists the top level only, files and folders alike. The names are sorted with case counting,
// which puts "Folder.olp" before "file".
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
        names.add (entry.getFile().getFileName());

    names.sort (false);
    return names;
}
} // namespace

TEST (SafeFileWriter, WritesANewFileAndReplacesAnExistingOneWhole)
{
    PresetTestFolder folder;
    const auto target = folder.getRoot().getChildFile ("Pad.olp");

    EXPECT_TRUE (SafeFileWriter::write (target, blockOf ("a much longer first content")));
    EXPECT_EQ (target.loadFileAsString(), "a much longer first content");

    // A shorter second content catches a write that overlays the old bytes without truncating the
    // file.
    EXPECT_TRUE (SafeFileWriter::write (target, blockOf ("short")));
    EXPECT_EQ (target.loadFileAsString(), "short") << "replaced, not appended to or overlaid";
    EXPECT_EQ (toStd (namesIn (folder.getRoot())), Texts ({"Pad.olp"})) << "no temporary file left";
}

TEST (SafeFileWriter, AFailedWriteLeavesTheOldFileIntact)
{
    PresetTestFolder folder;
    const auto target = folder.addFile ("Pad.olp", "old preset");
    // The content is 1000 bytes ("new state " is 10 characters, repeated 100 times), well past the
    // 64 byte limit.
    const auto content = blockOf (juce::String::repeatedString ("new state ", 100));

    {
        // The limit lasts only for this block, so the checks below read the file without it.
        const ScopedFileSizeLimit limit (64);
        EXPECT_FALSE (SafeFileWriter::write (target, content));
    }

    EXPECT_EQ (target.loadFileAsString(), "old preset");
    EXPECT_EQ (toStd (namesIn (folder.getRoot())), Texts ({"Pad.olp"}));
}

TEST (SafeFileWriter, RefusesAFolderOrAMissingParent)
{
    PresetTestFolder folder;
    const auto notAFolder = folder.addFile ("file");

    // In order: the target is a folder, the target's parent is a file, and the target's parent
    // does not exist.
    EXPECT_FALSE (SafeFileWriter::write (folder.addFolder ("Folder.olp"), blockOf ("x")));
    EXPECT_FALSE (SafeFileWriter::write (notAFolder.getChildFile ("Pad.olp"), blockOf ("x")));
    EXPECT_FALSE (SafeFileWriter::write (folder.getRoot().getChildFile ("Missing/Pad.olp"), blockOf ("x")));
    EXPECT_EQ (toStd (namesIn (folder.getRoot())), Texts ({"Folder.olp", "file"}));
}
