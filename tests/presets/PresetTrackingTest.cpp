/*
 * Tests how PresetManager tracks the current preset through a child of the processor's state tree.
 * The tests cover which notices listeners get, and how many, and whether they arrive at once or
 * are posted. They also cover which inputs are ignored, how a host restore resolves a stored path
 * by category and name, and how a rescan drops vanished presets and categories while keeping User.
 */
#include "presets/PresetStoreFixture.h"

using namespace orlune::test;
using orlune::PresetManager;

namespace
{
// An empty event log, for checks that expect no notices at all.
const std::vector<std::string> none;

// Builds `count` copies of one event, e.g. times (2, "changed Keys/Pad") gives two equal entries.
std::vector<std::string> times (int count, const std::string& event)
{
    return std::vector<std::string> ((size_t)count, event);
}
} // namespace

using PresetTracking = PresetStoreFixture;

TEST_F (PresetTracking, StartsOnThePresetWithoutFileAndCreatesUser)
{
    // A fresh store with no stored preset names "Default Preset" as both category and name, with
    // an empty file. The expected category order is Factory, User, Keys.
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset");
    EXPECT_EQ (store->getCurrentPreset().file, juce::File());
    EXPECT_TRUE (fileAt ("User").isDirectory());
    EXPECT_EQ (toStd (store->getCategoryNames()), Texts ({"Factory", "User", "Keys"}));
}

TEST_F (PresetTracking, WritesTheCurrentPresetIntoTheState)
{
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "Keys");

    // The state child holds exactly two properties: the full file path and the category.
    const auto child = processor.getState().getChildWithName (PresetManager::CurrentPresetTreeId);
    ASSERT_TRUE (child.isValid());
    EXPECT_EQ (child[PresetManager::CurrentPresetFileId].toString(), fileAt ("Keys/Pad.olp").getFullPathName());
    EXPECT_EQ (child[PresetManager::CurrentPresetCatId].toString(), "Keys");
    EXPECT_EQ (child.getNumProperties(), 2);
}

TEST_F (PresetTracking, SelectingTheStoredPresetAgainStillNotifiesTwice)
{
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "Keys");
    pump();
    listener.takeEvents();

    // Selecting the preset that is already current still yields two change notices, with no list
    // notice and no pump needed.
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "Keys");
    EXPECT_EQ (listener.takeEvents(), times (2, "changed Keys/Pad"));
}

TEST_F (PresetTracking, ANewFileInANewCategoryIsHandledFourTimesTheFirstWithTheOldCategory)
{
    writePreset ("Keys/Warm.olp", 90.0f);
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "Keys");
    pump();
    listener.takeEvents();

    store->setCurrentPreset (fileAt ("Factory/Warm.olp"), "Factory");

    // The first notice pairs the new file's name, Warm, with the old category, Keys. Three more
    // follow with Factory.
    auto expected = times (1, "changed Keys/Warm");
    const auto rest = times (3, "changed Factory/Warm");
    expected.insert (expected.end(), rest.begin(), rest.end());
    EXPECT_EQ (listener.takeEvents(), expected);
    EXPECT_EQ (store->getCurrentPreset().file, fileAt ("Factory/Warm.olp"));
}

TEST_F (PresetTracking, AListChangeIsPostedWhileTheCurrentPresetIsToldAtOnce)
{
    writePreset ("Keys/New.olp", 90.0f);
    // Keys/New.olp was written after the store scanned, so the store learns of it only through the
    // posted list change.
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "Keys");

    // The state held no current preset: the first change, the file alone, names no category yet.
    EXPECT_EQ (listener.takeEvents(), times (3, "changed Keys/Pad"));
    // The list notice appears only after the message loop runs, which shows that it was posted.
    pump();
    EXPECT_EQ (listener.takeEvents(), Texts ({"list"}));
    EXPECT_EQ (store->getPresetsInCategory ("Keys").size(), 2);
    EXPECT_TRUE (listener.onMessageThread);
}

TEST_F (PresetTracking, AnEmptyOrRelativeFileOrAnEmptyCategoryIsIgnored)
{
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "Keys");
    pump();
    listener.takeEvents();

    // None of these three changes reaches the listeners: an empty category, an empty file, and a
    // relative path written straight into the state.
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "");
    store->setCurrentPreset (juce::File(), "Keys");
    processor.getState().getChildWithName (PresetManager::CurrentPresetTreeId).setProperty (PresetManager::CurrentPresetFileId, "Keys/Pad.olp", nullptr);
    EXPECT_EQ (listener.takeEvents(), none);
    EXPECT_EQ (currentPreset(), "Keys/Pad");
}

