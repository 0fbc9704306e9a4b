// What one frame of the whole plug-in window costs on the message thread: a paint of the editor
// at 100 % and at 150 %, while the engine runs in real time on an audio thread of its own and
// both spectrum views analyse live. At 60 frames a second a frame has 16.7 ms.

#include "PluginEditor.h"
#include "editor/EditorScale.h"
#include "support/ScopedPresetRoot.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

/** Runs the processor in real time on its own thread with a bass tone and its octave. */
class LiveAudio final
{
public:
    explicit LiveAudio (OrluneAudioProcessor& p)
        : processor (p)
        , thread ([this]
                  { run(); })
    {
    }

    ~LiveAudio()
    {
        running = false;
        thread.join();
    }

private:
    void run()
    {
        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        const auto period = std::chrono::duration<double> (blockSize / sampleRate);
        auto next = std::chrono::steady_clock::now();
        double phase = 0.0;

        while (running)
        {
            for (int i = 0; i < blockSize; ++i, phase += 55.0 / sampleRate)
                for (int channel = 0; channel < 2; ++channel)
                    block.setSample (channel, i, (float) (0.4 * std::sin (juce::MathConstants<double>::twoPi * phase) + 0.2 * std::sin (juce::MathConstants<double>::twoPi * 2.0 * phase)));

            processor.processBlock (block, midi);
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration> (period);
            std::this_thread::sleep_until (next);
        }
    }

    OrluneAudioProcessor& processor;
    std::atomic<bool> running{ true };
    std::thread thread;
};

// Arg: the window's scale in per cent.
void editorPaint (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI gui;
    ScopedPresetRoot presetRoot;
    OrluneAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    processor.parameterManager.apvts->state.setProperty (EditorScale::property, (double) state.range (0) / 100.0, nullptr);

    OrluneAudioProcessorEditor editor (processor);
    LiveAudio audio (processor);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1000); // the spectra fill

    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        juce::Graphics g (image);
        editor.paintEntireComponent (g, false);
    }

    state.counters["shareOfFrame"] = benchmark::Counter ((double) state.iterations() / 60.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK (editorPaint)->Arg (100)->Arg (150)->Unit (benchmark::kMillisecond)->UseRealTime();
