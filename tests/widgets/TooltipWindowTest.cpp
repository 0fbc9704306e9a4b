// The tooltip window: which component gets its tip in and out of help mode, the box's size and
// place, and its drawing.

#include "WidgetTestPalette.h"
#include "parameters/ParameterTestRig.h"
#include "support/ComponentRenderer.h"
#include "support/PixelChecks.h"
#include "widgets/HelpToggleButton.h"
#include "widgets/LogoComponent.h"
#include "widgets/TooltipWindowComponent.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;
using namespace orlune::test::TestColours;

namespace
{
// A bare component whose tooltip string is its only content, so the gate is tested on an ordinary
// control with no widget-specific behaviour.
struct TipControl final : public juce::Component, public juce::SettableTooltipClient
{
    explicit TipControl (const juce::String& tip) { setTooltip (tip); }
};

/** A panel holding the window and a few components with tooltips, as the editor does. */
struct TooltipRig
{
    // Builds the editor-like panel: the help button and logo get tooltips, and all five
    // components, the window included, become children of one 600 by 600 panel.
    TooltipRig()
    {
        help.setTooltip ("HELP : Shows what every control does.");
        logo.setTooltip ("PLUGIN INFO : Version 1.0");
        panel.setSize (600, 600);
        for (juce::Component* c : { (juce::Component*) &knob, (juce::Component*) &other, (juce::Component*) &help,
                                    (juce::Component*) &logo, (juce::Component*) &window })
            panel.addAndMakeVisible (c);
    }

    // Detaches the children first, because members declared after panel are destroyed before it.
    ~TooltipRig() { panel.removeAllChildren(); }

    // proc comes before help because help's constructor takes proc.manager, and members are
    // initialised in declaration order.
    TestProcessor proc;
    juce::Component panel;
    // Two plain controls with different tips let the click steps tell the control that showed the
    // last tip apart from any other control.
    TipControl knob{ "MIX : Mixes-in the harmonic signal." }, other{ "RANGE : Dampens." };
    HelpToggleButton help{ proc.manager, "help" };
    LogoComponent logo;
    TooltipWindowComponent window;
};
} // namespace

TEST (TooltipWindow, HelpModeGate)
{
    struct Step
    {
        const char* what;
        enum Target
        {
            knob,
            other,
            help,
            logo
        } target;
        // helpMode is written to the window before each query, clickFirst sets suppressLastTip,
        // and disableTarget disables the target for that query only. With tipShown, the step
        // expects the control's own tooltip; without it, the step expects an empty string.
        bool helpMode, clickFirst, disableTarget;
        bool tipShown;
    };

    // Played in order on one window: suppression carries from step to step.
    const Step story[] = {
        { "help mode off: ordinary controls are silent", Step::knob, false, false, false, false },
        { "help mode off: the logo always speaks", Step::logo, false, false, false, true },
        { "help mode off: the help button always speaks", Step::help, false, false, false, true },
        { "help mode on", Step::knob, true, false, false, true },
        { "a click silences the last tip's control", Step::knob, true, true, false, false },
        { "another control still speaks", Step::other, true, false, false, true },
        { "and still does at the window's next poll", Step::other, true, false, false, true },
        { "after another tip the first speaks again", Step::knob, true, false, false, true },
        { "a click while another control had the last tip", Step::other, true, true, false, true },
        { "a click does not silence the logo", Step::logo, true, true, false, true },
        { "disabled control", Step::knob, true, false, true, false },
        { "disabled logo", Step::logo, true, false, true, false },
    };

    // A single rig serves every step, because suppression carries over. For example, the click in
    // step five silences knob, step six still shows other, and step eight shows knob again once
    // other has had a tip.
    TooltipRig rig;

    for (const auto& step : story)
    {
        SCOPED_TRACE (step.what);
        // The array order matches the Target enumerators, so step.target can index it directly.
        juce::Component* targets[] = { &rig.knob, &rig.other, &rig.help, &rig.logo };
        auto& target = *targets[step.target];
        // The reference cast requires each target to be a TooltipClient. The expected text is
        // whatever the control reports.
        const auto tip = dynamic_cast<juce::TooltipClient&> (target).getTooltip();

        rig.window.helpMode = step.helpMode;
        if (step.clickFirst)
            rig.window.suppressLastTip = true; // what the panel's mouseDown does

        // Enabling the target again after the query keeps one step's disabled state out of the
        // next step.
        target.setEnabled (! step.disableTarget);
        EXPECT_EQ (rig.window.getTipFor (target), step.tipShown ? tip : juce::String());
        target.setEnabled (true);
    }
}

// A component that is not a TooltipClient gets an empty tip, even in help mode.
TEST (TooltipWindow, GateIgnoresComponentsWithoutTooltips)
{
    TooltipWindowComponent window;
    window.helpMode = true;
    juce::Component plain;
    EXPECT_EQ (window.getTipFor (plain), "");
}

