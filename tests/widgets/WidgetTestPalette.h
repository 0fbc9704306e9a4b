/*
 * A look-and-feel for widget tests that starts from the framework's own and overrides each widget
 * colour ID listed in its constructor with an opaque primary from TestColours. A test installs it
 * on a parent panel, adds the widget as a child, and then reads pixels from the widget's drawing.
 * Because each role in one widget gets a different colour, a single pixel shows which part of the
 * drawing covered it.
 */
#pragma once

#include "look/OrluneLookAndFeel.h"
#include "widgets/DropdownComboColourIds.h"
#include "widgets/HelpToggleButtonColourIds.h"
#include "widgets/HorizontalSliderColourIds.h"
#include "widgets/RotarySliderColourIds.h"
#include "widgets/TextToggleButtonColourIds.h"
#include "widgets/ThumbToggleButtonColourIds.h"
#include "widgets/TooltipWindowLnfColourIds.h"
#include "widgets/ZoomToggleButtonColourIds.h"

namespace orlune::test
{
/** Opaque primaries that pixel checks tell apart at a glance. */
namespace TestColours
{
    // Every colour has full alpha, so a pixel can match only where the paint covers it completely;
    // anti-aliased edges fall outside an exact check. The same primaries are reused across widgets
    // but stay distinct within one widget.
    inline const juce::Colour red{ 0xffff0000 }, green{ 0xff00ff00 }, blue{ 0xff0000ff },
        yellow{ 0xffffff00 }, cyan{ 0xff00ffff }, magenta{ 0xffff00ff };
} // namespace TestColours

/** The framework's look-and-feel with a distinct opaque colour for each widget role, so that a
    pixel tells which role painted it. Stands in for the window's palette above a widget.
*/
struct WidgetTestPalette final : public OrluneLookAndFeel
{
    // The overrides apply only to the IDs named here, and every other colour keeps the
    // OrluneLookAndFeel value. A test that checks a role missing from this list therefore sees the
    // framework colour, not a test primary.
    WidgetTestPalette()
    {
        using namespace TestColours;
        // Within the knob, body, centre and value arc each get a separate primary, so a pixel
        // shows which of the three covered it.
        setColour (RotarySliderColourIds::knobColourId, red);
        setColour (RotarySliderColourIds::knobCentreColourId, green);
        setColour (RotarySliderColourIds::valueArcColourId, blue);
        setColour (HorizontalSliderColourIds::trackColourId, red);
        setColour (HorizontalSliderColourIds::valueTrackColourId, blue);
        setColour (ThumbToggleButtonColourIds::trackColourId, red);
        setColour (ThumbToggleButtonColourIds::thumbOffColourId, green);
        setColour (ThumbToggleButtonColourIds::thumbOnColourId, blue);
        setColour (TextToggleButtonColourIds::pillColourId, red);
        setColour (TextToggleButtonColourIds::textColourId, blue);
        // Hover, on and icon differ here, so one rendered help button can show which state's
        // colour was used.
        setColour (HelpToggleButtonColourIds::hoverColourId, red);
        setColour (HelpToggleButtonColourIds::onColourId, green);
        setColour (HelpToggleButtonColourIds::iconColourId, blue);
        setColour (ZoomToggleButtonColourIds::iconColourId, blue);
        setColour (DropdownComboColourIds::outlineColourId, red);
        setColour (DropdownComboColourIds::listBackgroundColourId, green);
        // The dropdown uses six roles, more than any other widget here, so it is the only one that
        // needs yellow, cyan and magenta.
        setColour (DropdownComboColourIds::hoverColourId, yellow);
        setColour (DropdownComboColourIds::textColourId, blue);
        setColour (DropdownComboColourIds::openArrowColourId, cyan);
        setColour (DropdownComboColourIds::arrowColourId, magenta);
        // The tooltip tests expect green background and blue text under a parent carrying this
        // palette.
        setColour (TooltipWindowLnfColourIds::backgroundColourId, green);
        setColour (TooltipWindowLnfColourIds::textColourId, blue);
    }
};
} // namespace orlune::test
