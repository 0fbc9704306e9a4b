// The change queue. Changes reach listeners at once and value callbacks on the
// audio thread (the thread that last ran update()), once per update, with the latest value.

#include "ParameterTestRig.h"
#include "support/AllocationCounter.h"
#include "support/LockCounter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orlune;
using namespace orlune::test;

namespace
{
    /** A rig past its first update, with a listener on "mix" and "help". */
    struct Running
    {
        Running()
        {
            proc.manager.listeners.at ("mix").add (&listener);
            proc.manager.listeners.at ("help").add (&listener);
            proc.updateOnAudioThread();
            proc.log.clear();
        }

        ~Running()
        {
            proc.manager.listeners.at ("mix").remove (&listener);
            proc.manager.listeners.at ("help").remove (&listener);
        }

        std::vector<CallbackLog::Entry> callbacks() const { return proc.log.snapshot(); }

        TestProcessor proc;
        RecordingListener listener;
        PM& m = proc.manager;
        const int mixIndex = rumblixIds().indexOf ("mix");
        const int helpIndex = rumblixIds().indexOf ("help");
    };
} // namespace

TEST (ChangeQueue, BeforeTheFirstUpdateEveryChangeWaits)
{
    TestProcessor proc;
    RecordingListener listener;
    proc.manager.listeners.at ("mix").add (&listener);

    proc.manager.setValue ("mix", 30.0f, true);
    runOnOtherThread ([&] { proc.manager.setValue ("mix", 40.0f, true); });

    EXPECT_EQ (listener.getCalls().size(), 2u) << "listeners hear every change at once";
    EXPECT_TRUE (proc.log.snapshot().empty()) << "no value callback before update()";
    EXPECT_EQ (proc.manager.getLastValue ("mix"), 50.0f) << "lastValue keeps the default";
    EXPECT_EQ (proc.manager.deferredChanges.getNumReady(), 2);
    proc.manager.listeners.at ("mix").remove (&listener);
}

TEST (ChangeQueue, ManyChangesBetweenBlocksGiveOneCallbackWithTheLastValue)
{
    Running r;

    for (auto v : { 10.0f, 20.0f, 30.0f })
        r.m.setValue ("mix", v, true);

    const auto calls = r.listener.getCalls();
    ASSERT_EQ (calls.size(), 3u);
    EXPECT_EQ (calls[0].value, 10.0f);
    EXPECT_EQ (calls[2].value, 30.0f);
    EXPECT_EQ (calls[0].thread, std::this_thread::get_id()) << "listeners run on the changing thread";

    r.proc.updateOnAudioThread();

    const auto cbs = r.callbacks();
    ASSERT_EQ (cbs.size(), 1u);
    EXPECT_EQ (cbs[0].index, r.mixIndex);
    EXPECT_EQ (cbs[0].value, 30.0f);
    EXPECT_EQ (r.m.getLastValue ("mix"), 30.0f);

    // The replay applies the changes; the listeners heard them already and are not called again.
    EXPECT_EQ (r.listener.getCalls().size(), 3u);
}

TEST (ChangeQueue, CallbacksRunInOrderOfFirstArrival)
{
    Running r;
    r.m.setValue ("range", 10.0f, true);
    r.m.setValue ("mix", 10.0f, true);
    r.m.setValue ("range", 20.0f, true);
    r.m.setValue ("help", 1.0f, true);

    r.proc.updateOnAudioThread();

    const auto cbs = r.callbacks();
    ASSERT_EQ (cbs.size(), 3u);
    const auto ids = rumblixIds();
    EXPECT_EQ (ids[cbs[0].index], "range");
    EXPECT_EQ (cbs[0].value, 20.0f);
    EXPECT_EQ (ids[cbs[1].index], "mix");
    EXPECT_EQ (ids[cbs[2].index], "help");
}

TEST (ChangeQueue, ChangesOnTheAudioThreadApplyAtOnceAndJoinTheNextUpdate)
{
    Running r;
    std::thread audio ([&]
    {
        r.m.update(); // this thread is the audio thread now
        r.m.setValue ("mix", 11.0f, true);
        EXPECT_EQ (r.m.getLastValue ("mix"), 11.0f) << "applied at once on the audio thread";
        r.m.setValue ("mix", 12.0f, true);
    });
    audio.join();

    r.m.setValue ("mix", 13.0f, true); // deferred (this thread is not the audio thread)
    EXPECT_EQ (r.m.getLastValue ("mix"), 12.0f);

    r.proc.updateOnAudioThread();
    const auto cbs = r.callbacks();
    ASSERT_EQ (cbs.size(), 1u) << "two changes on the audio thread and one deferred: one callback";
    EXPECT_EQ (cbs[0].value, 13.0f);
}

TEST (ChangeQueue, SameValueIsReportedForHiddenButNotForHostParameters)
{
    Running r;
    r.m.setValue ("mix", 40.0f, true); // JUCE's parameter tree reports its first change always
    r.proc.updateOnAudioThread();
    r.listener.clear();
    r.proc.log.clear();

    r.m.setValue ("mix", 40.0f, true); // the value it has
    r.m.setValue ("help", 0.0f, true); // the value it has

    const auto calls = r.listener.getCalls();
    ASSERT_EQ (calls.size(), 1u);
    EXPECT_EQ (calls[0].id, "help");

    r.proc.updateOnAudioThread();
    const auto cbs = r.callbacks();
    ASSERT_EQ (cbs.size(), 1u);
    EXPECT_EQ (cbs[0].index, r.helpIndex);
}

