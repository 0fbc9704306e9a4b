#include "dsp/BassEnhancer_v2.h"

#include <cmath>

namespace
{
constexpr float glideReportIntervalMs = 0.5f;
constexpr float glideMs = 25.0f;
constexpr double delayRingMs = 200.0;
} // namespace

BassEnhancer_v2::BassEnhancer_v2()
    : focusSmoother (160.0f, glideReportIntervalMs, reportTo (&BassEnhancer_v2::focusChanged), glideMs)
    , rangeSmoother (50.0f, glideReportIntervalMs, reportTo (&BassEnhancer_v2::rangeChanged), glideMs)
{
}

std::function<void (float)> BassEnhancer_v2::reportTo (void (BassEnhancer_v2::*changed) (float) noexcept)
{
    return [this, changed] (float value)
    { (this->*changed) (value); };
}

//==============================================================================
void BassEnhancer_v2::prepare (double sampleRate)
{
    focusSplitter.init (sampleRate);
    bandSplitter.init (sampleRate);
    cleanBandSplitter.init (sampleRate);

    leftFollower.setSampleRate (sampleRate);
    rightFollower.setSampleRate (sampleRate);

    for (auto* ramp : { &boostSmoother, &monoSmoother, &soloSmoother, &inputGainSmoother, &outputGainSmoother })
        ramp->setSampleRate (sampleRate);

    // A rate that is not a positive number still gets a ring of one frame, so that the line
    // never indexes outside its memory.
    const auto ringFrames = sampleRate > 0.0 && std::isfinite (sampleRate) ? delayRingMs * sampleRate * 0.001 : 0.0;
    delaySampleRate = sampleRate;
    delaySize = juce::jmax (1, (int) ringFrames);
    delayRing = std::make_unique<StereoSample[]> ((size_t) delaySize);
    writeIndex = 0;
    setDelayFromMs (preDelayMsTarget);

    preDelaySmoother.setSampleRate (sampleRate);

    focusSmoother.prepare (sampleRate);
    rangeSmoother.prepare (sampleRate);
}

void BassEnhancer_v2::setHarmonicsFilter() noexcept
{
    const auto upperEdge = focusHz * std::pow (2.0, 2.0 * rangeAmount + 1.0);
    bandSplitter.setCrossoverFrequency (1, upperEdge);
    cleanBandSplitter.setCrossoverFrequency (1, upperEdge);
}

void BassEnhancer_v2::setEnhancerSlope (int index) noexcept
{
    focusSplitter.setSlope (index);
    bandSplitter.setSlope (index);
    cleanBandSplitter.setSlope (index);
}

void BassEnhancer_v2::setFocus (float hz)
{
    focusHz = (double) hz;
    focusSmoother.setTarget (hz);
}

void BassEnhancer_v2::setHarmonicsAmount (double h) noexcept
{
    harmonicsAmount = h;

    for (auto* follower : { &leftFollower, &rightFollower })
    {
        follower->setAttack (h);
        follower->setRelease (5.0 * h);
    }
}

void BassEnhancer_v2::focusChanged (float hz) noexcept
{
    const auto frequency = (double) hz;
    focusSplitter.setCrossoverFrequency (0, frequency);
    bandSplitter.setCrossoverFrequency (0, frequency);
    cleanBandSplitter.setCrossoverFrequency (0, frequency);
    setHarmonicsFilter();
}

void BassEnhancer_v2::rangeChanged (float range) noexcept
{
    rangeAmount = (double) range / 100.0;
    setHarmonicsFilter();
}

//==============================================================================
void BassEnhancer_v2::process (double& left, double& right) noexcept
{
    beginSegment (1);
    frames[0] = StereoSample{ left, right };
    processSegment (1);
    left = frames[0][0];
    right = frames[0][1];
}

