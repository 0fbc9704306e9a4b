#pragma once

#include "dsp/DenormalFlush.h"

#include <cstring>

/** A one-pole ramp toward a target that the caller passes anew every sample (gains, mix
    amounts, the pre-delay time).

    The coefficient is 1 - exp(logRemainder / (time in ms × 0.001 × rate)): with the default
    logRemainder of -4.605 a step is 99 % done after the time, with -1.00239343 63.3 % (one time
    constant). A time of 0 gives 1, so the value follows its target from the next sample.
    Changing the rate never moves the value, so it causes no jump.

    Audio thread; never allocates.
*/
class Smoother final
{
public:
    static constexpr double ninetyNinePercent = -4.605;
    static constexpr double oneTimeConstant = -1.00239343;

    /** 44100 Hz, 500 ms, logRemainder -4.605, value 0 and coefficient 1 until set otherwise. */
    Smoother() = default;

    /** A ramp of the given time and remainder at 44100 Hz, starting at initialValue. */
    Smoother (double timeMs, double logRemainder, double initialValue) noexcept;

    /** The coefficient rule shared by every one-pole ramp and follower of the engine. */
    static double coefficientFor (double rampMs, double remainder, double rate) noexcept;

    //==============================================================================
    void setSampleRate (double newSampleRate) noexcept;

    double getValue() const noexcept { return value; }

    //==============================================================================
    /** One sample step toward target; returns the new value. Costs one comparison once the
        value has arrived: the flush makes a ramp toward 0 end at exactly 0. */
    double next (double target) noexcept
    {
        if (target == value)
            return value;

        value = stepToward (target);
        return value;
    }

    /** Whether next (target) would leave the value exactly as it is: at the target, or so
        close to it that a step no longer moves it (a ramp can stop a hair short for good). */
    bool isSteadyAt (double target) const noexcept
    {
        if (target == value)
            return true;

        const auto step = stepToward (target);
        return std::memcmp (&step, &value, sizeof (value)) == 0;
    }

private:
    double stepToward (double target) const noexcept
    {
        return DenormalFlush::flush ((target - value) * coefficient + value);
    }

    double sampleRate = 44100.0;
    double timeMs = 500.0;
    double coefficient = 1.0;
    double value = 0.0;
    double logRemainder = ninetyNinePercent;
};