TEST (ChangeQueue, WhileAPresetLoadsTheAudioThreadLeavesLastValueAlone)
{
    Running r;
    r.m.setValue ("mix", 70.0f, true);
    r.m.loadingState = true;
    r.proc.updateOnAudioThread();
    r.m.loadingState = false;

    ASSERT_EQ (r.callbacks().size(), 1u);
    EXPECT_EQ (r.callbacks()[0].value, 70.0f);
    EXPECT_EQ (r.m.getLastValue ("mix"), 50.0f);
}

TEST (ChangeQueue, FifoHolds2047IdsAndAFullOneDropsTheNext)
{
    PM::UpdateFifo fifo (2048);
    const juce::String id ("x");

    for (int i = 0; i < 2047; ++i)
        ASSERT_EQ (fifo.addToFIFO (&id, 1), 1) << i;

    EXPECT_EQ (fifo.addToFIFO (&id, 1), 0) << "the 2048th id is dropped";

    juce::String out;
    EXPECT_EQ (fifo.readFromFIFO (&out, 1), 1);
    EXPECT_EQ (out, "x");
    EXPECT_EQ (fifo.addToFIFO (&id, 1), 1) << "a pop makes room again";

    PM::UpdateFifo empty (4);
    juce::String untouched ("keep");
    EXPECT_EQ (empty.readFromFIFO (&untouched, 1), 0);
    EXPECT_EQ (untouched, "keep");
}

TEST (ChangeQueue, ChangesDroppedByAFullFifoStillReachTheirCallbacks)
{
    // No audio runs while a knob is dragged for long: more than 2047 changes wait.
    Running r;
    for (int i = 0; i < 3000; ++i)
        r.m.setValue ("harmonics", (float) (i % 100), true);

    r.m.setValue ("mix", 5.0f, true);   // dropped: the FIFO is full
    r.m.setValue ("help", 1.0f, true);  // dropped as well

    EXPECT_EQ (r.m.deferredChanges.getNumReady(), 2047);

    r.proc.updateOnAudioThread();

    std::map<int, float> last;
    std::map<int, int> count;
    for (const auto& c : r.callbacks())
        last[c.index] = c.value, ++count[c.index];

    for (const auto& [index, n] : count)
        EXPECT_EQ (n, 1) << rumblixIds()[index] << " called more than once";

    // Only what changed: a callback re-run for an unchanged "oversampling" would fade the output.
    EXPECT_EQ (count.size(), 3u) << "harmonics, mix and help";
    EXPECT_EQ (last.at (rumblixIds().indexOf ("harmonics")), 99.0f);
    EXPECT_EQ (last.at (r.mixIndex), 5.0f);
    EXPECT_EQ (last.at (r.helpIndex), 1.0f);
    EXPECT_EQ (r.m.getLastValue ("mix"), 5.0f);
    EXPECT_EQ (r.m.getLastValue ("help"), 1.0f);
    EXPECT_EQ (r.m.deferredChanges.getNumReady(), 0);

    // Back to normal: the next change is queued and applied alone.
    r.proc.log.clear();
    r.m.setValue ("mix", 6.0f, true);
    r.proc.updateOnAudioThread();
    ASSERT_EQ (r.callbacks().size(), 1u);
    EXPECT_EQ (r.callbacks()[0].value, 6.0f);
}

TEST (ChangeQueue, NonFiniteValuesNeverReachACallback)
{
    Running r;
    const auto inf = std::numeric_limits<float>::infinity();

    for (auto v : { std::nanf (""), inf, -inf })
    {
        r.m.setValue ("mix", v, true);
        r.m.setValue ("help", v, true);
        r.m.setNormValue ("mix", v, true);
        r.m.setNormValue ("help", v, true);
    }

    EXPECT_EQ (r.m.getValue ("mix"), 50.0f);
    EXPECT_EQ (r.m.getValue ("help"), 0.0f);
    EXPECT_TRUE (r.listener.getCalls().empty());

    // Even a host that sets a NaN straight into a JUCE parameter reaches no callback.
    r.m.getParam ("mix")->setValueNotifyingHost (std::nanf (""));
    r.proc.updateOnAudioThread();

    for (const auto& c : r.callbacks())
        EXPECT_TRUE (std::isfinite (c.value));
}

TEST (ChangeQueue, UnknownIdThrowsBeforeAnythingChanges)
{
    Running r;
    EXPECT_THROW (r.m.parameterChanged ("nope", 1.0f), std::out_of_range);
    EXPECT_EQ (r.m.deferredChanges.getNumReady(), 0);
}

TEST (ChangeQueue, UpdateAllocatesNothing)
{
    Running r;

    // Warm-up: one update with every parameter changed, so each is queued and collected once.
    for (const auto& id : rumblixIds())
        r.m.setNormValue (id, 0.7f, true);

    std::size_t allocations = 1;
    runOnOtherThread ([&]
    {
        r.m.update();

        for (const auto& id : rumblixIds())
            r.m.setNormValue (id, 0.3f, true); // on the audio thread: applied at once

        AllocationCounter::Scope scope;
        r.m.update();
        allocations = scope.count();
    });

    EXPECT_EQ (allocations, 0u) << (AllocationCounter::countsMallocToo() ? "malloc and new counted" : "new counted");

    // Deferred changes, a full resync and the first-arrival list, all without allocating.
    for (int i = 0; i < 2100; ++i)
        r.m.setValue (rumblixIds()[i % 17], (float) (i % 2), true);

    std::size_t locks = 0;

    runOnOtherThread ([&]
    {
        AllocationCounter::Scope scope;
        LockCounter::Scope lockScope;
        r.m.update();
        allocations = scope.count();
        locks = lockScope.count();
    });

    EXPECT_EQ (allocations, 0u);

    if (LockCounter::isAvailable())
    {
        EXPECT_EQ (locks, 0u) << "update() takes no lock, not even the producers' one";
    }
}
