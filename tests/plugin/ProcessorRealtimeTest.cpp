#include "ProcessorTestRig.h"
#include "support/AllocationCounter.h"
#include "support/LockCounter.h"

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
