// The change queue under threads (run under ThreadSanitizer in CI): changes from several threads while
// another thread runs update(), block after block.

#include "ParameterTestRig.h"

#include <gtest/gtest.h>

#include <set>

using namespace orlune;
using namespace orlune::test;

TEST (ChangeQueueThreads, ChangesFromSeveralThreadsReachTheAudioThreadWithTheirLastValues)
{
    TestProcessor proc;
    auto& m = proc.manager;
    const auto ids = rumblixIds();

    // Each producer owns some parameters, like a host automation thread and the message thread.
    const std::vector<juce::StringArray> owned { { "mix", "harmonics", "help" },
                                                 { "range", "mono", "graphRange" },
                                                 { "preDelay", "input_gain", "key" },
                                                 { "focus", "slope", "solo" } };
    const int rounds = 3000;

    std::atomic<int> producersLeft { (int) owned.size() };
    std::atomic<std::thread::id> audioId {};
    std::atomic<int> wrongThreadCallbacks { 0 }, duplicateCallbacks { 0 }, blocks { 0 };

    // Value callbacks must run on the audio thread only.
    for (size_t i = 0; i < proc.records.size(); ++i)
        m.params.at (proc.records[i].id).onValueChanged = [&, i] (float v)
        {
            if (std::this_thread::get_id() != audioId.load())
                ++wrongThreadCallbacks;

            proc.log.push ((int) i, v);
        };

    std::thread audio ([&]
    {
        audioId = std::this_thread::get_id();
        auto drainOneBlock = [&]
        {
            m.update();
            std::set<int> seen;

            for (const auto& c : proc.log.snapshot())
                if (! seen.insert (c.index).second)
                    ++duplicateCallbacks;

            proc.log.clear();
            ++blocks;
        };

        while (producersLeft.load() > 0)
            drainOneBlock();

        drainOneBlock(); // the block after the last change
    });

    std::vector<std::thread> producers;
    for (const auto& mine : owned)
        producers.emplace_back ([&, mine]
        {
            for (int i = 1; i <= rounds; ++i)
                for (const auto& id : mine)
                    m.setNormValue (id, (float) (i % 11) / 10.0f, true);

            --producersLeft;
        });

    for (auto& t : producers)
        t.join();
    audio.join();

    EXPECT_EQ (wrongThreadCallbacks.load(), 0);
    EXPECT_EQ (duplicateCallbacks.load(), 0) << "one callback per parameter and update";
    EXPECT_GT (blocks.load(), 1);

    // The audio thread applied the last value of every parameter.
    for (const auto& mine : owned)
        for (const auto& id : mine)
            EXPECT_EQ (m.getLastValue (id), m.getValue (id)) << id;

    // And the last callback of each parameter carried that value: one more block changes nothing.
    proc.log.clear();
    m.update();
    EXPECT_TRUE (proc.log.snapshot().empty());
}

TEST (ChangeQueueThreads, UpdateStaysBoundedWhileProducersFloodIt)
{
    TestProcessor proc;
    auto& m = proc.manager;
    std::atomic<bool> stop { false };

    std::vector<std::thread> producers;
    for (int p = 0; p < 3; ++p)
        producers.emplace_back ([&, p]
        {
            int i = 0;
            while (! stop.load())
                m.setValue (p == 0 ? "mix" : (p == 1 ? "help" : "range"), (float) (++i % 100), true);
        });

    // Every update returns although producers never stop pushing.
    std::thread audio ([&]
    {
        for (int block = 0; block < 200; ++block)
        {
            const auto start = juce::Time::getMillisecondCounterHiRes();
            m.update();
            EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 1000.0);
        }
    });

    audio.join();
    stop = true;
    for (auto& t : producers)
        t.join();

    // After the flood, one block applies what is left, the dropped changes included.
    runOnOtherThread ([&] { m.update(); });
    for (auto* id : { "mix", "help", "range" })
        EXPECT_EQ (m.getLastValue (id), m.getValue (id)) << id;
}

TEST (ChangeQueueThreads, ANewThreadThatGetsAnEndedAudioThreadsIdIsNotTheAudioThread)
{
    // The system hands the id of an ended thread on to a new one (glibc reuses the thread's
    // control block at once). Such a thread must still defer its changes: applying them as the
    // audio thread would push into the audio thread's own FIFO from a second producer.
    TestProcessor proc;
    auto& m = proc.manager;
    std::thread::id endedAudioThread;
    runOnOtherThread ([&]
                      { m.update(); endedAudioThread = std::this_thread::get_id(); });

    bool reused = false;

    for (int attempt = 0; attempt < 50 && ! reused; ++attempt)
        runOnOtherThread ([&]
                          {
            if (std::this_thread::get_id() != endedAudioThread)
                return;

            reused = true;
            m.setValue ("mix", 20.0f, true); });

    if (! reused)
        GTEST_SKIP() << "the system gave no new thread the ended thread's id";

    EXPECT_EQ (m.deferredChanges.getNumReady(), 1) << "deferred like any other thread's change";
    EXPECT_EQ (m.getLastValue ("mix"), 50.0f) << "not applied as if on the audio thread";
}
