#pragma once

#include "dsp/AsymmetricSmoother.h"
#include "dsp/SampleFIFO.h"
#include "dsp/Smoother.h"
#include "dsp/StereoSample.h"
#include "dsp/VariableSplitter.h"

#include "dsp/DspSmoother.h"

#include <array>
#include <memory>

/** The bass-harmonics engine: stereo, in double precision, frame by frame.

    The band below the focus frequency is optionally narrowed toward mono, bent by an asymmetric
    follower so that it grows harmonics, and band-passed to the range from the focus up to
    focus × 2^(2 × rangeAmount + 1). The harmonics are scaled by the boost, optionally delayed
    (up to 100 ms; the ring holds 200) and added to a clean copy of the input that went through
    the same crossovers, so both paths stay in phase. The boost never touches the clean path;
    solo mutes it.

    Every frame also pushes one mono mean of the clean path into cleanFifo and one of the
    delayed harmonics into harmonicsFifo, for the spectrum views. A full FIFO drops the value.

    Blocks run in short segments, each stage over the whole segment before the next; every
    frame still gets exactly the arithmetic it would get alone, which the tests hold it to.

    Threads: built on the message thread; prepare(), process() and every write of a target run
    on the audio thread (the parameter callbacks write the public targets there). Only the two
    FIFOs are read elsewhere, each by exactly one reader. process() never allocates or locks;
    prepare() allocates the pre-delay ring.
*/
class BassEnhancer_v2 final
{
public:
    BassEnhancer_v2();

    /** Prepares for a processing rate: clears all filter history and the pre-delay ring, and
        snaps the focus and range glides to their targets, so every crossover is tuned for the
        new rate before the first frame. Ramps, followers and targets keep their values. */
    void prepare (double sampleRate);

    /** Processes one frame in place. */
    void process (double& left, double& right) noexcept;

    /** Processes a block in place. A null right channel stands for a mono bus: the engine then
        sees a silent right input and the right result is dropped. */
    void process (float* left, float* right, int numSamples) noexcept;

    //==============================================================================
    // The idle path: once silence has run long enough, frames of it change nothing but the
    // ring's positions and the displays' feeds (see IdleDetector).

    /** Whether frames of silence would leave every crossover and follower as it is, come out
        silent and write only zeros into the pre-delay ring. */
    bool isAtRest() const noexcept;

    /** Whether no glide runs and every ramp stands still at its target, so that frames would
        leave all of them as they are. */
    bool isSteady() const noexcept;

    /** The frames the pre-delay ring remembers: the engine's longest memory. */
    int getDelayRingFrames() const noexcept { return delaySize; }

    /** Stands for process() on numFrames frames of silence, which must produce silence: only
        valid while isAtRest() and isSteady() hold and the pre-delay ring holds only
        zeros. Moves the ring's positions and feeds both displays what the last frame run fed
        them (zeros), all that such frames change. */
    void skipSilentFrames (int numFrames) noexcept;

    //==============================================================================
    /** Sets the slope of every crossover at once, keeping their history: 0 is 12 dB/octave,
        1 is 24, 2 is 48. Indices outside 0 to 3 are ignored. */
    void setEnhancerSlope (int index) noexcept;
    int getSlope() const noexcept { return focusSplitter.getSlope(); }

    //==============================================================================
    /** Aims the root at hz: focusHz takes it at once, and the crossovers at the focus glide
        there over 25 ms. The upper band edge is worked out from focusHz, so it moves to its
        final place at the glide's first report. */
    void setFocus (float hz);

    /** Sets the harmonic amount h (0 to 0.5): negative follower outputs shrink by (1 - h), and
        both followers rise in h ms and fall in 5h ms. */
    void setHarmonicsAmount (double h) noexcept;

    //==============================================================================
    // Targets, written by the parameter callbacks and read every frame.

