#include "SpectrumInput.h"

#include <algorithm>

SpectrumInput::SpectrumInput (SampleFIFO<float>& source)
    : fifo (source)
    , ring ((size_t) size, 0.0f)
{
}

bool SpectrumInput::take (int wanted) noexcept
{
    const auto ready = fifo.getNumReady();

    if (wanted <= 0 || ready < wanted)
        return false;

    // Leaves at most one further frame's worth behind: enough to ride out the jitter between
    // host blocks and frames, never a growing delay.
    pullIntoRing (std::max (wanted, ready - wanted));
    return true;
}

void SpectrumInput::restart() noexcept
{
    pullIntoRing (fifo.getNumReady());
    std::fill (ring.begin(), ring.end(), 0.0f);
    writePosition = 0;
}

void SpectrumInput::copyOldestFirst (float* destination) const noexcept
{
    const auto oldest = ring.begin() + writePosition;
    std::copy (oldest, ring.end(), destination);
    std::copy (ring.begin(), oldest, destination + (ring.end() - oldest));
}

void SpectrumInput::pullIntoRing (int count) noexcept
{
    // More than the ring holds simply laps it: the last lap leaves the newest samples.
    while (count > 0)
    {
        const auto room = std::min (count, size - writePosition);
        const auto pulled = fifo.pull (ring.data() + writePosition, room);

        writePosition = (writePosition + pulled) % size;
        count -= pulled;

        if (pulled < room)
            break;
    }
}
