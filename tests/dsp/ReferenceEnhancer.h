/*
 * A slow double-precision model of the enhancer, used as the oracle the engine tests compare
 * against. A frame enters `Enhancer::process` and goes through an input gain ramp, then a focus
 * crossover. The crossover's low band is blended toward mono, passed through per-channel followers
 * and shaped, and the middle band of a three-band split becomes the harmonics. The harmonics are
 * boosted and pre-delayed; in parallel, a clean path is rebuilt from the same splits and scaled by
 * a solo ramp. The two are summed under an output gain. The focus and range glides report to the
 * enhancer, which retunes the crossovers, so targets are set, then `prepare` is called, then
 * frames are processed one at a time.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

/** A plain model of the enhancer chain, for the tests to hold the engine to.

    Written from the arithmetic the engine must do, one channel and one frame at a time, in
    plain doubles: no SIMD, no blocks, nothing shared with the engine's code. It is slow and
    obvious on purpose; where the engine is clever (segments, paired filter passes, one
    splitter serving two paths), the tests compare the two bit for bit.
*/
namespace ReferenceEnhancer
{
/** Zeroes a value strictly inside ±2.22507e-308, other than zero. */
inline double flush (double v)
{
    // Values strictly between −bound and bound, other than zero, become 0.0, so 1e-310 becomes
    // 0.0; −0.0 passes unchanged because it is not below 0.0.
    constexpr double bound = 2.22507e-308;

    if ((v > -bound && v < 0.0) || (v > 0.0 && v < bound))
        return 0.0;

    return v;
}

/** The one-pole coefficient for a time in ms; a time of 0 gives 1. */
inline double onePoleCoefficient (double timeMs, double logRemainder, double rate)
{
    // A time of 0 gives 1, so a one-pole moves all the way to its target in one step. Otherwise
    // the time becomes a sample count, for example 20 ms at 48000 Hz is 960 samples.
    if (timeMs == 0.0)
        return 1.0;

    return 1.0 - std::exp (logRemainder / (timeMs * 0.001 * rate));
}

//==============================================================================
struct Coefficients
{
    // The a terms multiply the input history and the b terms the output history; `Filter::process`
    // subtracts the b terms.
    double a0, a1, a2, b1, b2;
};

enum FilterType
{
    lowPass = 0,
    highPass = 1
};

/** Twice the Q of each running stage, by slope index and stage. */
inline double stageDivisor (int slope, int stage)
{
    // Shorter rows are padded with zeros; the lookup doesn't check that slope is 0 to 3 or that
    // stage is below 2^slope.
    static const double divisors[4][8] = {
        { 1.0 },
        { 1.4142135623730951, 1.4142135623730951 },
        { 1.0823922002924056, 1.0823922002924056, 2.613125929753243, 2.613125929753243 },
        { 1.019591158208321, 1.019591158208321, 1.2026897738701217, 1.2026897738701217,
          1.7999524462730052, 1.7999524462730052, 5.125830895485346, 5.125830895485346 },
    };

    return divisors[slope][stage];
}

/** The coefficients of one stage of a Linkwitz-Riley low-pass or high-pass. */
inline Coefficients stageCoefficients (int type, int slope, int stage, double frequency, double rate)
{
    // The corner as an angle per sample: 80 Hz at 48000 Hz gives about 0.01047.
    const double w = 6.28318530718 * frequency / rate;
    const double s = std::sin (w);
    const double c = std::cos (w);
    const double alpha = s / stageDivisor (slope, stage);
    const double beta = 0.5 * (1.0 - alpha) / (1.0 + alpha);
    const double gamma = (0.5 + beta) * c;

    Coefficients k;

    // Any type other than `lowPass` is built as a high-pass. Both types share b1 = −2·gamma and b2
    // = 2·beta.
    if (type == lowPass)
    {
        k.a1 = 0.5 + beta - gamma;
        k.a0 = k.a1 * 0.5;
        k.a2 = k.a0;
    }
    else
    {
        k.a1 = -(0.5 + beta + gamma);
        k.a0 = (0.5 + beta + gamma) * 0.5;
        k.a2 = k.a0;
    }

    k.b1 = -2.0 * gamma;
    k.b2 = 2.0 * beta;
    return k;
}

/** A cascade of 2^slope direct-form-I biquads per channel, eight stages held. */
struct Filter
{
    struct Stage
    {
        double a0 = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    double sampleRate = 44100.0;
    double frequency = 1000.0;
    int type = lowPass;
    int slope = 0;
    // Indexed `[channel][stage]`; eight slots hold slope 3's 2^3 stages.
    Stage stages[2][8];

