#pragma once

#include "dsp/FilterLWRStaticStereo.h"

#include <juce_core/juce_core.h>

#include <array>

/** Linkwitz-Riley band splitters whose bands add up to an all-pass copy of the input.

    VariableSplitter<1> splits at one crossover into a low and a high band; VariableSplitter<2>
    splits at two crossovers into three bands and passes the low band through a copy of the upper
    crossover, so that all three carry the same phase and their sum has a flat magnitude. All
    filters share one slope index (0 to 3: 12 to 96 dB/octave). At slope 0 a second-order pair
    sums flat only with one output inverted, so the splitters invert it themselves: the sum is
    then the all-pass in inverted polarity.

    Besides the full split, each splitter offers the partial outputs the enhancer reads, which
    run only the filters they need; a filter that a partial output skips keeps its old history.
    The caller keeps crossover 0 below crossover 1. Audio thread only; never allocates.
*/
template <int NumCrossovers>
class VariableSplitter;

//==============================================================================
/** Splitter, base of both specialisations: the shared slope and the polarity rule. */
class VariableSplitterBase
{
public:
    int getSlope() const noexcept { return slope; }

protected:
    using Filter = AudioDev::FilterIIR::FilterLWRStaticStereo;

    /** Frames per pass of the block methods; longer blocks run in chunks of this length,
        which keeps the scratch arrays small and in the first-level cache. */
    static constexpr int chunkFrames = 64;
    using Scratch = std::array<StereoSample, (std::size_t) chunkFrames>;

    /** Calls function (input, output, numFrames) for each chunk of a block. */
    template <typename Function>
    static void forEachChunk (const StereoSample* input, StereoSample* output, int numFrames, Function&& function) noexcept
    {
        for (int start = 0; start < numFrames; start += chunkFrames)
            function (input + start, output + start, juce::jmin (chunkFrames, numFrames - start));
    }

    void applyPolarity (StereoSample* frames, int numFrames) const noexcept
    {
        if (invertingPolarity != 1.0)
            for (int i = 0; i < numFrames; ++i)
                frames[i] = frames[i] * invertingPolarity;
    }

    static constexpr int defaultSlope = 1;

    /** True when index names a slope the filters can run; others are ignored. */
    static bool isValidSlope (int index) noexcept
    {
        return index >= 0 && index <= Filter::maxSlope;
    }

    static void configure (Filter& filter, int type, double frequency) noexcept
    {
        filter.type = type;
        filter.slope = defaultSlope;
        filter.frequency = frequency;
        filter.update();
    }

    static void init (Filter& filter, double sampleRate) noexcept
    {
        filter.sampleRate = sampleRate;
        filter.clearHistory();
        filter.update();
    }

    static void setSlope (Filter& filter, int index) noexcept
    {
        filter.slope = index;
        filter.update();
    }

    static void setFrequency (Filter& filter, double hz) noexcept
    {
        filter.frequency = hz;
        filter.update();
    }

    void storeSlope (int index) noexcept
    {
        slope = index;
        invertingPolarity = index == 0 ? -1.0 : 1.0;
    }

    int slope = defaultSlope;

    /** -1 at slope 0, where the low and high outputs of a pair are in opposite polarity.
        Multiplying by ±1 is exact, and avoids a branch per sample. */
    double invertingPolarity = 1.0;
};

//==============================================================================
template <>
class VariableSplitter<1> final : public VariableSplitterBase
{
public:
    static constexpr double defaultFrequency = 632.4555320336758; // geometric mean of 200 Hz and 2 kHz

    VariableSplitter()
    {
        configure (highPass, Filter::highPass, defaultFrequency);
        configure (lowPass, Filter::lowPass, defaultFrequency);
    }

    /** Sets the rate of every filter and clears all history; frequency and slope stay. */
    void init (double sampleRate) noexcept
    {
        VariableSplitterBase::init (highPass, sampleRate);
        VariableSplitterBase::init (lowPass, sampleRate);
    }

    /** Sets the slope of every filter; an index outside 0 to 3 is ignored. History stays. */
    void setSlope (int index) noexcept
    {
        jassert (isValidSlope (index));

        if (! isValidSlope (index))
            return;

        storeSlope (index);
        VariableSplitterBase::setSlope (highPass, index);
        VariableSplitterBase::setSlope (lowPass, index);
    }

