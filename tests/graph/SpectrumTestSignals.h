#pragma once

#include "dsp/SampleFIFO.h"

#include <cmath>
#include <vector>

namespace SpectrumTestSignals
{
/** `count` samples of a sine of `amplitude` at `frequency`, starting at sample `start`. */
inline std::vector<float> sine (double frequency, double sampleRate, float amplitude, int count, int start = 0)
{
    std::vector<float> samples ((size_t) count);

    for (int i = 0; i < count; ++i)
        samples[(size_t) i] = amplitude * (float) std::sin (2.0 * 3.14159265358979323846 * frequency * (start + i) / sampleRate);

    return samples;
}

inline void push (SampleFIFO<float>& fifo, const std::vector<float>& samples)
{
    fifo.push (samples.data(), (int) samples.size());
}
} // namespace SpectrumTestSignals
