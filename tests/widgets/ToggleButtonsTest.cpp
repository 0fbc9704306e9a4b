// The four toggles: switch track and thumb, pill filled or outlined, help circle and icon, zoom
// icons, hover through their painters, and the binding both ways with the panel's handlers.

#include "WidgetTestPalette.h"
#include "parameters/ParameterTestRig.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/PixelChecks.h"
#include "widgets/HelpToggleButton.h"
#include "widgets/TextToggleButton.h"
#include "widgets/ThumbToggleButton.h"
#include "widgets/ZoomToggleButton.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;
using namespace orlune::test::TestColours;

namespace
{
// The hover halo colour for the toggle painters here; faintWhite is the switch's hover fill.
const juce::Colour haloBlack = juce::Colours::black.withAlpha ((juce::uint8) 0x1a);
const juce::Colour faintWhite = juce::Colours::white.withAlpha ((juce::uint8) 0x1a);

/** Where `colour` was drawn (within `tolerance`): the bounds of its pixels. */
juce::Rectangle<int> boundsOfColour (const juce::Image& image, juce::Colour colour, int tolerance)
{
    // Copies only the pixels that match colour into a blank image, so findInkBounds measures that
    // colour alone, for example text among outline pixels.
    juce::Image only (juce::Image::ARGB, image.getWidth(), image.getHeight(), true);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (coloursMatch (image.getPixelAt (x, y), colour, tolerance))
                only.setPixelAt (x, y, colour);
    return findInkBounds (only);
}

/** A button of the given size under the test palette, bound to `paramId` of a test processor. */
template <typename Button>
struct ButtonRig
{
    // Extra constructor arguments, such as the pill's label, are passed to the button after the
    // manager and id.
    template <typename... Extra>
    ButtonRig (juce::Rectangle<int> bounds, const juce::String& paramId, Extra... extra)
        : button (proc.manager, paramId, extra...)
        , panel (palette, button, bounds)
    {
    }

    juce::Image render() { return renderComponent (button); }

    // Renders a painter into an image of the button's size, so a draw method can be called with a
    // chosen hover flag.
    juce::Image paintWith (const std::function<void (juce::Graphics&)>& painter)
    {
        return renderDrawing (button.getWidth(), button.getHeight(), painter);
    }

    TestProcessor proc;
    WidgetTestPalette palette;
    Button button;
    // Built after button in the initialiser list, so it can parent it.
    LookAndFeelParent panel;
};
} // namespace

TEST (ToggleButtons, SwitchTrackAndThumbFollowTheState)
{
    // 49 by 33: track (5, 5, 39, 23); thumb (9.5, 8, 17, 17) when off, (22.5, 8, 17, 17) when on.
    struct Case
    {
        bool on;
        juce::Colour offThumbCentre, onThumbCentre, trackInside;
    };

    // Off: the thumb's centre near (18, 16) is green, and the track is unfilled at x 41. On: the
    // thumb moves right, its centre (31, 16) is blue, and red fills the track, so x 18 now shows
    // the track.
    const Case cases[] = { { false, green, juce::Colours::transparentBlack, juce::Colours::transparentBlack },
                           { true, red, blue, red } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.on ? "on" : "off");
        ButtonRig<ThumbToggleButton> rig ({ 0, 0, 49, 33 }, "solo");
        rig.proc.manager.setValue ("solo", c.on ? 1.0f : 0.0f, true);
        const auto image = rig.render();

        EXPECT_TRUE (pixelMatches (image, 18, 16, c.offThumbCentre));
        EXPECT_TRUE (pixelMatches (image, 31, 16, c.onThumbCentre));
        EXPECT_TRUE (pixelMatches (image, 41, 16, c.trackInside)) << "filled when on, outlined when off";
        EXPECT_GT (readPixel (image, 24, 5).getRed(), 0x60) << "the track's top edge";
        // The track runs from x 5 to 5 + 39 = 44.
        EXPECT_EQ (readPixel (image, 46, 16).getAlpha(), 0) << "the track's right end is at 44";
    }
}

