#pragma once

#include "dsp/DenormalFlush.h"
#include "dsp/StereoSample.h"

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

        /** The number of sections process() runs. */
        int getNumRunningStages() const noexcept { return numRunningStages; }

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
            const auto y = process (StereoSample { left, right });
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
                case 1:  runSideBySide<1> (filters, inputs, outputs, numFrames); break;
                case 2:  runSideBySide<2> (filters, inputs, outputs, numFrames); break;
                case 4:  runSideBySide<4> (filters, inputs, outputs, numFrames); break;
                default: runSideBySide<maxStages> (filters, inputs, outputs, numFrames); break;
            }
        }

    private:
        /** One direct-form-I biquad; the coefficients are the same in both lanes. */
        struct Stage
        {
            StereoSample a0 {}, a1 {}, a2 {}, b1 {}, b2 {};
            StereoSample x1 {}, x2 {}, y1 {}, y2 {};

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

        std::array<Stage, maxStages> stages {};
        int numRunningStages = 1;
    };
}
