/*
 * Exercises the processor's audio path through ProcessorTestRig. It covers MIDI notes steering the
 * root note, the faded switch of oversampling and its latency, an overfull change queue, slicing
 * of long blocks, and pass-through before a valid preparation. It also covers host bypass, channel
 * layouts, non-finite input and when a deferred slope change may land. Most tests compare an
 * instance with a reference instance or with its own input, often with exact equality. The helpers
 * in the anonymous namespace build MIDI, measure buffers and count host notifications without
 * changing the processor.
 */
#include "ProcessorTestRig.h"
#include "parameters/ValueMappings.h"

namespace
{
/** Counts what the host hears of one parameter. */
struct HostNotifications final : public juce::AudioProcessorListener
{
    explicit HostNotifications (int index)
        : parameterIndex (index)
    {
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { count += index == parameterIndex ? 1 : 0; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    int parameterIndex;
    int count = 0;
};

juce::MidiBuffer noteOn (int note, int channel = 1)
{
    juce::MidiBuffer midi;
    // A single note-on at sample 0 with velocity 100, on channel 1 unless another is given.
    midi.addEvent (juce::MidiMessage::noteOn (channel, note, (juce::uint8)100), 0);
    return midi;
}

float peak (const juce::AudioBuffer<float>& buffer, int start, int length)
{
    // getMagnitude takes the largest absolute sample over every channel in the range, so one loud
    // channel is enough to pass a threshold.
    return buffer.getMagnitude (start, length);
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}

// Compares with exact equality and no tolerance. ASSERT_EQ leaves this helper at the first
// mismatch, so a failure reports one sample. The loops walk actual's size, so expected must be at
// least as large.
void expectIdentical (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected)
{
    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
        for (int i = 0; i < actual.getNumSamples(); ++i)
            ASSERT_EQ (actual.getSample (channel, i), expected.getSample (channel, i)) << "channel " << channel << ", sample " << i;
}

// The length of one switch fade, 40 ms of samples: at 48 kHz that is 1920. The tests look for
// silence near one fade length and for returning signal near three.
constexpr int fadeSamples = (int)(0.04 * ProcessorTestRig::sampleRate);
} // namespace

//==============================================================================
TEST_F (ProcessorTest, MidiNotesChooseTheRootOnlyInMidiMode)
{
    prepared();
    // Note 40 arrives while key is still in Freq mode.
    run (blockSize, 0.5f, blockSize, noteOn (40));
    EXPECT_FLOAT_EQ (get ("focusNotes"), 15.0f) << "\"Freq\" mode records the note but leaves the root note alone";

    set ("key", 2.0f);
    run (blockSize);
    // The expected root notes fit note − 21: 40 gives 19 here, 45 gives 24 and 50 gives 29 in
    // later checks.
    EXPECT_FLOAT_EQ (get ("focusNotes"), 19.0f) << "switching to \"Midi\" applies the last recorded note";
    // 440 × 2^((40 − 69)/12) ≈ 82.41 Hz, the same as 27.5 × 2^(19/12).
    EXPECT_NEAR (processor->effect.enhancer.focusHz, 440.0 * std::pow (2.0, (40 - 69) / 12.0), 1.0e-3) << "within the same block";

    juce::MidiBuffer several;
    several.addEvent (juce::MidiMessage::noteOn (3, 30, (juce::uint8)90), 0);
    several.addEvent (juce::MidiMessage::noteOn (16, 50, (juce::uint8)90), 10);
    several.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8)90), 20);
    // The notes are 30, 50 and 64 on channels 3, 16 and 1. 29 is note 50, so 64 is not accepted,
    // and 50, arriving on channel 16, is the last note taken.
    run (blockSize, 0.5f, blockSize, several);
    EXPECT_FLOAT_EQ (get ("focusNotes"), 29.0f) << "the last note-on in range wins, on any channel";
}

