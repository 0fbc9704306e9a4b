/*
 * Tests Effect, which fades between the dry input and the enhancer's output when powered on or off
 * and holds back slope changes until the output is silent. EffectRig feeds a continuous two-tone
 * signal block by block and keeps a copy of each input block. It counts the frames the enhancer
 * ran by how much the harmonics display FIFO grew, and drains both display FIFOs after every block
 * so they never fill. Further tests cover mono and over-long blocks, reading the sample rate from
 * another thread, and processing without allocation after initialize.
 */
#include "dsp/Effect.h"
#include "EnhancerTestRig.h"
#include "SignalAnalysis.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>

namespace
{
constexpr double rate = 48000.0;

constexpr int fadeSamples = 1680; // floor (0.035 × 48000)

/** An Effect at the default settings, prepared for 48 kHz, fed a low chord block by block. */
class EffectRig
{
public:
    // A preparedBlockSize of −1 or 0 prepares for blockSize itself; a positive value prepares for
    // a different size than the blocks actually fed.
    explicit EffectRig (int blockSize = 32, int numChannels = 2, int preparedBlockSize = -1)
        : block (numChannels, blockSize)
    {
        EnhancerTestRig::apply (effect.enhancer, {});
        effect.initialize ({ rate, (juce::uint32) (preparedBlockSize > 0 ? preparedBlockSize : blockSize), (juce::uint32) numChannels });
    }

    /** Processes the next block; returns how many frames the enhancer ran. */
    int processBlock()
    {
        fillInput();
        // The input is copied before process overwrites block in place, so output and input can be
        // compared afterwards.
        input.makeCopyOf (block, true);
        const auto before = displayed();
        effect.process (block);
        // The FIFO was drained after the previous block, so the growth of totalDrained plus the
        // frames ready counts exactly the frames run in this block.
        const auto ran = displayed() - before;
        drainDisplays();
        return ran;
    }

    /** Processes blocks until the wet level stands still and the effect is on. */
    void settle()
    {
        for (int i = 0; i < 200; ++i)
            processBlock();
    }

    bool outputEqualsInput (int sample) const
    {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            if (block.getSample (channel, sample) != input.getSample (channel, sample))
                return false;

        return true;
    }

    // Compared in dB in these tests: below −90 means just started, 0 means fully faded in.
    float wetLevel() const { return effect.wetGainRamps.front().getCurrentValue(); }

    Effect effect;
    juce::AudioBuffer<float> block, input;
    int position = 0;

private:
    void fillInput()
    {
        // position carries over between blocks, so the sines continue without a jump at block
        // edges.
        for (int i = 0; i < block.getNumSamples(); ++i, ++position)
        {
            const auto frame = std::make_pair ((float) SignalAnalysis::sine (40.0, rate, position, 0.4),
                                               (float) SignalAnalysis::sine (55.0, rate, position, 0.3));
            block.setSample (0, i, frame.first);

            // Mono blocks get only the 40 Hz tone.
            if (block.getNumChannels() > 1)
                block.setSample (1, i, frame.second);
        }
    }

    int displayed() const { return totalDrained + effect.enhancer.harmonicsFifo.getNumReady(); }

    void drainDisplays()
    {
        std::vector<float> sink (SampleFIFO<float>::capacity);
        // Only the harmonics count is kept; the clean FIFO is emptied so it too never fills.
        totalDrained += effect.enhancer.harmonicsFifo.pull (sink.data(), (int) sink.size());
        effect.enhancer.cleanFifo.pull (sink.data(), (int) sink.size());
    }

    int totalDrained = 0;
};

/** Processes blocks until the frame is silent; returns how many it took. */
int blocksUntilSilent (EffectRig& rig)
{
    // Gives up after 999 blocks and returns −1.
    for (int blocks = 1; blocks < 1000; ++blocks)
    {
        rig.processBlock();

        if (rig.effect.isSilent())
            return blocks;
    }

    return -1;
}
} // namespace

