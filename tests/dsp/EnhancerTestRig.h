#pragma once

#include "dsp/BassEnhancer_v2.h"

#include <algorithm>
#include <utility>
#include <vector>

/** Runs a BassEnhancer_v2 over generated input and keeps what it produced. */
namespace EnhancerTestRig
{
constexpr double rate = 48000.0;

/** The engine's settings at the plug-in's defaults (focus 80 Hz, harmonics 50 %, boost
    50 %, range 75, mono 100 %, slope 24 dB). */
struct Settings
{
    double boost = 4.939339;
    double harmonicsAmount = 0.125;
    double mono = 1.0;
    double preDelayMs = 0.0;
    double inputGain = 1.0, outputGain = 1.0;
    bool solo = false;
    int slope = 1;
    float focusHz = 80.0f;
    float range = 75.0f;
};

/** Writes the settings as the parameter callbacks would, into the engine or anything with its
    targets. Given the settings before, only a glide whose target moved is started again (a
    repeated target would restart the glide's report count). */
template <typename Engine>
void apply (Engine& enhancer, const Settings& settings, const Settings* before = nullptr)
{
    enhancer.boost = settings.boost;
    enhancer.setHarmonicsAmount (settings.harmonicsAmount);
    enhancer.monoAmount = settings.mono;
    enhancer.preDelayMsTarget = settings.preDelayMs;
    enhancer.inputGainTarget = settings.inputGain;
    enhancer.outputGainTarget = settings.outputGain;
    enhancer.soloOn = settings.solo ? 1.0 : 0.0;
    enhancer.setEnhancerSlope (settings.slope);

    if (before == nullptr || settings.focusHz != before->focusHz)
        enhancer.setFocus (settings.focusHz);

    if (before == nullptr || settings.range != before->range)
        enhancer.rangeSmoother.setTarget (settings.range);
}

/** Settings applied before the prepare step, so that focus and range start in place. */
inline void prepare (BassEnhancer_v2& enhancer, const Settings& settings = {})
{
    apply (enhancer, settings);
    enhancer.prepare (rate);
}

struct Capture
{
    std::vector<double> left, right, clean, harmonics;
};

/** Runs numFrames frames in blocks of 512, input (i) giving frame i as a pair of floats;
    keeps the last keepFrames of the output and of both display streams. The display FIFOs
    are drained after every block unless drainDisplays is false. */
template <typename Input>
Capture run (BassEnhancer_v2& enhancer, int numFrames, int keepFrames, Input&& input, bool drainDisplays = true)
{
    constexpr int blockSize = 512;
    Capture capture;
    std::vector<float> left (blockSize), right (blockSize), clean (blockSize), harmonics (blockSize);

    for (int start = 0; start < numFrames; start += blockSize)
    {
        const auto n = std::min (blockSize, numFrames - start);

        for (int i = 0; i < n; ++i)
            std::tie (left[(size_t) i], right[(size_t) i]) = input (start + i);

        enhancer.process (left.data(), right.data(), n);

        const auto pulledClean = drainDisplays ? enhancer.cleanFifo.pull (clean.data(), n) : n;
        const auto pulledHarmonics = drainDisplays ? enhancer.harmonicsFifo.pull (harmonics.data(), n) : n;

        for (int i = 0; i < n; ++i)
        {
            if (start + i < numFrames - keepFrames)
                continue;

            capture.left.push_back (left[(size_t) i]);
            capture.right.push_back (right[(size_t) i]);

            if (drainDisplays && i < pulledClean && i < pulledHarmonics)
            {
                capture.clean.push_back (clean[(size_t) i]);
                capture.harmonics.push_back (harmonics[(size_t) i]);
            }
        }
    }

    return capture;
}
} // namespace EnhancerTestRig
