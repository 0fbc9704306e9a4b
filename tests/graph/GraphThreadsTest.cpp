// The spectrum views' analysis threads and the graph's hop from the audio thread. ThreadSanitizer
// runs these suites.

#include "SpectrumTestSignals.h"
#include "graph/GraphComponent.h"
#include "parameters/ParameterTestRig.h"
#include "parameters/ValueMappings.h"
#include "plugin/ProcessorTestRig.h"
#include "support/AllocationCounter.h"
#include "support/ComponentRenderer.h"
#include "support/LockCounter.h"
#include "support/PixelChecks.h"

#include <parameters/ParameterManager.h>

#include <atomic>
#include <thread>
#include <utility>

namespace
{
using orlune::test::pumpFor;
using orlune::test::pumpUntil;

/** Pushes a sine (100 Hz at 48 kHz unless told otherwise) into a FIFO from its own thread,
    `samplesPerMs` samples every millisecond, until destroyed.
*/
class SineWriter
{
public:
    SineWriter (SampleFIFO<float>& fifo, int samplesPerMs = 48, double hz = 100.0, double sampleRate = 48000.0)
        : thread ([this, &fifo, samplesPerMs, hz, sampleRate]
                  {
                      int start = 0;

                      while (running)
                      {
                          SpectrumTestSignals::push (fifo, SpectrumTestSignals::sine (hz, sampleRate, 0.5f, samplesPerMs, start));
                          start += samplesPerMs;
                          std::this_thread::sleep_for (std::chrono::milliseconds (1));
                      } })
    {
    }

    ~SineWriter()
    {
        running = false;
        thread.join();
    }

private:
    std::atomic<bool> running{ true };
    std::thread thread;
};
} // namespace

TEST (SpectrumViewThreads, StopsInTimeWhileItsThreadRunsAndSamplesFlood)
{
    Effect effect;
    auto& fifo = effect.enhancer.cleanFifo;
    SineWriter writer (fifo, 2000); // far faster than the view reads: the ring keeps lapping

    for (int round = 0; round < 6; ++round)
    {
        auto view = std::make_unique<FFTComponent> (effect, fifo);
        view->setSize (600, 171);
        pumpFor (10 + 15 * round);

        if (round % 2 == 0)
        {
            EXPECT_TRUE (view->stopAnalysis()) << "stopped within 500 ms, never forced down";
            EXPECT_FALSE (view->isAnalysing());
        }

        view.reset(); // the odd rounds stop in the destructor, mid-frame or mid-wait
    }
}

TEST (SpectrumViewThreads, StartsFromNewSamplesShowsThemAndReadsNothingWhileDisabled)
{
    Effect effect;
    auto& fifo = effect.enhancer.harmonicsFifo;
    SpectrumTestSignals::push (fifo, std::vector<float> (5000, 0.9f)); // left from before the view opened

    juce::Component parent;
    FFTComponent view (effect, fifo);
    parent.addAndMakeVisible (view);
    view.setColours (juce::Colours::white, juce::Colours::white, juce::Colours::white);
    view.setBounds (0, 0, 600, 171);

    EXPECT_TRUE (pumpUntil ([&]
                            { return fifo.getNumReady() == 0; }))
        << "the backlog is dropped, not worked off";

    {
        SineWriter writer (fifo);
        EXPECT_TRUE (pumpUntil ([&]
                                { return orlune::test::countInkPixels (orlune::test::renderComponent (view)) > 1000; },
                                5000))
            << "the live sine is drawn";
    }

    // 1 kHz lies around x 340 of the view's 20 Hz to 20 kHz, where the 100 Hz tone left the line
    // at the floor: a 1 kHz tone that gets analysed shows there at once.
    const auto toneAt1kHz = SpectrumTestSignals::sine (1000.0, 48000.0, 0.9f, SpectrumInput::size);
    auto inkAt1kHz = [&]
    { return orlune::test::countInkPixels (orlune::test::renderComponent (view).getClippedImage ({ 330, 0, 21, 171 })); };

    parent.setEnabled (false);
    pumpFor (50); // a frame that began before may still take its samples
    const auto leftOver = fifo.getNumReady();
    const auto inkBefore = inkAt1kHz();
    SpectrumTestSignals::push (fifo, toneAt1kHz);
    pumpFor (100);
    EXPECT_EQ (fifo.getNumReady(), leftOver + SpectrumInput::size) << "a disabled view reads nothing";

    parent.setEnabled (true);
    EXPECT_TRUE (pumpUntil ([&]
                            { return fifo.getNumReady() == 0; }))
        << "enabled again, it drops what piled up meanwhile";
    pumpFor (100);
    EXPECT_EQ (inkAt1kHz(), inkBefore) << "and never draws it";

    SpectrumTestSignals::push (fifo, toneAt1kHz);
    EXPECT_TRUE (pumpUntil ([&]
                            { return inkAt1kHz() > inkBefore; }))
        << "it starts from the samples that arrive after";
}

TEST (SpectrumViewThreads, RedrawsTheLastSpectrumForANewRangeWhileNoSamplesArrive)
{
    Effect effect;
    auto& fifo = effect.enhancer.cleanFifo;
    FFTComponent view (effect, fifo);
    view.setColours (juce::Colours::white, juce::Colours::white, juce::Colours::white);
    view.setBounds (0, 0, 600, 171);

    {
        SineWriter writer (fifo);
        ASSERT_TRUE (pumpUntil ([&]
                                { return orlune::test::countInkPixels (orlune::test::renderComponent (view)) > 1000; },
                                5000));
    }

    pumpFor (100); // the last samples are drawn
    const auto before = orlune::test::findInkBounds (orlune::test::renderComponent (view));

    view.setFrequencyRange (orlune::ParameterManager::ParamData::generateFrequencyRange (16.0f, 400.0f));
    EXPECT_TRUE (pumpUntil ([&]
                            { return orlune::test::findInkBounds (orlune::test::renderComponent (view)) != before; }))
        << "the 100 Hz peak moves to where the new range puts it";
}

