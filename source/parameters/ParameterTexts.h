#pragma once

#include <juce_core/juce_core.h>

/** Texts of the plug-in's parameter values, and the readers that take typed text back through the
    same scale. Any thread; every function is pure.
*/
namespace ParameterTexts
{
/** "+3.5dB", "0.0dB", "-12.0dB"; the bottom of the range reads "-Inf" (silence). */
juce::String gainText (float decibels, float rangeStart, const juce::String& label);

/** The value truncated toward zero, as a whole number, then the label ("80hz", "50%"). */
juce::String wholeNumberText (float value, const juce::String& label);

/** The 0 to 100 "range" value as the width of the harmonics band in octaves ("2.5oct"). */
juce::String octaveText (float value, const juce::String& label);

/** Reads an octave text ("2.5oct" or "2.5") back into the 0 to 100 "range" value. */
float rangeFromOctaveText (const juce::String& text);

/** "power" is shown under the name "Bypass": power on reads "Off", power off reads "On". */
juce::String powerText (bool powerOn);

/** Reads a "Bypass" text back into the power switch: "On" or "Y" (any case) mean bypassed,
    that is power off; every other text means power on.
*/
bool powerFromText (const juce::String& text);

/** The 43 root-note names from "A0" (MIDI note 21) to "D#4/Eb4" (MIDI note 63). */
juce::StringArray rootNoteNames();
} // namespace ParameterTexts
