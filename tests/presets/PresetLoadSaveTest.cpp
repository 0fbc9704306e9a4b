#include "presets/PresetStoreFixture.h"
#include "presets/ScopedFileSizeLimit.h"

using namespace orlune::test;
using orlune::PresetFileChooser;
using orlune::PresetManager;

namespace
{
/** Stands in for the file dialogs: records each request and keeps its callback to answer later. */
struct ChooserStandIn
{
    PresetFileChooser::Launcher launcher()
    {
        return [this] (const PresetFileChooser::Request& request, PresetFileChooser::Callback callback)
        {
            requests.push_back (request);
            // Only the latest callback is kept; a second request replaces the first one
            // unanswered.
            pending = std::move (callback);
        };
    }

    std::vector<PresetFileChooser::Request> requests;
    PresetFileChooser::Callback pending;
};

juce::ValueTree currentPresetStoredIn (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    // Returns an invalid tree if the file is missing or is not a serialised ValueTree.
    return juce::ValueTree::readFromData (block.getData(), block.getSize()).getChildWithName (PresetManager::CurrentPresetTreeId);
}
} // namespace

class PresetLoadSave : public PresetStoreFixture
{
protected:
    PresetLoadSave()
    {
        // Installed before any test runs, so no real dialog ever opens.
        store->chooserLauncher = chooser.launcher();
    }

    ChooserStandIn chooser;
};

//==============================================================================
TEST_F (PresetLoadSave, SaveChangeLoadRoundTrip)
{
    processor.parameterManager.setValue ("focus", 150.0f, true);
    ASSERT_TRUE (store->savePreset (fileAt ("User/Mine.olp")));
    EXPECT_EQ (currentPreset(), "User/Mine");

    processor.parameterManager.setValue ("focus", 250.0f, true);
    // Loading brings back the saved 150 over the 250 set in the meantime.
    ASSERT_TRUE (store->loadPreset (presetAt ("User/Mine.olp")));

    EXPECT_FLOAT_EQ (getFocus(), 150.0f);
    EXPECT_EQ (currentPreset(), "User/Mine");
}

TEST_F (PresetLoadSave, ALoadHandsTheBytesToTheInstalledLoader)
{
    int loadedSize = 0;
    store->stateLoader = [&] (const void* data, int size)
    {
        loadedSize = size;
        // The installed loader replaces the store's own, so the bytes are passed on here for the
        // load to take effect.
        processor.parameterManager.loadPresetState (data, size);
    };

    ASSERT_TRUE (store->loadPreset (presetAt ("Keys/Pad.olp")));
    // The loader gets the whole file, with a size equal to the file's length.
    EXPECT_EQ (loadedSize, (int) fileAt ("Keys/Pad.olp").getSize());
    EXPECT_FLOAT_EQ (getFocus(), 200.0f);
}

TEST_F (PresetLoadSave, ALoadedFileIsCurrentWhateverItsStoredChildSays)
{
    ASSERT_TRUE (store->savePreset (fileAt ("User/Mine.olp")));
    // The copy's stored child still names User/Mine.
    ASSERT_TRUE (fileAt ("User/Mine.olp").copyFileTo (fileAt ("Keys/Copy.olp")));
    store->search();

    ASSERT_TRUE (store->loadPreset (presetAt ("Keys/Copy.olp")));

    EXPECT_EQ (currentPreset(), "Keys/Copy");
    const auto child = processor.getState().getChildWithName (PresetManager::CurrentPresetTreeId);
    // Loading rewrites the child to name the file that was actually loaded.
    EXPECT_EQ (child[PresetManager::CurrentPresetFileId].toString(), fileAt ("Keys/Copy.olp").getFullPathName());
}

TEST_F (PresetLoadSave, ReloadingTheCurrentPresetNotifiesAgain)
{
    ASSERT_TRUE (store->loadPreset (presetAt ("Keys/Pad.olp")));
    // Notifications are posted, so they are pumped through before clearing; otherwise they would
    // show up as events of the second load.
    pump();
    listener.takeEvents();

    ASSERT_TRUE (store->loadPreset (presetAt ("Keys/Pad.olp")));
    EXPECT_FALSE (listener.takeEvents().empty());
}

