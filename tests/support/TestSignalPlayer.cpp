/*
 * Plays a synthetic signal through the processor on a separate thread at real-time pace, while the
 * calling thread keeps running the JUCE message loop until playback ends. The audio thread fills a
 * reused stereo block, processes it and sleeps until the next block's due time; an atomic flag
 * tells the message thread when to stop and join.
 */
#include "TestSignalPlayer.h"

#include <chrono>
#include <thread>

namespace orlune::test
{
void playTestSignalInRealTime (OrluneAudioProcessor& processor, double seconds, double sampleRate, int blockSize)
{
    // Truncates to whole blocks: one second at 48000 Hz in 512-sample blocks gives 93.
    const auto numBlocks = (int) (seconds * sampleRate / blockSize);
    const auto blockDuration = std::chrono::duration<double> (blockSize / sampleRate);
    std::atomic<bool> finished{ false };

    std::thread audioThread ([&]
                             {
                                 juce::AudioBuffer<float> block (2, blockSize);
                                 juce::MidiBuffer midi;
                                 // Fixed seed: every run plays the same noise.
                                 juce::Random noise (42);
                                 const auto start = std::chrono::steady_clock::now();
                                 auto t = 0.0;
                                 auto hiss = 0.0;

                                 for (int b = 0; b < numBlocks; ++b)
                                 {
                                     for (int i = 0; i < blockSize; ++i, t += 1.0 / sampleRate)
                                     {
                                         const auto phase = juce::MathConstants<double>::twoPi * 55.0 * t;
                                         hiss += 0.25 * (0.4 * (noise.nextDouble() * 2.0 - 1.0) - hiss); // falls off above 2 kHz
                                         const auto sample = 0.3 * std::sin (phase) + 0.1 * std::sin (2.0 * phase) + hiss;
                                         block.setSample (0, i, (float)sample);
                                         block.setSample (1, i, (float)sample);
                                     }

                                     processor.processBlock (block, midi);
                                     // Sleeping to an absolute deadline from start keeps slow
                                     // blocks from pushing the schedule later.
                                     std::this_thread::sleep_until (start + (b + 1) * blockDuration);
                                 }

                                 finished = true; });

    while (! finished)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    audioThread.join();
}
} // namespace orlune::test