    void update()
    {
        // A slope outside 0 to 3 leaves every stage's coefficients as they were.
        if (slope < 0 || slope > 3)
            return;

        // Only the running stages are recomputed; higher slots keep older coefficients, but
        // `process` never reaches them.
        for (int k = 0; k < (1 << slope); ++k)
        {
            const auto c = stageCoefficients (type, slope, k, frequency, sampleRate);

            for (auto& channel : stages)
            {
                channel[k].a0 = c.a0;
                channel[k].a1 = c.a1;
                channel[k].a2 = c.a2;
                channel[k].b1 = c.b1;
                channel[k].b2 = c.b2;
            }
        }
    }

    void clearHistory()
    {
        for (auto& channel : stages)
            for (auto& stage : channel)
                stage.x1 = stage.x2 = stage.y1 = stage.y2 = 0.0;
    }

    double process (int channel, double x)
    {
        // Cascades the running stages, each stage's output feeding the next. The sum is built term
        // by term in a fixed order and flushed before it enters the history, because the engine
        // must match this bit for bit.
        for (int k = 0; k < (1 << slope); ++k)
        {
            auto& st = stages[channel][k];
            double y = st.a0 * x + st.a1 * st.x1;
            y = y + st.a2 * st.x2;
            y = y - st.b1 * st.y1;
            y = y - st.b2 * st.y2;
            y = flush (y);

            st.x2 = st.x1;
            st.x1 = x;
            st.y2 = st.y1;
            st.y1 = y;
            x = y;
        }

        return x;
    }
};

/** Built as a splitter builds its filters: type, then slope 1, then frequency, updating after each. */
inline Filter makeSplitterFilter (int type, double frequency)
{
    // After the three updates, stages 0 and 1 hold slope-1 coefficients at the given frequency,
    // still at the default 44100 Hz until `initFilter` sets the rate.
    Filter f;
    f.type = type;
    f.update();
    f.slope = 1;
    f.update();
    f.frequency = frequency;
    f.update();
    return f;
}

// Clears the history of all sixteen stages before recomputing at the new rate.
inline void initFilter (Filter& f, double rate)
{
    f.sampleRate = rate;
    f.clearHistory();
    f.update();
}

// Changing the slope doesn't clear any history, so stages that come into use keep whatever history
// they last had.
inline void setFilterSlope (Filter& f, int slope)
{
    f.slope = slope;
    f.update();
}

inline void setFilterFrequency (Filter& f, double hz)
{
    f.frequency = hz;
    f.update();
}

/** One crossover: band 0 low (inverted at slope 0), band 1 high. */
struct TwoBandSplitter
{
    Filter highPass = makeSplitterFilter (ReferenceEnhancer::highPass, 632.4555320336758);
    Filter lowPass = makeSplitterFilter (ReferenceEnhancer::lowPass, 632.4555320336758);

    void init (double rate)
    {
        initFilter (highPass, rate);
        initFilter (lowPass, rate);
    }

    void setSlope (int s)
    {
        setFilterSlope (highPass, s);
        setFilterSlope (lowPass, s);
    }

    void setFrequency (double hz)
    {
        setFilterFrequency (highPass, hz);
        setFilterFrequency (lowPass, hz);
    }