    /** Whether every filter remembers only zeros: silence fed in comes out as silence. */
    bool holdsOnlyZeros() const noexcept { return highPass.holdsOnlyZeros() && lowPass.holdsOnlyZeros(); }

    /** Moves the crossover (only crossover 0 exists). History stays. */
    void setCrossoverFrequency (int crossover, double hz) noexcept
    {
        jassert (crossover == 0);
        juce::ignoreUnused (crossover);
        setFrequency (highPass, hz);
        setFrequency (lowPass, hz);
    }

    /** Writes the low band to index 0 and the high band to index 1 of each array. */
    void process (double left, double right, double* leftBands, double* rightBands) noexcept
    {
        const StereoSample input{ left, right };
        const auto band0 = lowPass.process (input) * invertingPolarity;
        const auto band1 = highPass.process (input);

        leftBands[0] = band0[0];
        leftBands[1] = band1[0];
        rightBands[0] = band0[1];
        rightBands[1] = band1[1];
    }

    /** Band 0 and band 0 + band 1 (the input through the crossover's all-pass response) of a
        block, from one run of each filter. Neither output may be the input. */
    void lowBandAndSum (const StereoSample* input, StereoSample* low, StereoSample* sum, int numFrames) noexcept
    {
        for (int start = 0; start < numFrames; start += chunkFrames)
        {
            const auto n = juce::jmin (chunkFrames, numFrames - start);
            Filter::processInPairs<2> ({ &highPass, &lowPass }, { input + start, input + start }, { high.data(), low + start }, n);
            applyPolarity (low + start, n);

            for (int i = 0; i < n; ++i)
                sum[start + i] = low[start + i] + high[(std::size_t) i];
        }
    }

    Filter highPass, lowPass;

private:
    Scratch high;

    JUCE_LEAK_DETECTOR (VariableSplitter)
};

//==============================================================================
template <>
class VariableSplitter<2> final : public VariableSplitterBase
{
public:
    static constexpr double defaultLowerFrequency = 199.99999999999997;
    static constexpr double defaultUpperFrequency = 1999.9999999999995;

    VariableSplitter()
    {
        configure (highPass[0], Filter::highPass, defaultLowerFrequency);
        configure (lowPass[0], Filter::lowPass, defaultLowerFrequency);
        configure (highPass[1], Filter::highPass, defaultUpperFrequency);
        configure (lowPass[1], Filter::lowPass, defaultUpperFrequency);
        configure (compHighPass, Filter::highPass, defaultUpperFrequency);
        configure (compLowPass, Filter::lowPass, defaultUpperFrequency);
    }

    /** Sets the rate of every filter and clears all history; frequencies and slope stay. */
    void init (double sampleRate) noexcept
    {
        forEachFilter ([sampleRate] (Filter& f)
                       { VariableSplitterBase::init (f, sampleRate); });
    }

    /** Sets the slope of every filter; an index outside 0 to 3 is ignored. History stays. */
    void setSlope (int index) noexcept
    {
        jassert (isValidSlope (index));

        if (! isValidSlope (index))
            return;

        storeSlope (index);
        forEachFilter ([index] (Filter& f)
                       { VariableSplitterBase::setSlope (f, index); });
    }

    /** Whether every filter remembers only zeros: silence fed in comes out as silence. */
    bool holdsOnlyZeros() const noexcept
    {
        for (const auto* filter : { &highPass[0], &lowPass[0], &highPass[1], &lowPass[1], &compHighPass, &compLowPass })
            if (! filter->holdsOnlyZeros())
                return false;

        return true;
    }

    /** Moves crossover 0 (the lower) or 1 (the upper, with its compensation pair). History stays. */
    void setCrossoverFrequency (int crossover, double hz) noexcept
    {
        jassert (crossover == 0 || crossover == 1);

        if (crossover == 0)
        {
            setFrequency (highPass[0], hz);
            setFrequency (lowPass[0], hz);
        }
        else if (crossover == 1)
        {
            setFrequency (highPass[1], hz);
            setFrequency (lowPass[1], hz);
            setFrequency (compHighPass, hz);
            setFrequency (compLowPass, hz);
        }
    }

    /** Writes the bands below, between and above the crossovers to indices 0, 1 and 2. */
    void process (double left, double right, double* leftBands, double* rightBands) noexcept
    {
        StereoSample bands[3];
        split (StereoSample{ left, right }, bands);

        for (int i = 0; i < 3; ++i)
        {
            leftBands[i] = bands[i][0];
            rightBands[i] = bands[i][1];
        }
    }

