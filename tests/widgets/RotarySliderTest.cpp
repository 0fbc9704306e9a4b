// The knob: its two geometries, the value arc and pointer, hover drawing through its painter,
// the disabled alpha, and its binding to the parameter both ways.

#include "widgets/RotarySlider.h"
#include "WidgetTestPalette.h"
#include "look/FrameworkConstants.h"
#include "parameters/ParameterTestRig.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/MouseDriver.h"
#include "support/PixelChecks.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;
using namespace orlune::test::TestColours;

namespace
{
// A 130 by 130 knob: the area inside the 15-pixel margin is 100 by 100, so the disc has radius
// 50 around (65, 65). The large ring (and arc) spans radius 44 to 50, the small one 39 to 50.
constexpr int knobSize = 130, centre = 65;

// These helpers give points straight above, left of, below and right of the centre at a given
// radius, so the ring, arc and pointer can be sampled by distance.
juce::Point<int> atRadiusAbove (int radius)
{
    return { centre, centre - radius };
}
juce::Point<int> atRadiusLeft (int radius)
{
    return { centre - radius, centre };
}
juce::Point<int> atRadiusBelow (int radius)
{
    return { centre, centre + radius };
}
juce::Point<int> atRadiusRight (int radius)
{
    return { centre + radius, centre };
}

struct KnobRig
{
    // The label "BOOST" is fixed; only the id varies, for the unbound and unknown-id cases.
    explicit KnobRig (const juce::String& paramId = "mix")
        : knob (proc.manager, paramId, "BOOST")
    {
    }

    // The style is set as a component property on the knob.
    void setStyle (const juce::var& style) { knob.getProperties().set (RotarySliderStyleIdentifier, style); }

    juce::Image render() { return renderComponent (knob); }

    TestProcessor proc;
    WidgetTestPalette palette;
    RotarySlider knob;
    // Parents the knob under the test palette at 130 by 130, after knob is built.
    LookAndFeelParent panel{ palette, knob, { 0, 0, knobSize, knobSize } };
};

::testing::AssertionResult pixelIs (const juce::Image& image, juce::Point<int> p, juce::Colour c)
{
    return pixelMatches (image, p.x, p.y, c);
}
} // namespace

TEST (RotarySlider, StylePropertyChoosesTheRingWidth)
{
    struct Case
    {
        const char* property;
        juce::var style; // void: no property
        bool large;
    };

    // No property and 1 give the large ring; 0 and 2 give the small one.
    const Case cases[] = { { "absent", {}, true }, { "1", 1, true }, { "0", 0, false }, { "2", 2, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.property);
        KnobRig rig;
        if (! c.style.isVoid())
            rig.setStyle (c.style);
        // At value 0 the arc covers none of the ring, so ring pixels show the knob colour, which
        // is red under the test palette.
        rig.proc.manager.setValue ("mix", 0.0f, true); // empty arc: the ring shows the knob colour

        const auto image = rig.render();
        // Radius 46 lies within both rings: 44 to 50 and 39 to 50.
        EXPECT_TRUE (pixelIs (image, atRadiusAbove (46), red)) << "ring in both styles";

        // Radius 41: inside the large ring (under its rim), within the small ring.
        EXPECT_EQ (pixelIs (image, atRadiusAbove (41), red), ! c.large);
        // Radius 10 is well inside the inner disc.
        EXPECT_TRUE (pixelIs (image, atRadiusAbove (10), green)) << "inner disc";
    }
}