    // Both filters see the same input; at slope 0 the low band's sign is flipped before it is
    // stored.
    void process (int channel, double x, double bands[2])
    {
        double low = lowPass.process (channel, x);
        const double high = highPass.process (channel, x);

        if (lowPass.slope == 0)
            low = -low;

        bands[0] = low;
        bands[1] = high;
    }
};

/** Two crossovers and the low band's compensation through the upper one. */
struct ThreeBandSplitter
{
    // The lower pair splits at the first corner and the upper pair at the second; the compensation
    // pair, tuned with the upper pair, runs band 0 through its own low and high outputs and sums
    // them.
    Filter highPass0 = makeSplitterFilter (ReferenceEnhancer::highPass, 199.99999999999997);
    Filter lowPass0 = makeSplitterFilter (ReferenceEnhancer::lowPass, 199.99999999999997);
    Filter highPass1 = makeSplitterFilter (ReferenceEnhancer::highPass, 1999.9999999999995);
    Filter lowPass1 = makeSplitterFilter (ReferenceEnhancer::lowPass, 1999.9999999999995);
    Filter compHighPass = makeSplitterFilter (ReferenceEnhancer::highPass, 1999.9999999999995);
    Filter compLowPass = makeSplitterFilter (ReferenceEnhancer::lowPass, 1999.9999999999995);

    template <typename Function>
    void forEachFilter (Function&& function)
    {
        for (auto* f : { &highPass0, &lowPass0, &highPass1, &lowPass1, &compHighPass, &compLowPass })
            function (*f);
    }

    void init (double rate)
    {
        forEachFilter ([rate] (Filter& f)
                       { initFilter (f, rate); });
    }

    void setSlope (int s)
    {
        forEachFilter ([s] (Filter& f)
                       { setFilterSlope (f, s); });
    }

    // Crossover 0 moves the lower pair. Any other index moves the upper pair and the compensation
    // pair together, so the compensation always sits at the upper corner.
    void setFrequency (int crossover, double hz)
    {
        if (crossover == 0)
        {
            setFilterFrequency (highPass0, hz);
            setFilterFrequency (lowPass0, hz);
        }
        else
        {
            setFilterFrequency (highPass1, hz);
            setFilterFrequency (lowPass1, hz);
            setFilterFrequency (compHighPass, hz);
            setFilterFrequency (compLowPass, hz);
        }
    }

    // At slope 0, band 0, band 2 and the compensation high output are each negated.
    void process (int channel, double x, double bands[3])
    {
        const bool inverted = lowPass0.slope == 0;
        double band0 = lowPass0.process (channel, x);
        // `t` is the high side of the lower crossover, which the upper crossover splits into bands
        // 1 and 2.
        const double t = highPass0.process (channel, x);
        const double band1 = lowPass1.process (channel, t);
        double band2 = highPass1.process (channel, t);

        if (inverted)
        {
            band0 = -band0;
            band2 = -band2;
        }

        double h = compHighPass.process (channel, band0);
        const double l = compLowPass.process (channel, band0);

        if (inverted)
            h = -h;

        bands[0] = h + l;
        bands[1] = band1;
        bands[2] = band2;
    }
};

//==============================================================================
/** One-pole ramp toward a target given every sample. */
struct Ramp
{
    double timeMs, logRemainder, value;
    // Computed at 44100 Hz from the three values given by aggregate initialisation;
    // `setSampleRate` recomputes it for the real rate.
    double coefficient = onePoleCoefficient (timeMs, logRemainder, 44100.0);

    void setSampleRate (double rate) { coefficient = onePoleCoefficient (timeMs, logRemainder, rate); }

    double next (double target)
    {
        // A ramp exactly at its target returns that value untouched. Otherwise it moves a
        // `coefficient` fraction of the remaining distance and flushes the result.
        if (target == value)
            return value;

        value = flush ((target - value) * coefficient + value);
        return value;
    }
};

/** One-pole follower with separate rise and fall times. */
struct Follower
{
    double rate = 44100.0, attackMs = 0.0, releaseMs = 0.0;
    // With 0 ms the coefficients are 1, so the value moves the whole distance in one step.
    double attack = 1.0, release = 1.0, value = 0.0;