TEST_F (PresetLoadSave, AFileThatIsNoStateOfThisPlugInIsRefusedAndChangesNothing)
{
    ASSERT_TRUE (store->loadPreset (presetAt ("Keys/Pad.olp")));
    pump();
    listener.takeEvents();
    const auto stateBefore = processor.getState().createCopy();

    juce::MemoryBlock truncated;
    fileAt ("Factory/Warm.olp").loadFileAsData (truncated);
    // Half of a valid preset, cut off partway through.
    truncated.setSize (truncated.getSize() / 2);

    juce::MemoryOutputStream foreign;
    juce::ValueTree ("Other_state").writeToStream (foreign);

    struct Case
    {
        const char* name;
        juce::MemoryBlock content;
    };

    const Case cases[] = {
        { "Garbage.olp", juce::MemoryBlock ("\x07not a preset at all\x01\x02", 22) },
        { "Empty.olp", {} },
        { "Truncated.olp", truncated },
        { "Foreign.olp", foreign.getMemoryBlock() },
    };

    for (const auto& c : cases)
    {
        const auto file = fileAt (juce::String ("User/") + c.name);
        file.replaceWithData (c.content.getData(), c.content.getSize());
        ASSERT_TRUE (file.create()); // replaceWithData deletes the file for empty content

        // A file that exists but holds no valid state fails the load. It opens no chooser and
        // leaves state, current preset and notifications as they were.
        EXPECT_FALSE (store->loadPreset (PresetManager::Preset (file, "User"))) << c.name;
        EXPECT_TRUE (processor.getState().isEquivalentTo (stateBefore)) << c.name;
        EXPECT_EQ (currentPreset(), "Keys/Pad") << c.name;
        EXPECT_TRUE (listener.takeEvents().empty()) << c.name;
    }

    EXPECT_TRUE (chooser.requests.empty());
}

TEST_F (PresetLoadSave, ALoaderThatThrowsReportsFailureAndLeavesTrackingWorking)
{
    store->stateLoader = [] (const void*, int)
    { throw std::runtime_error ("broken loader"); };

    EXPECT_FALSE (store->loadPreset (presetAt ("Keys/Pad.olp")));
    // The failed load leaves the preset without file as current.
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset");

    // The loading flag is down again: a host restore is followed.
    auto restored = processor.getState().createCopy();
    auto child = restored.getOrCreateChildWithName (PresetManager::CurrentPresetTreeId, nullptr);
    child.setProperty (PresetManager::CurrentPresetFileId, fileAt ("Factory/Warm.olp").getFullPathName(), nullptr);
    child.setProperty (PresetManager::CurrentPresetCatId, "Factory", nullptr);
    // Replacing the state through apvts is how a host restore arrives; the tracked preset follows
    // the restored child's file and category.
    processor.parameterManager.apvts->replaceState (restored);
    EXPECT_EQ (currentPreset(), "Factory/Warm");
}

//==============================================================================
TEST_F (PresetLoadSave, AMissingFileOpensTheLoadChooserWhoseAnswerIsLoaded)
{
    const auto& request = store->getLoadChooserRequest();
    EXPECT_EQ (request.title, "Choose preset...");
    EXPECT_EQ (request.initialFileOrDirectory.getFullPathName(), presets.getRoot().getFullPathName());
    EXPECT_EQ (request.filePattern, "*.olp");
    EXPECT_EQ (request.flags, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles);

    const auto gone = presetAt ("Keys/Pad.olp");
    fileAt ("Keys/Pad.olp").deleteFile();

    // For a missing file the load returns true because it opens the chooser instead; the current
    // preset stays until the chooser is answered.
    EXPECT_TRUE (store->loadPreset (gone));
    ASSERT_EQ (chooser.requests.size(), 1u);
    EXPECT_EQ (chooser.requests[0].title, "Choose preset...");
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset");

    chooser.pending (fileAt ("Factory/Warm.olp"));
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset") << "the answer is loaded by a posted task";
    pump();
    EXPECT_EQ (currentPreset(), "Factory/Warm");
    EXPECT_FLOAT_EQ (getFocus(), 120.0f);
}

