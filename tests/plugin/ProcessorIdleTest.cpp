#include "ProcessorTestRig.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace
{
constexpr double rate = ProcessorTestRig::sampleRate;
constexpr int preparedBlockSize = 512;

enum class Signal
{
    music,
    silence,
    negativeZeros
};

struct Stretch
{
    Signal signal;
    double seconds;
};

/** A parameter change (raw value) made before the block that holds its moment. */
struct Change
{
    double seconds;
    const char* id;
    float value;
};

struct Scenario
{
    const char* name;
    std::vector<Change> initially;
    std::vector<Stretch> signal;
    std::vector<Change> changes;

    /** Moments at which the skipping processor must be idle; none: it must never skip. */
    std::vector<double> idleAt;
};

// Timing, at the defaults: the crossovers take about 2 s of silence to decay to exact zeros
// (3.5 s at 48 dB) and the pre-delay ring needs 200 ms more; a ramp settles within 0.2 s,
// except toward zero (solo, a silent gain), where it stops a hair short after about 3 s, and
// the 250 ms pre-delay ramp, which takes about 7 s.
const std::vector<Scenario>& scenarios()
{
    static const std::vector<Scenario> list{
        { "gaps of several lengths, then negative zeros, which count as sound",
          {},
          { { Signal::music, 0.3 }, { Signal::silence, 0.02 }, { Signal::music, 0.2 }, { Signal::silence, 1.0 }, { Signal::music, 0.2 }, { Signal::silence, 3.5 }, { Signal::music, 0.3 }, { Signal::silence, 3.0 }, { Signal::negativeZeros, 0.5 }, { Signal::music, 0.2 } },
          {},
          { 5.2, 8.5 } },
        { "every kind of change inside one long gap",
          {},
          { { Signal::music, 0.5 }, { Signal::silence, 13.5 }, { Signal::music, 0.3 } },
          { { 4.0, "mix", 80.0f }, { 4.4, "focus", 150.0f }, { 4.8, "range", 20.0f }, { 5.2, "slope", 2.0f }, { 5.6, "key", 1.0f }, { 6.0, "mono", 30.0f }, { 6.4, "input_gain", -12.0f }, { 6.8, "host_bypass", 1.0f }, { 7.2, "host_bypass", 0.0f }, { 7.6, "power", 0.0f }, { 8.0, "power", 1.0f }, { 8.4, "solo", 1.0f }, { 8.8, "output_gain", -48.0f } },
          { 3.95, 4.35, 4.75, 5.15, 5.55, 5.95, 6.35, 6.75, 7.55, 8.35, 13.9 } },
        { "a slope raised in a gap revives the history its extra stages kept",
          { { 0.0, "slope", 2.0f } },
          { { Signal::music, 0.8 }, { Signal::silence, 10.5 }, { Signal::music, 0.2 } },
          { { 0.4, "slope", 1.0f }, { 5.0, "slope", 2.0f } },
          { 4.9, 11.2 } },
        { "pre-delay at its maximum, solo and silent output gain",
          { { 0.0, "preDelay", 100.0f }, { 0.0, "solo", 1.0f }, { 0.0, "output_gain", -48.0f } },
          { { Signal::music, 0.5 }, { Signal::silence, 9.0 }, { Signal::music, 0.3 } },
          {},
          { 9.4 } },
        { "oversampling switched inside a gap",
          {},
          { { Signal::music, 0.5 }, { Signal::silence, 5.0 }, { Signal::music, 0.2 } },
          { { 4.0, "oversampling", -1.0f } },
          { 3.9, 5.4 } },
        // Where subnormal results flush to zero, the 12 dB crossover's history keeps wandering
        // just above zero instead of decaying to it, so that engine never rests.
        { "12 dB slope, which never comes to rest",
          { { 0.0, "slope", 0.0f } },
          { { Signal::music, 0.5 }, { Signal::silence, 4.0 }, { Signal::music, 0.2 } },
          {},
          {} },
    };

    return list;
}

/** A low chord with a little noise: deterministic, different in the two channels. */
float musicSample (int channel, juce::int64 position)
{
    const auto t = (double) position / rate;
    const auto hash = (juce::uint32) (position * 2654435761u + (juce::uint32) channel * 40503u);
    const auto noise = ((double) (hash >> 8) / (double) (1u << 24) - 0.5) * 0.05;
    return (float) (0.4 * std::sin (juce::MathConstants<double>::twoPi * 55.0 * t) + 0.25 * std::sin (juce::MathConstants<double>::twoPi * 82.4 * t + channel) + noise);
}

float sampleOf (Signal signal, int channel, juce::int64 position)
{
    switch (signal)
    {
        case Signal::music:
            return musicSample (channel, position);
        case Signal::negativeZeros:
            return -0.0f;
        case Signal::silence:
            break;
    }

    return 0.0f;
}

/** Index of the first sample whose bits differ, or -1. */
int firstDifference (const float* a, const float* b, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        if (std::memcmp (a + i, b + i, sizeof (float)) != 0)
            return i;

    return -1;
}

/** Pulls everything a display FIFO holds. */
std::vector<float> drain (SampleFIFO<float>& fifo)
{
    std::vector<float> values ((size_t) fifo.getNumReady());
    values.resize ((size_t) fifo.pull (values.data(), (int) values.size()));
    return values;
}

void expectSameDisplays (OrluneAudioProcessor& skipping, OrluneAudioProcessor& full, juce::int64 position)
{
    auto& a = skipping.effect.enhancer;
    auto& b = full.effect.enhancer;

    for (auto [fifoA, fifoB, name] : { std::make_tuple (&a.cleanFifo, &b.cleanFifo, "clean"),
                                       std::make_tuple (&a.harmonicsFifo, &b.harmonicsFifo, "harmonics") })
    {
        const auto valuesA = drain (*fifoA), valuesB = drain (*fifoB);
        ASSERT_EQ (valuesA.size(), valuesB.size()) << name << " display, before sample " << position;
        const auto index = firstDifference (valuesA.data(), valuesB.data(), (int) valuesA.size());
        ASSERT_EQ (index, -1) << name << " display, before sample " << position << ": " << valuesA[(size_t) index] << " against " << valuesB[(size_t) index];
    }
}

class ProcessorIdle : public ::testing::TestWithParam<std::tuple<bool, int>>
{
protected:
    ScopedPresetRoot presetRoot;
};
} // namespace

