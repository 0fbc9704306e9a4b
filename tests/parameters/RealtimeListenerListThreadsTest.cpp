// The per-parameter listener list: the audio thread calls it without locking or allocating, while
// other threads add, remove and destroy listeners.

#include "support/AllocationCounter.h"
#include "support/LockCounter.h"

#include <parameters/RealtimeListenerList.h>

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Counts calls, and fails the test if heard() runs once the destructor has set alive to false.
struct Probe
{
    ~Probe() { alive = false; }

    void heard()
    {
        EXPECT_TRUE (alive.load()) << "called after its removal returned";
        ++calls;
    }

    std::atomic<bool> alive{ true };
    std::atomic<int> calls{ 0 };
};

using ProbeList = orlune::RealtimeListenerList<Probe>;
} // namespace

TEST (RealtimeListenerListThreads, LockFreeCallsNeitherLockNorAllocate)
{
    ProbeList list;
    // Nine probes exceed the list's first table, so the lock-free call below runs on a list that
    // has already grown.
    Probe probes[9]; // more than the first table holds

    for (auto& p : probes)
        list.add (&p);

    // Adding a listener that is already present must not duplicate it, so each probe is still
    // expected to be called exactly once.
    list.add (&probes[0]);
    EXPECT_EQ (list.size(), 9) << "a second add keeps one entry";

    // The scopes cover only the lock-free call, and the lock count is read right after it, before
    // the assertions run.
    AllocationCounter::Scope allocations;
    LockCounter::Scope locks;
    list.callWithoutLocking ([] (Probe& p)
                             { p.heard(); });
    const auto lockCount = locks.count();

    EXPECT_EQ (allocations.count(), 0u);

    // Locks are checked only where the counter can observe them; allocations are checked
    // everywhere.
    if (LockCounter::isAvailable())
    {
        EXPECT_EQ (lockCount, 0u);
    }

    for (auto& p : probes)
        EXPECT_EQ (p.calls, 1);
}

// A callback may remove listeners, itself included, from either kind of call; those removed are
// not called afterwards and nothing waits for itself.
TEST (RealtimeListenerListThreads, CallbacksMayRemoveListenersDuringTheCall)
{
    // Runs the same scenario through the locked call and the lock-free call.
    for (const bool lockFree : { false, true })
    {
        ProbeList list;
        Probe first, second, third;

        for (auto* p : { &first, &second, &third })
            list.add (p);

        const auto callback = [&] (Probe& p)
        {
            p.heard();
            list.remove (&first);
            list.remove (&second);
            list.remove (&third);
        };

        if (lockFree)
            list.callWithoutLocking (callback);
        else
            list.call (callback);

        // Whichever listener runs first removes all three, so exactly one call happens in total
        // whatever the iteration order.
        EXPECT_EQ (first.calls + second.calls + third.calls, 1) << (lockFree ? "lock-free" : "locked");
        EXPECT_EQ (list.size(), 0);
    }
}

TEST (RealtimeListenerListThreads, RemovedListenersCanBeDestroyedWhileTheAudioThreadCalls)
{
    ProbeList list;
    Probe resident;
    list.add (&resident);
    std::atomic<bool> running{ true };

    // Stands in for the audio thread, calling the list until running is cleared.
    std::thread audio ([&]
                       {
                           while (running)
                               list.callWithoutLocking ([] (Probe& p) { p.heard(); }); });

    // Waits until the audio thread is demonstrably calling before the add/remove churn starts.
    while (resident.calls == 0)
        std::this_thread::yield();

    // Each round adds a probe, yields so the audio thread may reach it, removes it and destroys it
    // at once. A call that arrives after remove returned trips the probe's alive check.
    for (int round = 0; round < 2000; ++round)
    {
        auto transient = std::make_unique<Probe>();
        list.add (transient.get());
        std::this_thread::yield();
        list.remove (transient.get());
        transient.reset();
    }

    running = false;
    audio.join();

    EXPECT_EQ (list.size(), 1);
}
