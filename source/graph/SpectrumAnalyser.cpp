#include "SpectrumAnalyser.h"

#include <cmath>

static_assert (SpectrumInput::size == SpectrumAnalyser::fftSize, "one frame is the whole ring");

SpectrumAnalyser::SpectrumAnalyser()
    : fftData (2 * (size_t) fftSize, 0.0f)
    , magnitudes ((size_t) numBins, 0.0f)
{
}

void SpectrumAnalyser::analyse (const SpectrumInput& input) noexcept
{
    input.copyOldestFirst (fftData.data());
    window.multiplyWithWindowingTable (fftData.data(), (size_t) fftSize);
    fft.performFrequencyOnlyForwardTransform (fftData.data(), true);

    juce::FloatVectorOperations::multiply (magnitudes.data(), fftData.data(), 1.0f / (float) numBins, numBins);

    for (auto& magnitude : magnitudes)
        if (! std::isfinite (magnitude))
            magnitude = 0.0f;

    averager.process (magnitudes.data());
}