TEST (TooltipWindow, BoxBoundsStayInsideTheParentArea)
{
    TooltipWindowComponent::TooltipWindowLnf lnf;
    const juce::Rectangle<int> panel (0, 0, 600, 600);
    const juce::String tip = "MIX : Mixes-in the harmonic signal. Does not affect the dry signal.";

    // The expected height is the laid-out body (the text after the colon, with its leading space)
    // plus 51, the same 51 as the height of the colon-less box checked at the end.
    const auto bodyHeight = (int) (TooltipWindowComponent::TooltipWindowLnf::layoutTooltipText (
                                       " Mixes-in the harmonic signal. Does not affect the dry signal.", juce::Colours::black)
                                       .getHeight() +
                                   51.0f);
    // The edge cases below rely on a body tall enough to reach the bottom edge, so the test stops
    // here if the body does not wrap.
    ASSERT_GT (bodyHeight, 51 + 10) << "the body wraps to two lines";

    struct Case
    {
        const char* where;
        juce::Point<int> mouse;
        juce::Point<int> topLeft;
    };

    // The box is 206 wide and starts at the pointer. Near the right edge, x becomes 600 - 206 =
    // 394 (for example, from a pointer at 500), and near the bottom, y becomes 600 - bodyHeight. A
    // pointer at 394 ends the box exactly at 600 and stays where it is.
    const Case cases[] = { { "free", { 100, 100 }, { 100, 100 } },
                           { "near the right edge", { 500, 100 }, { 600 - 206, 100 } },
                           { "near the bottom edge", { 100, 590 }, { 100, 600 - bodyHeight } },
                           { "near the corner", { 590, 590 }, { 600 - 206, 600 - bodyHeight } },
                           { "box touching the right edge exactly", { 394, 100 }, { 600 - 206, 100 } } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.where);
        EXPECT_EQ (lnf.getTooltipBounds (tip, c.mouse, panel), juce::Rectangle<int> (c.topLeft.x, c.topLeft.y, 206, bodyHeight));
    }

    // A tip with no colon has no body, so its box is 51 high and sits at the pointer.
    EXPECT_EQ (lnf.getTooltipBounds ("NO COLON", { 10, 10 }, panel), juce::Rectangle<int> (10, 10, 206, 51));
}

TEST (TooltipWindow, DrawsTitleAndTrimmedBodyInTheParentsColours)
{
    juce::Component panel;
    WidgetTestPalette palette;
    // The window's look-and-feel comes from its parent, so its drawing uses the palette's green
    // and blue.
    panel.setLookAndFeel (&palette);
    TooltipWindowComponent window;
    panel.addChildComponent (window);

    // Renders drawTooltip through the window's look-and-feel into an image of the given size.
    auto draw = [&] (const juce::String& text, int width, int height)
    { return renderDrawing (width, height, [&] (juce::Graphics& g)
                            { window.getLookAndFeel().drawTooltip (g, text, width, height); }); };

    const auto box = draw ("mix : Mixes-in the harmonic signal.", 206, 80);
    EXPECT_TRUE (pixelMatches (box, 8, 40, green)) << "background from the parent's palette";
    EXPECT_EQ (readPixel (box, 0, 0).getAlpha(), 0) << "rounded corner";
    EXPECT_GT (countMatchingPixels (box, blue, 80), 20) << "text";

    // The title band and the body band both hold text; the body is trimmed before drawing.
    auto inkIn = [] (const juce::Image& image, juce::Rectangle<int> band)
    { return countMatchingPixels (image.getClippedImage (band), blue, 120) > 0; };
    // The title band lies at y 16 to 28 and the body band at y 36 to 64, both inset 16 pixels from
    // the left.
    EXPECT_TRUE (inkIn (box, { 16, 16, 174, 12 }));
    EXPECT_TRUE (inkIn (box, { 16, 36, 174, 28 }));

    // The same text without the space after the colon gives the same ink count, so the body's
    // leading whitespace is removed before drawing.
    const auto trimmed = draw ("mix :Mixes-in the harmonic signal.", 206, 80);
    EXPECT_EQ (countMatchingPixels (box, blue, 120), countMatchingPixels (trimmed, blue, 120));

    const auto narrow = draw ("mix : body", 20, 60);
    EXPECT_TRUE (pixelMatches (narrow, 10, 30, green)) << "a narrow box is still filled";

    // The look-and-feel must be cleared because the palette, declared after panel, is destroyed
    // first.
    panel.removeChildComponent (&window);
    panel.setLookAndFeel (nullptr);
}

TEST (TooltipWindow, TitleIsUpperCasedBeforeTheFirstColon)
{
    juce::Component panel;
    WidgetTestPalette palette;
    panel.setLookAndFeel (&palette);
    TooltipWindowComponent window;
    panel.addChildComponent (window);

    auto titleInk = [&] (const juce::String& text)
    {
        const auto image = renderDrawing (206, 51, [&] (juce::Graphics& g)
                                          { window.getLookAndFeel().drawTooltip (g, text, 206, 51); });
        return countMatchingPixels (image.getClippedImage ({ 16, 16, 174, 12 }), blue, 120);
    };

    // Equal title-band ink for a lower-case title followed by a body with a second colon, and for
    // the upper-case name alone, shows that the title is upper-cased and ends at the first colon.
    EXPECT_EQ (titleInk ("plugin info : a: b"), titleInk ("PLUGIN INFO"));

    panel.removeChildComponent (&window);
    panel.setLookAndFeel (nullptr);
}

TEST (TooltipWindow, DrawsInItsOwnGreyWithoutAParent)
{
    TooltipWindowComponent window;
    const auto image = renderDrawing (206, 51, [&] (juce::Graphics& g)
                                      { window.getLookAndFeel().drawTooltip (g, "A : b", 206, 51); });
    // With no parent palette, the background falls back to the framework look-and-feel's value for
    // the tooltip background ID.
    EXPECT_TRUE (pixelMatches (image, 8, 40, OrluneLookAndFeel().findColour (TooltipWindowComponent::TooltipWindowLnf::backgroundColourId)));
}
