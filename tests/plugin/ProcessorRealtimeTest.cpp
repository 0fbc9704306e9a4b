#include "ProcessorTestRig.h"
#include "editor/EditorTestRig.h"
#include "support/AllocationCounter.h"
#include "support/LockCounter.h"
#include "support/StubAudioProcessor.h"

#include <thread>

#include <atomic>
#include <thread>

namespace
{
class ProcessorRealtimeTest : public ProcessorTest,
                              public ::testing::WithParamInterface<bool>
{
};
} // namespace

TEST_P (ProcessorRealtimeTest, SteadyStateBlocksNeitherAllocateNorLock)
{
    prepared();
    set ("oversampling", GetParam() ? 1.0f : 0.0f);
    set ("key", 2.0f);

    juce::MidiBuffer midi;
    midi.ensureSize (256);
    midi.addEvent (juce::MidiMessage::noteOn (1, 40, (juce::uint8) 100), 0);

    // Start-up fades, the oversampling re-preparation and the first MIDI note all settle here.
    run (blockSize * 200, 0.5f, blockSize, midi);
    ASSERT_EQ (processor->oversampler->getOversamplingFactor(), GetParam() ? (size_t) 2 : (size_t) 1);

    auto audio = sine (blockSize, 0.5f);
    midi.clear();
    midi.addEvent (juce::MidiMessage::noteOn (1, 40, (juce::uint8) 100), 5);

    AllocationCounter::Scope allocations;
    LockCounter::Scope locks;

    for (int block = 0; block < 200; ++block)
        processor->processBlock (audio, midi);

    const auto allocationCount = allocations.count();
    const auto lockCount = locks.count();

    EXPECT_EQ (allocationCount, 0u);

    if (LockCounter::isAvailable())
    {
        EXPECT_EQ (lockCount, 0u);
    }
}

// The idle path and the way in and out of it: decaying silence, skipped blocks, a parameter
// change that wakes it, and sound again.
TEST_P (ProcessorRealtimeTest, IdleBlocksNeitherAllocateNorLock)
{
    prepared();
    set ("oversampling", GetParam() ? 1.0f : 0.0f);
    run (blockSize * 200, 0.5f);

    juce::AudioBuffer<float> silence (2, blockSize);
    auto audio = sine (blockSize, 0.5f);
    juce::MidiBuffer midi;

    // A host thread that moves a parameter when told, as automation arrives; the audio thread
    // applies the change.
    std::atomic<bool> changeNow{ false }, changed{ false };
    std::thread host ([&]
                      {
                          while (! changeNow)
                              std::this_thread::yield();

                          set ("mix", 70.0f);
                          changed = true; });

    AllocationCounter::Scope allocations;
    LockCounter::Scope locks;

    // About 3 s for the crossovers to decay and the pre-delay ring to fill with zeros.
    for (int block = 0; block < 800; ++block)
    {
        if (block == 700)
        {
            changeNow = true;

            while (! changed)
                std::this_thread::yield();
        }

        silence.clear();
        processor->processBlock (silence, midi);
    }

    const auto skippedFrames = processor->effect.getSkippedFrames();

    for (int block = 0; block < 20; ++block)
        processor->processBlock (audio, midi);

    const auto allocationCount = allocations.count();
    const auto lockCount = locks.count();
    host.join();

    EXPECT_GT (skippedFrames, 0) << "the silence reached the idle path";
    EXPECT_EQ (allocationCount, 0u);

    if (LockCounter::isAvailable())
    {
        EXPECT_EQ (lockCount, 0u);
    }
}

// Hosts split blocks at automation points, so block sizes vary below the prepared maximum.
TEST_P (ProcessorRealtimeTest, VaryingBlockSizesAllocateNothing)
{
    prepared();
    set ("oversampling", GetParam() ? 1.0f : 0.0f);
    run (blockSize * 200);

    auto audio = sine (blockSize, 0.5f);
    juce::MidiBuffer midi;
    const int lengths[]{ 256, 17, 256, 1, 128, 255, 64 };

    AllocationCounter::Scope allocations;

    for (int round = 0; round < 20; ++round)
    {
        for (auto length : lengths)
        {
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, 0, length);
            processor->processBlock (block, midi);
        }
    }

    EXPECT_EQ (allocations.count(), 0u);
}

INSTANTIATE_TEST_SUITE_P (Oversampling, ProcessorRealtimeTest, ::testing::Bool(),
                          [] (const ::testing::TestParamInfo<bool>& parameter)
                          { return parameter.param ? std::string ("On") : std::string ("Off"); });