TEST (ToggleButtons, SwitchHoverAddsHaloAndFaintFill)
{
    ButtonRig<ThumbToggleButton> rig ({ 0, 0, 49, 33 }, "solo");
    // Both images come from the same button and state, differing only in the hover flag passed to
    // drawSwitch.
    const auto hovered = rig.paintWith ([&] (juce::Graphics& g)
                                        { rig.button.drawSwitch (g, true); });
    const auto resting = rig.paintWith ([&] (juce::Graphics& g)
                                        { rig.button.drawSwitch (g, false); });

    EXPECT_TRUE (pixelMatches (hovered, 24, 2, haloBlack)) << "halo (3, 3, 43, 27), 4 wide";
    // Hover also lays a faint white fill inside the track.
    EXPECT_TRUE (pixelMatches (hovered, 41, 16, faintWhite));
    EXPECT_EQ (readPixel (resting, 24, 2).getAlpha(), 0);
    EXPECT_EQ (readPixel (resting, 41, 16).getAlpha(), 0);
}

TEST (ToggleButtons, TallSwitchIsAsWideAsHighAndCentred)
{
    ButtonRig<ThumbToggleButton> rig ({ 0, 0, 30, 50 }, "solo");
    rig.proc.manager.setValue ("solo", 1.0f, true);
    // In a 30 by 50 button the switch is 40 by 40 and centred on (15, 25), giving (-5, 5, 40, 40).
    // Clipped to the bounds, that is (0, 5, 30, 40). The 0x40 threshold ignores faint
    // anti-aliasing.
    EXPECT_EQ (findInkBounds (rig.render(), 0x40), juce::Rectangle<int> (-5, 5, 40, 40).getIntersection ({ 0, 0, 30, 50 }));
}

TEST (ToggleButtons, PillIsFilledWhenOffAndOutlinedWhenOn)
{
    // 90 by 32: pill (5, 5, 80, 22) with round ends.
    for (const bool on : { false, true })
    {
        SCOPED_TRACE (on ? "on" : "off");
        // The label is passed as juce::String, so the forwarded argument has that type.
        ButtonRig<TextToggleButton> rig ({ 0, 0, 90, 32 }, "power", juce::String ("BYPASS"));
        rig.proc.manager.setValue ("power", on ? 1.0f : 0.0f, true);
        const auto image = rig.render();

        // When off, red fills the pill; when on, the pill is empty inside its outline.
        EXPECT_TRUE (pixelMatches (image, 12, 16, on ? juce::Colours::transparentBlack : red));
        EXPECT_TRUE (pixelMatches (image, 6, 16, on ? juce::Colours::transparentBlack : red)) << "round end from x 5";
        EXPECT_EQ (readPixel (image, 86, 16).getAlpha(), 0) << "the pill ends at 85";

        // The text, measured: centred on the pill.
        const auto ink = boundsOfColour (image, blue, 40);
        // Asserted, because the centre of an empty rectangle would mean nothing.
        ASSERT_FALSE (ink.isEmpty());
        // The pill's centre is 5 + 80 / 2 = 45 across and 5 + 22 / 2 = 16 down.
        EXPECT_NEAR (ink.getCentreX(), 45, 2);
        EXPECT_NEAR (ink.getCentreY(), 16, 2);
    }
}

TEST (ToggleButtons, PillHoverAddsAHaloOnly)
{
    ButtonRig<TextToggleButton> rig ({ 0, 0, 90, 32 }, "power", juce::String ("BYPASS"));
    rig.proc.manager.setValue ("power", 1.0f, true); // outlined: the inside shows any fill
    const auto hovered = rig.paintWith ([&] (juce::Graphics& g)
                                        { rig.button.drawPill (g, true); });

    EXPECT_TRUE (pixelMatches (hovered, 45, 2, haloBlack));
    // Unlike the switch, the pill adds no fill on hover.
    EXPECT_EQ (readPixel (hovered, 12, 16).getAlpha(), 0) << "no white fill";
}

TEST (ToggleButtons, HelpButtonCircleAndIcon)
{
    struct Case
    {
        const char* name;
        bool on, underMouse;
        juce::Colour circle;
    };

    // The circle sample at (3, 16) is empty when off and resting, red when off and hovered, and
    // green when on, hovered or not.
    const Case cases[] = { { "off", false, false, juce::Colours::transparentBlack },
                           { "off hovered", false, true, red },
                           { "on", true, false, green },
                           { "on hovered", true, true, green } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ButtonRig<HelpToggleButton> rig ({ 0, 0, 32, 32 }, "help");
        rig.proc.manager.setValue ("help", c.on ? 1.0f : 0.0f, true);
        const auto image = rig.paintWith ([&] (juce::Graphics& g)
                                          { rig.button.drawButton (g, c.underMouse); });

        EXPECT_TRUE (pixelMatches (image, 3, 16, c.circle));

        const auto ink = boundsOfColour (image, blue, 60);
        EXPECT_FALSE (ink.isEmpty());
        // The icon stays in a 10 by 16 box around the button's centre (16, 16).
        EXPECT_TRUE (juce::Rectangle<int> (11, 8, 10, 16).contains (ink)) << ink.toString();
    }
}

