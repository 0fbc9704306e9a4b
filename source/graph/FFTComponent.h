#pragma once

#include "dsp/Effect.h"
#include "graph/SpectrumAnalyser.h"
#include "graph/SpectrumInput.h"
#include "graph/SpectrumPath.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <chrono>

/** A live spectrum of one of the engine's sample streams: a 1-pixel line over a gradient.

    Its own analysis thread ("FFT Thread") is the single reader of the FIFO. About 60 times a
    second it takes the samples that arrived since the last frame, analyses the newest 8192
    (SpectrumAnalyser) and builds the line and the area in pixel coordinates; the message thread
    only draws the finished paths, and repaints only when a new picture is there. Without new
    samples the picture stays, redrawn to fit when the range or the size changes.

    The thread never touches the component: the frequency and level ranges and the size reach it
    through a copy that the message thread publishes under rangeLock, the enabled state through
    an atomic flag, the paths go back under pathLock (swapped, never copied). While the view or
    an ancestor is disabled the thread reads nothing; when reading starts (at construction, or
    when enabled again) it first drops whatever the FIFO has piled up, so the picture starts
    from the newest audio.

    The thread starts as the last step of the constructor and is stopped first in the
    destructor. Apart from the thread, everything runs on the message thread.
*/
class FFTComponent final : public juce::Component,
                           private juce::Timer
{
public:
    /** The view keeps both references for its whole life and starts its thread. */
    FFTComponent (Effect& effect, SampleFIFO<float>& fifo);

    /** Stops the thread (see stopAnalysis()) before anything else goes. */
    ~FFTComponent() override;

    //==============================================================================
    /** Sets the line colour and the area's gradient from top to bottom. */
    void setColours (juce::Colour line, juce::Colour gradientTop, juce::Colour gradientBottom);

    /** The frequencies spread across the width; the next frame uses them. */
    void setFrequencyRange (const juce::NormalisableRange<float>& range);

    /** The levels spread over the height (end at the top); the next frame uses them. */
    void setDecibelRange (const juce::NormalisableRange<float>& range);

    /** y of a level at the current height and dB range. */
    float getYForDb (float dB) const;

    //==============================================================================
    /** Asks the thread to finish and waits for it. Returns true when it ended within
        stopTimeoutMs; a thread that takes longer is waited for all the same, never forced
        down, since it may hold a lock or be inside the allocator. Safe to call twice.
    */
    bool stopAnalysis();

    bool isAnalysing() const { return thread.isThreadRunning(); }

    static constexpr int refreshRateHz = SpectrumAnalyser::framesPerSecond;
    static constexpr int repaintIntervalMs = 16;
    static constexpr int stopTimeoutMs = 500;

    //==============================================================================
    void paint (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override;
    void parentHierarchyChanged() override;

private:
    class FFTThread final : public juce::Thread
    {
    public:
        explicit FFTThread (FFTComponent& view);
        ~FFTThread() override;

        void run() override;

        /** See FFTComponent::stopAnalysis(). */
        bool stop();

    private:
        /** Samples that arrived since the last call, by the clock and the engine's rate. */
        int samplesSinceLastFrame();

        FFTComponent& owner;
        std::chrono::steady_clock::time_point lastTime;
    };

    void timerCallback() override;

    /** Analysis thread: one frame for `wanted` new samples. */
    void runFrame (int wanted);
    template <typename Change>
    void changeGeometry (Change&& change);
    void publishGeometry();
    void publishEnablement();
    SpectrumGeometry takeGeometry (int* revision = nullptr) const;

    //==============================================================================
    Effect& effect;

    juce::Colour lineColour = juce::Colours::grey;
    juce::Colour gradientTopColour, gradientBottomColour;
    juce::ColourGradient gradient;

    juce::Path shownStroke, shownFill; // message thread, under pathLock
    juce::Path workStroke, workFill;   // analysis thread

    SpectrumInput input;
    SpectrumAnalyser analyser;
    SpectrumPathBuilder pathBuilder;
    bool mustRestartInput = true; // analysis thread
    int builtRevision = -1;       // analysis thread: the geometry the shown paths fit

    juce::SpinLock pathLock;
    mutable juce::SpinLock rangeLock;
    SpectrumGeometry geometry; // under rangeLock, as is its revision
    int geometryRevision = 0;

    std::atomic<bool> enabled{ false };
    std::atomic<bool> newPicture{ false };

    FFTThread thread{ *this }; // last: starts after everything it reads exists

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FFTComponent)
};
