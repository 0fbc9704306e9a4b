#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

namespace orlune
{
    /** Glides a control value linearly and reports it to a callback every few samples, so that
        its owner can retune something costly (filters) at a fraction of the audio rate.

        A glide lasts rampMs. While it runs, process() reports the current value every
        intervalMs worth of samples (counted from the start of the glide) and once more on the
        last step, with exactly the target: a last step that falls on the interval reports twice.
        Before the first prepare() a glide has no length, so setTarget() jumps without a report
        and the next prepare() reports the value.

        The constructor reports the initial value once (an empty callback throws
        std::bad_function_call there). Everything else runs on the audio thread, synchronously
        calls the callback and never allocates.
    */
    class DspSmoother final
    {
    public:
        DspSmoother (float initialValue, float intervalMs, std::function<void (float)> callback, float rampMs);

        /** Sets the rate, stops any glide at its target and reports the target. A rate that is
            not a positive number leaves glides without length. */
        void prepare (double sampleRate);

        /** Starts a full-length glide from the current value and restarts the report count. A
            target approximately equal to the present one (float tolerance) starts no glide. */
        void setTarget (float newTarget);

        /** Advances one sample; one comparison while idle. */
        void process()
        {
            if (smoothed.isSmoothing())
                advanceGlide();
        }

        float getCurrentValue() const noexcept { return smoothed.getCurrentValue(); }
        float getTargetValue() const noexcept { return smoothed.getTargetValue(); }
        bool isGliding() const noexcept { return smoothed.isSmoothing(); }

        /** Samples between two reports during a glide. */
        juce::uint64 getIntervalSamples() const noexcept { return intervalSamples; }

        /** How many of the next process() calls are certain not to report: an owner can run
            that many samples as one block with its settings unchanged. Very large while idle. */
        int getStepsBeforeNextReport() const noexcept;

    private:
        void advanceGlide();

        /** A linear juce::SmoothedValue that also tells how many steps its glide has left. */
        struct Glide final : public juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>
        {
            using SmoothedValue::SmoothedValue;
            int getStepsLeft() const noexcept { return this->countdown; }
        };

        Glide smoothed;
        float intervalMs;
        float rampMs;
        juce::uint64 sampleCounter = 0;
        juce::uint64 intervalSamples = 10;
        std::function<void (float)> callback;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DspSmoother)
    };
}