TEST (ToggleButtons, ZoomButtonSwapsItsIconWithTheParameter)
{
    ButtonRig<ZoomToggleButton> rig ({ 0, 0, 32, 32 }, "graphRange");
    const auto off = rig.render();
    const auto offInk = findInkBounds (off);
    // The off icon stays within the 20 by 20 square at (6, 6).
    EXPECT_TRUE (juce::Rectangle<int> (6, 6, 20, 20).contains (offInk)) << offInk.toString();
    EXPECT_GT (countMatchingPixels (off, blue), 10);

    rig.proc.manager.setValue ("graphRange", 1.0f, true);
    // The toggle state already follows a setValue made on this thread, without pumping.
    ASSERT_TRUE (rig.button.getToggleState());

    const auto on = rig.render();
    EXPECT_GT (countMatchingPixels (on, blue), countMatchingPixels (off, blue)) << "the plus has one more bar";
}

TEST (ToggleButtonsThreads, EveryToggleWritesItsParameterAndRunsHandlersOnChangesFromTheHostsThread)
{
    TestProcessor proc;
    ThumbToggleButton thumb (proc.manager, "solo");
    TextToggleButton text (proc.manager, "power", "BYPASS");
    HelpToggleButton help (proc.manager, "help");
    ZoomToggleButton zoom (proc.manager, "graphRange");

    struct Case
    {
        // Held by reference, so each case acts on one of the buttons declared above.
        juce::Button& button;
        const char* id;
    };

    for (auto c : { Case{ thumb, "solo" }, Case{ text, "power" }, Case{ help, "help" }, Case{ zoom, "graphRange" } })
    {
        SCOPED_TRACE (c.id);
        auto& button = c.button;
        button.setBounds (0, 0, 40, 30);
        int clicks = 0;
        button.onClick = [&]
        { ++clicks; };

        // The parameter counts as on above 0.5, and the button must start matching it.
        const auto before = proc.manager.getValue (c.id) > 0.5f;
        EXPECT_EQ (button.getToggleState(), before);

        button.triggerClick(); // a user's click, delivered through the message loop
        EXPECT_TRUE (pumpUntil ([&]
                                { return (proc.manager.getValue (c.id) > 0.5f) != before; }));

        runOnOtherThread ([&]
                          { proc.manager.setValue (c.id, before ? 1.0f : 0.0f, true); });
        EXPECT_TRUE (pumpUntil ([&]
                                { return button.getToggleState() == before; }));
        EXPECT_EQ (clicks, 2) << "the user's click and the outside change";
        // Cleared before clicks, a local of this loop pass, goes out of scope.
        button.onClick = nullptr;
    }

    EXPECT_EQ (thumb.getProperties()[ParameterManager::COMPONENT_PARAM_ID].toString(), "solo");
    EXPECT_EQ (text.getProperties()[ParameterManager::COMPONENT_PARAM_ID].toString(), "power");
    // The help and zoom toggles do not tag themselves with the parameter id, though they write
    // their parameters.
    EXPECT_FALSE (help.getProperties().contains (ParameterManager::COMPONENT_PARAM_ID));
    EXPECT_FALSE (zoom.getProperties().contains (ParameterManager::COMPONENT_PARAM_ID));
}

TEST (ToggleButtons, UnboundTogglesWithoutParentToggleAndPaintTheDefaults)
{
    TestProcessor proc;
    ThumbToggleButton thumb (proc.manager, "");
    TextToggleButton text (proc.manager, "", "BYPASS");

    // Cast to the common base so one loop drives both types.
    for (juce::Button* button : { (juce::Button*) &thumb, (juce::Button*) &text })
    {
        button->setBounds (0, 0, 90, 32);
        button->triggerClick();
        // With no parameter, a click still flips the button's own state.
        EXPECT_TRUE (pumpUntil ([&]
                                { return button->getToggleState(); }));
        EXPECT_FALSE (button->getProperties().contains (ParameterManager::COMPONENT_PARAM_ID));
    }

    // Without a parent the colours come from the buttons' own look-and-feel: they still draw.
    EXPECT_GT (countInkPixels (renderComponent (thumb)), 100);
    // The text toggle must also paint over 100 ink pixels.
    EXPECT_GT (countInkPixels (renderComponent (text)), 100);
}
