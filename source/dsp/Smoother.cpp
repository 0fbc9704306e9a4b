#include "dsp/Smoother.h"

#include <cmath>

Smoother::Smoother (double newTimeMs, double newLogRemainder, double initialValue) noexcept
    : timeMs (newTimeMs),
      value (initialValue),
      logRemainder (newLogRemainder)
{
    coefficient = coefficientFor (timeMs, logRemainder, sampleRate);
}

double Smoother::coefficientFor (double rampMs, double remainder, double rate) noexcept
{
    // A NaN time is not 0: it gives a NaN coefficient rather than hiding the bad input.
    if (rampMs == 0.0)
        return 1.0;

    return 1.0 - std::exp (remainder / (rampMs * 0.001 * rate));
}

void Smoother::setSampleRate (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    coefficient = coefficientFor (timeMs, logRemainder, sampleRate);
}
