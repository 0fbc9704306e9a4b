#include "dsp/AsymmetricSmoother.h"

#include "dsp/Smoother.h"

void AsymmetricSmoother::setAttack (double ms) noexcept
{
    attackMs = ms;
    attackCoefficient = Smoother::coefficientFor (attackMs, Smoother::ninetyNinePercent, sampleRate);
}

void AsymmetricSmoother::setRelease (double ms) noexcept
{
    releaseMs = ms;
    releaseCoefficient = Smoother::coefficientFor (releaseMs, Smoother::ninetyNinePercent, sampleRate);
}

void AsymmetricSmoother::setSampleRate (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    setAttack (attackMs);
    setRelease (releaseMs);
}
