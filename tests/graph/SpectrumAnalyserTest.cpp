/*
 * Tests for the spectrum analyser, driven as the view's thread drives it: samples go through a
 * SampleFIFO into a SpectrumInput ring, and analyse() reads that ring once per frame into a
 * running magnitude average. One test checks that a bin-centred sine settles at its amplitude and
 * that SpectrumPathBuilder draws it at the matching height. Another feeds NaN and infinity and
 * checks they never reach the average. The last compares the first frame, bin by bin, with JUCE's
 * real-only transform.
 */
#include "graph/SpectrumAnalyser.h"
#include "SpectrumTestSignals.h"
#include "graph/SpectrumPath.h"

#include <gtest/gtest.h>
#include <parameters/ParameterManager.h>

#include <limits>

namespace
{
// The sample rate sets the bin width, and so the frequency of each test sine.
constexpr double sampleRate = 48000.0;
constexpr int fftSize = SpectrumAnalyser::fftSize;

/** An analyser fed through its FIFO, as the view's thread feeds it. */
struct AnalyserRig
{
    void feed (const std::vector<float>& samples)
    {
        SpectrumTestSignals::push (fifo, samples);
        // take must accept the whole batch, or the ring would not hold what the test fed.
        EXPECT_TRUE (input.take ((int) samples.size()));
    }

    /** Analyses the same ring for one second of frames, long enough for the average to settle. */
    void settle()
    {
        // No new samples arrive between frames, so the average converges on one ring's spectrum.
        for (int frame = 0; frame < SpectrumAnalyser::framesPerSecond; ++frame)
            analyser.analyse (input);
    }

    SampleFIFO<float> fifo;
    SpectrumInput input{ fifo };
    SpectrumAnalyser analyser;
};

/** The y of the stroke's point in pixel column x, or NaN when the column has none. */
float strokeYAt (const juce::Path& stroke, float x)
{
    // Stroke points sit on whole pixel columns and are matched exactly, which is why callers round
    // x first.
    for (juce::Path::Iterator it (stroke); it.next();)
        if (it.elementType == juce::Path::Iterator::lineTo && it.x1 == x)
            return it.y1;

    return std::numeric_limits<float>::quiet_NaN();
}
} // namespace

// The normalised window and the 1/4096 scaling cancel the transform's gain.
TEST (SpectrumAnalyser, BinCentredSineSettlesAtItsLevelInThePath)
{
    const SpectrumGeometry geometry{ orlune::ParameterManager::ParamData::generateFrequencyRange (16.0f, 25000.0f),
                                     { -60.0f, 0.0f, 0.01f, 1.0f },
                                     600.0f,
                                     171.0f };

    // Amplitudes 1, 0.1 and 0.01 are 0, minus 20 and minus 40 dB.
    for (auto [bin, amplitude] : { std::pair{ 20, 1.0f }, std::pair{ 300, 0.1f }, std::pair{ 2000, 0.01f } })
    {
        AnalyserRig rig;
        const auto frequency = bin * SpectrumAnalyser::binWidth (sampleRate);
        rig.feed (SpectrumTestSignals::sine (frequency, sampleRate, amplitude, fftSize));
        rig.settle();

        EXPECT_NEAR (rig.analyser.getMagnitudes()[bin], amplitude, amplitude * 1.0e-3) << "bin " << bin;

        juce::Path stroke, fill;
        SpectrumPathBuilder().build (stroke, fill, rig.analyser.getMagnitudes(), sampleRate, geometry);

        const auto x = (float) juce::roundToInt (geometry.width * geometry.freqRange.convertTo0to1 (frequency));
        // The floor sits 2 pixels below the 171-high view, at 173. So 0.1, at minus 20 dB, gives
        // 173 minus 173 times 40/60, which is about 57.7.
        const auto expectedY = 171.0f + 2.0f - (171.0f + 2.0f) * (60.0f + 20.0f * std::log10 (amplitude)) / 60.0f;
        EXPECT_NEAR (strokeYAt (stroke, x), expectedY, 0.1f) << "bin " << bin << " at x " << x;
    }
}

TEST (SpectrumAnalyser, NonFiniteInputNeverEntersTheAverage)
{
    const auto clean = SpectrumTestSignals::sine (20 * SpectrumAnalyser::binWidth (sampleRate), sampleRate, 0.5f, fftSize);

    for (auto poison : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        AnalyserRig rig;
        auto broken = clean;
        // One bad sample in the middle of an otherwise clean frame.
        broken[100] = poison;
        rig.feed (broken);
        rig.analyser.analyse (rig.input);

        const auto* magnitudes = rig.analyser.getMagnitudes();
        ASSERT_TRUE (std::all_of (magnitudes, magnitudes + SpectrumAnalyser::numBins, [] (float m)
                                  { return std::isfinite (m); }))
            << poison;

        // A full clean frame pushes the bad sample out of the fftSize ring.
        rig.feed (clean);
        rig.settle();
        EXPECT_NEAR (rig.analyser.getMagnitudes()[20], 0.5f, 1.0e-3f) << "the picture recovers once the bad sample has left the ring";
    }
}

// The analyser's own split of the real transform against JUCE's real-only one, on noise.
TEST (SpectrumAnalyser, FirstFrameMatchesJucesRealTransformInEveryBin)
{
    AnalyserRig rig;
    // A fixed seed keeps the noise, and so each bin's expected value, the same on every run.
    juce::Random random (7);
    std::vector<float> noise ((size_t) fftSize);
    for (auto& sample : noise)
        sample = random.nextFloat() * 2.0f - 1.0f;

    rig.feed (noise);
    rig.analyser.analyse (rig.input);

    std::vector<float> reference (2 * (size_t) fftSize);
    std::copy (noise.begin(), noise.end(), reference.begin());
    // A normalised Hann window, applied before JUCE's transform, so both sides see the same
    // windowed input.
    juce::dsp::WindowingFunction<float> (fftSize, juce::dsp::WindowingFunction<float>::hann, true).multiplyWithWindowingTable (reference.data(), fftSize);
    // The buffer is twice fftSize, as this JUCE call needs; passing true skips the negative
    // frequencies.
    juce::dsp::FFT (SpectrumAnalyser::fftOrder).performFrequencyOnlyForwardTransform (reference.data(), true);

    // The fraction of a frame that the average holds after its first frame; every expected bin is
    // scaled by it.
    const auto firstFrameWeight = 1.0f - (float) std::exp (-4.470036 / 30.0);

    for (int bin = 0; bin < SpectrumAnalyser::numBins; ++bin)
    {
        const auto expected = reference[(size_t) bin] / SpectrumAnalyser::numBins * firstFrameWeight;
        // The tolerance has an absolute part for near-empty bins and a relative part of 0.1% for
        // loud ones.
        ASSERT_NEAR (rig.analyser.getMagnitudes()[bin], expected, 1.0e-4f * firstFrameWeight + expected * 1.0e-3f) << "bin " << bin;
    }
}