    void setTimes (double newAttackMs, double newReleaseMs)
    {
        attackMs = newAttackMs;
        releaseMs = newReleaseMs;
        attack = onePoleCoefficient (attackMs, -4.605, rate);
        release = onePoleCoefficient (releaseMs, -4.605, rate);
    }

    void setSampleRate (double newRate)
    {
        rate = newRate;
        setTimes (attackMs, releaseMs);
    }

    double process (double x)
    {
        if (x == value)
            return x;

        // A rising input uses the attack coefficient and a falling input the release coefficient.
        if (x > value)
            value = value + (x - value) * attack;
        else if (x < value)
            value = value + (x - value) * release;

        value = flush (value);
        return value;
    }
};

/** A linear glide in single precision over a fixed number of steps, reporting its value every
    interval of samples and at its last step. */
struct Glide
{
    // Reports its initial value at once, so an owner's callback runs during the owner's
    // construction.
    Glide (float initial, std::function<void (float)> reportTo)
        : current (initial)
        , target (initial)
        , report (std::move (reportTo))
    {
        report (initial);
    }

    float current, target, step = 0.0f;
    int stepsToTarget = 0, countdown = 0;
    std::uint64_t sampleCounter = 0, intervalSamples = 10;
    std::function<void (float)> report;

    void prepare (double rate)
    {
        // Sets the glide length to 25 ms of samples, for example 1200 steps at 48000 Hz.
        stepsToTarget = (int) std::floor ((double) (25.0f / 1000.0f) * rate);
        current = target;
        countdown = 0;
        // Sets the report interval to half a millisecond rounded up, for example ceil(22.05) = 23
        // samples at 44100 Hz.
        intervalSamples = (std::uint64_t) std::ceil (0.5f * rate * 0.001);
        report (target);
    }

    void setTarget (float v)
    {
        // A target about equal to the current one leaves any running glide alone, but the report
        // count still starts over.
        if (! juce::approximatelyEqual (v, target))
        {
            // Before `prepare` there are no steps, so the value jumps to the target without
            // reporting.
            if (stepsToTarget <= 0)
            {
                current = target = v;
                countdown = 0;
            }
            else
            {
                target = v;
                countdown = stepsToTarget;
                step = (target - current) / (float) countdown;
            }
        }

        sampleCounter = 0;
    }

    void process()
    {
        if (countdown <= 0)
            return;

        --countdown;
        // The last step assigns the target itself, so float error in `step` can't leave the glide
        // short.
        current = countdown > 0 ? current + step : target;

        // Reports every `intervalSamples` steps, counted since the last `setTarget` or finished
        // glide, and again at the last step; a last step that falls on the interval reports twice.
        if (++sampleCounter % intervalSamples == 0)
            report (current);

        if (countdown == 0)
        {
            report (current);
            sampleCounter = 0;
        }
    }
};

//==============================================================================
/** The whole chain, with the engine's targets as public members. Its glides report to this
    object, so it stays where it was built. */
struct Enhancer
{
    Enhancer() = default;
    // Copying is deleted because the glides' callbacks capture `this`.
    Enhancer (const Enhancer&) = delete;
    Enhancer& operator= (const Enhancer&) = delete;

    double boost = 1.0, monoAmount = 1.0, soloOn = 0.0, harmonicsAmount = 0.0, rangeAmount = 1.0, focusHz = 400.0;
    double inputGainTarget = 1.0, outputGainTarget = 1.0, preDelayMsTarget = 0.0;

    TwoBandSplitter focusSplitter, cleanFocusSplitter;
    ThreeBandSplitter bandSplitter, cleanBandSplitter;

    Glide focusSmoother{ 160.0f, [this] (float f)
                         { focusChanged (f); } };
    Glide rangeSmoother{ 50.0f, [this] (float v)
                         { rangeChanged (v); } };

