/*
 * Pins down ParameterTexts' conversions: signed gain texts with a floor shown as -Inf,
 * whole-number texts, octave texts and their parsing back, the inverted power text, and the list
 * of root note names.
 */
#include <gtest/gtest.h>

#include "parameters/ParameterTexts.h"

TEST (ParameterTexts, GainTextsMarkSignAndSilence)
{
    // The floor argument -48 is the gain range's start, so exactly -48 reads "-Inf" while -47.9
    // still shows a number. -12.04 shows rounding to one decimal.
    const struct
    {
        float value;
        const char* text;
    } cases[]{
        {-48.0f, "-Inf"},
        {-47.9f, "-47.9dB"},
        {0.0f, "0.0dB"},
        {0.1f, "+0.1dB"},
        {12.0f, "+12.0dB"},
        {-12.04f, "-12.0dB"},
    };

    for (const auto& c : cases)
        EXPECT_EQ (ParameterTexts::gainText (c.value, -48.0f, "dB"), juce::String (c.text)) << "value " << c.value;
}

TEST (ParameterTexts, WholeNumbersTruncateTowardZero)
{
    // 20.9 gives "20", not "21": the fraction is dropped, not rounded.
    EXPECT_EQ (ParameterTexts::wholeNumberText (20.9f, "hz"), "20hz");
    EXPECT_EQ (ParameterTexts::wholeNumberText (320.0f, "hz"), "320hz");
    EXPECT_EQ (ParameterTexts::wholeNumberText (50.0f, "%"), "50%");
}

TEST (ParameterTexts, RangeReadsInOctavesBothWays)
{
    // The cases map 0..100 linearly onto 1..3 octaves: 75 gives 1 + 0.75 * 2 = 2.5. Parsing back
    // inverts this, so " 2 " gives (2 - 1) / 2 * 100 = 50.
    EXPECT_EQ (ParameterTexts::octaveText (0.0f, "oct"), "1.0oct");
    EXPECT_EQ (ParameterTexts::octaveText (75.0f, "oct"), "2.5oct");
    EXPECT_EQ (ParameterTexts::octaveText (100.0f, "oct"), "3.0oct");

    for (auto value : {0.0f, 30.0f, 75.0f, 100.0f})
        EXPECT_FLOAT_EQ (ParameterTexts::rangeFromOctaveText (ParameterTexts::octaveText (value, "oct")), value) << "value " << value;

    EXPECT_FLOAT_EQ (ParameterTexts::rangeFromOctaveText (" 2 "), 50.0f);
}

TEST (ParameterTexts, PowerReadsAsTheBypassItIsShownAs)
{
    EXPECT_EQ (ParameterTexts::powerText (true), "Off");
    EXPECT_EQ (ParameterTexts::powerText (false), "On");

    // Parsing is not the plain inverse of the two shown texts: "on" and "Y" also read false, while
    // arbitrary text reads true.
    EXPECT_TRUE (ParameterTexts::powerFromText ("Off"));
    EXPECT_FALSE (ParameterTexts::powerFromText ("On"));
    EXPECT_FALSE (ParameterTexts::powerFromText ("on"));
    EXPECT_FALSE (ParameterTexts::powerFromText ("Y"));
    EXPECT_TRUE (ParameterTexts::powerFromText ("anything else"));

    for (auto powerOn : {true, false})
        EXPECT_EQ (ParameterTexts::powerFromText (ParameterTexts::powerText (powerOn)), powerOn);
}

TEST (ParameterTexts, RootNoteNamesRunFromA0ToDSharp4)
{
    const auto names = ParameterTexts::rootNoteNames();

    // 43 names are A0, A#0 and B0 (3), then C1 to B3 (36), then C4 to D#4 (4). C2 therefore sits
    // at 3 + 12 = 15 and C4 at 3 + 36 = 39.
    ASSERT_EQ (names.size(), 43);
    EXPECT_EQ (names[0], "A0");
    EXPECT_EQ (names[1], "A#0/Bb0");
    EXPECT_EQ (names[2], "B0");
    EXPECT_EQ (names[3], "C1");
    EXPECT_EQ (names[4], "C#1/Db1");
    EXPECT_EQ (names[15], "C2");
    EXPECT_EQ (names[39], "C4");
    EXPECT_EQ (names[42], "D#4/Eb4");
}
