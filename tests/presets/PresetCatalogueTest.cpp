/*
 * Checks the preset catalogue built over a temporary preset root. search() adds presets and
 * categories it finds, and sweep() drops those whose files are gone; each returns whether the
 * listing changed. The fixture's members are declared in construction order: the folder reads the
 * temporary root, and the catalogue reads the folder. The tests pin down category and preset
 * order, the "All" view, the fallbacks used when matching a preset, and the stepping order,
 * including wrap-round and empty categories.
 */
#include "presets/PresetCatalogue.h"
#include "presets/PresetTestFolder.h"

#include <gtest/gtest.h>

using orlune::PresetCatalogue;
using orlune::PresetFolder;
using orlune::test::PresetTestFolder;
using orlune::test::Texts;
using orlune::test::toStd;
using Preset = PresetCatalogue::Preset;

namespace
{
juce::StringArray namesOf (const juce::Array<Preset>& presets)
{
    juce::StringArray names;

    for (const auto& preset : presets)
        names.add (preset.name.toString());

    return names;
}

// The catalogue holds on to `folder`, which holds on to the root, so these members must stay in
// this order.
struct PresetCatalogueTest : ::testing::Test
{
    PresetTestFolder presets;
    PresetFolder folder{presets.getRoot(), ".olp"};
    PresetCatalogue catalogue{folder};

    /** The preset `name` of `category`, with the file it would have below the root. */
    Preset presetIn (const juce::String& category, const juce::String& name) const
    {
        // The file need not exist; only its path and the given category identify the preset.
        return Preset (presets.getRoot().getChildFile (category + "/" + name + ".olp"), category);
    }
};
} // namespace

TEST_F (PresetCatalogueTest, EmptyRootListsOnlyAnEmptyUser)
{
    // With no preset files, search() reports no change, and only the "User" category is listed.
    EXPECT_FALSE (catalogue.search());
    EXPECT_EQ (toStd (catalogue.getCategoryNames()), Texts ({"User"}));
    EXPECT_TRUE (catalogue.getPresetsInCategory ("User").isEmpty());
    EXPECT_TRUE (catalogue.getPresetsInCategory ("All").isEmpty());
    EXPECT_TRUE (catalogue.getPresetsInCategory ("Keys").isEmpty());
}

TEST_F (PresetCatalogueTest, CategoriesAndPresetsKeepTheirFixedOrder)
{
    for (const auto* path : {"bass/x.olp", "Keys/x.olp", "User/x.olp", "Bass/x.olp", "Factory/x.olp", "Ba/x.olp",
                             "Keys/alpha.olp", "Keys/Alpha.olp", "Keys/Default Preset.olp", "Keys/Al.olp", "Keys/Zed.olp"})
        presets.addFile (path);

    EXPECT_TRUE (catalogue.search());
    EXPECT_FALSE (catalogue.search()) << "a second scan finds nothing new";

    // "Factory" and "User" always lead, and the rest follow in case-sensitive order: "Ba" comes
    // before "Bass", and "bass" comes after "Keys".
    EXPECT_EQ (toStd (catalogue.getCategoryNames()), Texts ({"Factory", "User", "Ba", "Bass", "Keys", "bass"}));
    // "Default Preset" leads its category, and the other names follow in case-sensitive order,
    // with a shorter prefix first.
    EXPECT_EQ (toStd (namesOf (catalogue.getPresetsInCategory ("Keys"))),
               Texts ({"Default Preset", "Al", "Alpha", "Zed", "alpha", "x"}));
}