    Follower leftFollower, rightFollower;

    Ramp boostRamp{ 20.0, -4.605, 1.0 }, monoRamp{ 20.0, -4.605, 1.0 }, soloRamp{ 20.0, -4.605, 1.0 };
    Ramp inputGainRamp{ 20.0, -4.605, 1.0 }, outputGainRamp{ 20.0, -4.605, 1.0 };
    // The pre-delay ramp starts at 0 ms with a 250 ms time and its own log remainder; `delay` is
    // the only place it advances.
    Ramp preDelayRamp{ 250.0, -1.00239343, 0.0 };

    double delaySampleRate = 44100.0, delaySamples = 0.0, delayFraction = 0.0;
    std::vector<double> delayLeft, delayRight;
    int delaySize = 0, writeIndex = 0, readIndex = 0;

    /** The mean of the clean path and of the delayed harmonics, as the displays get them. */
    float cleanMean = 0.0f, harmonicsMean = 0.0f;

    //==============================================================================
    void setFocus (float f)
    {
        focusHz = (double) f;
        focusSmoother.setTarget (f);
    }

    // The followers get h ms of attack and 5·h ms of release; an amount of 0 gives coefficients of
    // 1 for both.
    void setHarmonicsAmount (double h)
    {
        harmonicsAmount = h;
        leftFollower.setTimes (h, 5.0 * h);
        rightFollower.setTimes (h, 5.0 * h);
    }

    void setEnhancerSlope (int s)
    {
        focusSplitter.setSlope (s);
        cleanFocusSplitter.setSlope (s);
        bandSplitter.setSlope (s);
        cleanBandSplitter.setSlope (s);
    }

    void prepare (double r)
    {
        // The splitters are reset before the glides' `prepare`, whose reports then retune them at
        // the new rate.
        focusSplitter.init (r);
        cleanFocusSplitter.init (r);
        bandSplitter.init (r);
        cleanBandSplitter.init (r);

        leftFollower.setSampleRate (r);
        rightFollower.setSampleRate (r);

        for (auto* ramp : { &boostRamp, &monoRamp, &soloRamp, &inputGainRamp, &outputGainRamp })
            ramp->setSampleRate (r);

        delaySampleRate = r;
        writeIndex = readIndex = 0;
        // The delay holds 200 ms, for example 9600 slots at 48000 Hz, and is placed from the
        // current pre-delay target; `prepare` doesn't reset `preDelayRamp.value`.
        delaySize = (int) (200 * r * 0.001);
        delayLeft.assign ((size_t) delaySize, 0.0);
        delayRight.assign ((size_t) delaySize, 0.0);
        setDelay (0.001 * preDelayMsTarget * r);

        preDelayRamp.setSampleRate (r);

        focusSmoother.prepare (r);
        rangeSmoother.prepare (r);
    }

