#pragma once

#include "dsp/DenormalFlush.h"
#include "dsp/StereoSample.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    #include <immintrin.h>
    #define RUMBLIX_FILTER_PAIRS_AVX 1
#else
    #define RUMBLIX_FILTER_PAIRS_AVX 0
#endif

#include <algorithm>
#include <array>
#include <cstddef>

namespace AudioDev::FilterIIR
{
/** A Linkwitz-Riley low-pass or high-pass for a stereo signal: a cascade of second-order
    Butterworth sections, each run twice, filtering both channels of a frame together.

    The slope index s selects 2^s running sections: 0 is 12 dB/octave, 1 is 24, 2 is 48 and
    3 is 96. Set the public settings, then call update(); process() runs the sections that
    the last accepted update() selected, so a slope written out of range can never run past
    the eight sections that exist. Sections beyond the running ones keep their coefficients
    and history untouched, so a slope raised again later resumes their old history.

    Audio thread only; never allocates.
*/
class FilterLWRStaticStereo final
{
public:
    enum Type
    {
        lowPass = 0,
        highPass = 1
    };

    static constexpr int maxSlope = 3;
    static constexpr int maxStages = 1 << maxSlope;

    FilterLWRStaticStereo() = default;

    //==============================================================================
    double sampleRate = 44100.0;
    double frequency = 1000.0;
    int type = lowPass;
    int slope = 0;

    /** Recomputes the coefficients of the sections the slope selects, keeping all history.
        A slope outside 0 to maxSlope changes nothing, not even which sections run. */
    void update() noexcept;

    /** Zeroes the history of all sections of both channels. */
    void clearHistory() noexcept;

    struct Coefficients
    {
        double a0, a1, a2, b1, b2;
    };

    /** The coefficients one section applies to one channel (0 left, 1 right). */
    Coefficients getCoefficients (int stage, int channel) const noexcept
    {
        const auto& s = stages[(std::size_t) stage];
        return { s.a0[channel], s.a1[channel], s.a2[channel], s.b1[channel], s.b2[channel] };
    }

    /** The number of sections process() runs. */
    int getNumRunningStages() const noexcept { return numRunningStages; }

    /** Whether feeding input on every frame would leave the running sections as they are and
        put out zero: the first section remembers input as its last two inputs, every other
        value they remember is zero, and the first section's next output is zero too. Sections
        that do not run are not looked at. Zeros of either sign count alike. */
    bool restsAt (StereoSample input) const noexcept;

    /** restsAt() for silence: the running sections remember nothing but zeros. */
    bool holdsOnlyZeros() const noexcept { return restsAt (StereoSample{}); }

    //==============================================================================
    /** Filters one frame. */
    StereoSample process (StereoSample input) noexcept
    {
        auto x = input;

        for (int i = 0; i < numRunningStages; ++i)
            x = stages[(std::size_t) i].process (x);

        return x;
    }

    void process (double& left, double& right) noexcept
    {
        const auto y = process (StereoSample{ left, right });
        left = y[0];
        right = y[1];
    }

    /** Filters a block of frames; output may be input. */
    void process (const StereoSample* input, StereoSample* output, int numFrames) noexcept
    {
        processSideBySide<1> ({ this }, { input }, { output }, numFrames);
    }

    /** Runs several filters over one block in a single pass, each from its own input to its
        own output, and gives exactly what running them one after the other gives.

        One recursion alone keeps the processor waiting on its own latency; several side by
        side fill that wait, which makes the pass several times faster. Within each frame
        the filters run in the order given, so a filter may read what an earlier one has
        just written for that frame (a chain), and the last filter to read an array may
        write its output over it.
    */
    template <std::size_t NumFilters>
    static void processSideBySide (const std::array<FilterLWRStaticStereo*, NumFilters>& filters,
                                   const std::array<const StereoSample*, NumFilters>& inputs,
                                   const std::array<StereoSample*, NumFilters>& outputs,
                                   int numFrames) noexcept
    {
        const auto numStages = filters[0]->numRunningStages;

        for (auto* filter : filters)
        {
            if (filter->numRunningStages != numStages)
            {
                // Filters of different slopes cannot share one unrolled pass.
                for (std::size_t f = 0; f < NumFilters; ++f)
                    filters[f]->process (inputs[f], outputs[f], numFrames);

                return;
            }
        }

        switch (numStages)
        {
            case 1:
                runSideBySide<1> (filters, inputs, outputs, numFrames);
                break;
            case 2:
                runSideBySide<2> (filters, inputs, outputs, numFrames);
                break;
            case 4:
                runSideBySide<4> (filters, inputs, outputs, numFrames);
                break;
            default:
                runSideBySide<maxStages> (filters, inputs, outputs, numFrames);
                break;
        }
    }

