// The parameter record, its default text functions and the frequency range.

#include "ParameterTestRig.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace orlune;
using namespace orlune::test;

// Pins every default of a fresh record. Each text function is set even though label and choices
// are empty, and both defaultValue and lastValue start at 0.
TEST (ParamData, DefaultRecordIsAHostFloatFromZeroToOne)
{
    const PM::ParamData p;
    EXPECT_EQ (p.type, ParamType::Float);
    EXPECT_TRUE (p.name.isEmpty() && p.id.isEmpty() && p.label.isEmpty() && p.choices.isEmpty());
    EXPECT_EQ (p.range.start, 0.0f);
    EXPECT_EQ (p.range.end, 1.0f);
    EXPECT_EQ (p.range.interval, 0.0f);
    EXPECT_EQ (p.range.skew, 1.0f);
    EXPECT_FALSE (p.range.symmetricSkew);
    EXPECT_EQ (p.defaultValue, 0.0f);
    EXPECT_TRUE (p.isPresetParam);
    EXPECT_TRUE (p.isHostParam);
    EXPECT_FALSE (p.isMeta);
    EXPECT_TRUE (p.isAutomatable);
    EXPECT_EQ (p.versionHint, 1);
    EXPECT_EQ (p.category, juce::AudioProcessorParameter::genericParameter);
    EXPECT_FALSE (p.onValueChanged);
    EXPECT_EQ (p.lastValue, 0.0f);
    EXPECT_TRUE (p.stringFromValue && p.valueFromString && p.stringFromBool && p.boolFromString
                 && p.stringFromInt && p.intFromString);
}

// stringFromValue prints one decimal followed by the label with no space: 12.34 gives "12.3dB" and
// 0.05 gives "0.1%".
TEST (ParamData, DefaultTextFunctionsFormatAndReadValues)
{
    PM::ParamData p;
    p.label = "dB";

    struct FloatText { float value; const char* label; const char* text; };
    for (const auto& c : { FloatText { 12.34f, "dB", "12.3dB" }, FloatText { -3.0f, "dB", "-3.0dB" },
                           FloatText { 50.0f, "", "50.0" }, FloatText { 0.05f, "%", "0.1%" } })
    {
        p.label = c.label;
        EXPECT_EQ (p.stringFromValue (c.value, 0), juce::String (c.text)) << c.value << " " << c.label;
    }

    // valueFromString reads a leading number after spaces and ignores trailing text, so "  12 hz"
    // gives 12. Text with no number, the empty string included, gives 0.
    struct ParsedFloat { const char* text; float value; };
    for (const auto& c : { ParsedFloat { "-3.5dB", -3.5f }, ParsedFloat { "abc", 0.0f }, ParsedFloat { "  12 hz", 12.0f },
                           ParsedFloat { "", 0.0f } })
        EXPECT_FLOAT_EQ (p.valueFromString (c.text), c.value) << c.text;

    EXPECT_EQ (p.stringFromBool (true, 0), "On");
    EXPECT_EQ (p.stringFromBool (false, 0), "Off");

    // By these cases only the whole text "on" or "y", in any letter case, reads as true. "yes",
    // "1" and "" all give false.
    struct ParsedBool { const char* text; bool value; };
    for (const auto& c : { ParsedBool { "on", true }, ParsedBool { "ON", true }, ParsedBool { "y", true }, ParsedBool { "Y", true },
                           ParsedBool { "yes", false }, ParsedBool { "1", false }, ParsedBool { "Off", false },
                           ParsedBool { "", false } })
        EXPECT_EQ (p.boolFromString (c.text), c.value) << c.text;

    p.choices = { "Freq", "Note", "Midi" };

    // An index inside choices prints the choice's name. An index past the end prints the number,
    // so 3 gives "3". A negative index, INT_MIN included, prints an empty string.
    struct IntText { int value; const char* text; };
    for (const auto& c : { IntText { 0, "Freq" }, IntText { 1, "Note" }, IntText { 2, "Midi" }, IntText { 3, "3" },
                           IntText { 250, "250" }, IntText { -1, "" }, IntText { INT_MIN, "" } })
        EXPECT_EQ (p.stringFromInt (c.value, 0), juce::String (c.text)) << c.value;

    // A choice name matches case-insensitively to its index, so "midi" gives 2. Otherwise a
    // leading signed integer is read past spaces and trailing text; with no digits the result is
    // 0.
    struct ParsedInt { const char* text; int value; };
    for (const auto& c : { ParsedInt { "midi", 2 }, ParsedInt { "NOTE", 1 }, ParsedInt { "7", 7 }, ParsedInt { "x", 0 },
                           ParsedInt { "  -12abc", -12 }, ParsedInt { "+4", 4 } })
        EXPECT_EQ (p.intFromString (c.text), c.value) << c.text;

    // Without choices every integer prints as its plain number.
    PM::ParamData noChoices;
    EXPECT_EQ (noChoices.stringFromInt (0, 0), "0");
    EXPECT_EQ (noChoices.stringFromInt (5, 0), "5");
}

