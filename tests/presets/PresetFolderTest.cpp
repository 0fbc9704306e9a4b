/*
 * Checks how the preset folder maps files to categories and which files its recursive search
 * returns. The tests build trees in a temporary root, and they make symbolic links with POSIX
 * symlink() to test dangling links and link loops. Results are compared as sorted paths relative
 * to the root.
 */
#include "presets/PresetFolder.h"
#include "presets/PresetTestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

using orlune::PresetFolder;
using orlune::test::PresetTestFolder;
using orlune::test::Texts;
using orlune::test::toStd;

namespace
{
juce::StringArray relativePaths (const juce::Array<juce::File>& files, const juce::File& root)
{
    juce::StringArray paths;

    for (const auto& file : files)
        paths.add (file.getRelativePathFrom (root));

    // A case-sensitive sort gives a fixed order to compare against.
    paths.sort (false);
    return paths;
}

void makeLink (const juce::File& target, const juce::File& link)
{
    // A fatal assertion in a helper returns only from the helper, so a failed link leaves the
    // calling test running.
    ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
}
} // namespace

TEST (PresetFolder, CategoryOfAFileIsItsTopFolderBelowTheRoot)
{
    PresetTestFolder presets;
    const auto& root = presets.getRoot();
    const PresetFolder folder (root, ".olp");

    struct Case
    {
        juce::File file;
        juce::String category;
    };

    // The category is the first folder below the root, with its case kept, at any depth. A file
    // directly in the root belongs to "User". Any path outside the root has an empty category.
    const Case cases[] = {
        {root.getChildFile ("Factory/Warm.olp"), "Factory"},
        {root.getChildFile ("Keys/a/b/Pad.olp"), "Keys"},
        {root.getChildFile ("Keys/1/2/3/4/5/6/7/8/9/10/11/12/Deep.olp"), "Keys"},
        {root.getChildFile ("Pad.olp"), "User"},
        {root.getChildFile ("factory/Warm.olp"), "factory"},
        {root.getSiblingFile ("Desktop/Pad.olp"), ""},
        {root.getParentDirectory().getChildFile ("Pad.olp"), ""},
        {juce::File ("/a/1/2/3/4/5/6/7/8/9/10/11/12/Pad.olp"), ""},
    };

    for (const auto& c : cases)
        EXPECT_EQ (folder.getCategoryOf (c.file).toString(), c.category) << c.file.getFullPathName();
}

TEST (PresetFolder, FindsPresetFilesAtAnyDepthAndNothingElse)
{
    PresetTestFolder presets;
    presets.addFile ("Pad.olp");
    presets.addFile ("Factory/Default Preset.olp");
    presets.addFile ("Keys/Soft/Old/Pad.olp");
    presets.addFile ("User/.Hidden.olp");
    presets.addFile ("User/notes.txt");
    presets.addFile ("User/Pad.olp.bak");
    presets.addFolder ("Keys/Folder.olp");
    presets.addFile ("Keys/Folder.olp/Inside.olp");
    makeLink (presets.getRoot().getChildFile ("missing.olp"), presets.getRoot().getChildFile ("User/Dangling.olp"));

    const PresetFolder folder (presets.getRoot(), ".olp");

    // A hidden preset is found, and so are files inside a folder named like a preset. Other
    // extensions, the folder itself and the dangling link are left out.
    EXPECT_EQ (toStd (relativePaths (folder.findPresetFiles(), presets.getRoot())),
               Texts ({"Factory/Default Preset.olp", "Keys/Folder.olp/Inside.olp", "Keys/Soft/Old/Pad.olp", "Pad.olp", "User/.Hidden.olp"}));
}

TEST (PresetFolder, MissingRootHoldsNothing)
{
    PresetTestFolder presets;
    const PresetFolder folder (presets.getRoot().getChildFile ("absent"), ".olp");
    EXPECT_TRUE (folder.findPresetFiles().isEmpty());
}

TEST (PresetFolder, FollowsLinksButNoLinkCycle)
{
    PresetTestFolder presets;
    const PresetTestFolder elsewhere;
    presets.addFile ("Keys/Pad.olp");
    elsewhere.addFile ("Shared/Bass.olp");

    // Two loops per folder: following them blindly would take 2^40 steps before the system refuses.
    makeLink (presets.getRoot(), presets.getRoot().getChildFile ("Keys/up"));
    makeLink (presets.getRoot().getChildFile ("Keys"), presets.getRoot().getChildFile ("Keys/self"));
    // Following this link into the other root, and then the link back into "Keys", would reach
    // Keys/Pad.olp a second time.
    makeLink (elsewhere.getRoot().getChildFile ("Shared"), presets.getRoot().getChildFile ("Keys/shared"));
    makeLink (presets.getRoot().getChildFile ("Keys"), elsewhere.getRoot().getChildFile ("Shared/back"));

    const PresetFolder folder (presets.getRoot(), ".olp");
    const auto paths = relativePaths (folder.findPresetFiles(), presets.getRoot());

    // Each file appears once, and the file behind the outside link keeps the path through that
    // link.
    EXPECT_EQ (toStd (paths), Texts ({"Keys/Pad.olp", "Keys/shared/Bass.olp"}));
}