// The bins' frequencies follow the engine's processing rate too: at 96 kHz a 1 kHz tone peaks at
// 1 kHz (x 340 of 20 Hz to 20 kHz), not where the same bin lies at 48 kHz (500 Hz, x 280).
TEST (SpectrumViewThreads, PlacesPeaksAtTheProcessingRate)
{
    Effect effect;
    effect.initialize ({ 96000.0, 1024, 2 });
    auto& fifo = effect.enhancer.cleanFifo;
    FFTComponent view (effect, fifo);
    view.setColours (juce::Colours::white, juce::Colours::white, juce::Colours::white);
    view.setBounds (0, 0, 600, 171);

    // The top of the drawing around a column; the view's height where the line lies below it.
    const auto topAround = [&] (int x)
    {
        const auto ink = orlune::test::findInkBounds (orlune::test::renderComponent (view).getClippedImage ({ x - 8, 0, 17, 171 }));
        return ink.isEmpty() ? 171 : ink.getY();
    };

    SineWriter writer (fifo, 96, 1000.0, 96000.0);
    EXPECT_TRUE (pumpUntil ([&]
                            { return topAround (340) + 60 < topAround (280); },
                            5000))
        << "the peak stands at 1 kHz, far above the line at 500 Hz";
}

// The views take as many samples per frame as the engine makes in that time: at its processing
// rate, which oversampling doubles, not at the host's rate. The rate is read live, so the engine
// is prepared only once the views run.
TEST (GraphThreads, ViewsReadFramesAtTheOversampledProcessingRate)
{
    ProcessorTestRig rig;
    auto& enhancer = rig.create().effect.enhancer;
    auto pushToBoth = [&] (int count)
    {
        enhancer.cleanFifo.pushCopies (0.5f, count);
        enhancer.harmonicsFifo.pushCopies (0.5f, count);
    };
    auto ready = [&]
    { return std::pair{ enhancer.cleanFifo.getNumReady(), enhancer.harmonicsFifo.getNumReady() }; };

    // Each view's first frame drops this at once: once it is gone, every later frame reads only
    // what it asks for.
    pushToBoth (5000);
    GraphComponent graph (*rig.processor);
    graph.setSize (600, 200);
    ASSERT_TRUE (pumpUntil ([&]
                            { return ready() == std::pair{ 0, 0 }; }));

    rig.set ("oversampling", 1.0f);
    ASSERT_EQ (rig.prepared().effect.sampleRate.load(), 2.0 * ProcessorTestRig::sampleRate);

    // A frame lasts at least 16 ms: 1411 samples at 88.2 kHz, 706 at the host's 44.1 kHz.
    pushToBoth (1000);
    pumpFor (300);
    EXPECT_EQ (ready(), (std::pair{ 1000, 1000 })) << "less than one frame at the processing rate waits";

    // 2500 samples last 28 ms at 88.2 kHz: a frame of up to that length takes its share.
    pushToBoth (1500);
    EXPECT_TRUE (pumpUntil ([&]
                            { return ready().first < 2500 && ready().second < 2500; }))
        << "a frame at the processing rate is read";
}

namespace
{
struct BlockCounts
{
    std::size_t allocations = 0, locks = 0;
};

/** Runs one block with a MIDI note on its own thread, the audio thread, counting there. */
BlockCounts processBlockWithNote (OrluneAudioProcessor& processor, int note)
{
    auto audio = ProcessorTestRig::sine (ProcessorTestRig::blockSize, 0.5f);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    BlockCounts counts;

    std::thread audioThread ([&]
                             {
                                 AllocationCounter::Scope allocations;
                                 LockCounter::Scope locks;
                                 processor.processBlock (audio, midi);
                                 counts = { allocations.count(), locks.count() }; });
    audioThread.join();
    return counts;
}
} // namespace

TEST (GraphThreads, MarkerFollowsAMidiRootNoteWithoutCostingTheAudioThreadAnything)
{
    ProcessorTestRig rig;
    auto& processor = rig.prepared();
    rig.set ("key", 2.0f); // "Midi"

    std::thread warmUp ([&]
                        { rig.run (ProcessorTestRig::blockSize * 200); }); // start-up fades settle
    warmUp.join();

    const auto withoutGraph = processBlockWithNote (processor, 40);

    GraphComponent graph (processor);
    graph.setSize (600, 200);
    const auto markerAtFirstNote = graph.getMarkerX();
    const auto expected = 600.0f * std::log2 (ValueMappings::rootNoteFrequency (45.0f - 21.0f) / 16.0f) / std::log2 (25.0f);

    const auto withGraph = processBlockWithNote (processor, 45);

    EXPECT_EQ (withGraph.allocations, 0u);
    if (LockCounter::isAvailable())
    {
        EXPECT_EQ (withGraph.locks, withoutGraph.locks) << "no lock is taken because the graph listens";
    }

    EXPECT_EQ (graph.getMarkerX(), markerAtFirstNote) << "the marker moves on the message thread only";
    EXPECT_TRUE (pumpUntil ([&]
                            { return std::abs (graph.getMarkerX() - expected) < 0.01f; }));
}