    /** Whether middleBand() fed input on every frame would leave its two filters as they are
        and put out zero. */
    bool middleBandRestsAt (StereoSample input) const noexcept
    {
        return highPass[0].restsAt (input) && lowPass[1].holdsOnlyZeros();
    }

    /** Band 1 of a block; only the two filters on its path run. Output may be input. */
    void middleBand (const StereoSample* input, StereoSample* output, int numFrames) noexcept
    {
        forEachChunk (input, output, numFrames, [this] (const StereoSample* in, StereoSample* out, int n)
                      { Filter::processSideBySide<2> ({ &highPass[0], &lowPass[1] }, { in, rest.data() }, { rest.data(), out }, n); });
    }

    /** Band 0 + band 1 + band 2 of a block: the input through both crossovers' all-pass
        responses. Output may be input. */
    void bandSum (const StereoSample* input, StereoSample* output, int numFrames) noexcept
    {
        forEachChunk (input, output, numFrames, [this] (const StereoSample* in, StereoSample* out, int n)
                      {
            Filter::processInPairs<2> ({ &lowPass[0], &highPass[0] }, { in, in }, { low.data(), rest.data() }, n);
            finishBandSum (out, n); });
    }

    /** middleBand() of one splitter and bandSum() of its twin (same slope) in shared passes,
        so that the short chain of the middle band runs alongside the twin's filters instead of
        keeping the processor waiting on its own. Outputs may be inputs. */
    static void middleBandAndBandSum (VariableSplitter& bandSplitter, const StereoSample* bandInput, StereoSample* bandOutput,
                                      VariableSplitter& sumSplitter, const StereoSample* sumInput, StereoSample* sumOutput,
                                      int numFrames) noexcept
    {
        auto& a = bandSplitter;
        auto& b = sumSplitter;

        for (int start = 0; start < numFrames; start += chunkFrames)
        {
            const auto n = juce::jmin (chunkFrames, numFrames - start);

            // The second pair continues the middle band from what the first has just written.
            Filter::processInPairs<4> ({ &a.highPass[0], &b.lowPass[0], &b.highPass[0], &a.lowPass[1] },
                                       { bandInput + start, sumInput + start, sumInput + start, a.rest.data() },
                                       { a.rest.data(), b.low.data(), b.rest.data(), bandOutput + start },
                                       n);
            b.finishBandSum (sumOutput + start, n);
        }
    }

    Filter highPass[2], lowPass[2];
    Filter compHighPass, compLowPass;

private:
    Scratch low, rest, middle, compensatedHigh;

    /** The rest of bandSum(), once low and rest hold the outputs of the lower crossover. */
    void finishBandSum (StereoSample* output, int n) noexcept
    {
        applyPolarity (low.data(), n);

        // Each filter reads its frame before the next one may write over it.
        Filter::processInPairs<4> ({ &lowPass[1], &highPass[1], &compHighPass, &compLowPass },
                                   { rest.data(), rest.data(), low.data(), low.data() },
                                   { middle.data(), rest.data(), compensatedHigh.data(), low.data() },
                                   n);

        for (int i = 0; i < n; ++i)
        {
            const auto band0 = compensatedHigh[(std::size_t) i] * invertingPolarity + low[(std::size_t) i];
            output[i] = (band0 + middle[(std::size_t) i]) + rest[(std::size_t) i] * invertingPolarity;
        }
    }

    void split (StereoSample input, StereoSample (&bands)[3]) noexcept
    {
        const auto below = lowPass[0].process (input) * invertingPolarity;
        const auto above = highPass[0].process (input);
        bands[1] = lowPass[1].process (above);
        bands[2] = highPass[1].process (above) * invertingPolarity;

        // Passing the low band through the upper crossover's all-pass matches its phase to
        // the two upper bands, which both went through that crossover.
        bands[0] = compHighPass.process (below) * invertingPolarity + compLowPass.process (below);
    }

    template <typename Function>
    void forEachFilter (Function&& function) noexcept
    {
        function (highPass[0]);
        function (lowPass[0]);
        function (highPass[1]);
        function (lowPass[1]);
        function (compHighPass);
        function (compLowPass);
    }

    JUCE_LEAK_DETECTOR (VariableSplitter)
};