    void process (double& left, double& right)
    {
        focusSmoother.process();
        rangeSmoother.process();

        const double g = inputGainRamp.next (inputGainTarget);
        const double x[2] = { left * g, right * g };

        double low[2], clean[2], bands[3];

        for (int c = 0; c < 2; ++c)
        {
            // The clean focus splitter has the same settings as the focus splitter but its own
            // history, and the clean path keeps the sum of both bands.
            focusSplitter.process (c, x[c], bands);
            low[c] = bands[0];
            cleanFocusSplitter.process (c, x[c], bands);
            clean[c] = bands[0] + bands[1];
        }

        const double m = monoRamp.next (monoAmount);
        const double mid = (low[0] + low[1]) * 0.5;
        // With m = 1 both channels become the mid value; with m = 0 they are unchanged.
        low[0] = low[0] * (1.0 - m) + mid * m;
        low[1] = (1.0 - m) * low[1] + mid * m;

        double e[2] = { leftFollower.process (low[0]), rightFollower.process (low[1]) };

        // Negative follower outputs are scaled by (1 − harmonicsAmount); at the default 0.125 they
        // keep 87.5 %.
        for (auto& v : e)
            if (v < 0.0)
                v = v * (1.0 - harmonicsAmount);

        double h[2], t[2];

        for (int c = 0; c < 2; ++c)
        {
            // The harmonics are the middle band of the follower output; the clean path is the sum
            // of all three bands of its split.
            bandSplitter.process (c, e[c], bands);
            h[c] = bands[1];
            cleanBandSplitter.process (c, clean[c], bands);
            t[c] = bands[0] + bands[1] + bands[2];
        }

        const double b = boostRamp.next (boost);
        h[0] = h[0] * b;
        h[1] = h[1] * b;

        // Turning solo on ramps the clean path toward 0, leaving only the harmonics.
        const double s = soloRamp.next (soloOn != 0.0 ? 0.0 : 1.0);
        t[0] = t[0] * s;
        t[1] = t[1] * s;

        double d[2];
        delay (h, d);

        // The displays see the clean path and the delayed harmonics before the output gain.
        cleanMean = (float) ((t[0] + t[1]) * 0.5);
        harmonicsMean = (float) ((d[0] + d[1]) * 0.5);

        const double o = outputGainRamp.next (outputGainTarget);
        left = (t[0] + d[0]) * o;
        right = (t[1] + d[1]) * o;
    }

private:
    void focusChanged (float f)
    {
        const double hz = (double) f;
        focusSplitter.setFrequency (hz);
        cleanFocusSplitter.setFrequency (hz);
        bandSplitter.setFrequency (0, hz);
        cleanBandSplitter.setFrequency (0, hz);
        setHarmonicsFilter();
    }

    void rangeChanged (float v)
    {
        // A range of 75 becomes 0.75.
        rangeAmount = (double) v / 100.0;
        setHarmonicsFilter();
    }

    void setHarmonicsFilter()
    {
        // For example, a focus of 80 Hz and a range of 0.75 give 80·2^2.5 ≈ 452.55 Hz.
        const double upper = focusHz * std::pow (2.0, 2.0 * rangeAmount + 1.0);
        bandSplitter.setFrequency (1, upper);
        cleanBandSplitter.setFrequency (1, upper);
    }

    void setDelay (double samples)
    {
        delaySamples = samples;
        // The integer part places the read index behind the write index, wrapping into the buffer.
        // For example, 10 ms at 96000 Hz is 960 samples, with a fraction of 0.
        readIndex = writeIndex - (int) delaySamples;

        if (readIndex < 0)
            readIndex += delaySize;

        delayFraction = delaySamples - (int) delaySamples;
    }

    void delay (const double h[2], double d[2])
    {
        // The ramp, and the retuning of the read position, run only while the ramped delay differs
        // from the target.
        if (preDelayMsTarget != preDelayRamp.value)
        {
            const double ms = preDelayRamp.next (preDelayMsTarget);
            setDelay (ms * 0.001 * delaySampleRate);
        }

        const int prev = readIndex == 0 ? delaySize - 1 : readIndex - 1;
        // When read and write meet (no delay), the current input is used instead of the slot about
        // to be overwritten.
        const double slotL = readIndex == writeIndex ? h[0] : delayLeft[(size_t) readIndex];
        const double slotR = readIndex == writeIndex ? h[1] : delayRight[(size_t) readIndex];

        // Linearly interpolates between the read slot and the slot before it, weighted by the
        // fractional delay.
        d[0] = slotL * (1.0 - delayFraction) + delayLeft[(size_t) prev] * delayFraction;
        d[1] = slotR * (1.0 - delayFraction) + delayRight[(size_t) prev] * delayFraction;

        delayLeft[(size_t) writeIndex] = h[0];
        delayRight[(size_t) writeIndex] = h[1];

        // Both indices advance one slot per frame, so the gap between them stays fixed until the
        // next `setDelay`.
        if (++writeIndex == delaySize)
            writeIndex = 0;

        if (++readIndex == delaySize)
            readIndex = 0;
    }
};
} // namespace ReferenceEnhancer
