/*
 * Draws a live spectrum of an effect's audio. A background thread takes samples from the FIFO at a
 * fixed rate, analyses them, builds stroke and fill paths off to the side, swaps them under
 * pathLock into the paths that paint draws, and raises newPicture; a message-thread timer repaints
 * only when that flag is set. The view's ranges and size are shared with the thread under
 * rangeLock, with a revision counter, so a changed view is redrawn even when no audio arrives.
 * Enablement reaches the thread through an atomic. The thread must be stopped before the
 * component's members go, which the destructor does first.
 */
#include "FFTComponent.h"

#include <parameters/ParameterManager.h>

#include <cmath>
#include <utility>

FFTComponent::FFTComponent (Effect& effectToShow, SampleFIFO<float>& fifo)
    : effect (effectToShow)
    , input (fifo)
{
    geometry.freqRange = orlune::ParameterManager::ParamData::generateFrequencyRange (20.0f, 20000.0f);
    // From -80 to 0 dB, with a step of 0.01 and skew 1, so the mapping is linear.
    geometry.dBRange = { -80.0f, 0.0f, 0.01f, 1.0f };
    // Published before the thread starts, so its first frame sees the real enablement.
    publishEnablement();

    startTimer (repaintIntervalMs);
    // Started last, once the geometry and enablement it reads are in place.
    thread.startThread();
}

FFTComponent::~FFTComponent()
{
    stopAnalysis();
}

//==============================================================================
void FFTComponent::setColours (juce::Colour line, juce::Colour gradientTop, juce::Colour gradientBottom)
{
    lineColour = line;
    gradientTopColour = gradientTop;
    gradientBottomColour = gradientBottom;

    // Before the first layout there is no height to build the gradient for; resized builds it
    // then.
    if (getHeight() > 0)
        resized();
}

void FFTComponent::setFrequencyRange (const juce::NormalisableRange<float>& range)
{
    // Raising the revision makes the thread redraw the last spectrum on its next frame, even with
    // the audio stopped.
    changeGeometry ([&] (SpectrumGeometry& g)
                    { g.freqRange = range; });
}

void FFTComponent::setDecibelRange (const juce::NormalisableRange<float>& range)
{
    changeGeometry ([&] (SpectrumGeometry& g)
                    { g.dBRange = range; });
}

float FFTComponent::getYForDb (float dB) const
{
    return SpectrumPath::yForDb (dB, takeGeometry().dBRange, (float) getHeight());
}

bool FFTComponent::stopAnalysis()
{
    return thread.stop();
}

//==============================================================================
void FFTComponent::paint (juce::Graphics& g)
{
    // The thread cannot swap the paths mid-draw; it holds this lock only for the swap.
    const juce::SpinLock::ScopedLockType lock (pathLock);

    // Mitred joints look the same as rounded ones on a 1-pixel line and stroke four times faster.
    g.setColour (lineColour);
    g.strokePath (shownStroke, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    g.setGradientFill (gradient);
    g.fillPath (shownFill);
}

void FFTComponent::resized()
{
    gradient = juce::ColourGradient::vertical (gradientTopColour, 0.0f, gradientBottomColour, (float) getHeight());
    publishGeometry();
}

void FFTComponent::enablementChanged()
{
    publishEnablement();
}

void FFTComponent::parentHierarchyChanged()
{
    publishEnablement();
}

void FFTComponent::timerCallback()
{
    // The flag is cleared as it is read, so each picture causes exactly one repaint.
    if (newPicture.exchange (false, std::memory_order_acquire))
        repaint();
}

//==============================================================================
template <typename Change>
void FFTComponent::changeGeometry (Change&& change)
{
    const juce::SpinLock::ScopedLockType lock (rangeLock);
    change (geometry);
    ++geometryRevision;
}

void FFTComponent::publishGeometry()
{
    changeGeometry ([this] (SpectrumGeometry& g)
                    {
                        g.width = (float) getWidth();
                        g.height = (float) getHeight(); });
}

void FFTComponent::publishEnablement()
{
    enabled.store (isEnabled(), std::memory_order_release);
}

SpectrumGeometry FFTComponent::takeGeometry (int* revision) const
{
    const juce::SpinLock::ScopedLockType lock (rangeLock);

    if (revision != nullptr)
        *revision = geometryRevision;

    return geometry;
}

void FFTComponent::runFrame (int wanted)
{
    if (! enabled.load (std::memory_order_acquire))
    {
        // The FIFO is restarted on the first enabled frame, before any samples are taken.
        mustRestartInput = true;
        return;
    }

    if (std::exchange (mustRestartInput, false))
        input.restart();

    int revision = 0;
    const auto hasNewSamples = input.take (wanted);
    const auto frameGeometry = takeGeometry (&revision);

    // Without new samples the last picture stays, unless the view has changed under it (a new
    // range or size with the audio stopped): then the last spectrum is drawn again to fit.
    if ((! hasNewSamples && revision == builtRevision) || thread.threadShouldExit())
        return;

    if (hasNewSamples)
        analyser.analyse (input);

    // Built into the work paths outside pathLock, so paint never waits for the build.
    pathBuilder.build (workStroke, workFill, analyser.getMagnitudes(), effect.sampleRate.load(), frameGeometry);
    builtRevision = revision;

    {
        const juce::SpinLock::ScopedLockType lock (pathLock);
        shownStroke.swapWithPath (workStroke);
        shownFill.swapWithPath (workFill);
    }

    // Release pairs with the acquire exchange in timerCallback, so the swapped paths are visible
    // before the repaint.
    newPicture.store (true, std::memory_order_release);
}

//==============================================================================
FFTComponent::FFTThread::FFTThread (FFTComponent& view)
    : juce::Thread ("FFT Thread")
    , owner (view)
    , lastTime (std::chrono::steady_clock::now())
{
}

FFTComponent::FFTThread::~FFTThread()
{
    stop();
}

void FFTComponent::FFTThread::run()
{
    // Truncated to whole milliseconds: a rate of 60 would give 16.
    const auto framePeriodMs = (int) (1000.0f / (float) refreshRateHz);

    while (! threadShouldExit())
    {
        owner.runFrame (samplesSinceLastFrame());
        // Returns early when notified, which is how stop wakes the thread without waiting out the
        // period.
        wait (framePeriodMs);
    }
}

bool FFTComponent::FFTThread::stop()
{
    signalThreadShouldExit();
    // Wakes the thread from its wait, so it sees the exit flag at once.
    notify();

    if (waitForThreadToExit (stopTimeoutMs))
        return true;

    // juce::Thread::stopThread would kill it here, possibly inside the allocator or a lock.
    jassertfalse;
    // Waits with no limit rather than killing the thread.
    waitForThreadToExit (-1);
    return false;
}

int FFTComponent::FFTThread::samplesSinceLastFrame()
{
    // Every frame moves lastTime on, skipped or not, so a skipped interval is never asked for
    // again.
    const auto now = std::chrono::steady_clock::now();
    const auto elapsedUs = std::chrono::duration_cast<std::chrono::microseconds> (now - lastTime).count();
    lastTime = now;

    // For example, 16 000 microseconds at 48 000 Hz asks for ceil(768.0) = 768 samples.
    const auto wanted = std::ceil ((double) elapsedUs / 1.0e6 * owner.effect.sampleRate.load());

    // Written negated so that a NaN from the sample rate also gives 0.
    if (! (wanted > 0.0))
        return 0;

    // More than the FIFO can ever hold is never ready: no need to count further.
    return (int) std::min (wanted, (double) SampleFIFO<float>::capacity);
}