TEST_F (PresetCatalogueTest, AllSortsEveryPresetByNameKeepingCategoryOrderForEqualNames)
{
    presets.addFile ("Keys/Zed.olp");
    presets.addFile ("Bass/Alpha.olp");
    presets.addFile ("Keys/Default Preset.olp");
    presets.addFile ("Factory/Zed.olp");
    catalogue.search();

    const auto all = catalogue.getPresetsInCategory ("All");
    // In "All", "Default Preset" sorts by name like any other preset; of the two "Zed" presets,
    // Factory's comes first because of category order.
    EXPECT_EQ (toStd (namesOf (all)), Texts ({"Alpha", "Default Preset", "Zed", "Zed"}));
    EXPECT_EQ (all.getReference (2).category.toString(), "Factory");
    EXPECT_EQ (all.getReference (3).category.toString(), "Keys");
}

TEST_F (PresetCatalogueTest, FilesInTheRootCountAsUserAndTheFirstOfANameStays)
{
    const auto inRoot = presets.addFile ("Bass.olp");
    const auto inUser = presets.addFile ("User/Bass.olp");
    catalogue.search();

    const auto user = catalogue.getPresetsInCategory ("User");
    ASSERT_EQ (user.size(), 1);
    EXPECT_EQ (user.getReference (0).name.toString(), "Bass");
    // Both files are named "Bass" in "User"; only one is listed, and the test accepts either
    // because it does not fix which is found first.
    EXPECT_TRUE (user.getReference (0).file == inRoot || user.getReference (0).file == inUser);
    EXPECT_EQ (user.getReference (0).category.toString(), "User");
}

TEST_F (PresetCatalogueTest, MatchingFallsBackToTheNameElsewhereThenToThePresetWithoutFile)
{
    const auto padInPads = presets.addFile ("Pads/Pad.olp");
    const auto padInUser = presets.addFile ("User/Pad.olp");
    presets.addFile ("Keys/Lead.olp");
    catalogue.search();

    struct Case
    {
        const char* category;
        const char* name;
        juce::File expectedFile;
        const char* expectedCategory;
    };

    const Case cases[] = {
        {"Pads", "Pad", padInPads, "Pads"},
        {"Keys", "Pad", padInUser, "User"}, // "User" comes before "Pads"
        {"Gone", "Pad", padInUser, "User"},
        {"Keys", "Nowhere", {}, "Default Preset"},
    };

    for (const auto& c : cases)
    {
        const auto match = catalogue.findMatchingPreset (presetIn (c.category, c.name));
        EXPECT_EQ (match.file, c.expectedFile) << c.category << "/" << c.name;
        EXPECT_EQ (match.category.toString(), c.expectedCategory) << c.category << "/" << c.name;
    }

    // A preset with no file matches no file either and also resolves to "Default Preset".
    const auto none = catalogue.findMatchingPreset (Preset (juce::File(), "Keys"));
    EXPECT_EQ (none.name.toString(), "Default Preset");
}

TEST_F (PresetCatalogueTest, SweepDropsGoneFilesAndEmptiedCategoriesButNeverUser)
{
    const auto keysOnly = presets.addFile ("Keys/Only.olp");
    const auto userOnly = presets.addFile ("User/Only.olp");
    presets.addFile ("Factory/Stays.olp");
    catalogue.search();

    // When every listed file still exists, sweep() reports no change.
    EXPECT_FALSE (catalogue.sweep());

    keysOnly.deleteFile();
    userOnly.deleteFile();
    EXPECT_TRUE (catalogue.sweep());
    // "Keys" is dropped once it is empty, while "User" stays listed with no presets.
    EXPECT_EQ (toStd (catalogue.getCategoryNames()), Texts ({"Factory", "User"}));
    EXPECT_TRUE (catalogue.getPresetsInCategory ("User").isEmpty());
}

TEST_F (PresetCatalogueTest, AFileReplacedByAFolderIsSwept)
{
    const auto file = presets.addFile ("Keys/Pad.olp");
    presets.addFile ("Keys/Other.olp");
    catalogue.search();

    file.deleteFile();
    // A folder now sits at the listed path; sweep() treats it the same as a deleted file.
    file.createDirectory();

    EXPECT_TRUE (catalogue.sweep());
    EXPECT_EQ (toStd (namesOf (catalogue.getPresetsInCategory ("Keys"))), Texts ({"Other"}));
}