//==============================================================================
TEST (EffectFrame, SwitchingOffCrossfadesToDryOver35MsThenStopsTheEnhancer)
{
    // A block of 1780 frames holds the whole 1680-frame fade and 100 more.
    EffectRig rig (fadeSamples + 100);
    rig.settle();
    rig.effect.setIsPowered (false);
    const auto ran = rig.processBlock();

    EXPECT_EQ (ran, fadeSamples + 100) << "the enhancer runs through the fade";
    // Frame 1678 still carries some wet signal; from 1679 onward the output must equal the input.
    EXPECT_FALSE (rig.outputEqualsInput (fadeSamples - 2));

    for (int i = fadeSamples - 1; i < fadeSamples + 100; ++i)
        ASSERT_TRUE (rig.outputEqualsInput (i)) << "dry from sample " << i;

    // The block after the fade runs no enhancer frames at all.
    EXPECT_EQ (rig.processBlock(), 0) << "silent: the enhancer and its displays rest";
    EXPECT_TRUE (rig.outputEqualsInput (0));
}

TEST (EffectFrame, SwitchingOnFromSilentRunsTheEnhancerAtOnceAndFadesIn)
{
    EffectRig rig (32);
    rig.effect.setIsPowered (false);
    rig.settle();
    ASSERT_TRUE (rig.effect.isSilent());

    rig.effect.setIsPowered (true);
    EXPECT_EQ (rig.processBlock(), 32);
    // The first block after switching on already ran the enhancer, but the wet level has only just
    // begun to rise.
    EXPECT_LT (rig.wetLevel(), -90.0f);

    // Blocks of 32 until at least 1680 frames have passed since switching on.
    for (int processed = 32; processed < fadeSamples; processed += 32)
        rig.processBlock();

    EXPECT_EQ (rig.wetLevel(), 0.0f) << "back at 0 dB after 35 ms";
}

TEST (EffectFrame, SlopeChangeWhileOnWaitsForSilenceAndTheLastOneWins)
{
    EffectRig rig (32);
    rig.settle();

    rig.effect.setEnhancerSlope (2);
    rig.processBlock();
    rig.effect.setEnhancerSlope (0);

    // The block with the first change counts too: (1680 + 31) / 32 = 53 blocks until silence.
    const auto blocks = 1 + blocksUntilSilent (rig);
    EXPECT_EQ (blocks, (fadeSamples + 31) / 32) << "the fade-out lasts 35 ms";
    // Neither change is applied yet; the slope is still 1.
    EXPECT_EQ (rig.effect.enhancer.getSlope(), 1) << "not before the first silent block";

    rig.processBlock();
    EXPECT_EQ (rig.effect.enhancer.getSlope(), 0) << "the last change wins";
    EXPECT_TRUE (rig.effect.isPowered()) << "and the effect fades back in";

    for (int processed = 0; processed < fadeSamples; processed += 32)
        rig.processBlock();

    EXPECT_EQ (rig.wetLevel(), 0.0f);
}

TEST (EffectFrame, SlopeChangeWhileSilentIsImmediateAndOutOfRangeIndicesAreClamped)
{
    EffectRig rig;
    rig.effect.setIsPowered (false);
    rig.settle();

    struct Case
    {
        int requested, applied;
    };

    // Requests 7 and −3 are clamped to 2 and 0.
    for (const auto& c : { Case{ 0, 0 }, Case{ 2, 2 }, Case{ 7, 2 }, Case{ -3, 0 } })
    {
        rig.effect.setEnhancerSlope (c.requested);
        EXPECT_EQ (rig.effect.enhancer.getSlope(), c.applied) << c.requested;
        EXPECT_FALSE (rig.effect.hasDeferredChange());
    }
}