void BassEnhancer_v2::process (float* left, float* right, int numSamples) noexcept
{
    for (int done = 0; done < numSamples;)
    {
        const auto length = beginSegment (numSamples - done);
        auto* const segmentLeft = left + done;
        auto* const segmentRight = right != nullptr ? right + done : nullptr;

        for (int i = 0; i < length; ++i)
            frames[(size_t) i] = StereoSample{ (double) segmentLeft[i], segmentRight != nullptr ? (double) segmentRight[i] : 0.0 };

        processSegment (length);

        for (int i = 0; i < length; ++i)
            segmentLeft[i] = (float) frames[(size_t) i][0];

        if (segmentRight != nullptr)
            for (int i = 0; i < length; ++i)
                segmentRight[i] = (float) frames[(size_t) i][1];

        done += length;
    }
}

int BassEnhancer_v2::beginSegment (int framesLeft) noexcept
{
    // The first step may report and retune the crossovers before the first frame is filtered.
    focusSmoother.process();
    rangeSmoother.process();

    const auto quietSteps = juce::jmin (focusSmoother.getStepsBeforeNextReport(),
                                        rangeSmoother.getStepsBeforeNextReport(),
                                        segmentFrames - 1);
    const auto length = juce::jmin (framesLeft, 1 + quietSteps);

    // None of these steps reports, so taking them now changes nothing the frames see.
    for (int i = 1; i < length; ++i)
    {
        focusSmoother.process();
        rangeSmoother.process();
    }

    return length;
}

void BassEnhancer_v2::processSegment (int numFrames) noexcept
{
    // Every stage runs over the whole segment before the next one starts, so that each
    // recursion runs as one tight loop; each frame still sees exactly the arithmetic it would
    // see alone, in the same order. The loops work on local copies of the ramps and followers:
    // no frame they write can alias a local, so the compiler keeps them in registers.
    auto* const x = frames.data();
    auto* const low = lowBand.data();
    auto* const clean = cleanPath.data();

    {
        auto inputGain = inputGainSmoother;
        const auto target = inputGainTarget;

        for (int i = 0; i < numFrames; ++i)
            x[i] = x[i] * inputGain.next (target);

        inputGainSmoother = inputGain;
    }

    focusSplitter.lowBandAndSum (x, low, clean, numFrames);

    {
        auto monoRamp = monoSmoother;
        auto left = leftFollower, right = rightFollower;
        const auto monoTarget = monoAmount;
        const auto negativeScale = getNegativeScale();

        for (int i = 0; i < numFrames; ++i)
        {
            const auto mono = monoRamp.next (monoTarget);
            const auto blended = low[i] * (1.0 - mono) + StereoOps::broadcast (StereoOps::mean (low[i]) * mono);

            // The followers' uneven lag bends the wave; shrinking its negative half bends it further.
            const auto bent = StereoSample{ left.process (blended[0]), right.process (blended[1]) };
            low[i] = StereoOps::select (StereoOps::lessThan (bent, StereoSample{}), bent * negativeScale, bent);
        }

        monoSmoother = monoRamp;
        leftFollower = left;
        rightFollower = right;
    }

    VariableSplitter<2>::middleBandAndBandSum (bandSplitter, low, low, cleanBandSplitter, clean, clean, numFrames);

    {
        auto boostRamp = boostSmoother, soloRamp = soloSmoother, outputGain = outputGainSmoother;
        const auto boostTarget = boost, outputTarget = outputGainTarget;
        const auto soloTarget = getSoloTarget();

        for (int i = 0; i < numFrames; ++i)
        {
            const auto harmonics = low[i] * boostRamp.next (boostTarget);
            const auto cleanFrame = clean[i] * soloRamp.next (soloTarget);
            const auto delayed = delayHarmonics (harmonics);

            cleanMeans[(size_t) i] = (float) StereoOps::mean (cleanFrame);
            harmonicsMeans[(size_t) i] = (float) StereoOps::mean (delayed);
            x[i] = (cleanFrame + delayed) * outputGain.next (outputTarget);
        }

        boostSmoother = boostRamp;
        soloSmoother = soloRamp;
        outputGainSmoother = outputGain;
    }

    cleanFifo.push (cleanMeans.data(), numFrames);
    harmonicsFifo.push (harmonicsMeans.data(), numFrames);
    lastCleanMean = cleanMeans[(size_t) numFrames - 1];
    lastHarmonicsMean = harmonicsMeans[(size_t) numFrames - 1];
}

