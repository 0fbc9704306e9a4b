/*
 * Checks how SpectrumInput copies samples from a SampleFIFO into its ring of SpectrumInput::size
 * values, read back oldest first through copyOldestFirst. Each test fills the FIFO through an
 * InputRig with values that count up, so every ring entry shows which sample it came from. The
 * tests cover a frame that is not ready, a frame that wraps around the ring end, a backlog far
 * larger than the ring, and restart().
 */
#include "graph/SpectrumInput.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace
{
constexpr int ringSize = SpectrumInput::size;

/** A FIFO and the analysis side of it; values pushed count up from 0. */
struct InputRig
{
    // Pushes count values: firstValue, firstValue + 1, and so on. A failed ASSERT_EQ here only
    // returns from push, so the calling test goes on.
    void push (int count, float firstValue)
    {
        std::vector<float> values ((size_t) count);
        std::iota (values.begin(), values.end(), firstValue);
        ASSERT_EQ (fifo.push (values.data(), count), count);
    }

    std::vector<float> ring() const
    {
        std::vector<float> oldestFirst ((size_t) ringSize);
        input.copyOldestFirst (oldestFirst.data());
        return oldestFirst;
    }

    SampleFIFO<float> fifo;
    // Declared after fifo, so the FIFO is built before the input that holds on to it.
    SpectrumInput input{ fifo };
};

/** The ring ends with the values first, first + 1, ... up to last, in order. */
::testing::AssertionResult endsWithRun (const std::vector<float>& ring, float first, float last)
{
    // Only the tail of the ring is compared. For example, first 8500 - ringSize and last 8499 give
    // length ringSize, which covers the whole ring. This needs last >= first and length no larger
    // than ring.size().
    const auto length = (size_t) (last - first) + 1;

    for (size_t i = 0; i < length; ++i)
    {
        const auto actual = ring[ring.size() - length + i];

        if (actual != first + (float) i)
            return ::testing::AssertionFailure() << "entry " << ring.size() - length + i << " is " << actual << ", expected " << first + (float) i;
    }

    return ::testing::AssertionSuccess();
}
} // namespace

TEST (SpectrumInput, TakesNothingUntilAFrameIsReady)
{
    InputRig rig;
    rig.push (99, 1.0f);

    // With 99 values ready, neither a 100-value frame nor a zero-value frame is taken.
    EXPECT_FALSE (rig.input.take (100));
    EXPECT_FALSE (rig.input.take (0));
    EXPECT_EQ (rig.fifo.getNumReady(), 99) << "a skipped frame reads nothing";
    // Nothing has been taken yet, so the ring still holds only zeros.
    EXPECT_EQ (rig.ring(), std::vector<float> ((size_t) ringSize, 0.0f));
}

TEST (SpectrumInput, WrapsAroundTheRingOldestFirst)
{
    InputRig rig;
    rig.push (8000, 0.0f);
    // After 8000 and then 500 more, the ring's last ringSize values must be 8500 - ringSize
    // through 8499, in that order.
    ASSERT_TRUE (rig.input.take (8000));
    rig.push (500, 8000.0f);
    ASSERT_TRUE (rig.input.take (500));

    const auto ring = rig.ring();
    EXPECT_TRUE (endsWithRun (ring, 8500.0f - ringSize, 8499.0f)) << "a frame that crosses the end of the ring keeps order";
}

// After a stall (or a view opened on a full FIFO) far more is ready than the ring holds.
TEST (SpectrumInput, AFloodKeepsTheNewestAndLeavesAtMostOneFrameBehind)
{
    struct Case
    {
        int wanted;
        int taken;
    };

    const int backlog = SampleFIFO<float>::capacity - 1;

    // With backlog ready, a 10000 request takes exactly 10000. An 800 request takes all but the
    // last 800, so one frame stays behind. A request for the whole backlog takes everything.
    for (auto [wanted, taken] : { Case{ 10000, 10000 }, Case{ 800, backlog - 800 }, Case{ backlog, backlog } })
    {
        InputRig rig;
        rig.push (backlog, 0.0f);

        ASSERT_TRUE (rig.input.take (wanted)) << wanted;
        EXPECT_EQ (rig.fifo.getNumReady(), backlog - taken) << wanted;
        // Values count up from 0, so the newest taken value is taken - 1, and the ring ends
        // ringSize values before that.
        EXPECT_TRUE (endsWithRun (rig.ring(), (float) (taken - ringSize), (float) (taken - 1))) << wanted;
    }
}

TEST (SpectrumInput, RestartDropsTheBacklogAndStartsFromNewSamples)
{
    InputRig rig;
    rig.push (5000, 0.0f);
    ASSERT_TRUE (rig.input.take (1000));

    rig.input.restart();
    // restart() empties the FIFO, even though 4000 values were still ready.
    EXPECT_EQ (rig.fifo.getNumReady(), 0);

    rig.push (100, 1.0e6f);
    ASSERT_TRUE (rig.input.take (100));

    const auto ring = rig.ring();
    EXPECT_TRUE (endsWithRun (ring, 1.0e6f, 1.0e6f + 99.0f));
    // Every entry except the newest 100 is zero, so restart also cleared the ring.
    EXPECT_TRUE (std::all_of (ring.begin(), ring.end() - 100, [] (float v)
                              { return v == 0.0f; }))
        << "nothing older is left";
}