    double boost = 1.0;            ///< linear gain of the harmonics
    double monoAmount = 1.0;       ///< 0 to 1: blend of the low band toward its mid signal
    double soloOn = 0.0;           ///< non-zero mutes the clean path
    double harmonicsAmount = 0.0;  ///< see setHarmonicsAmount()
    double rangeAmount = 1.0;      ///< 0 to 1: width of the harmonics band, 1 to 3 octaves
    double focusHz = 400.0;        ///< the focus target; see setFocus()
    double inputGainTarget = 1.0;  ///< linear
    double outputGainTarget = 1.0; ///< linear
    double preDelayMsTarget = 0.0; ///< 0 to 100 ms; beyond the ring's 200 ms it is clamped

private:
    //==============================================================================
    // The crossovers are declared before the glides, whose constructors already retune them.

    /** Isolates the low band that feeds the harmonics; the sum of its two bands gives the clean
        path the same phase at the focus. (The clean path would need the very same low-pass of
        the very same input, so one splitter serves both.) */
    VariableSplitter<1> focusSplitter;

    /** Keeps the harmonics between the focus and the upper edge. */
    VariableSplitter<2> bandSplitter;

    /** Gives the clean path the same phase as bandSplitter gives the harmonics. */
    VariableSplitter<2> cleanBandSplitter;

public:
    //==============================================================================
    /** The harmonics generators of the two channels; the harmonics callback sets their times. */
    AsymmetricSmoother leftFollower, rightFollower;

    /** Glide the focus (from 160 Hz) and the range (from 50) and retune the crossovers. */
    orlune::DspSmoother focusSmoother, rangeSmoother;

    /** The display feeds; each has exactly one reader, a spectrum view's analysis thread. */
    SampleFIFO<float> cleanFifo, harmonicsFifo;

private:
    /** Frames per segment: segments end early where a glide is about to retune the crossovers,
        so that every frame of a segment shares one set of coefficients. */
    static constexpr int segmentFrames = 64;
    using SegmentBuffer = std::array<StereoSample, (size_t) segmentFrames>;

    int beginSegment (int framesLeft) noexcept;
    void processSegment (int numFrames) noexcept;
    StereoSample delayHarmonics (StereoSample harmonics) noexcept;
    double getSoloTarget() const noexcept { return soloOn != 0.0 ? 0.0 : 1.0; }
    double getNegativeScale() const noexcept { return 1.0 - harmonicsAmount; }
    void setDelayFromMs (double ms) noexcept;
    std::function<void (float)> reportTo (void (BassEnhancer_v2::*changed) (float) noexcept);
    void focusChanged (float hz) noexcept;
    void rangeChanged (float range) noexcept;

    /** Sets the upper edge of the harmonics band from focusHz and rangeAmount. */
    void setHarmonicsFilter() noexcept;

    Smoother boostSmoother{ 20.0, Smoother::ninetyNinePercent, 1.0 };
    Smoother monoSmoother{ 20.0, Smoother::ninetyNinePercent, 1.0 };
    Smoother soloSmoother{ 20.0, Smoother::ninetyNinePercent, 1.0 };
    Smoother inputGainSmoother{ 20.0, Smoother::ninetyNinePercent, 1.0 };
    Smoother outputGainSmoother{ 20.0, Smoother::ninetyNinePercent, 1.0 };
    Smoother preDelaySmoother{ 250.0, Smoother::oneTimeConstant, 0.0 };

    // The pre-delay line: one ring of frames, read with linear interpolation.
    double delaySampleRate = 44100.0;
    double delaySamples = 0.0;
    double delayFraction = 0.0;
    std::unique_ptr<StereoSample[]> delayRing;
    int delaySize = 0;
    int writeIndex = 0;
    int readIndex = 0;

    // What the last frame fed the displays, for skipSilentFrames().
    float lastCleanMean = 0.0f, lastHarmonicsMean = 0.0f;

    // Working space of one segment.
    SegmentBuffer frames, lowBand, cleanPath;
    std::array<float, (size_t) segmentFrames> cleanMeans, harmonicsMeans;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BassEnhancer_v2)
};
