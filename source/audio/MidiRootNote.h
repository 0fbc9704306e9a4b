#pragma once

#include "parameters/ValueMappings.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The root note that MIDI note-ons choose: the last note-on with non-zero velocity, on any
    channel, whose note lies between `lowestNote` and `highestNote`. `note` starts at the lowest
    note; `hasNote` tells whether any note-on has been taken yet, so that a restored root note
    stays until one arrives. Audio thread only.
*/
struct MidiRootNote final
{
    int lowestNote = ValueMappings::lowestRootNote;
    int highestNote = ValueMappings::highestRootNote;
    int note = ValueMappings::lowestRootNote;
    bool hasNote = false;

    /** Records the last note-on in range from the block; every other message is ignored.
        Reads the raw bytes, so it neither allocates nor locks.
    */
    void takeNoteOnsFrom (const juce::MidiBuffer& midi) noexcept;

    JUCE_LEAK_DETECTOR (MidiRootNote)
};