TEST (ParamData, TypedValuesStayFiniteAndInRange)
{
    const PM::ParamData p;

    // An integer typed beyond the int range is clamped, never overflowing.
    EXPECT_EQ (p.intFromString ("99999999999999999999"), INT_MAX);
    EXPECT_EQ (p.intFromString ("-99999999999999999999"), INT_MIN);
    // 2147483648 is INT_MAX + 1, the smallest overflow, and it saturates as well.
    EXPECT_EQ (p.intFromString ("2147483648"), INT_MAX);

    // "nan" reads as no number; an infinity or an overflow as the largest float of its sign.
    EXPECT_EQ (p.valueFromString ("nan"), 0.0f);
    EXPECT_EQ (p.valueFromString ("-nan"), 0.0f);
    EXPECT_EQ (p.valueFromString ("inf"), std::numeric_limits<float>::max());
    EXPECT_EQ (p.valueFromString ("-inf"), -std::numeric_limits<float>::max());
    EXPECT_EQ (p.valueFromString ("1e39"), std::numeric_limits<float>::max());
}

// A copy's text functions read the label and choices of the record it was copied from. After
// copy.label becomes "Hz" it still prints "1.0dB", and member's later "ms" and added choice "c" at
// index 2 show through the copy.
TEST (ParamData, CopiesFormatWithTheRecordTheyCameFrom)
{
    PM::ParamData member;
    member.label = "dB";
    member.choices = { "a", "b" };
    member.versionHint = 3;

    PM::ParamData copy (member);
    EXPECT_EQ (copy.versionHint, 3);
    EXPECT_EQ (copy.label, "dB");

    copy.label = "Hz";
    copy.choices = { "x", "y", "z" };
    EXPECT_EQ (copy.stringFromValue (1.0f, 0), "1.0dB") << "a copy's own label does not change its text";
    EXPECT_EQ (copy.stringFromInt (2, 0), "2");

    member.label = "ms";
    member.choices.add ("c");
    EXPECT_EQ (copy.stringFromValue (1.0f, 0), "1.0ms") << "the originating record's label shows in its copies";
    EXPECT_EQ (copy.stringFromInt (2, 0), "c");
    EXPECT_EQ (copy.intFromString ("C"), 2);

    // Copy assignment binds the same way: assigned formats with member's current label "ms".
    PM::ParamData assigned;
    assigned = member;
    EXPECT_EQ (assigned.stringFromValue (2.0f, 0), "2.0ms");
}

TEST (ParamData, CopiesOutliveTheirRecordSafely)
{
    // The record that made the text functions dies (a temporary, a growing vector): its copies
    // keep its last label and choices by value. ASan checks that nothing reads freed memory.
    std::function<juce::String (float, int)> text;
    std::function<juce::String (int, int)> choice;
    {
        PM::ParamData temporary;
        temporary.label = "oct";
        temporary.choices = { "Freq", "Note" };
        PM::ParamData copy (temporary);
        text = copy.stringFromValue;
        choice = copy.stringFromInt;
    }
    EXPECT_EQ (text (2.5f, 0), "2.5oct");
    EXPECT_EQ (choice (1, 0), "Note");

    // Each push_back may reallocate and move earlier copies. Every element must still print the
    // label it was pushed with, for example "1.07u" for i = 7.
    std::vector<PM::ParamData> grown;
    for (int i = 0; i < 40; ++i) // many reallocations
    {
        PM::ParamData p;
        p.label = juce::String (i) + "u";
        grown.push_back (p);
    }

    for (int i = 0; i < 40; ++i)
        EXPECT_EQ (grown[(size_t) i].stringFromValue (1.0f, 0), "1.0" + juce::String (i) + "u");
}

