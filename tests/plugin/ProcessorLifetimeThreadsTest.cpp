#include "ProcessorTestRig.h"
#include "support/SanitizerBuild.h"

#include <thread>

namespace
{
/** A host that makes and destroys instances on its own thread while the message thread runs, as
    an LV2 host does beside the message thread that JUCE's wrapper starts inside the plug-in.
*/
class ProcessorLifetimeThreads : public ProcessorTest
{
protected:
    /** Every new instance loads this default preset and hands its current preset to the message
        thread: the task that must never overlap the host's calls or outlive the instance.
    */
    void placeDefaultPreset()
    {
        create();
        set ("mix", 33.0f);
        const auto state = stateBlock();
        processor.reset();

        const auto file = presetRoot.get().getChildFile ("Factory/Default Preset.olp");
        file.getParentDirectory().createDirectory();
        file.replaceWithData (state.getData(), state.getSize());
    }

    /** Runs `hostWork` on a thread of its own while this, the message thread, dispatches. */
    static void runOnHostThread (const std::function<void()>& hostWork)
    {
        juce::WaitableEvent done;
        std::thread host ([&]
                          {
                              hostWork();
                              done.signal(); });

        while (! done.wait (0))
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

        host.join();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
};
} // namespace

TEST_F (ProcessorLifetimeThreads, InstancesMadeAndClosedOnAHostThreadAtOnce)
{
    placeDefaultPreset();
    const auto cycles = RUMBLIX_SANITIZER_BUILD ? 12 : 200;
    juce::MemoryBlock saved;
    int finished = 0;

    runOnHostThread ([&]
                     {
                         for (int cycle = 0; cycle < cycles; ++cycle)
                         {
                             OrluneAudioProcessor instance;

                             if (cycle == 0)
                                 instance.getStateInformation (saved);
                             else if (cycle % 2 == 1)
                                 instance.setStateInformation (saved.getData(), (int) saved.getSize());

                             instance.prepareToPlay (sampleRate, blockSize);
                             auto audio = sine (blockSize, 0.5f);
                             juce::MidiBuffer midi;
                             instance.processBlock (audio, midi);
                             ++finished;
                         } });

    EXPECT_EQ (finished, cycles);
}

// The parameter tree copies changed values into the state tree from a timer on the message
// thread, which first runs 100 ms after the tree was made: these instances live through it.
TEST_F (ProcessorLifetimeThreads, InstancesLivingThroughTheParameterTreesTimerOnAHostThread)
{
    placeDefaultPreset();

    runOnHostThread ([]
                     {
                         for (int cycle = 0; cycle < 3; ++cycle)
                         {
                             OrluneAudioProcessor instance;

                             for (int step = 0; step < 8; ++step)
                             {
                                 instance.parameterManager.setValue ("harmonics", (float) (10 * step + cycle), true);
                                 juce::Thread::sleep (20);
                             }
                         } });
}

TEST_F (ProcessorLifetimeThreads, AnInstanceMadeOnAHostThreadTakesItsDefaultPresetOnTheMessageThread)
{
    placeDefaultPreset();
    runOnHostThread ([this] { create(); });

    const auto& current = processor->presetManager->getCurrentPreset();
    EXPECT_EQ (current.name.toString(), "Default Preset");
    EXPECT_EQ (current.category.toString(), "Factory");
    EXPECT_EQ (current.file, presetRoot.get().getChildFile ("Factory/Default Preset.olp"));
    EXPECT_FLOAT_EQ (get ("mix"), 33.0f);

    runOnHostThread ([this] { processor.reset(); });
}