TEST (RotarySlider, ArcAndPointerAtTheEndsAndTheMiddleOfTheRange)
{
    struct Case
    {
        const char* name;
        float value;
        bool large, arcAtNineOClock, arcAtThreeOClock, pointerDown, pointerUp;
    };

    // Large pointer: radius 20 to 32 from the centre; small: 17 to 25.
    const Case cases[] = { { "large min", 0.0f, true, false, false, true, false },
                           { "large middle", 50.0f, true, true, false, false, true },
                           { "large max", 100.0f, true, true, true, true, false },
                           { "small min", 0.0f, false, false, false, true, false },
                           { "small max", 100.0f, false, true, true, true, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        KnobRig rig;
        if (! c.large)
            rig.setStyle (0);
        rig.proc.manager.setValue ("mix", c.value, true);

        const auto image = rig.render();
        // Each sample sits mid-ring or mid-pointer: 47 between 44 and 50, 45 between 39 and 50, 26
        // between 20 and 32, and 21 between 17 and 25.
        const auto ringMiddle = c.large ? 47 : 45;
        const auto pointerMiddle = c.large ? 26 : 21;

        // At the middle of the range the arc reaches nine o'clock but not three, and the pointer
        // points up. At both ends of the range the sample below the centre lands on the pointer.
        EXPECT_EQ (pixelIs (image, atRadiusLeft (ringMiddle), blue), c.arcAtNineOClock);
        EXPECT_EQ (pixelIs (image, atRadiusRight (ringMiddle), blue), c.arcAtThreeOClock);
        EXPECT_EQ (pixelIs (image, atRadiusBelow (pointerMiddle), blue), c.pointerDown);
        EXPECT_EQ (pixelIs (image, atRadiusAbove (pointerMiddle), blue), c.pointerUp);
    }
}

TEST (RotarySlider, HoverDrawsAHaloAndBrightensTheArc)
{
    KnobRig rig;
    rig.proc.manager.setValue ("mix", 100.0f, true);

    auto paintKnob = [&] (bool underMouse)
    { return renderDrawing (knobSize, knobSize, [&] (juce::Graphics& g)
                            { rig.knob.drawKnob (g, underMouse); }); };

    const auto resting = paintKnob (false), hovered = paintKnob (true);
    // Radius 53 is 3 pixels outside the disc's rim at 50.
    const auto halo = atRadiusAbove (53); // the 7-pixel band just outside the disc

    // Compared as a difference because the resting paint already puts shadow here; hover adds
    // about 0x12 of alpha, within 3.
    EXPECT_NEAR ((int) readPixel (hovered, halo.x, halo.y).getAlpha() - (int) readPixel (resting, halo.x, halo.y).getAlpha(),
                 0x12,
                 3);
    EXPECT_TRUE (pixelIs (resting, atRadiusLeft (47), blue));
    // Hover brightens the arc colour by 0.3.
    EXPECT_TRUE (pixelIs (hovered, atRadiusLeft (47), blue.brighter (0.3f)));
}

TEST (RotarySlider, TinyKnobShowsOnlyItsPointer)
{
    KnobRig rig;
    // 30 less two 15-pixel margins leaves zero area, so neither the ring nor the disc is drawn.
    rig.knob.setBounds (0, 0, 30, 30); // no area is left inside the margin

    const auto image = rig.render();
    EXPECT_EQ (countMatchingPixels (image, red), 0);
    EXPECT_EQ (countMatchingPixels (image, green), 0);
    EXPECT_GT (countMatchingPixels (image, blue), 0);
    // The pointer still draws around the centre (15, 15): the ink bounds, shrunk by 1, still hold
    // the 2 by 2 square at (14, 14).
    EXPECT_TRUE (findInkBounds (image, 0x80).reduced (1).contains (juce::Rectangle<int> (14, 14, 2, 2)));
}

TEST (RotarySlider, DrawsTheShadowBelowTheDisc)
{
    KnobRig rig;
    const auto image = rig.render();
    const auto belowDisc = atRadiusBelow (53);
    EXPECT_GT (readPixel (image, belowDisc.x, belowDisc.y).getAlpha(), 0);
    // The corner of the 130-pixel image lies beyond the shadow's reach.
    EXPECT_EQ (readPixel (image, 0, 0).getAlpha(), 0) << "the blur fades out before the corners";
}

TEST (RotarySlider, DisablingShowsHalfAlphaAtTheVeryNextPaint)
{
    KnobRig rig;
    const auto ring = atRadiusAbove (46);
    rig.proc.manager.setValue ("mix", 0.0f, true);
    ASSERT_TRUE (pixelIs (rig.render(), ring, red));

    // Disabling the parent rather than the knob checks that the knob follows its parent's
    // enablement.
    rig.panel.setEnabled (false); // the knob's parent: the knob counts as disabled
    EXPECT_TRUE (pixelIs (rig.render(), ring, red.withAlpha (0.5f)));

    rig.panel.setEnabled (true);
    // Re-enabling restores full alpha.
    EXPECT_TRUE (pixelIs (rig.render(), ring, red));
}

TEST (RotarySlider, PaintsWithoutAParentInItsOwnDefaultColours)
{
    TestProcessor proc;
    RotarySlider knob (proc.manager, "mix", "BOOST");
    // With no parent, the expected colour is taken from a fresh OrluneLookAndFeel's knobColourId.
    knob.setBounds (0, 0, knobSize, knobSize);
    knob.setVisible (true);

    // The parameter starts at 50, so three o'clock shows the plain ring.
    const auto image = renderComponent (knob);
    const auto grey = OrluneLookAndFeel().findColour (RotarySlider::knobColourId);
    EXPECT_TRUE (pixelIs (image, atRadiusRight (46), grey)) << "at 50 % the arc ends at twelve o'clock";
}

TEST (RotarySliderThreads, FollowsAChangeMadeOnTheHostsThread)
{
    KnobRig rig;
    runOnOtherThread ([&]
                      { rig.proc.manager.setValue ("mix", 80.0f, true); });
    // Waits while pumping, since the value crosses threads.
    EXPECT_TRUE (pumpUntil ([&]
                            { return rig.knob.getValue() == 80.0; }));
}

TEST (RotarySlider, BoundKnobTakesItsParameterAndMovesIt)
{
    KnobRig rig;
    auto& knob = rig.knob;
    EXPECT_EQ (knob.getProperties()[ParameterManager::COMPONENT_PARAM_ID].toString(), "mix");
    // The knob takes its range and value from the parameter: 0 to 100, currently 50.
    EXPECT_DOUBLE_EQ (knob.getMaximum(), 100.0) << "the parameter's range";
    EXPECT_DOUBLE_EQ (knob.getValue(), 50.0) << "the parameter's current value";

    // A drag upwards turns the knob up, as one host gesture.
    HostRecorder host (*rig.proc.manager.getParam ("mix"));
    MouseDriver mouse (knob);
    // Pressed at the centre and dragged 25 pixels up.
    mouse.press ({ 65, 65 });
    mouse.dragTo ({ 65, 40 });
    mouse.release ({ 65, 40 });

    EXPECT_GT (rig.proc.manager.getValue ("mix"), 50.0f);
    const auto events = host.getEvents();
    // At least a begin, one value change and an end.
    ASSERT_GE (events.size(), 3);
    EXPECT_EQ (events[0], "begin");
    EXPECT_EQ (events[events.size() - 1], "end");
}

TEST (RotarySlider, UnboundAndUnknownIds)
{
    TestProcessor proc;
    RotarySlider unbound (proc.manager, "", "FREE");
    EXPECT_FALSE (unbound.isBound());
    EXPECT_FALSE (unbound.getProperties().contains (ParameterManager::COMPONENT_PARAM_ID));
    // Without a parameter the knob keeps juce::Slider's range.
    EXPECT_DOUBLE_EQ (unbound.getMaximum(), 10.0) << "juce::Slider's default range";

    // An id the manager does not know makes the constructor throw.
    EXPECT_THROW (RotarySlider (proc.manager, "nope", "NOPE"), std::out_of_range);
}
