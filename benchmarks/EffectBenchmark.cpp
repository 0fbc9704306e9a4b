#include "PluginProcessor.h"
#include "audio/NonFiniteSamples.h"
#include "parameters/ValueMappings.h"
#include "presets/PresetRootDirectory.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

namespace
{
constexpr double hostRate = 48000.0;
constexpr int hostBlockSize = 512;

/** Noise over a 50 Hz sine, deterministic so that every run sees the same signal. */
void fillTestSignal (juce::AudioBuffer<float>& buffer, double sampleRate)
{
    juce::Random random (1234);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto sine = 0.5f * (float) std::sin (2.0 * juce::MathConstants<double>::pi * 50.0 * i / sampleRate);

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            buffer.setSample (channel, i, sine + 0.1f * (random.nextFloat() - 0.5f));
    }
}

/** The engine at the plug-in's parameter defaults: focus 80 Hz, harmonics 50 %, boost 50 %,
    range 75, mono 100 %, no pre-delay, gains 0 dB. */
void applyDefaults (Effect& effect, int slope)
{
    auto& enhancer = effect.enhancer;
    enhancer.boost = ValueMappings::boostFromMix (50.0f);
    enhancer.setHarmonicsAmount (ValueMappings::harmonicsAmount (50.0f));
    enhancer.monoAmount = 1.0;
    enhancer.setFocus (80.0f);
    enhancer.rangeSmoother.setTarget (75.0f);
    effect.setIsPowered (true);
    effect.setEnhancerSlope (slope);
}

/** Real-time factor of the processor's work around the effect at 48 kHz stereo in host blocks
    of 512, per slope, with and without 2x oversampling: the input check on the host block, then
    Effect::process prepared as the processor prepares it, so that at 2x each host block is one
    pass of 1024 frames at 96 kHz. The oversampler's own filters are not included. */
void effectProcess (benchmark::State& state)
{
    const auto slope = (int) state.range (0);
    const auto factor = state.range (1) != 0 ? 2u : 1u;
    const auto spec = OrluneAudioProcessor::getEffectSpec ({ hostRate, (juce::uint32) hostBlockSize, 2 }, factor);
    const auto blockSize = (int) spec.maximumBlockSize;

    Effect effect;
    effect.initialize (spec);
    applyDefaults (effect, slope);

    juce::AudioBuffer<float> signal (2, blockSize), block (2, blockSize);
    fillTestSignal (signal, spec.sampleRate);
    juce::AudioBuffer<float> hostBlock (block.getArrayOfWritePointers(), 2, hostBlockSize);
    std::vector<float> display ((size_t) blockSize);

    const auto runBlock = [&]
    {
        block.makeCopyOf (signal, true);
        NonFiniteSamples::replaceWithZero (hostBlock, 2);
        effect.process (block);

        // The displays' reader, so that the FIFOs never fill up and drop pushes cheaply.
        effect.enhancer.cleanFifo.pull (display.data(), blockSize);
        effect.enhancer.harmonicsFifo.pull (display.data(), blockSize);
    };

    // Past the start-up fades and glides, into the steady state.
    for (int i = 0; i < 200; ++i)
        runBlock();

    for (auto _ : state)
    {
        runBlock();
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

    const auto hostSecondsPerBlock = (double) hostBlockSize / hostRate;
    state.counters["xRealTime"] = benchmark::Counter (hostSecondsPerBlock, benchmark::Counter::kIsIterationInvariantRate);
}
/** A preset root of its own, so that the processor neither reads nor creates anything in the
    user's preset folder. */
class TemporaryPresetRoot
{
public:
    TemporaryPresetRoot()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("RumblixBenchmark-" + juce::Uuid().toString()))
        , rootOverride ((folder.createDirectory(), folder))
    {
    }

    ~TemporaryPresetRoot() { folder.deleteRecursively(); }

private:
    juce::File folder;
    PresetRootDirectory::ScopedOverride rootOverride;
};

/** Real-time factor of the whole processor at its parameter defaults (the engine, the
    oversampler, the fades), at 48 kHz stereo in blocks of 512, fed music or digital silence.
    Silence comes after music and lasts long enough for the instance to go idle: an idle
    instance must cost a small fraction of a playing one. "idle" is the share of the timed
    frames the effect skipped. */
void processorProcess (benchmark::State& state)
{
    const auto silent = state.range (0) != 0;
    const auto oversampling = state.range (1) != 0;

    TemporaryPresetRoot presetRoot;
    OrluneAudioProcessor processor;
    processor.parameterManager.setValue ("oversampling", oversampling ? 1.0f : 0.0f, true);
    processor.prepareToPlay (hostRate, hostBlockSize);

    juce::AudioBuffer<float> music (2, hostBlockSize), block (2, hostBlockSize);
    fillTestSignal (music, hostRate);
    std::vector<float> display ((size_t) (2 * hostBlockSize));
    juce::MidiBuffer midi;

    const auto runBlock = [&] (bool silence)
    {
        if (silence)
            block.clear();
        else
            block.makeCopyOf (music, true);

        processor.processBlock (block, midi);

        // The displays' reader, so that the FIFOs never fill up and drop pushes cheaply.
        processor.effect.enhancer.cleanFifo.pull (display.data(), (int) display.size());
        processor.effect.enhancer.harmonicsFifo.pull (display.data(), (int) display.size());
    };

    // Past the start-up fades into playing; for silence on through the decay into idle (5 s).
    for (int i = 0; i < 200; ++i)
        runBlock (false);

    for (int i = 0; silent && i < 470; ++i)
        runBlock (true);

    const auto skippedBefore = processor.effect.getSkippedFrames();

    for (auto _ : state)
    {
        runBlock (silent);
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

    const auto processedFrames = (double) state.iterations() * hostBlockSize * (oversampling ? 2 : 1);
    state.counters["idle"] = (double) (processor.effect.getSkippedFrames() - skippedBefore) / processedFrames;

    const auto hostSecondsPerBlock = (double) hostBlockSize / hostRate;
    state.counters["xRealTime"] = benchmark::Counter (hostSecondsPerBlock, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK (effectProcess)
    ->ArgNames ({ "slope", "oversampling" })
    ->ArgsProduct ({ { 0, 1, 2 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK (processorProcess)
    ->ArgNames ({ "silent", "oversampling" })
    ->ArgsProduct ({ { 0, 1 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    // The processor's parameter tree needs JUCE's message machinery, though nothing here runs it.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