TEST_F (ProcessorTest, MidiModeKeepsTheRestoredRootNoteUntilANoteArrives)
{
    // A project saved in "Midi" mode, reopened: the root note stays, the first note moves it.
    prepared();
    set ("key", 2.0f);
    set ("focusNotes", 30.0f);
    // The state is saved after both changes, so it carries Midi mode and root note 30 together.
    const auto saved = stateBlock();

    ProcessorTestRig reopened;
    reopened.prepared().setStateInformation (saved.getData(), (int) saved.getSize());
    // Four blocks with no MIDI, which the restored root note must survive.
    reopened.run (blockSize * 4);
    EXPECT_FLOAT_EQ (reopened.get ("focusNotes"), 30.0f);
    EXPECT_NEAR (reopened.processor->effect.enhancer.focusHz, ValueMappings::rootNoteFrequency (30.0f), 1.0e-3);

    reopened.set ("focusNotes", 20.0f);
    reopened.run (blockSize);
    EXPECT_FLOAT_EQ (reopened.get ("focusNotes"), 20.0f) << "a choice made before any note stays too";

    reopened.run (blockSize, 0.5f, blockSize, noteOn (45));
    // 45 − 21 = 24.
    EXPECT_FLOAT_EQ (reopened.get ("focusNotes"), 24.0f);
}

TEST_F (ProcessorTest, HostHearsOfAMidiRootNoteOnceNotEveryBlock)
{
    auto& created = prepared();
    // The index comes from focusNotes' JUCE parameter, so the listener counts only that
    // parameter's notifications.
    HostNotifications notifications (created.parameterManager.getParam ("focusNotes")->getParameterIndex());
    created.addListener (&notifications);

    set ("key", 2.0f);
    run (blockSize * 20, 0.5f, blockSize, noteOn (45));
    EXPECT_EQ (notifications.count, 1);

    // Note 45 is sent again; the root note is already 24, so the count must stay at 1.
    run (blockSize * 20, 0.5f, blockSize, noteOn (45));
    EXPECT_EQ (notifications.count, 1) << "the same note again changes nothing";

    // notifications is destroyed before the processor, so it is removed here to leave no dangling
    // listener.
    created.removeListener (&notifications);
}

//==============================================================================
TEST_F (ProcessorTest, OversamplingSwitchFadesAroundTheNewLatency)
{
    prepared();
    set ("power", 0.0f); // the dry path passes the input, so the fade is plain to see
    // One second runs with oversampling off first; latency starts at zero.
    run ((int)sampleRate);
    EXPECT_EQ (processor->getLatencySamples(), 0);

    set ("oversampling", 1.0f);
    // Three fade lengths leave room for the fade out, the change and the fade back in.
    const auto switching = run (fadeSamples * 3);

    // A 128-sample window centred on the end of the first fade must be close to silent.
    EXPECT_LT (peak (switching, fadeSamples - 64, 128), 0.03f) << "the output falls silent";
    EXPECT_GT (processor->getLatencySamples(), 0);
    EXPECT_GT (peak (switching, fadeSamples * 3 - blockSize * 2, blockSize * 2), 0.45f) << "and comes back";
    // Factor 2 doubles the rate the effect runs at.
    EXPECT_EQ (processor->effect.sampleRate, 2.0 * sampleRate);

    set ("oversampling", 0.0f);
    run (fadeSamples * 3);
    EXPECT_EQ (processor->getLatencySamples(), 0);
    EXPECT_EQ (processor->effect.sampleRate, sampleRate);
}

TEST_F (ProcessorTest, SwitchingOnAndOffWithinOneFadeReadsTheFinalValue)
{
    prepared();
    run ((int)sampleRate);

    set ("oversampling", 1.0f);
    // Only one block passes before switching back, so the first fade is still running when the
    // second change arrives.
    run (blockSize);
    set ("oversampling", 0.0f);
    run (fadeSamples * 3);

    // Latency and factor both show the final choice, off, with nothing left from the brief switch
    // on.
    EXPECT_EQ (processor->getLatencySamples(), 0);
    EXPECT_EQ (processor->oversampler->getOversamplingFactor(), (size_t)1);
}

