#include "SpectrumAnalyser.h"

#include <cmath>

static_assert (SpectrumInput::size == SpectrumAnalyser::fftSize, "one frame is the whole ring");

SpectrumAnalyser::SpectrumAnalyser()
    : frame ((size_t) fftSize, 0.0f)
    , halfSizeSpectrum ((size_t) numBins)
    , twiddles ((size_t) numBins)
    , magnitudes ((size_t) numBins, 0.0f)
{
    for (int k = 0; k < numBins; ++k)
        twiddles[(size_t) k] = std::polar (1.0f, -juce::MathConstants<float>::twoPi * (float) k / (float) fftSize);
}

void SpectrumAnalyser::analyse (const SpectrumInput& input) noexcept
{
    input.copyOldestFirst (frame.data());
    window.multiplyWithWindowingTable (frame.data(), (size_t) fftSize);
    transformFrame();

    for (auto& magnitude : magnitudes)
        if (! std::isfinite (magnitude))
            magnitude = 0.0f;

    averager.process (magnitudes.data());
}

void SpectrumAnalyser::transformFrame() noexcept
{
    // The real frame read as complex pairs (even samples real, odd ones imaginary) takes a
    // transform of half the size; each bin then splits into the two halves' spectra, E and O,
    // and recombines as E + e^(-2πik / N) × O. Half the work of JUCE's real-only transform,
    // which runs a full-size complex one.
    halfSizeFft.perform (reinterpret_cast<const std::complex<float>*> (frame.data()), halfSizeSpectrum.data(), false);

    constexpr auto scale = 1.0f / (float) numBins;

    for (int k = 0; k < numBins; ++k)
    {
        const auto z = halfSizeSpectrum[(size_t) k];
        const auto mirror = halfSizeSpectrum[(size_t) ((numBins - k) & (numBins - 1))];

        const auto evenRe = 0.5f * (z.real() + mirror.real());
        const auto evenIm = 0.5f * (z.imag() - mirror.imag());
        const auto oddRe = 0.5f * (z.imag() + mirror.imag());
        const auto oddIm = -0.5f * (z.real() - mirror.real());

        const auto w = twiddles[(size_t) k];
        const auto re = evenRe + w.real() * oddRe - w.imag() * oddIm;
        const auto im = evenIm + w.real() * oddIm + w.imag() * oddRe;

        magnitudes[(size_t) k] = std::sqrt (re * re + im * im) * scale;
    }
}