    /** Runs filters two at a time over one block: where the processor has AVX, each pair
        shares one 256-bit register, which halves the work; elsewhere they run as
        processSideBySide() runs them. Either way the result is exactly what running them
        one by one gives. Both filters of a pair read their frame before either writes
        (so no pair may be a chain), and a later pair sees what earlier pairs have written.
    */
    template <std::size_t NumFilters>
    static void processInPairs (const std::array<FilterLWRStaticStereo*, NumFilters>& filters,
                                const std::array<const StereoSample*, NumFilters>& inputs,
                                const std::array<StereoSample*, NumFilters>& outputs,
                                int numFrames) noexcept
    {
        static_assert (NumFilters % 2 == 0, "filters come in pairs");

#if RUMBLIX_FILTER_PAIRS_AVX
        const auto numStages = filters[0]->numRunningStages;
        const auto sameSlope = std::all_of (filters.begin(), filters.end(), [numStages] (auto* f)
                                            { return f->numRunningStages == numStages; });

        if (sameSlope && __builtin_cpu_supports ("avx"))
        {
            switch (numStages)
            {
                case 1:
                    runPairsAvx<1> (filters, inputs, outputs, numFrames);
                    break;
                case 2:
                    runPairsAvx<2> (filters, inputs, outputs, numFrames);
                    break;
                case 4:
                    runPairsAvx<4> (filters, inputs, outputs, numFrames);
                    break;
                default:
                    runPairsAvx<maxStages> (filters, inputs, outputs, numFrames);
                    break;
            }

            return;
        }
#endif

        processSideBySide (filters, inputs, outputs, numFrames);
    }

private:
    /** One direct-form-I biquad; the coefficients are the same in both lanes. */
    struct Stage
    {
        // No member initialisers: the filter value-initialises its stages, and the block
        // pass copies them into locals that need no zeroing first.
        StereoSample a0, a1, a2, b1, b2;
        StereoSample x1, x2, y1, y2;

        StereoSample process (StereoSample x) noexcept
        {
            auto y = (((a0 * x + a1 * x1) + a2 * x2) - b1 * y1) - b2 * y2;
            y = DenormalFlush::flush (y);

            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };

    /** The pass itself, with the running stages copied into locals for the length of the
        block: the compiler then knows that no output overwrites them and keeps them in
        registers where it can. */
    template <int NumStages, std::size_t NumFilters>
    static void runSideBySide (const std::array<FilterLWRStaticStereo*, NumFilters>& filters,
                               const std::array<const StereoSample*, NumFilters>& inputs,
                               const std::array<StereoSample*, NumFilters>& outputs,
                               int numFrames) noexcept
    {
        std::array<std::array<Stage, (std::size_t) NumStages>, NumFilters> local;

        for (std::size_t f = 0; f < NumFilters; ++f)
            std::copy_n (filters[f]->stages.begin(), NumStages, local[f].begin());

        for (int i = 0; i < numFrames; ++i)
        {
            for (std::size_t f = 0; f < NumFilters; ++f)
            {
                auto x = inputs[f][i];

                for (auto& stage : local[f])
                    x = stage.process (x);

                outputs[f][i] = x;
            }
        }

        for (std::size_t f = 0; f < NumFilters; ++f)
            std::copy_n (local[f].begin(), NumStages, filters[f]->stages.begin());
    }

#if RUMBLIX_FILTER_PAIRS_AVX
    /** Two filters' frames in one register: lanes 0 and 1 the first, 2 and 3 the second. */
    using PairSample = double __attribute__ ((vector_size (32)));

    /** The biquad of Stage on a pair of filters, with the same arithmetic in every lane. */
    struct PairStage
    {
        PairSample a0, a1, a2, b1, b2;
        PairSample x1, x2, y1, y2;
    };