//==============================================================================
bool BassEnhancer_v2::isAtRest() const noexcept
{
    // Silence passes the input gain and the first crossover as zeros, so the followers see
    // zeros. Where subnormal results flush to zero, a follower can stop a hair from zero for
    // good, its step too small to represent: the band filter then sees what it stopped at,
    // shaped, on every frame, and its high-pass rests there as long as its output is zero.
    if (! (focusSplitter.holdsOnlyZeros() && cleanBandSplitter.holdsOnlyZeros() && leftFollower.isSteadyAt (0.0) && rightFollower.isSteadyAt (0.0)))
        return false;

    const auto negativeScale = getNegativeScale();
    const auto shape = [negativeScale] (double v)
    { return v < 0.0 ? v * negativeScale : v; };

    return bandSplitter.middleBandRestsAt (StereoSample{ shape (leftFollower.getValue()), shape (rightFollower.getValue()) });
}

bool BassEnhancer_v2::isSteady() const noexcept
{
    return ! focusSmoother.isGliding() && ! rangeSmoother.isGliding() && inputGainSmoother.isSteadyAt (inputGainTarget) && monoSmoother.isSteadyAt (monoAmount) && boostSmoother.isSteadyAt (boost) && soloSmoother.isSteadyAt (getSoloTarget()) && outputGainSmoother.isSteadyAt (outputGainTarget) && preDelaySmoother.isSteadyAt (preDelayMsTarget);
}

void BassEnhancer_v2::skipSilentFrames (int numFrames) noexcept
{
    jassert (isAtRest() && isSteady());

    if (numFrames <= 0)
        return;

    // At rest every frame feeds the displays what the last one did: zeros, of the sign the
    // resting engine gives them.
    cleanFifo.pushCopies (lastCleanMean, numFrames);
    harmonicsFifo.pushCopies (lastHarmonicsMean, numFrames);

    // Both positions move on together, as frame by frame; a steady delay keeps their distance.
    writeIndex = (int) (((juce::int64) writeIndex + numFrames) % delaySize);
    readIndex = (int) (((juce::int64) readIndex + numFrames) % delaySize);
}

//==============================================================================
StereoSample BassEnhancer_v2::delayHarmonics (StereoSample harmonics) noexcept
{
    if (preDelayMsTarget != preDelaySmoother.getValue())
        setDelayFromMs (preDelaySmoother.next (preDelayMsTarget));

    const auto previousIndex = readIndex == 0 ? delaySize - 1 : readIndex - 1;

    // Below one sample of delay the slot to read is the one about to be written.
    const auto newest = readIndex == writeIndex ? harmonics : delayRing[(size_t) readIndex];
    const auto delayed = newest * (1.0 - delayFraction) + delayRing[(size_t) previousIndex] * delayFraction;

    delayRing[(size_t) writeIndex] = harmonics;

    if (++writeIndex == delaySize)
        writeIndex = 0;

    if (++readIndex == delaySize)
        readIndex = 0;

    return delayed;
}

void BassEnhancer_v2::setDelayFromMs (double ms) noexcept
{
    delaySamples = ms * 0.001 * delaySampleRate;

    // Keeps a target beyond the ring, below zero or not a number inside the ring's memory.
    if (! (delaySamples >= 0.0))
        delaySamples = 0.0;
    else if (delaySamples > (double) (delaySize - 1))
        delaySamples = (double) (delaySize - 1);

    const auto wholeSamples = (int) delaySamples;
    readIndex = writeIndex - wholeSamples;

    if (readIndex < 0)
        readIndex += delaySize;

    delayFraction = delaySamples - wholeSamples;
}