// The range maps x in 0..1 to 20·16^x, since 320/20 = 16: 0.25 gives 40 and 0.5 gives 80. skew
// still reads 1 and interval 0 although the mapping is logarithmic.
TEST (ParamData, FrequencyRangeIsLogarithmic)
{
    const auto r = PM::ParamData::generateFrequencyRange (20.0f, 320.0f);
    EXPECT_EQ (r.start, 20.0f);
    EXPECT_EQ (r.end, 320.0f);
    EXPECT_EQ (r.interval, 0.0f);
    EXPECT_EQ (r.skew, 1.0f);

    struct Case { float normalised, plain; };
    for (const auto& c : { Case { 0.0f, 20.0f }, Case { 0.25f, 40.0f }, Case { 0.5f, 80.0f }, Case { 0.75f, 160.0f }, Case { 1.0f, 320.0f } })
    {
        EXPECT_NEAR (r.convertFrom0to1 (c.normalised), c.plain, 1e-3f) << c.normalised;
        EXPECT_NEAR (r.convertTo0to1 (c.plain), c.normalised, 1e-6f) << c.plain;
    }

    // Out-of-range values clamp: 10 converts to 0 and 1000 to 1. snapToLegalValue clamps to
    // 20..320 and leaves 123 unchanged, since interval is 0.
    EXPECT_EQ (r.convertTo0to1 (10.0f), 0.0f);
    EXPECT_EQ (r.convertTo0to1 (1000.0f), 1.0f);
    EXPECT_NEAR (r.snapToLegalValue (500.0f), 320.0f, 1e-3f);
    EXPECT_NEAR (r.snapToLegalValue (5.0f), 20.0f, 1e-4f);
    EXPECT_NEAR (r.snapToLegalValue (123.0f), 123.0f, 1e-3f);

    // The two further arguments of the older interface are accepted and not read.
    const auto same = PM::ParamData::generateFrequencyRange (20.0f, 320.0f, 1000.0f, -7.0f);
    EXPECT_NEAR (same.convertFrom0to1 (0.5f), 80.0f, 1e-3f);
}

TEST (ParamData, AMovedRecordKeepsFormattingWithItsOwnLabel)
{
    // Built by a helper, or grown in a vector: the record moves, and its text functions follow it.
    auto make = [] { PM::ParamData p; p.label = "dB"; return p; };
    PM::ParamData made = make();
    made.label = "Hz";
    EXPECT_EQ (made.stringFromValue (1.0f, 0), "1.0Hz");

    // Unlike copies, records moved by vector growth format with their own labels and choices set
    // after the moves. Element i prints "1.0" followed by i, and index 2 prints "c" followed by i.
    std::vector<PM::ParamData> grown;
    for (int i = 0; i < 40; ++i)
    {
        grown.emplace_back();
        grown.back().choices = { "a", "b" };
    }

    for (int i = 0; i < 40; ++i)
    {
        grown[(size_t) i].label = juce::String (i);
        grown[(size_t) i].choices.add ("c" + juce::String (i));
    }

    for (int i = 0; i < 40; ++i)
    {
        EXPECT_EQ (grown[(size_t) i].stringFromValue (1.0f, 0), "1.0" + juce::String (i));
        EXPECT_EQ (grown[(size_t) i].stringFromInt (2, 0), "c" + juce::String (i));
    }

    // Move assignment: functions created in the overwritten record keep its last label.
    PM::ParamData target;
    // copyOfTarget is bound to target before target is overwritten by a moved record. It keeps
    // "old", while target then formats with its own new label.
    target.label = "old";
    const PM::ParamData copyOfTarget (target);
    target = make();
    EXPECT_EQ (copyOfTarget.stringFromValue (1.0f, 0), "1.0old");
    target.label = "new";
    EXPECT_EQ (target.stringFromValue (1.0f, 0), "1.0new");
}
