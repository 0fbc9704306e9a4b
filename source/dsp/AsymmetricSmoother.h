#pragma once

#include "dsp/DenormalFlush.h"

#include <cstring>

/** A one-pole follower with separate rise and fall times.

    While the input is above the value it moves with the attack coefficient, while below with
    the release coefficient (the coefficient rule of Smoother, with logRemainder -4.605). With a
    short rise and a longer fall it lags more on falling flanks than on rising ones, which bends
    a low sine asymmetrically: that uneven lag is where the enhancer's harmonics come from.

    An input equal to the value comes back untouched; a NaN input leaves the value as it was.
    Audio thread; never allocates.
*/
class AsymmetricSmoother final
{
public:
    AsymmetricSmoother() = default;

    /** Rise time in ms; 0 makes rising inputs pass at once. */
    void setAttack (double ms) noexcept;

    /** Fall time in ms; 0 makes falling inputs pass at once. */
    void setRelease (double ms) noexcept;

    /** Recomputes both coefficients; the value stays. */
    void setSampleRate (double newSampleRate) noexcept;

    double getValue() const noexcept { return value; }

    /** One sample step; returns the new value. */
    double process (double x) noexcept
    {
        if (x == value)
            return x;

        value = stepToward (x);
        return value;
    }

    /** Whether process (x) would leave the value exactly as it is: at x, or so close to it
        that a step no longer moves it. */
    bool isSteadyAt (double x) const noexcept
    {
        if (x == value)
            return true;

        const auto step = stepToward (x);
        return std::memcmp (&step, &value, sizeof (value)) == 0;
    }

private:
    double stepToward (double x) const noexcept
    {
        auto next = value;

        if (x > next)
            next += (x - next) * attackCoefficient;
        else if (x < next)
            next += (x - next) * releaseCoefficient;

        return DenormalFlush::flush (next);
    }

    double sampleRate = 44100.0;
    double attackMs = 0.0;
    double releaseMs = 0.0;
    double attackCoefficient = 1.0;
    double releaseCoefficient = 1.0;
    double value = 0.0;
};
