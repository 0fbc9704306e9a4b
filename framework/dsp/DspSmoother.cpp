#include "dsp/DspSmoother.h"

#include <cmath>
#include <limits>

namespace orlune
{
    namespace
    {
        /** Float tolerance: equal within the smallest normal float or within one epsilon of
            the larger magnitude; values that are not finite must be exactly equal. */
        bool isApproximatelyEqual (float a, float b) noexcept
        {
            if (! (std::isfinite (a) && std::isfinite (b)))
                return a == b;

            const auto difference = std::abs (a - b);
            return difference <= std::numeric_limits<float>::min()
                   || difference <= std::numeric_limits<float>::epsilon() * std::max (std::abs (a), std::abs (b));
        }
    }

    DspSmoother::DspSmoother (float initialValue, float newIntervalMs, std::function<void (float)> newCallback, float newRampMs)
        : smoothed (initialValue),
          intervalMs (newIntervalMs),
          rampMs (newRampMs),
          callback (std::move (newCallback))
    {
        callback (initialValue);
    }

    void DspSmoother::prepare (double sampleRate)
    {
        if (sampleRate > 0.0 && std::isfinite (sampleRate))
        {
            // The ramp length is worked out from the float quotient, as it always has been:
            // 25 ms gives 1102 steps at 44.1 kHz, not 1102.5 rounded up.
            smoothed.reset (sampleRate, (double) (rampMs / 1000.0f));
            intervalSamples = juce::jmax ((juce::uint64) 1, (juce::uint64) std::ceil (intervalMs * sampleRate * 0.001));
        }
        else
        {
            smoothed.reset (0);
            intervalSamples = 1;
        }

        callback (smoothed.getTargetValue());
    }

    void DspSmoother::setTarget (float newTarget)
    {
        if (! isApproximatelyEqual (newTarget, smoothed.getTargetValue()))
            smoothed.setTargetValue (newTarget);

        sampleCounter = 0;
    }

    int DspSmoother::getStepsBeforeNextReport() const noexcept
    {
        if (! smoothed.isSmoothing())
            return std::numeric_limits<int>::max();

        // The call that brings the count to the next multiple of the interval reports, and so
        // does the last step of the glide.
        const auto untilInterval = intervalSamples - sampleCounter % intervalSamples;
        const auto untilReport = juce::jmin (untilInterval, (juce::uint64) smoothed.getStepsLeft());
        return (int) untilReport - 1;
    }

    void DspSmoother::advanceGlide()
    {
        const auto value = smoothed.getNextValue();

        if (++sampleCounter % intervalSamples == 0)
            callback (value);

        if (! smoothed.isSmoothing())
        {
            callback (value);
            sampleCounter = 0;
        }
    }
}