//==============================================================================
TEST_F (PresetTracking, AHostRestoreFollowsTheStoredPresetByCategoryAndName)
{
    auto restored = processor.getState().createCopy();
    juce::ValueTree child (PresetManager::CurrentPresetTreeId);
    // This path does not exist here. The store matches it by the category Keys and the file name
    // Pad to the local Keys/Pad.olp.
    child.setProperty (PresetManager::CurrentPresetFileId, "/another/machine/presets/Keys/Pad.olp", nullptr);
    child.setProperty (PresetManager::CurrentPresetCatId, "Keys", nullptr);
    restored.appendChild (child, nullptr);

    juce::MemoryBlock block;
    {
        juce::MemoryOutputStream stream (block, false);
        restored.writeToStream (stream);
    }

    // Called from the test's own thread, this restore is handled at once. The expectations need no
    // pump.
    processor.setStateInformation (block.getData(), (int)block.getSize());

    EXPECT_EQ (currentPreset(), "Keys/Pad");
    EXPECT_EQ (store->getCurrentPreset().file, fileAt ("Keys/Pad.olp"));
    EXPECT_EQ (listener.takeEvents(), times (1, "changed Keys/Pad"));
}

TEST_F (PresetTracking, AHostRestoreWithoutCurrentPresetChangesNothing)
{
    store->setCurrentPreset (fileAt ("Keys/Pad.olp"), "Keys");
    pump();
    listener.takeEvents();

    // The replacement tree has no current-preset child, so the store keeps Keys/Pad and sends no
    // notice.
    processor.parameterManager.apvts->replaceState (juce::ValueTree ("Rumblix_state"));
    pump();

    EXPECT_EQ (currentPreset(), "Keys/Pad");
    EXPECT_EQ (listener.takeEvents(), none);
}

TEST_F (PresetTracking, DeletedPresetsAndEmptiedCategoriesLeaveTheListButUserStays)
{
    writePreset ("User/Mine.olp", 90.0f);
    store->search();
    ASSERT_TRUE (store->loadPreset (presetAt ("Factory/Warm.olp")));
    pump();
    listener.takeEvents();

    fileAt ("Keys/Pad.olp").deleteFile();
    fileAt ("User/Mine.olp").deleteFile();
    // Reloading triggers a rescan. Keys disappears with its only preset, while the now empty User
    // category stays listed.
    ASSERT_TRUE (store->loadPreset (presetAt ("Factory/Warm.olp")));
    pump();

    EXPECT_EQ (toStd (store->getCategoryNames()), Texts ({"Factory", "User"}));
    EXPECT_EQ (currentPreset(), "Factory/Warm");
    // The file holds no current preset of its own, so the load writes a new child: three handlings.
    EXPECT_EQ (listener.takeEvents(), Texts ({"changed Factory/Warm", "changed Factory/Warm", "changed Factory/Warm", "list"}));
}

TEST_F (PresetTracking, ACurrentPresetWhoseFileHasGoneMovesToItsNameElsewhere)
{
    // Pads/Pad.olp shares the name Pad with Keys/Pad.olp, which is deleted next. That makes
    // Pads/Pad the only match left for the name.
    writePreset ("Pads/Pad.olp", 90.0f);
    store->search();
    fileAt ("Keys/Pad.olp").deleteFile();

    // A host restore names the vanished preset; it is current until the sweep's re-match runs.
    auto restored = processor.getState().createCopy();
    juce::ValueTree child (PresetManager::CurrentPresetTreeId);
    child.setProperty (PresetManager::CurrentPresetFileId, fileAt ("Keys/Pad.olp").getFullPathName(), nullptr);
    child.setProperty (PresetManager::CurrentPresetCatId, "Keys", nullptr);
    restored.appendChild (child, nullptr);
    processor.parameterManager.apvts->replaceState (restored);

    EXPECT_EQ (currentPreset(), "Keys/Pad");
    // The posted re-match runs during pump and moves the current preset to the remaining file of
    // the same name.
    pump();
    EXPECT_EQ (currentPreset(), "Pads/Pad");
    EXPECT_EQ (store->getCurrentPreset().file, fileAt ("Pads/Pad.olp"));
}

TEST_F (PresetTracking, AFileLoadedFromTheRootButNotYetListedEndsUpCurrent)
{
    // Loose.olp lies directly in the root, outside any category folder. Once loaded, it counts as
    // a User preset.
    const auto loose = writePreset ("Loose.olp", 90.0f);
    ASSERT_TRUE (store->loadPreset (PresetManager::Preset (loose, store->getCatFromLocation (loose))));

    EXPECT_EQ (currentPreset(), "User/Loose");
    EXPECT_EQ (store->getCurrentPreset().file, loose);
}