TEST_F (PresetLoadSave, ThePresetWithoutFileOpensTheChooserAndCancellingChangesNothing)
{
    // A preset with no file and the Invalid category also opens the load chooser.
    EXPECT_TRUE (store->loadPreset (PresetManager::Preset (juce::File(), PresetManager::Invalid)));
    ASSERT_EQ (chooser.requests.size(), 1u);

    // An empty file stands for a cancelled dialog.
    chooser.pending (juce::File());
    pump();
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset");
    EXPECT_TRUE (listener.takeEvents().empty());
}

TEST_F (PresetLoadSave, AChooserAnsweredAfterTheStoreHasGoneDoesNothing)
{
    // An empty file opens the save chooser and leaves its callback pending.
    store->savePreset (juce::File());
    ASSERT_TRUE (chooser.pending != nullptr);

    store->removeListener (&listener);
    // The store is destroyed before the chooser answers; the late answer must not write the file.
    store.reset();
    chooser.pending (fileAt ("User/Late.olp"));
    pump();

    EXPECT_FALSE (fileAt ("User/Late.olp").exists());
}

TEST_F (PresetLoadSave, TheEmptyFileOpensTheSaveChooserOnAFreeName)
{
    const auto& request = store->getSaveChooserRequest();
    EXPECT_EQ (request.title, "Choose output file location...");
    EXPECT_EQ (request.initialFileOrDirectory.getFullPathName(), fileAt ("User/New Preset.olp").getFullPathName());
    EXPECT_EQ (request.filePattern, "*.olp");
    EXPECT_EQ (request.flags, juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles);

    // Unlike load, save returns false when it only opens the chooser, since nothing has been saved
    // yet.
    EXPECT_FALSE (store->savePreset (juce::File()));
    ASSERT_EQ (chooser.requests.size(), 1u);

    chooser.pending (fileAt ("User/Chosen.olp"));
    pump();
    EXPECT_TRUE (fileAt ("User/Chosen.olp").existsAsFile());
    EXPECT_EQ (currentPreset(), "User/Chosen");

    writePreset ("User/New Preset.olp", 90.0f);
    // The old store is replaced, so its listener registration is removed first.
    store->removeListener (&listener);
    makeStore();
    // With "New Preset.olp" taken, a new store proposes "New Preset(2).olp".
    EXPECT_EQ (store->getSaveChooserRequest().initialFileOrDirectory.getFullPathName(), fileAt ("User/New Preset(2).olp").getFullPathName());
}

//==============================================================================
TEST_F (PresetLoadSave, ASavedPresetNamesItselfAndIsListed)
{
    ASSERT_TRUE (store->savePreset (fileAt ("User/Mine.olp")));

    const auto stored = currentPresetStoredIn (fileAt ("User/Mine.olp"));
    // A saved file's own child names that file and its category.
    EXPECT_EQ (stored[PresetManager::CurrentPresetFileId].toString(), fileAt ("User/Mine.olp").getFullPathName());
    EXPECT_EQ (stored[PresetManager::CurrentPresetCatId].toString(), "User");

    EXPECT_EQ (store->getPresetsInCategory ("User").size(), 1);
    pump();
    const auto events = listener.takeEvents();
    EXPECT_EQ (events.back(), "list");
    // The store announces the new current preset before the "list" event for the new listing.
    EXPECT_EQ (events.front(), "changed User/Mine") << "current before it is listed";
}

TEST_F (PresetLoadSave, SavingOverAnExistingPresetReplacesIt)
{
    processor.parameterManager.setValue ("focus", 300.0f, true);
    ASSERT_TRUE (store->savePreset (fileAt ("Keys/Pad.olp")));

    // Saving over a listed file keeps one entry rather than adding a second.
    EXPECT_EQ (store->getPresetsInCategory ("Keys").size(), 1);
    processor.parameterManager.setValue ("focus", 80.0f, true);
    ASSERT_TRUE (store->loadPreset (presetAt ("Keys/Pad.olp")));
    EXPECT_FLOAT_EQ (getFocus(), 300.0f);
}

