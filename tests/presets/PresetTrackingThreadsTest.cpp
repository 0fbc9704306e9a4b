/*
 * Checks that state restores made on a thread other than the message thread reach the store only
 * through posted tasks. Nothing changes until the message loop runs, tasks run in the order they
 * were posted with one notice each, and a task left pending when its store is destroyed does
 * nothing.
 */
#include "presets/PresetStoreFixture.h"

using namespace orlune::test;
using orlune::PresetManager;

namespace
{
// Callers pass a copy made with createCopy, so setting the child here leaves the processor's live
// state untouched. getOrCreateChildWithName reuses any existing child, so the block names exactly
// one preset.
juce::MemoryBlock stateNaming (juce::ValueTree state, const juce::File& file, const juce::String& category)
{
    auto child = state.getOrCreateChildWithName (PresetManager::CurrentPresetTreeId, nullptr);
    child.setProperty (PresetManager::CurrentPresetFileId, file.getFullPathName(), nullptr);
    child.setProperty (PresetManager::CurrentPresetCatId, category, nullptr);

    juce::MemoryBlock block;
    juce::MemoryOutputStream stream (block, false);
    state.writeToStream (stream);
    return block;
}
} // namespace

using PresetTrackingThreads = PresetStoreFixture;

TEST_F (PresetTrackingThreads, ARestoreFromAHostThreadReachesTheListenersOnTheMessageThread)
{
    const auto block = stateNaming (processor.getState().createCopy(), fileAt ("Keys/Pad.olp"), "Keys");

    std::thread host ([&]
                      { processor.setStateInformation (block.getData(), (int)block.getSize()); });
    host.join();

    // The host thread has finished, but the store still shows its starting preset because the
    // posted task has not run yet.
    EXPECT_EQ (currentPreset(), "Default Preset/Default Preset") << "not before the message thread has run the task";
    EXPECT_TRUE (listener.takeEvents().empty());

    // The task runs during pump on the message thread, giving exactly one notice.
    pump();
    EXPECT_EQ (currentPreset(), "Keys/Pad");
    EXPECT_EQ (listener.takeEvents(), Texts ({"changed Keys/Pad"}));
    EXPECT_TRUE (listener.onMessageThread);
}

TEST_F (PresetTrackingThreads, ChangesFromAnotherThreadAreHandledInPostingOrder)
{
    const auto pad = stateNaming (processor.getState().createCopy(), fileAt ("Keys/Pad.olp"), "Keys");
    const auto warm = stateNaming (processor.getState().createCopy(), fileAt ("Factory/Warm.olp"), "Factory");

    std::thread host ([&]
                      {
                          // Two restores are posted back to back. After pump, both notices arrive
                          // in the same order, and the last one decides the current preset.
                          processor.setStateInformation (pad.getData(), (int) pad.getSize());
                          processor.setStateInformation (warm.getData(), (int) warm.getSize()); });
    host.join();

    pump();
    EXPECT_EQ (listener.takeEvents(), Texts ({"changed Keys/Pad", "changed Factory/Warm"}));
    EXPECT_EQ (currentPreset(), "Factory/Warm");
}

TEST_F (PresetTrackingThreads, TasksPostedForADestroyedStoreDoNothing)
{
    const auto block = stateNaming (processor.getState().createCopy(), fileAt ("Keys/Pad.olp"), "Keys");

    std::thread host ([&]
                      { processor.setStateInformation (block.getData(), (int)block.getSize()); });
    host.join();

    store->removeListener (&listener);
    // The store is unregistered and destroyed while its task is still queued. The pump that
    // follows must neither crash nor notify anyone.
    store.reset();
    pump();

    EXPECT_TRUE (listener.takeEvents().empty());
}
