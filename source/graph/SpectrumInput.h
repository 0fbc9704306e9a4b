#pragma once

#include "dsp/SampleFIFO.h"

#include <vector>

/** The analysis thread's end of a sample FIFO: the newest `size` samples in a ring.

    Each frame takes what the elapsed time asks for. A backlog in the FIFO (left by a stall, a
    disabled view, or a view opened after the FIFO had filled) is not worked off frame by frame:
    everything older than one further frame's worth is skipped, so the picture never trails the
    audio. However many samples a frame takes, the ring wraps and keeps the newest.

    Only the FIFO's single reader (one analysis thread) may call it. Nothing allocates after
    construction.
*/
class SpectrumInput final
{
public:
    static constexpr int size = 8192;

    explicit SpectrumInput (SampleFIFO<float>& source);

    /** Takes `wanted` new samples, or more when an older backlog has to go. Returns false and
        reads nothing when fewer than `wanted` (or none at all) are ready.
    */
    bool take (int wanted) noexcept;

    /** Throws away everything the FIFO holds and clears the ring, so that the picture starts
        from the samples that arrive after this call.
    */
    void restart() noexcept;

    /** Writes the `size` samples of the ring into destination, oldest first. */
    void copyOldestFirst (float* destination) const noexcept;

private:
    void pullIntoRing (int count) noexcept;

    SampleFIFO<float>& fifo;
    std::vector<float> ring;
    int writePosition = 0; // also the oldest sample's index

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpectrumInput)
};