    template <typename Member>
    __attribute__ ((target ("avx"))) static PairSample join (const Stage& first, const Stage& second, Member member) noexcept
    {
        return PairSample{ (first.*member)[0], (first.*member)[1], (second.*member)[0], (second.*member)[1] };
    }

    __attribute__ ((target ("avx"))) static PairStage joinStages (const Stage& first, const Stage& second) noexcept
    {
        return { join (first, second, &Stage::a0), join (first, second, &Stage::a1), join (first, second, &Stage::a2),
                 join (first, second, &Stage::b1), join (first, second, &Stage::b2),
                 join (first, second, &Stage::x1), join (first, second, &Stage::x2),
                 join (first, second, &Stage::y1), join (first, second, &Stage::y2) };
    }

    /** Only the history changes in a pass, so only the history goes back. */
    __attribute__ ((target ("avx"))) static void splitHistory (const PairStage& pair, Stage& first, Stage& second) noexcept
    {
        first.x1 = StereoSample{ pair.x1[0], pair.x1[1] };
        first.x2 = StereoSample{ pair.x2[0], pair.x2[1] };
        first.y1 = StereoSample{ pair.y1[0], pair.y1[1] };
        first.y2 = StereoSample{ pair.y2[0], pair.y2[1] };
        second.x1 = StereoSample{ pair.x1[2], pair.x1[3] };
        second.x2 = StereoSample{ pair.x2[2], pair.x2[3] };
        second.y1 = StereoSample{ pair.y1[2], pair.y1[3] };
        second.y2 = StereoSample{ pair.y2[2], pair.y2[3] };
    }

    __attribute__ ((target ("avx"))) static PairSample processPairStage (PairStage& stage, PairSample x) noexcept
    {
        auto y = (((stage.a0 * x + stage.a1 * stage.x1) + stage.a2 * stage.x2) - stage.b1 * stage.y1) - stage.b2 * stage.y2;

        // DenormalFlush::flush() on four lanes.
        const auto magnitude = _mm256_andnot_pd (_mm256_set1_pd (-0.0), y);
        const auto tiny = _mm256_and_pd (_mm256_cmp_pd (magnitude, _mm256_set1_pd (DenormalFlush::bound), _CMP_LT_OS),
                                         _mm256_cmp_pd (y, _mm256_setzero_pd(), _CMP_NEQ_UQ));
        y = _mm256_andnot_pd (tiny, y);

        stage.x2 = stage.x1;
        stage.x1 = x;
        stage.y2 = stage.y1;
        stage.y1 = y;
        return y;
    }

    template <int NumStages, std::size_t NumFilters>
    __attribute__ ((target ("avx"))) static void runPairsAvx (const std::array<FilterLWRStaticStereo*, NumFilters>& filters,
                                                              const std::array<const StereoSample*, NumFilters>& inputs,
                                                              const std::array<StereoSample*, NumFilters>& outputs,
                                                              int numFrames) noexcept
    {
        constexpr auto numPairs = NumFilters / 2;
        std::array<std::array<PairStage, (std::size_t) NumStages>, numPairs> local;

        for (std::size_t p = 0; p < numPairs; ++p)
            for (std::size_t s = 0; s < (std::size_t) NumStages; ++s)
                local[p][s] = joinStages (filters[2 * p]->stages[s], filters[2 * p + 1]->stages[s]);

        for (int i = 0; i < numFrames; ++i)
        {
            for (std::size_t p = 0; p < numPairs; ++p)
            {
                const auto first = inputs[2 * p][i];
                const auto second = inputs[2 * p + 1][i];
                auto x = PairSample{ first[0], first[1], second[0], second[1] };

                for (auto& stage : local[p])
                    x = processPairStage (stage, x);

                outputs[2 * p][i] = StereoSample{ x[0], x[1] };
                outputs[2 * p + 1][i] = StereoSample{ x[2], x[3] };
            }
        }

        for (std::size_t p = 0; p < numPairs; ++p)
            for (std::size_t s = 0; s < (std::size_t) NumStages; ++s)
                splitHistory (local[p][s], filters[2 * p]->stages[s], filters[2 * p + 1]->stages[s]);
    }
#endif

    std::array<Stage, maxStages> stages{};
    int numRunningStages = 1;
};
} // namespace AudioDev::FilterIIR
