/*
 * Scans the block's events in order, keeping the last note-on in range; the 0xf0 mask accepts
 * every channel, and velocity zero counts as note-off.
 */
#include "MidiRootNote.h"

void MidiRootNote::takeNoteOnsFrom (const juce::MidiBuffer& midi) noexcept
{
    for (const auto event : midi)
    {
        if (event.numBytes < 3 || (event.data[0] & 0xf0) != 0x90 || event.data[2] == 0)
            continue;

        const int number = event.data[1];

        if (number >= lowestNote && number <= highestNote)
        {
            note = number;
            hasNote = true;
        }
    }
}
