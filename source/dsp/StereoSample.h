#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
    #include <emmintrin.h>
#endif

/** One stereo sample frame in a single SIMD register: lane 0 is the left channel, lane 1 the right.

    Arithmetic on it is element-wise IEEE double arithmetic, so each lane gives bit for bit what
    the same expression gives on a plain double; running both channels of a frame together only
    halves the instruction count. Uses the vector extension of GCC and Clang.
*/
using StereoSample = double __attribute__ ((vector_size (16)));

/** Lane-wise helpers for StereoSample. Comparisons give a mask that selects lanes. On SSE2 they
    are spelled out with intrinsics, since the compilers lower the generic forms of masking to a
    branch or a shuffle per lane there. */
namespace StereoOps
{
   #if defined(__SSE2__)
    using Mask = __m128d;

    inline Mask lessThan (StereoSample a, StereoSample b) noexcept     { return _mm_cmplt_pd (a, b); }
    inline Mask notEqual (StereoSample a, StereoSample b) noexcept     { return _mm_cmpneq_pd (a, b); }
    inline Mask both (Mask a, Mask b) noexcept                         { return _mm_and_pd (a, b); }
    inline StereoSample zeroWhere (Mask m, StereoSample v) noexcept    { return _mm_andnot_pd (m, v); }
    inline StereoSample abs (StereoSample v) noexcept                  { return _mm_andnot_pd (_mm_set1_pd (-0.0), v); }

    inline StereoSample select (Mask m, StereoSample a, StereoSample b) noexcept
    {
        return _mm_or_pd (_mm_and_pd (m, a), _mm_andnot_pd (m, b));
    }
   #else
    using Mask = std::int64_t __attribute__ ((vector_size (16)));

    inline Mask lessThan (StereoSample a, StereoSample b) noexcept     { return a < b; }
    inline Mask notEqual (StereoSample a, StereoSample b) noexcept     { return a != b; }
    inline Mask both (Mask a, Mask b) noexcept                         { return a & b; }
    inline StereoSample zeroWhere (Mask m, StereoSample v) noexcept    { return (StereoSample) ((Mask) v & ~m); }
    inline StereoSample abs (StereoSample v) noexcept                  { return StereoSample { std::fabs (v[0]), std::fabs (v[1]) }; }

    inline StereoSample select (Mask m, StereoSample a, StereoSample b) noexcept
    {
        return (StereoSample) (((Mask) a & m) | ((Mask) b & ~m));
    }
   #endif

    /** The same value in both lanes. */
    inline StereoSample broadcast (double v) noexcept
    {
        return StereoSample { v, v };
    }

    /** Mean of the two channels, as (left + right) × 0.5. */
    inline double mean (StereoSample frame) noexcept
    {
        return (frame[0] + frame[1]) * 0.5;
    }
}
