#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Tells when the engine has been idle long enough that a block of silence would leave it
    exactly as it is.

    It counts the frames the engine has run since it last received anything but digital
    silence or held anything but its resting state in its filters and followers. The engine's longest
    memory is its pre-delay ring: once the count covers the whole ring, every slot of it holds
    a zero written in silence, and the engine has nothing left to decay. The owner checks the
    filter states once per block of silence (a few hundred numbers), never the ring itself.

    Audio thread only; never allocates.
*/
class IdleDetector final
{
public:
    IdleDetector() = default;

    /** Starts the count over for an engine that remembers memoryFrames frames (its pre-delay
        ring). Call it whenever the engine is prepared. */
    void prepare (int memoryFrames) noexcept;

    /** Whether the frames counted so far cover everything the engine remembers. */
    bool isSettled() const noexcept { return framesNeeded >= 0 && quietFrames >= framesNeeded; }

    /** Call once for every block the engine runs or skips: quiet says the block was digital
        silence and the engine held nothing but its resting state. */
    void count (bool quiet, int numFrames) noexcept;

    /** Every sample of every channel is +0.0. A negative zero, a subnormal number or a NaN counts
        as sound: only true silence is certain to leave the engine's arithmetic unchanged. */
    static bool isDigitalSilence (const juce::AudioBuffer<float>& block) noexcept;

private:
    /** After the ring has been written over, a few more frames let the zeros that the filters
        hold take the signs that silence gives them. */
    static constexpr int settleFrames = 16;

    int framesNeeded = -1; // unprepared: never settles
    int quietFrames = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IdleDetector)
};
