// What the spectrum views cost: one analysis frame on a view's thread, and one paint of the
// whole graph with both spectra on the message thread. The display runs at 60 frames a second,
// so 16.7 ms is the budget both are measured against.

#include "graph/GraphComponent.h"
#include "graph/SpectrumAnalyser.h"
#include "graph/SpectrumPath.h"
#include "support/ScopedPresetRoot.h"
#include "support/TestSignalPlayer.h"

#include <benchmark/benchmark.h>
#include <parameters/ParameterManager.h>

namespace
{
constexpr double sampleRate = 48000.0;

SpectrumGeometry graphGeometry (bool extended)
{
    return { orlune::ParameterManager::ParamData::generateFrequencyRange (16.0f, extended ? 25000.0f : 400.0f),
             { -60.0f, 0.0f, 0.01f, 1.0f },
             600.0f,
             (float) GraphComponent::spectrumHeight };
}

// Arg: 0 for the low-end range, 1 for the full range.
void spectrumAnalysisFrame (benchmark::State& state)
{
    const auto geometry = graphGeometry (state.range (0) != 0);
    const auto samplesPerFrame = (int) (sampleRate / SpectrumAnalyser::framesPerSecond);

    SampleFIFO<float> fifo;
    SpectrumInput input (fifo);
    SpectrumAnalyser analyser;
    SpectrumPathBuilder pathBuilder;
    juce::Path stroke, fill;
    juce::Random random (1);
    std::vector<float> samples ((size_t) samplesPerFrame);

    for (auto _ : state)
    {
        state.PauseTiming(); // the audio thread's share
        for (auto& sample : samples)
            sample = random.nextFloat() * 2.0f - 1.0f;
        fifo.push (samples.data(), samplesPerFrame);
        state.ResumeTiming();

        input.take (samplesPerFrame);
        analyser.analyse (input);
        pathBuilder.build (stroke, fill, analyser.getMagnitudes(), sampleRate, geometry);
        benchmark::DoNotOptimize (fill);
    }
}

// Arg: 0 for the low-end range, 1 for the full range.
void graphPaint (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI gui;
    ScopedPresetRoot presetRoot;
    OrluneAudioProcessor processor;
    processor.prepareToPlay (sampleRate, 512);

    GraphComponent graph (processor);
    graph.setSize (600, 200);
    graph.extended = state.range (0) != 0;
    graph.handleAsyncUpdate();
    orlune::test::playTestSignalInRealTime (processor, 1.0, sampleRate);

    juce::Image image (juce::Image::ARGB, graph.getWidth(), graph.getHeight(), true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        juce::Graphics g (image);
        graph.paintEntireComponent (g, false);
    }
}
} // namespace

BENCHMARK (spectrumAnalysisFrame)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (graphPaint)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
