#pragma once

#include <cmath>
#include <complex>
#include <vector>

/** Small measuring tools for the DSP tests. */
namespace SignalAnalysis
{
    constexpr double pi = 3.14159265358979323846;

    /** Magnitude of one DFT bin of signal at frequency: for an impulse response this is the
        magnitude response there; for a block holding whole periods of a sine of amplitude A at
        that frequency it is A × size / 2. */
    inline double dftMagnitude (const std::vector<double>& signal, double frequency, double sampleRate)
    {
        const auto step = std::polar (1.0, -2.0 * pi * frequency / sampleRate);
        std::complex<double> phasor (1.0, 0.0), sum;

        for (auto sample : signal)
        {
            sum += sample * phasor;
            phasor *= step;
        }

        return std::abs (sum);
    }

    /** Amplitude of the sine component at frequency, for a block holding whole periods of it. */
    inline double amplitudeAt (const std::vector<double>& signal, double frequency, double sampleRate)
    {
        return 2.0 * dftMagnitude (signal, frequency, sampleRate) / (double) signal.size();
    }

    inline double toDecibels (double gain)
    {
        return 20.0 * std::log10 (gain);
    }

    /** Frequencies spaced evenly on a log scale from low to high, both included. */
    inline std::vector<double> logSpacedFrequencies (double low, double high, int count)
    {
        std::vector<double> frequencies;

        for (int i = 0; i < count; ++i)
            frequencies.push_back (low * std::pow (high / low, i / (count - 1.0)));

        return frequencies;
    }

    inline double sine (double frequency, double sampleRate, int index, double amplitude = 1.0)
    {
        return amplitude * std::sin (2.0 * pi * frequency * index / sampleRate);
    }
}
