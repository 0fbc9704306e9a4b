// Captions of knobs and horizontal sliders: which text they show as the pointer comes and goes,
// the value changes and the control is disabled, and how they draw it.

#include "look/Fonts.h"
#include "parameters/ParameterTestRig.h"
#include "support/ComponentRenderer.h"
#include "support/MouseDriver.h"
#include "support/PixelChecks.h"
#include "widgets/HorizontalSlider.h"
#include "widgets/RotarySlider.h"
#include "widgets/SliderAttachedLabel.h"
#include "widgets/StaticLabel.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;

namespace
{
/** One step of a pointer-and-value story and the caption's text after it. */
struct Step
{
    enum Action
    {
        enter,
        exit,
        holdTimerTick,
        hostSetsValue30,
        hostSetsValue70,
        disable,
        enable
    };

    Action action;
    const char* captionAfter;
    bool timerRunningAfter;
};

template <typename Control>
void runStory (const char* controlName, const std::vector<Step>& story)
{
    TestProcessor proc;
    Control control (proc.manager, "mix", "BOOST");
    control.setBounds (0, 0, 100, 100);
    SliderAttachedLabel caption (control);
    MouseDriver mouse (control);

    EXPECT_EQ (caption.getText(), "BOOST");

    for (size_t i = 0; i < story.size(); ++i)
    {
        SCOPED_TRACE (juce::String (controlName) + ", step " + juce::String ((int) i + 1));
        const auto& step = story[i];

        switch (step.action)
        {
            case Step::enter:
                mouse.enter ({ 50, 50 });
                break;
            case Step::exit:
                mouse.exit ({ 150, 50 });
                break;
            case Step::holdTimerTick:
                control.timerCallback();
                break;
            case Step::hostSetsValue30:
                proc.manager.setValue ("mix", 30.0f, true);
                break;
            case Step::hostSetsValue70:
                proc.manager.setValue ("mix", 70.0f, true);
                break;
            case Step::disable:
                control.setEnabled (false);
                break;
            case Step::enable:
                control.setEnabled (true);
                break;
        }

        EXPECT_EQ (caption.getText(), juce::String (step.captionAfter));
        EXPECT_EQ (control.isTimerRunning(), step.timerRunningAfter);

        if (step.action == Step::enter && step.timerRunningAfter)
        {
            EXPECT_EQ (control.getTimerInterval(), 500);
        }
    }
}

/** What knobs and sliders share: the value shows on entry, follows changes while hovered, stays
    until the hold timer ticks after the exit, and a disabled control ignores the entry.
*/
const std::vector<Step> sharedStory = {
    { Step::enter, "50.0%", true },
    { Step::hostSetsValue30, "30.0%", true },
    { Step::exit, "30.0%", true },          // lingers until the next tick
    { Step::enter, "30.0%", true },         // re-entry before the tick: no name in between
    { Step::holdTimerTick, "30.0%", true }, // a tick while hovering changes nothing
    { Step::exit, "30.0%", true },
    { Step::holdTimerTick, "BOOST", false },
    { Step::hostSetsValue70, "BOOST", false }, // refreshed silently while away
    { Step::enter, "70.0%", true },
    { Step::exit, "70.0%", true },
    { Step::holdTimerTick, "BOOST", false },
    { Step::disable, "BOOST", false },
    { Step::enter, "BOOST", false }, // a disabled control ignores the entry
    { Step::enable, "BOOST", false },
};

std::vector<Step> withEnding (std::vector<Step> story, const std::vector<Step>& ending)
{
    story.insert (story.end(), ending.begin(), ending.end());
    return story;
}
} // namespace

TEST (ValueLabel, CaptionFollowsPointerAndValueOfAKnob)
{
    // A knob disabled under the pointer lets go of the value at its exit.
    runStory<RotarySlider> ("knob",
                            withEnding (sharedStory,
                                        { { Step::enter, "70.0%", true },
                                          { Step::disable, "70.0%", true },
                                          { Step::exit, "70.0%", true },
                                          { Step::holdTimerTick, "BOOST", false } }));
}

TEST (ValueLabel, CaptionFollowsPointerAndValueOfAHorizontalSlider)
{
    // A slider disabled under the pointer keeps its value text until an exit while enabled.
    runStory<HorizontalSlider> ("slider",
                                withEnding (sharedStory,
                                            { { Step::enter, "70.0%", true },
                                              { Step::disable, "70.0%", true },
                                              { Step::exit, "70.0%", true },
                                              { Step::holdTimerTick, "70.0%", true },
                                              { Step::enable, "70.0%", true },
                                              { Step::exit, "70.0%", true },
                                              { Step::holdTimerTick, "BOOST", false } }));
}

TEST (ValueLabel, EveryCaptionGetsEveryTextAndStartsFromTheCurrentOne)
{
    TestProcessor proc;
    RotarySlider knob (proc.manager, "key", "KEY"); // a choice: formatted by its choice names
    SliderAttachedLabel first (knob);
    MouseDriver (knob).enter ({ 10, 10 });
    SliderAttachedLabel createdWhileHovering (knob);

    EXPECT_EQ (first.getText(), "Freq");
    EXPECT_EQ (createdWhileHovering.getText(), "Freq");

    proc.manager.setValue ("key", 2.0f, true);
    EXPECT_EQ (first.getText(), "Midi");
    EXPECT_EQ (createdWhileHovering.getText(), "Midi");
}

TEST (ValueLabel, UnboundControlShowsItsNameEvenWhenHovered)
{
    TestProcessor proc;
    RotarySlider knob (proc.manager, "", "FREE");
    SliderAttachedLabel caption (knob);

    knob.setValue (7.0);
    MouseDriver (knob).enter ({ 10, 10 });

    EXPECT_EQ (knob.valueText, "FREE");
    EXPECT_EQ (caption.getText(), "FREE");
}

TEST (ValueLabel, CaptionAlphaComesFromEnablementNotFromThePalette)
{
    TestProcessor proc;
    RotarySlider knob (proc.manager, "mix", "BOOST");
    SliderAttachedLabel caption (knob);
    caption.setColour (SliderAttachedLabel::textColourId, juce::Colours::red.withAlpha ((juce::uint8) 0x40));

    juce::Component panel;
    panel.setSize (100, 20);
    panel.addAndMakeVisible (caption);
    caption.setBounds (0, 0, 100, 20);

    auto mostOpaque = [&]
    {
        const auto image = renderComponent (caption, 4.0f);
        int maxAlpha = 0;
        countPixels (image, [&] (juce::PixelARGB p)
                     { maxAlpha = juce::jmax (maxAlpha, (int) p.getAlpha()); return true; });
        return maxAlpha;
    };

    EXPECT_EQ (mostOpaque(), 0xff);

    panel.setEnabled (false); // a disabled parent disables the caption
    EXPECT_NEAR (mostOpaque(), 0x80, 1);
}

TEST (ValueLabel, StaticLabelUsesTheCaptionFace)
{
    StaticLabel label;
    EXPECT_EQ (label.getText(), "");
    EXPECT_EQ (label.getFont().getTypefaceName(), GeneralSansSemiBold().getTypefaceName());
    EXPECT_FLOAT_EQ (label.getFont().getExtraKerningFactor(), 0.04f);
}