// Skipping must be invisible: a processor that skips idle blocks and one that runs every block
// give the same output and display feeds, bit for bit, through every scenario.
TEST_P (ProcessorIdle, SkippingGivesExactlyWhatTheFullPathGives)
{
    const auto [oversampling, blockSize] = GetParam();

    for (const auto& scenario : scenarios())
    {
        SCOPED_TRACE (scenario.name);

        OrluneAudioProcessor skipping, full;
        full.effect.setIdleSkipping (false);
        std::vector<Change> changes = scenario.initially;
        changes.insert (changes.begin(), { 0.0, "oversampling", oversampling ? 1.0f : 0.0f });
        changes.insert (changes.end(), scenario.changes.begin(), scenario.changes.end());

        for (auto* processor : { &skipping, &full })
            processor->prepareToPlay (rate, preparedBlockSize);

        juce::AudioBuffer<float> blockA (2, blockSize), blockB (2, blockSize);
        juce::MidiBuffer midi;
        juce::int64 position = 0;
        size_t nextChange = 0;
        int blocksSinceDrain = 0;
        std::vector<double> idleMoments;
        for (const auto& stretch : scenario.signal)
        {
            const auto end = position + (juce::int64) std::llround (stretch.seconds * rate);

            while (position < end)
            {
                const auto length = (int) juce::jmin ((juce::int64) blockSize, end - position);

                for (; nextChange < changes.size() && (juce::int64) std::llround (changes[nextChange].seconds * rate) < position + length; ++nextChange)
                {
                    const auto& change = changes[nextChange];

                    for (auto* processor : { &skipping, &full })
                    {
                        // -1 toggles the parameter.
                        const auto value = change.value < 0.0f && juce::String (change.id) == "oversampling"
                                               ? 1.0f - processor->parameterManager.getValue (change.id)
                                               : change.value;
                        processor->parameterManager.setValue (change.id, value, true);
                    }
                }

                juce::AudioBuffer<float> a (blockA.getArrayOfWritePointers(), 2, length), b (blockB.getArrayOfWritePointers(), 2, length);

                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < length; ++i)
                        a.setSample (channel, i, sampleOf (stretch.signal, channel, position + i));

                b.makeCopyOf (a, true);
                const auto skippedBefore = skipping.effect.getSkippedFrames();
                skipping.processBlock (a, midi);
                full.processBlock (b, midi);

                if (skipping.effect.getSkippedFrames() > skippedBefore)
                    idleMoments.push_back ((double) (position + length) / rate);

                for (int channel = 0; channel < 2; ++channel)
                {
                    const auto index = firstDifference (a.getReadPointer (channel), b.getReadPointer (channel), length);
                    ASSERT_EQ (index, -1) << "channel " << channel << ", sample " << position + index << ": "
                                          << a.getSample (channel, index) << " against " << b.getSample (channel, index);
                }

                position += length;

                // Drained now and then, so that the FIFOs also fill up and drop values.
                if (++blocksSinceDrain == 50)
                {
                    blocksSinceDrain = 0;
                    expectSameDisplays (skipping, full, position);
                }
            }
        }

        expectSameDisplays (skipping, full, position);
        EXPECT_EQ (full.effect.getSkippedFrames(), 0);

        for (auto moment : scenario.idleAt)
        {
            const auto idleBlock = std::find_if (idleMoments.begin(), idleMoments.end(), [moment, blockSize] (double end)
                                                 { return end >= moment && end - (double) blockSize / rate < moment; });
            EXPECT_NE (idleBlock, idleMoments.end()) << "idle at " << moment << " s";
        }

        if (scenario.idleAt.empty())
        {
            EXPECT_TRUE (idleMoments.empty()) << "never idle";
        }
    }
}

INSTANTIATE_TEST_SUITE_P (OversamplingAndBlockSizes, ProcessorIdle,
                          ::testing::Combine (::testing::Bool(), ::testing::Values (37, 512, 1000)),
                          [] (const ::testing::TestParamInfo<std::tuple<bool, int>>& parameter)
                          { return std::string (std::get<0> (parameter.param) ? "Oversampling" : "NoOversampling") + "Blocks" + std::to_string (std::get<1> (parameter.param)); });
