#include "ProcessorTestRig.h"
#include "support/AllocationCounter.h"
#include "support/LockCounter.h"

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
    midi.addEvent (juce::MidiMessage::noteOn (1, 40, (juce::uint8)100), 0);

    // Start-up fades, the oversampling re-preparation and the first MIDI note all settle here.
    run (blockSize * 200, 0.5f, blockSize, midi);
    ASSERT_EQ (processor->oversampler->getOversamplingFactor(), GetParam() ? (size_t)2 : (size_t)1);

    auto audio = sine (blockSize, 0.5f);
    midi.clear();
    midi.addEvent (juce::MidiMessage::noteOn (1, 40, (juce::uint8)100), 5);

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
    const int lengths[]{256, 17, 256, 1, 128, 255, 64};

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