TEST_F (PresetLoadSave, AFailedSaveLeavesTheOldFileAndTheCurrentPreset)
{
    ASSERT_TRUE (store->loadPreset (presetAt ("Factory/Warm.olp")));
    juce::MemoryBlock oldContent;
    fileAt ("Keys/Pad.olp").loadFileAsData (oldContent);

    {
        // Writes fail under a 64-byte file-size limit, for both an existing file and a new one.
        const ScopedFileSizeLimit limit (64);
        EXPECT_FALSE (store->savePreset (fileAt ("Keys/Pad.olp")));
        EXPECT_FALSE (store->savePreset (fileAt ("User/New.olp")));
    }

    juce::MemoryBlock content;
    fileAt ("Keys/Pad.olp").loadFileAsData (content);
    // The old bytes are intact, so a failed save never leaves the target truncated.
    EXPECT_EQ (content, oldContent);
    EXPECT_FALSE (fileAt ("User/New.olp").exists());
    EXPECT_EQ (currentPreset(), "Factory/Warm");

    pump();
    EXPECT_EQ (currentPreset(), "Factory/Warm");
    // Even after pumping, no late notification changes the current preset or lists the unsaved
    // file.
    EXPECT_TRUE (store->getPresetsInCategory ("User").isEmpty());
}

TEST_F (PresetLoadSave, AFailedSaveWhileNoPresetIsCurrentLeavesNoneCurrent)
{
    {
        const ScopedFileSizeLimit limit (64);
        EXPECT_FALSE (store->savePreset (fileAt ("User/New.olp")));
    }

    pump();
    // A failed save leaves no Curr_Preset child behind when there was none before.
    EXPECT_FALSE (processor.getState().getChildWithName (PresetManager::CurrentPresetTreeId).isValid())
        << "the state names no preset, as before the save";
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset");
    EXPECT_EQ (listener.takeEvents().back(), "changed Default Preset/Default Preset");

    // The same after a restore that named no preset file.
    auto restored = processor.getState().createCopy();
    // A restored child whose file property is empty.
    restored.getOrCreateChildWithName (PresetManager::CurrentPresetTreeId, nullptr).setProperty (PresetManager::CurrentPresetFileId, "", nullptr);
    processor.parameterManager.replaceState (restored);
    {
        const ScopedFileSizeLimit limit (64);
        EXPECT_FALSE (store->savePreset (fileAt ("User/New.olp")));
    }

    pump();
    // The empty file property survives the failed save unchanged.
    EXPECT_EQ (processor.getState().getChildWithName (PresetManager::CurrentPresetTreeId)[PresetManager::CurrentPresetFileId].toString(), "");
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset");
}

TEST_F (PresetLoadSave, SavingOntoAFolderOrIntoAMissingFolderFailsAndChangesNothing)
{
    ASSERT_TRUE (store->loadPreset (presetAt ("Factory/Warm.olp")));
    pump();
    listener.takeEvents();

    // A folder as target and a path under a missing folder both fail, and the missing folder is
    // not created.
    EXPECT_FALSE (store->savePreset (fileAt ("Keys")));
    EXPECT_FALSE (store->savePreset (fileAt ("Missing/Pad.olp")));

    EXPECT_EQ (currentPreset(), "Factory/Warm");
    EXPECT_TRUE (listener.takeEvents().empty());
    EXPECT_FALSE (fileAt ("Missing").exists());
}

//==============================================================================
TEST_F (PresetLoadSave, SteppingLoadsAcrossCategoriesAndWrapsRound)
{
    struct Step
    {
        bool next;
        const char* expected;
        float focus;
    };

    // "User" is empty between "Factory" and "Keys".
    const Step steps[] = {
        { true, "Factory/Default Preset", 80.0f }, // from the preset without file
        { false, "Keys/Pad", 200.0f },
        { true, "Factory/Default Preset", 80.0f },
        { true, "Factory/Warm", 120.0f },
        { true, "Keys/Pad", 200.0f },
        { false, "Factory/Warm", 120.0f },
    };

    // Each step loads the preset it reaches: "Keys/Pad" is 200, "Factory/Warm" is 120 and
    // "Factory/Default Preset" is 80. So the focus check shows that the state was loaded and not
    // only renamed.
    for (const auto& step : steps)
    {
        store->incrementPreset (step.next);
        EXPECT_EQ (currentPreset(), step.expected);
        EXPECT_FLOAT_EQ (getFocus(), step.focus) << step.expected;
    }
}