TEST (EffectFrame, DeferredSlopeChangeRestoresThePowerLastAskedFor)
{
    struct Case
    {
        const char* name;
        std::vector<bool> powerRequestsDuringFade;
        bool expectOn;
    };

    const Case cases[] = {
        { "left on", {}, true },
        { "switched off during the fade", { false }, false },
        { "switched off and on again during the fade", { false, true }, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EffectRig rig (32);
        rig.settle();

        rig.effect.setEnhancerSlope (2);
        rig.processBlock();

        for (auto on : c.powerRequestsDuringFade)
        {
            rig.effect.setIsPowered (on);
            rig.processBlock();
        }

        blocksUntilSilent (rig);
        rig.processBlock();
        EXPECT_EQ (rig.effect.enhancer.getSlope(), 2) << "the slope changes in every case";
        EXPECT_EQ (rig.effect.isPowered(), c.expectOn);

        for (int i = 0; i < 100; ++i)
            rig.processBlock();

        // After 100 more blocks the enhancer runs only if power was left on.
        EXPECT_EQ (rig.processBlock() > 0, c.expectOn) << "the enhancer runs only when asked to";
    }
}

TEST (EffectFrame, InstanceStartingSwitchedOffNeverRunsTheEnhancer)
{
    // The first parameter update of a new instance: power (off), then the slope.
    EffectRig rig (64);
    rig.effect.setIsPowered (false);
    rig.effect.setEnhancerSlope (1);

    for (int i = 0; i < 200; ++i)
    {
        // Power off arrives before the slope, so no block ever runs the enhancer and every output
        // stays dry.
        ASSERT_EQ (rig.processBlock(), 0) << "block " << i;
        ASSERT_TRUE (rig.outputEqualsInput (63));
    }
}

TEST (EffectFrame, InstanceStartingSwitchedOnFadesTheEffectInAfterItsSlopeIsSet)
{
    EffectRig rig (64);
    rig.effect.setIsPowered (true);
    rig.effect.setEnhancerSlope (2);

    // The slope is applied during the first block, which stays dry and runs no enhancer frames.
    EXPECT_EQ (rig.processBlock(), 0) << "the first block is dry while the slope is set";
    EXPECT_EQ (rig.effect.enhancer.getSlope(), 2);
    EXPECT_TRUE (rig.outputEqualsInput (0));

    EXPECT_EQ (rig.processBlock(), 64);
    EXPECT_LT (rig.wetLevel(), -90.0f) << "then it fades in";
}

TEST (EffectFrame, SoloMutesTheDryCopyWhileTheEffectFadesIn)
{
    const auto dryShareDuringFadeIn = [] (bool solo)
    {
        // The enhancer's own output is silenced, so that only the dry copy reaches the output.
        EffectRig rig (32);
        // With the enhancer's output gain targeted at 0, whatever reaches the output is the dry
        // copy alone.
        rig.effect.enhancer.outputGainTarget = 0.0;
        rig.settle();
        rig.effect.setIsPowered (false);
        rig.settle();
        rig.effect.dryPathSolo = solo;
        rig.effect.setIsPowered (true);

        // 30 ms in: the wet level is near -14 dB, the dry copy still weighs about 80 %.
        for (int processed = 0; processed < 1440; processed += 32)
            rig.processBlock();

        double output = 0.0, input = 0.0;

        for (int i = 0; i < 32; ++i)
        {
            output += std::abs (rig.block.getSample (0, i));
            input += std::abs (rig.input.getSample (0, i));
        }

        return output / input;
    };

    EXPECT_NEAR (dryShareDuringFadeIn (false), 0.83, 0.02) << "1 - g, g rising from -16 to -14 dB";
    EXPECT_LT (dryShareDuringFadeIn (true), 0.002) << "the dry ramp has fallen to about 0.1 %";
}

TEST (EffectFrame, EmptyBlockAdvancesNothing)
{
    EffectRig rig (32);
    rig.settle();
    rig.effect.setIsPowered (false);
    rig.processBlock();
    const auto level = rig.wetLevel();

    juce::AudioBuffer<float> empty (2, 0);
    // An empty buffer must leave the wet ramp exactly where it was.
    rig.effect.process (empty);
    EXPECT_EQ (rig.wetLevel(), level);
}

TEST (EffectFrame, MonoBlockRunsChannelZeroWithASilentRightInput)
{
    EffectRig monoRig (128, 1);
    BassEnhancer_v2 reference;
    EnhancerTestRig::prepare (reference);

    for (int b = 0; b < 50; ++b)
    {
        monoRig.processBlock();

        // The reference gets the same left input and a silent right channel; channel 0 of the mono
        // output must match its left output exactly.
        std::vector<float> left (128), right (128, 0.0f);

        for (int i = 0; i < 128; ++i)
            left[(size_t) i] = monoRig.input.getSample (0, i);

        reference.process (left.data(), right.data(), 128);

        for (int i = 0; i < 128; ++i)
            ASSERT_EQ (monoRig.block.getSample (0, i), left[(size_t) i]) << "block " << b << ", sample " << i;
    }
}

TEST (EffectFrame, BlocksLongerThanPreparedGiveTheSameResult)
{
    // Same 512-frame blocks, but one rig was prepared for only 100.
    EffectRig prepared (512, 2, 512), tooLong (512, 2, 100);

    for (int b = 0; b < 40; ++b)
    {
        // Switching off at block 10 makes both rigs go through a fade as well.
        if (b == 10)
            for (auto* rig : { &prepared, &tooLong })
                rig->effect.setIsPowered (false);

        prepared.processBlock();
        tooLong.processBlock();

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (tooLong.block.getSample (channel, i), prepared.block.getSample (channel, i));
    }
}

TEST (EffectFrameThreads, SampleRateIsSafeToReadFromOtherThreads)
{
    // Fails to compile if atomic<double> would use a lock.
    static_assert (std::atomic<double>::is_always_lock_free);
    Effect effect;
    EXPECT_EQ (effect.sampleRate.load(), 48000.0) << "before the first prepare";

    // The audio thread prepares again and again (an oversampling switch, a host rate change)
    // while a display thread reads the rate; under ThreadSanitizer a plain double is a race.
    const double rates[] = { 96000.0, 44100.0 };
    std::atomic<bool> preparing{ true };

    std::thread audioThread ([&]
                             {
        for (int i = 0; i < 100; ++i)
            effect.initialize ({ rates[i % 2], 64, 2 });

        preparing = false; });

    auto reads = 0;

    // Keeps reading until the writer finishes, and at least once even if it finishes first.
    while (preparing || reads == 0)
    {
        const double seen = effect.sampleRate;
        ++reads;

        // Every read must be the initial rate or one of the two rates written.
        if (! (seen == 48000.0 || seen == rates[0] || seen == rates[1]))
        {
            ADD_FAILURE() << "read " << seen;
            break;
        }
    }

    audioThread.join();
    // The last write is at i = 99, which is odd, so rates[1] remains.
    EXPECT_EQ (effect.sampleRate.load(), rates[1]);
}

//==============================================================================
TEST (EffectRealtime, ProcessingAllocatesNothingAfterInitialize)
{
    Effect effect;
    EnhancerTestRig::apply (effect.enhancer, {});
    effect.initialize ({ rate, 256, 2 });

    // longer exceeds the 256 frames prepared, mono has one channel, and empty has no frames.
    juce::AudioBuffer<float> stereo (2, 256), longer (2, 1024), mono (1, 256), empty (2, 0);

    for (auto* buffer : { &stereo, &longer, &mono })
        for (int channel = 0; channel < buffer->getNumChannels(); ++channel)
            for (int i = 0; i < buffer->getNumSamples(); ++i)
                buffer->setSample (channel, i, (float) SignalAnalysis::sine (45.0, rate, i, 0.5));

    // The scope counts allocations made until it ends.
    AllocationCounter::Scope allocations;

    for (int b = 0; b < 400; ++b)
    {
        // Every 50 blocks cycle through a slope change, a focus glide, a range target, a pre-delay
        // target, a solo toggle and power off then on; the slope steps through 0, 1 and 2.
        switch (b % 50)
        {
            case 1:
                effect.setEnhancerSlope ((b / 50) % 3);
                break;
            case 5:
                effect.enhancer.setFocus (b % 100 == 5 ? 150.0f : 60.0f);
                break;
            case 9:
                effect.enhancer.rangeSmoother.setTarget ((float) (b % 101));
                break;
            case 13:
                effect.enhancer.preDelayMsTarget = (double) (b % 90);
                break;
            case 17:
                effect.dryPathSolo = ! effect.dryPathSolo;
                break;
            case 20:
                effect.setIsPowered (false);
                break;
            case 30:
                effect.setIsPowered (true);
                break;
            default:
                break;
        }

        // b % 7 == 3 picks the long buffer, otherwise b % 11 == 4 picks mono; each block is also
        // followed by an empty one.
        effect.process (b % 7 == 3 ? longer : (b % 11 == 4 ? mono : stereo));
        effect.process (empty);
    }

    EXPECT_EQ (allocations.count(), 0u);
}
