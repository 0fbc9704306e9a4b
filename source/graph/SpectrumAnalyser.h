#pragma once

#include "graph/SpectrumInput.h"
#include "graph/VectorAverager.h"

#include <juce_dsp/juce_dsp.h>

#include <complex>
#include <vector>

/** Turns the newest samples of a SpectrumInput into averaged bin magnitudes.

    One frame: the ring oldest first, a Hann window normalised to unit gain, an 8192-point real
    transform (done as a complex one of half the size), the magnitudes of bins 0 to 4095 scaled
    by 1 / 4096 (so a steady sine of amplitude A centred on a bin reads A there), then a time
    average over averagingTimeMs at framesPerSecond. A magnitude that is not finite (a NaN or an infinity in the input) enters
    the average as 0, so that it cannot stay in the picture.

    One thread owns an analyser; analyse() never allocates.
*/
class SpectrumAnalyser final
{
public:
    static constexpr int fftOrder = 13;
    static constexpr int fftSize = 1 << fftOrder;
    static constexpr int numBins = fftSize / 2;
    static constexpr int framesPerSecond = 60;
    static constexpr float averagingTimeMs = 500.0f;

    SpectrumAnalyser();

    void analyse (const SpectrumInput& input) noexcept;

    /** numBins averaged magnitudes; bin k lies at k × sample rate / fftSize. */
    const float* getMagnitudes() const noexcept { return magnitudes.data(); }

    /** Width of one bin at a sample rate. */
    static float binWidth (double sampleRate) noexcept { return (float) (sampleRate * 0.5 / numBins); }

private:
    void transformFrame() noexcept;

    juce::dsp::FFT halfSizeFft{ fftOrder - 1 };
    juce::dsp::WindowingFunction<float> window{ (size_t) fftSize, juce::dsp::WindowingFunction<float>::hann, true };
    VectorAverager<float> averager{ numBins, framesPerSecond, averagingTimeMs };
    std::vector<float> frame;                          // fftSize windowed samples
    std::vector<std::complex<float>> halfSizeSpectrum; // numBins
    std::vector<std::complex<float>> twiddles;         // e^(-2πik / fftSize) for the numBins bins
    std::vector<float> magnitudes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpectrumAnalyser)
};
