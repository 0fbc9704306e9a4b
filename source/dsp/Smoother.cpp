#include "dsp/Smoother.h"

#include <cmath>

Smoother::Smoother (double newTimeMs, double newLogRemainder, double initialValue) noexcept
    : timeMs (newTimeMs),
      value (initialValue),
      logRemainder (newLogRemainder)
{
    updateCoefficient();
}

double Smoother::coefficientFor (double timeMs, double logRemainder, double sampleRate) noexcept
{
    // A NaN time is not 0: it gives a NaN coefficient rather than hiding the bad input.
    if (timeMs == 0.0)
        return 1.0;

    return 1.0 - std::exp (logRemainder / (timeMs * 0.001 * sampleRate));
}

void Smoother::setSampleRate (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    updateCoefficient();
}

void Smoother::setTime (double newTimeMs) noexcept
{
    timeMs = newTimeMs;
    updateCoefficient();
}

void Smoother::setLogRemainder (double newLogRemainder) noexcept
{
    logRemainder = newLogRemainder;
    updateCoefficient();
}

void Smoother::updateCoefficient() noexcept
{
    coefficient = coefficientFor (timeMs, logRemainder, sampleRate);
}
