/*
 * Checks how MidiRootNote takes a root from a MIDI buffer: rootAfter gives each message its own
 * rising sample offset, calls takeNoteOnsFrom once and reads note. The root starts at 21 and is
 * set only by a note-on with velocity above 0 and a note number from 21 to 63, on any channel,
 * with the last such note-on winning.
 */
#include <gtest/gtest.h>

#include "audio/MidiRootNote.h"

namespace
{
// Offsets 0, 1, 2… keep the messages in the order given, because a MidiBuffer orders its events by
// sample position.
int rootAfter (std::initializer_list<juce::MidiMessage> messages)
{
    MidiRootNote record;
    juce::MidiBuffer midi;
    int position = 0;

    for (const auto& message : messages)
        midi.addEvent (message, position++);

    record.takeNoteOnsFrom (midi);
    return record.note;
}
} // namespace

TEST (MidiRootNote, StartsAtTheLowestNoteWithNoNoteTaken)
{
    EXPECT_EQ (rootAfter ({}), 21);

    MidiRootNote record;
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 0);
    record.takeNoteOnsFrom (midi);
    EXPECT_FALSE (record.hasNote) << "a note out of range is no note";

    // The buffer still holds the out-of-range note 64; taking from the whole buffer again finds
    // note 21 at offset 1 and sets hasNote.
    midi.addEvent (juce::MidiMessage::noteOn (1, 21, (juce::uint8) 100), 1);
    record.takeNoteOnsFrom (midi);
    EXPECT_TRUE (record.hasNote);
}

TEST (MidiRootNote, OnlyNoteOnsInRangeCount)
{
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOn (1, 40, (juce::uint8)100)}), 40);
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOn (1, 21, (juce::uint8)1)}), 21);
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOn (1, 63, (juce::uint8)1)}), 63);
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOn (1, 20, (juce::uint8)100)}), 21);
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOn (1, 64, (juce::uint8)100)}), 21);
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOn (1, 40, (juce::uint8)0)}), 21) << "velocity 0 is a note-off";
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOff (1, 40)}), 21);
    EXPECT_EQ (rootAfter ({juce::MidiMessage::controllerEvent (1, 7, 40)}), 21);
    EXPECT_EQ (rootAfter ({juce::MidiMessage::createSysExMessage ("\x10\x20\x30", 3)}), 21);
}

TEST (MidiRootNote, LastNoteOnOnAnyChannelWins)
{
    // Note 30 counts, then 50; note 70 is above 63 and the note-off is ignored, so 50 stays the
    // root.
    EXPECT_EQ (rootAfter ({juce::MidiMessage::noteOn (1, 30, (juce::uint8)100),
                           juce::MidiMessage::noteOn (16, 50, (juce::uint8)100),
                           juce::MidiMessage::noteOn (3, 70, (juce::uint8)100),
                           juce::MidiMessage::noteOff (16, 50)}),
               50);
}
