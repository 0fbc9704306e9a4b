#include "PluginEditor.h"
#include "ProcessorTestRig.h"

#include <thread>

namespace
{
using ScopedStateChange = orlune::ParameterManager::ScopedStateChange;

/** A host that saves and restores the plug-in state from its own thread. */
class ProcessorStateThreads : public ProcessorTest
{
protected:
    /** Host thread: `rounds` saves, each followed by a restore of that block or of the initial
        one; every saved block goes to `checkBlock`.
    */
    std::thread startHost (int rounds, std::function<void (const juce::ValueTree&)> checkBlock = {})
    {
        initial = stateBlock();

        return std::thread ([this, rounds, checkBlock]
                            {
                                for (int round = 0; round < rounds; ++round)
                                {
                                    juce::MemoryBlock block;
                                    processor->getStateInformation (block);

                                    if (checkBlock)
                                        checkBlock (juce::ValueTree::readFromData (block.getData(), block.getSize()));

                                    const auto& restore = round % 2 == 0 ? block : initial;
                                    processor->setStateInformation (restore.getData(), (int) restore.getSize());
                                }

                                hostDone.signal(); });
    }

    void runWhileHostSavesAndRestores (const std::function<void (int)>& messageThreadWork)
    {
        auto host = startHost (40);

        for (int step = 0; ! hostDone.wait (0); ++step)
        {
            messageThreadWork (step);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }

        host.join();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    juce::MemoryBlock initial;
    juce::WaitableEvent hostDone{ true };
};
} // namespace

TEST_F (ProcessorStateThreads, HostStateCallsNeverWaitForABlockedMessageThread)
{
    create();
    set ("mix", 20.0f);

    // The message thread waits for the host thread, as a host's main thread may while its own
    // thread saves: the calls must finish without it (waiting for it would take seconds).
    auto host = startHost (2);
    EXPECT_TRUE (hostDone.wait (1500)) << "the state calls waited for the message thread";
    host.join();

    EXPECT_FLOAT_EQ (get ("mix"), 20.0f);
    EXPECT_TRUE (stateTree().hasType ("Rumblix_state"));
}

TEST_F (ProcessorStateThreads, HostStateCallsNeverSeeATreeChangeHalfDone)
{
    create();
    processor->savePreset ("First");
    const auto file = presetRoot.user().getChildFile ("First.olp");
    auto& presets = *processor->presetManager;

    // The message thread is busy changing the tree the whole time and runs no message loop.
    // Each of its sections writes two properties together; a host copy holds both or neither.
    std::atomic<int> halfDone{ 0 };
    auto host = startHost (30, [&halfDone] (const juce::ValueTree& saved)
                           {
                               if (! saved.hasType ("Rumblix_state") || saved["first"] != saved["second"])
                                   ++halfDone; });

    std::thread automation ([this]
                            {
                                for (int i = 0; ! hostDone.wait (0); ++i)
                                    set ("harmonics", (float) (i % 100)); });

    for (int step = 0; ! hostDone.wait (0); ++step)
    {
        {
            const ScopedStateChange change (processor->parameterManager);
            auto& state = processor->parameterManager.apvts->state;
            state.setProperty ("first", step, nullptr);
            state.setProperty ("second", step, nullptr);
        }

        if (step % 3 == 0)
            presets.loadPreset (orlune::PresetManager::Preset (file, "User"));
        else
            presets.setCurrentPreset (file, "User");
    }

    host.join();
    automation.join();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    EXPECT_EQ (halfDone.load(), 0);
}

// The window writes its scale into the tree on every resize, on the message thread, while the
// host copies and replaces that tree from its own.
TEST_F (ProcessorStateThreads, HostStateCallsWhileTheEditorChangesTheTree)
{
    create();
    OrluneAudioProcessorEditor editor (*processor);

    runWhileHostSavesAndRestores ([this, &editor] (int step)
                                  {
                                      const auto side = 450 + (step % 10) * 50;
                                      editor.setSize (side, side);

                                      set ("mix", (float) (step % 100));
                                      set ("graphRange", (float) (step % 2)); });

    const auto state = stateTree();
    EXPECT_TRUE (state.hasType ("Rumblix_state"));
    EXPECT_TRUE (state.getChildWithProperty ("param_name", "graphRange").isValid());
}

TEST_F (ProcessorStateThreads, HostStateCallsWhileThePresetStoreLoadsAndSaves)
{
    create();
    processor->savePreset ("First");
    const auto file = presetRoot.user().getChildFile ("First.olp");

    runWhileHostSavesAndRestores ([this, &file] (int step)
                                  {
                                      auto& presets = *processor->presetManager;

                                      if (step % 2 == 0)
                                          presets.loadPreset (orlune::PresetManager::Preset (file, presets.getCatFromLocation (file)));
                                      else
                                          processor->savePreset ("Second"); });

    EXPECT_TRUE (stateTree().getChildWithName ("Curr_Preset").isValid());
}