TEST_F (ProcessorTest, AFullChangeQueueNeitherFadesNorSilencesTheOutput)
{
    // No audio runs while a knob is dragged for long: more changes wait than the queue holds.
    prepared();
    set ("power", 0.0f); // the dry path passes the input, so a fade would be plain to see
    run ((int) sampleRate);

    // The values cycle through 0..99 and end at i = 2999, which is mix 99.
    for (int i = 0; i < 3000; ++i)
        set ("mix", (float) (i % 100));

    const auto output = run (fadeSamples * 2);
    EXPECT_GT (peak (output, fadeSamples - 256, 512), 0.45f) << "no fade to silence";
    // The overflow must not start a switch fade, nor leave one running.
    EXPECT_FALSE (processor->switchFadeGain.isSmoothing());
    // Exact equality: the boost applied must be boostFromMix(99) itself.
    EXPECT_EQ (processor->effect.enhancer.boost, ValueMappings::boostFromMix (99.0f)) << "the last change still applies";
}

TEST_F (ProcessorTest, LongerBlockThanPreparedIsProcessedInPreparedSlices)
{
    // One instance gets blocks sixteen times longer than it prepared for, the other the prepared size.
    ProcessorTestRig reference;
    reference.prepared (64);
    prepared (64);

    // 64 × 16 × 8 = 8192 samples: 128 blocks for the reference, 8 blocks for the instance under
    // test.
    auto expected = sine (64 * 16 * 8, 0.5f);
    auto actual = expected;
    reference.processInBlocks (expected, 64);
    processInBlocks (actual, 64 * 16);

    ASSERT_TRUE (allFinite (actual));
    // Exact equality: a long block cut into prepared-size slices must give the same bits as
    // feeding prepared-size blocks.
    expectIdentical (actual, expected);
}

TEST_F (ProcessorTest, BlocksBeforePreparationOrAfterABadOnePassUntouched)
{
    // The processor is created but never prepared.
    create();
    auto audio = sine (blockSize, 0.5f);
    const auto original = audio;

    processInBlocks (audio, blockSize);
    // The first pass is checked by magnitude only; the loop below checks every sample.
    EXPECT_EQ (audio.getMagnitude (0, blockSize), original.getMagnitude (0, blockSize));

    // A zero sample rate, then a zero block size; after each, the same buffer is processed again.
    processor->prepareToPlay (0.0, blockSize);
    processInBlocks (audio, blockSize);
    processor->prepareToPlay (sampleRate, 0);
    processInBlocks (audio, blockSize);

    // One buffer went through all three passes, so exact equality with the original covers each of
    // them, on channel 0.
    for (int i = 0; i < blockSize; ++i)
        ASSERT_EQ (audio.getSample (0, i), original.getSample (0, i));
}

TEST_F (ProcessorTest, HostBypassStillRunsTheBlockAndPassesTheDrySignal)
{
    prepared();
    // Bypass is set together with full mix, the setting that would change the signal most.
    set ("host_bypass", 1.0f);
    set ("mix", 100.0f);
    run ((int)sampleRate);

    auto audio = sine (blockSize * 4, 0.5f);
    const auto input = audio;
    processInBlocks (audio, blockSize);

    // Processing leaves the bypass parameter set.
    EXPECT_FLOAT_EQ (get ("host_bypass"), 1.0f);

    for (int i = 0; i < audio.getNumSamples(); ++i)
        ASSERT_NEAR (audio.getSample (0, i), input.getSample (0, i), 1.0e-4f) << "sample " << i;
}

TEST_F (ProcessorTest, MonoBusProcesses)
{
    auto& created = create();
    // The mono layout must be accepted before prepareToPlay, which then prepares for one channel.
    ASSERT_TRUE (created.setBusesLayout ({{juce::AudioChannelSet::mono()}, {juce::AudioChannelSet::mono()}}));
    created.prepareToPlay (sampleRate, blockSize);

    // Half a second of one-channel sine at amplitude 0.5.
    auto audio = sine ((int)sampleRate / 2, 0.5f, 1);
    processInBlocks (audio, blockSize);

    EXPECT_TRUE (allFinite (audio));
    // A peak above 0.1 shows the mono path produces signal, not silence.
    EXPECT_GT (audio.getMagnitude (0, audio.getNumSamples()), 0.1f);
}

