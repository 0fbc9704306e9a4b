/*
 * Checks a fixed-size sample ring buffer: a full FIFO holds one value fewer than its capacity,
 * push and pull return how many values they really moved, order survives wrapping past the end of
 * the ring, and one writer thread and one reader thread can share it without losing or reordering
 * values. Each test builds its own empty FIFO. pushOne wraps a single value, so its result of 0 or
 * 1 tells whether that value fit.
 */
#include "dsp/SampleFIFO.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace
{
    // The most values a full FIFO holds, as the tests expect: one fewer than capacity.
    constexpr int usable = SampleFIFO<float>::capacity - 1;

    int pushOne (SampleFIFO<float>& fifo, float value)
    {
        return fifo.push (&value, 1);
    }
}

TEST (SampleFifo, HoldsOneLessThanItsCapacityAndDropsTheRest)
{
    SampleFIFO<float> fifo;
    EXPECT_EQ (fifo.getNumReady(), 0);

    for (int i = 0; i < usable; ++i)
        ASSERT_EQ (pushOne (fifo, (float) i), 1);

    EXPECT_EQ (fifo.getNumReady(), usable);
    EXPECT_EQ (pushOne (fifo, -1.0f), 0) << "the 16384th value is dropped";

    std::vector<float> pulled (100);
    // Pulling 100 frees 100 slots, and the first value out is the oldest one pushed, 0.
    EXPECT_EQ (fifo.pull (pulled.data(), 100), 100);
    EXPECT_EQ (pulled.front(), 0.0f);

    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (pushOne (fifo, 1.0f), 1) << "room for the 100 pulled";

    // The 100 refills made the FIFO full again, so one more push is refused.
    EXPECT_EQ (pushOne (fifo, 1.0f), 0);
}

TEST (SampleFifo, KeepsWhatFitsOfALongPushAndPullsOnlyWhatIsReady)
{
    SampleFIFO<float> fifo;
    // The filler leaves exactly three free slots, so a push of five keeps three and returns 3.
    std::vector<float> filler ((size_t) usable - 3, 0.0f);
    fifo.push (filler.data(), (int) filler.size());

    const float five[] = { 1, 2, 3, 4, 5 };
    EXPECT_EQ (fifo.push (five, 5), 3);

    // Larger than what is ready and filled with -1, so any write past the ready count would show
    // at index usable.
    std::vector<float> out ((size_t) usable + 10, -1.0f);
    EXPECT_EQ (fifo.pull (out.data(), (int) out.size()), usable);
    // The filler zeros take indices 0 to usable - 4, and then 1, 2 and 3 follow, so the last ready
    // value is 3.
    EXPECT_EQ (out[(size_t) usable - 1], 3.0f) << "the first three were kept, the last two dropped";
    EXPECT_EQ (out[(size_t) usable], -1.0f) << "nothing beyond what was ready is written";
    EXPECT_EQ (fifo.pull (out.data(), 1), 0);
}

TEST (SampleFifo, PullAcrossTheEndOfTheRingKeepsPushOrder)
{
    SampleFIFO<float> fifo;
    // Pushing and pulling 16000 values leaves the FIFO empty with both positions at 16000, so the
    // next push starts just before the ring's end.
    std::vector<float> scratch (16000);
    fifo.push (scratch.data(), 16000);
    fifo.pull (scratch.data(), 16000);

    std::vector<float> values (1000);
    std::iota (values.begin(), values.end(), 0.0f);
    ASSERT_EQ (fifo.push (values.data(), 1000), 1000); // 384 before the end, 616 after it

    std::vector<float> out (1000);
    ASSERT_EQ (fifo.pull (out.data(), 1000), 1000);
    EXPECT_EQ (out, values);
}

TEST (SampleFifoThreads, ReaderSeesEveryValueInOrder)
{
    SampleFIFO<float> fifo;
    constexpr int total = 200000;

    // The writer advances next only by what push accepted, so values refused while the FIFO is
    // full are rebuilt and pushed again on the next pass.
    std::thread writer ([&]
    {
        // Blocks of odd sizes, so that pushes and pulls cross the end of the ring anywhere.
        for (int next = 0, size = 1; next < total; size = size % 97 + 1)
        {
            float block[97];
            const auto count = std::min (size, total - next);

            for (int i = 0; i < count; ++i)
                block[i] = (float) (next + i);

            next += fifo.push (block, count);
        }
    });

    std::vector<float> received;
    received.reserve (total);
    std::vector<float> buffer (500);

    while ((int) received.size() < total)
    {
        // The reader asks for no more than getNumReady reported, capped at the 500-value buffer;
        // pulled can be 0 while the writer lags, and the loop then spins.
        const auto ready = fifo.getNumReady();
        const auto pulled = fifo.pull (buffer.data(), std::min (ready, 500));
        received.insert (received.end(), buffer.begin(), buffer.begin() + pulled);
    }

    // Joined only after every value has arrived, so the writer has finished its last push.
    writer.join();

    for (int i = 0; i < total; ++i)
        ASSERT_EQ (received[(size_t) i], (float) i) << "value " << i;
}
