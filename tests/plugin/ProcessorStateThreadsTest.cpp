#include "ProcessorTestRig.h"

#include <thread>

namespace
{
/** A host that saves and restores the plug-in state from its own thread. */
class ProcessorStateThreads : public ProcessorTest
{
protected:
    void runWhileHostSavesAndRestores (const std::function<void (int)>& messageThreadWork)
    {
        std::atomic<bool> hostDone{false};
        const auto initial = stateBlock();

        std::thread host ([&]
                          {
                                  for (int round = 0; round < 40; ++round)
                                  {
                                      juce::MemoryBlock block;
                                      processor->getStateInformation (block);
                                      processor->setStateInformation (round % 2 == 0 ? block.getData() : initial.getData(),
                                                                      (int) (round % 2 == 0 ? block.getSize() : initial.getSize()));
                                  }

                                  hostDone = true; });

        for (int step = 0; ! hostDone; ++step)
        {
            messageThreadWork (step);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }

        host.join();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
};
} // namespace

TEST_F (ProcessorStateThreads, HostStateCallsWhileTheEditorChangesTheTree)
{
    create();

    runWhileHostSavesAndRestores ([this] (int step)
                                  {
                                      auto& state = processor->parameterManager.apvts->state;
                                      state.setProperty ("scale_fac_id", 1.0 + (step % 5) * 0.1, nullptr);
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