TEST_F (ProcessorTest, ChannelCountChangeBuildsANewOversampler)
{
    auto& created = prepared();
    // The raw pointer identifies which oversampler instance is in use.
    const auto* stereo = created.oversampler.get();

    // Preparing again at 48000 with the same channels and factor must keep the same oversampler
    // object.
    created.prepareToPlay (48000.0, blockSize);
    EXPECT_EQ (created.oversampler.get(), stereo) << "same factor and channels: kept";

    ASSERT_TRUE (created.setBusesLayout ({{juce::AudioChannelSet::mono()}, {juce::AudioChannelSet::mono()}}));
    created.prepareToPlay (48000.0, blockSize);
    EXPECT_NE (created.oversampler.get(), stereo);
}

//==============================================================================
TEST_F (ProcessorTest, NonFiniteInputCountsAsSilenceAndLeavesNothingBehind)
{
    // One instance hears NaN and infinities where the other hears 0, with oversampling off and on:
    // every output sample must be the same, so that the next finite input sounds as it should.
    for (const auto oversampling : { 0.0f, 1.0f })
    {
        // Labels any failure with the oversampling setting of this pass.
        SCOPED_TRACE (oversampling != 0.0f ? "oversampling on" : "oversampling off");
        ProcessorTestRig clean, spoiled;

        for (auto* rig : { &clean, &spoiled })
        {
            // Oversampling is set between create and prepared, so each instance is prepared with
            // it already chosen.
            rig->create();
            rig->set ("oversampling", oversampling);
            rig->prepared();
        }

        auto expected = sine ((int)sampleRate / 2, 0.5f);
        auto actual = expected;
        // Both channels get bad values: a quiet NaN, both infinities and a NaN with its sign bit
        // set. 5000 and 5001 are adjacent samples on different channels.
        const struct
        {
            int channel, sample;
            float value;
        } badSamples[] = {
            {0, 5000, std::numeric_limits<float>::quiet_NaN()},
            {1, 5001, std::numeric_limits<float>::infinity()},
            {0, 5100, -std::numeric_limits<float>::infinity()},
            {1, 9000, -std::numeric_limits<float>::quiet_NaN()},
        };

        for (const auto& bad : badSamples)
        {
            actual.setSample (bad.channel, bad.sample, bad.value);
            // The clean instance gets 0 where the spoiled instance gets a non-finite value.
            expected.setSample (bad.channel, bad.sample, 0.0f);
        }

        clean.processInBlocks (expected, blockSize);
        spoiled.processInBlocks (actual, blockSize);

        // Every output sample must be finite and exactly equal to the clean instance's, including
        // samples long after the bad input.
        ASSERT_TRUE (allFinite (actual));
        expectIdentical (actual, expected);
    }
}

TEST_F (ProcessorTest, OversampledHostBlockRunsThroughTheEffectInOnePass)
{
    create();
    set ("oversampling", 1.0f);
    prepared();
    run ((int)sampleRate);
    // Factor 2 confirms oversampling is active before the slope change.
    ASSERT_EQ (processor->oversampler->getOversamplingFactor(), (size_t)2);

    // A deferred slope change is made by the first pass that finds the effect silent. Run in two
    // sections, a host block could find it silent halfway and change the slope there.
    set ("slope", 2.0f);
    auto audio = sine (blockSize * 40, 0.5f);

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // Silence and slope are read before each block, so a slope change seen afterwards can be
        // tied to the effect's state at the block's start.
        const auto silentBefore = processor->effect.isSilent();
        const auto slopeBefore = processor->effect.enhancer.getSlope();
        // This buffer refers to two of audio's channels from start for blockSize samples, so
        // processing writes straight into audio.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, start, blockSize);
        juce::MidiBuffer midi;
        processor->processBlock (block, midi);

        // A change inside a block is allowed only if the effect was already silent when the block
        // began, as a single pass over the whole oversampled block would see it.
        if (processor->effect.enhancer.getSlope() != slopeBefore)
        {
            EXPECT_TRUE (silentBefore) << "the slope changed within block " << start / blockSize;
        }
    }

    // Within the 40 blocks, the deferred slope change must have landed.
    EXPECT_EQ (processor->effect.enhancer.getSlope(), 2);
}
