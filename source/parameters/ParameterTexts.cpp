/*
 * Formats parameter values for display and reads typed text back, taking the note limits from
 * ValueMappings.
 */
#include "ParameterTexts.h"

#include "ValueMappings.h"

namespace ParameterTexts
{
juce::String gainText (float decibels, float rangeStart, const juce::String& label)
{
    // Positive values get an explicit sign: 3.46 with "dB" gives "+3.5dB".
    if (decibels > 0.0f)
        return "+" + juce::String ((double)decibels, 1) + label;

    if (juce::approximatelyEqual (decibels, rangeStart))
        return "-Inf";

    return juce::String ((double)decibels, 1) + label;
}

juce::String wholeNumberText (float value, const juce::String& label)
{
    // Truncates rather than rounds: 79.9 gives "79".
    return juce::String ((juce::int64)std::trunc (value)) + label;
}

juce::String octaveText (float value, const juce::String& label)
{
    return juce::String (2.0 * (double)value / 100.0 + 1.0, 1) + label;
}

float rangeFromOctaveText (const juce::String& text)
{
    const auto octaves = text.trim().getFloatValue();
    // Inverse of octaveText, which maps 0..100 onto 1..3 octaves: "2.5oct" gives (2.5 - 1) × 50 =
    // 75; text without a leading number reads as 0 and gives -50.
    return (octaves - 1.0f) * 50.0f;
}

juce::String powerText (bool powerOn)
{
    return powerOn ? "Off" : "On";
}

bool powerFromText (const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto bypassed = trimmed.equalsIgnoreCase ("On") || trimmed.equalsIgnoreCase ("Y");
    return ! bypassed;
}

juce::StringArray rootNoteNames()
{
    // Pitch classes from A, as the first note of the list is A0; the octave number turns at C.
    static constexpr const char* naturals[] = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
    static constexpr const char* flats[] = {"", "Bb", "", "", "Db", "", "Eb", "", "", "Gb", "", "Ab"};

    juce::StringArray names;

    for (int note = ValueMappings::lowestRootNote; note <= ValueMappings::highestRootNote; ++note)
    {
        // The pitch class counts from note 21, so 0 is A, while the octave comes from the absolute
        // note: note 23 is "B0" and note 24 is "C1".
        const auto pitchClass = (note - ValueMappings::lowestRootNote) % 12;
        const auto octave = juce::String (note / 12 - 1);
        auto name = juce::String (naturals[pitchClass]) + octave;

        // An empty flat spelling marks a natural note, which gets no second name.
        if (*flats[pitchClass] != 0)
            name << "/" << flats[pitchClass] << octave;

        names.add (name);
    }

    return names;
}
} // namespace ParameterTexts