//==============================================================================
namespace
{
/** Sets a parameter from the audio thread the way JUCE's VST3 wrapper applies host automation. */
void automate (juce::RangedAudioParameter& parameter, float normalisedValue)
{
    parameter.setValue (normalisedValue);
    parameter.sendValueChangedMessageToListeners (normalisedValue);
}

/** The locks JUCE itself takes to deliver automation to a parameter-tree listener: the
    parameter's listener lock for every value set, and the tree's adapter lock when the value
    really changed. Nothing of ours runs here.
*/
struct JuceNotificationLocks
{
    std::size_t perValue = 0, perChange = 0;
};

JuceNotificationLocks measureJuceNotificationLocks()
{
    struct NoOp final : juce::AudioProcessorValueTreeState::Listener
    {
        void parameterChanged (const juce::String&, float) override {}
    } listener;

    StubAudioProcessor stub;
    juce::AudioProcessorValueTreeState tree (stub, nullptr, "T", { std::make_unique<juce::AudioParameterFloat> ("p", "p", 0.0f, 1.0f, 0.0f) });
    tree.addParameterListener ("p", &listener);

    JuceNotificationLocks result;
    std::thread other ([&]
                       {
                           LockCounter::Scope locks;
                           automate (*tree.getParameter ("p"), 0.5f);
                           const auto firstValue = locks.count();
                           automate (*tree.getParameter ("p"), 0.5f);
                           result.perValue = locks.count() - firstValue;
                           result.perChange = firstValue - result.perValue; });
    other.join();
    tree.removeParameterListener ("p", &listener);
    return result;
}

class ProcessorRealtimeThreads : public EditorTest
{
protected:
    /** The automation of one host block, on the audio thread: most parameters move, "key" runs
        through its three modes and "power" switches off now and then. Oversampling stays put:
        switching it re-prepares the engine by design. Returns the number of changes.
    */
    std::size_t automateBlock (int block)
    {
        const auto phase = (float) (block % 16) / 15.0f;
        std::size_t changes = 0;

        const auto change = [&] (juce::RangedAudioParameter& parameter, float value)
        {
            const auto before = parameter.getValue();
            automate (parameter, value);
            ++valuesSet;
            changes += parameter.getValue() != before ? 1u : 0u;
        };

        for (auto* parameter : continuous)
            change (*parameter, phase);

        change (*key, (float) (block % 3) / 2.0f);
        change (*solo, (float) (block % 2));
        change (*power, (float) (block % 2));
        return changes;
    }

    /** Looked up before the audio thread runs: an id made from a literal allocates. */
    void findAutomatedParameters()
    {
        auto& manager = processor->parameterManager;

        for (const auto* id : { "focus", "focusNotes", "harmonics", "mix", "preDelay", "mono", "range", "input_gain", "output_gain", "slope" })
            continuous.push_back (manager.getParam (id));

        key = manager.getParam ("key");
        focusNotes = manager.getParam ("focusNotes");
        solo = manager.getParam ("solo");
        power = manager.getParam ("power");
    }

    std::size_t valuesSet = 0;
    std::vector<juce::RangedAudioParameter*> continuous;
    juce::RangedAudioParameter *key = nullptr, *solo = nullptr, *power = nullptr, *focusNotes = nullptr;

    /** One block with a new MIDI root note, on the audio thread. In "Midi" mode the processor
        tells the host of the new note through the parameter's notification; returns whether it did.
    */
    bool processWithRootNote (int block, juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
    {
        const auto before = focusNotes->getValue();
        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, 28 + block % 24, (juce::uint8) 100), block % blockSize);
        processor->processBlock (audio, midi);
        return focusNotes->getValue() != before;
    }

    /** Runs blocks on an audio thread while the message thread keeps the open editor updating. */
    template <typename OnAudioThread>
    void runOnAudioThread (OnAudioThread&& body)
    {
        std::atomic<bool> finished{ false };
        std::thread audio ([&]
                           {
                               body();
                               finished = true; });

        while (! finished)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

        audio.join();
    }
};
} // namespace

// With the editor open and following automation and MIDI root notes, the audio thread allocates
// nothing and locks nothing beyond the two locks inside JUCE's own parameter notification.
TEST_F (ProcessorRealtimeThreads, OpenEditorFollowingAutomationAndMidiKeepsTheAudioThreadFree)
{
    prepared();
    open();
    findAutomatedParameters();
    const juce::String harmonics ("harmonics");

    auto audio = sine (blockSize, 0.5f);
    juce::MidiBuffer midi;
    midi.ensureSize (256);

    std::size_t allocations = 0, processLocks = 0, notificationLocks = 0, changes = 0, rootNoteChanges = 0;

    runOnAudioThread ([&]
                      {
                          // The first update() makes this the audio thread; fades and deferred
                          // changes settle.
                          for (int block = 0; block < 400; ++block)
                          {
                              automateBlock (block);
                              processWithRootNote (block, audio, midi);
                          }

                          auto& manager = processor->parameterManager;
                          valuesSet = 0;

                          for (int block = 0; block < 400; ++block)
                          {
                              AllocationCounter::Scope allocationScope;

                              {
                                  LockCounter::Scope locks;
                                  changes += automateBlock (block);
                                  notificationLocks += locks.count();
                              }

                              {
                                  LockCounter::Scope locks;
                                  manager.parameterChanged (harmonics, (float) (block % 7) / 6.0f);
                                  rootNoteChanges += processWithRootNote (block, audio, midi) ? 1u : 0u;
                                  processLocks += locks.count();
                              }

                              allocations += allocationScope.count();
                          } });

    EXPECT_EQ (allocations, 0u);

    if (LockCounter::isAvailable())
    {
        const auto juce = measureJuceNotificationLocks();
        EXPECT_GT (rootNoteChanges, 100u);
        EXPECT_EQ (notificationLocks, valuesSet * juce.perValue + changes * juce.perChange) << "our listeners add no lock to JUCE's";
        EXPECT_EQ (processLocks, rootNoteChanges * (juce.perValue + juce.perChange))
            << "processBlock takes only those of JUCE's notification of a new root note";
    }
}
