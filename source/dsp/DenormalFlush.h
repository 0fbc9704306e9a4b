#pragma once

#include "dsp/StereoSample.h"

/** The engine's explicit denormal flush, applied to every filter stage output and every newly
    computed ramp or follower value, so that decaying recursions end at exactly 0 instead of
    lingering as slow subnormal numbers whatever the FPU mode.

    A value strictly between -2.22507e-308 and 2.22507e-308, other than zero itself, becomes +0.
    The bound (the double nearest that literal) is a subnormal just below the smallest normal
    double, and both comparisons are strict: exactly ±2.22507e-308 passes, -0.0 and NaN pass.
*/
namespace DenormalFlush
{
    constexpr double bound = 2.22507e-308;

    inline double flush (double v) noexcept
    {
        return ((v > -bound && v < 0.0) || (v > 0.0 && v < bound)) ? 0.0 : v;
    }

    /** The same rule on both lanes of a frame, without a branch. */
    inline StereoSample flush (StereoSample v) noexcept
    {
        using namespace StereoOps;
        const auto tiny = both (lessThan (abs (v), broadcast (bound)), notEqual (v, StereoSample {}));
        return zeroWhere (tiny, v);
    }
}