TEST_F (PresetCatalogueTest, TheNextNameInACategoryIsListedOnceTheFirstHasGone)
{
    const auto first = presets.addFile ("Keys/Pad.olp");
    const auto second = presets.addFile ("Keys/Old/Pad.olp");
    catalogue.search();
    const auto listed = catalogue.getPresetsInCategory ("Keys").getReference (0).file;
    // Which of the two files is listed first is not fixed, so the test works out the other one.
    const auto other = listed == first ? second : first;

    listed.deleteFile();
    // search() does not re-check files it already lists, so the deleted file keeps the name taken
    // until sweep() removes it; only then can search() list the second file.
    EXPECT_FALSE (catalogue.search()) << "the name is still listed";
    EXPECT_TRUE (catalogue.sweep());
    EXPECT_TRUE (catalogue.search());
    EXPECT_EQ (catalogue.getPresetsInCategory ("Keys").getReference (0).file, other);
}

//==============================================================================
TEST_F (PresetCatalogueTest, SteppingCrossesCategoriesSkipsEmptyOnesAndWrapsRound)
{
    for (const auto* path : {"Factory/Default Preset.olp", "Factory/Warm.olp", "Keys/Pad.olp", "Keys/Soft.olp", "Pads/Air.olp"})
        presets.addFile (path);

    catalogue.search(); // "User" stays empty between "Factory" and "Keys"

    struct Case
    {
        const char* category;
        const char* name;
        bool next;
        const char* expected; // category/name
    };

    // Next from the last preset wraps to the first, and previous from the first wraps to the last.
    // "User" is skipped because it is empty. In these cases, the preset without file, an empty
    // category, and a name missing from "Keys" each land on a first preset in either direction.
    const Case cases[] = {
        {"Factory", "Default Preset", true, "Factory/Warm"},
        {"Factory", "Warm", true, "Keys/Pad"},
        {"Keys", "Soft", true, "Pads/Air"},
        {"Pads", "Air", true, "Factory/Default Preset"},
        {"Keys", "Soft", false, "Keys/Pad"},
        {"Keys", "Pad", false, "Factory/Warm"},
        {"Factory", "Default Preset", false, "Pads/Air"},
        {"Default Preset", "Default Preset", true, "Factory/Default Preset"}, // the preset without file
        {"Default Preset", "Default Preset", false, "Factory/Default Preset"},
        {"User", "Gone", false, "Factory/Default Preset"}, // an empty category
        {"Keys", "Gone", false, "Keys/Pad"},
    };

    for (const auto& c : cases)
    {
        const auto chosen = catalogue.findNeighbour (presetIn (c.category, c.name), c.next);
        ASSERT_TRUE (chosen.has_value()) << c.category << "/" << c.name;
        EXPECT_EQ (chosen->category.toString() + "/" + chosen->name.toString(), c.expected)
            << c.category << "/" << c.name << (c.next ? " next" : " previous");
    }
}

TEST_F (PresetCatalogueTest, SteppingThroughASinglePresetReloadsItAndNoPresetGivesNothing)
{
    // Before any search, and after a search that finds only an empty "User", there is nothing to
    // step to.
    EXPECT_FALSE (catalogue.findNeighbour (Preset ({}, "Default Preset"), true).has_value());

    catalogue.search();
    EXPECT_FALSE (catalogue.findNeighbour (Preset ({}, "Default Preset"), true).has_value()) << "only an empty User";

    presets.addFile ("Keys/Only.olp");
    catalogue.search();

    // With one preset, stepping either way returns that same preset.
    for (const auto next : {true, false})
    {
        const auto chosen = catalogue.findNeighbour (presetIn ("Keys", "Only"), next);
        ASSERT_TRUE (chosen.has_value());
        EXPECT_EQ (chosen->name.toString(), "Only");
    }
}
