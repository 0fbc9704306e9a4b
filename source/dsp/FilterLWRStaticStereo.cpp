#include "dsp/FilterLWRStaticStereo.h"

#include <cmath>

namespace AudioDev::FilterIIR
{
namespace
{
    // Twice the Q of each Butterworth section, lowest Q first; every section runs twice in
    // a row. Row s holds the 2^s divisors of slope index s.
    constexpr double sectionDivisors[FilterLWRStaticStereo::maxSlope + 1][FilterLWRStaticStereo::maxStages] = {
        { 1.0 },
        { 1.4142135623730951, 1.4142135623730951 },
        { 1.0823922002924056, 1.0823922002924056, 2.613125929753243, 2.613125929753243 },
        { 1.019591158208321, 1.019591158208321, 1.2026897738701217, 1.2026897738701217,
          1.7999524462730052, 1.7999524462730052, 5.125830895485346, 5.125830895485346 }
    };

    // Two pi as the coefficients have always been computed (7e-14 short of the true value),
    // so that the crossovers respond exactly as they always have.
    constexpr double twoPi = 6.28318530718;
} // namespace

void FilterLWRStaticStereo::update() noexcept
{
    if (slope < 0 || slope > maxSlope)
        return;

    numRunningStages = 1 << slope;

    const auto w = twoPi * frequency / sampleRate;
    const auto s = std::sin (w);
    const auto c = std::cos (w);

    for (int i = 0; i < numRunningStages; ++i)
    {
        const auto alpha = s / sectionDivisors[slope][i];
        const auto beta = 0.5 * (1.0 - alpha) / (1.0 + alpha);
        const auto gamma = (0.5 + beta) * c;

        auto& stage = stages[(std::size_t) i];

        double a0, a1;

        if (type == highPass)
        {
            a1 = -(0.5 + beta + gamma);
            a0 = (0.5 + beta + gamma) * 0.5;
        }
        else
        {
            a1 = 0.5 + beta - gamma;
            a0 = a1 * 0.5;
        }

        stage.a0 = stage.a2 = StereoOps::broadcast (a0);
        stage.a1 = StereoOps::broadcast (a1);
        stage.b1 = StereoOps::broadcast (-2.0 * gamma);
        stage.b2 = StereoOps::broadcast (2.0 * beta);
    }
}

bool FilterLWRStaticStereo::restsAt (StereoSample input) const noexcept
{
    const auto same = [] (StereoSample a, StereoSample b)
    { return a[0] == b[0] && a[1] == b[1]; };

    const StereoSample zero{};
    auto x = input;

    for (int i = 0; i < numRunningStages; ++i)
    {
        const auto& stage = stages[(std::size_t) i];

        // One step of the real arithmetic, on a copy: a constant input can leave a product too
        // small to represent, so only the section itself can tell what its output would be.
        auto next = stage;

        if (! (same (next.process (x), zero) && same (stage.x1, x) && same (stage.x2, x) && same (stage.y1, zero) && same (stage.y2, zero)))
            return false;

        x = zero;
    }

    return true;
}

void FilterLWRStaticStereo::clearHistory() noexcept
{
    for (auto& stage : stages)
        stage.x1 = stage.x2 = stage.y1 = stage.y2 = StereoSample{};
}
} // namespace AudioDev::FilterIIR
