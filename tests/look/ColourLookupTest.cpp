/*
 * Checks that a widget carrying its own look-and-feel still paints the palette colour of the
 * window around it. findColourAbove looks past the widget's own look-and-feel, while the widget's
 * own findColour stops there. Without a parent, the same lookup falls back to the widget's grey.
 */
#include "look/ColourLookup.h"
#include "PluginLookAndFeel.h"
#include "look/OrluneLookAndFeel.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/PixelChecks.h"
#include "widgets/RotarySliderColourIds.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour greyKnob{0xFF52525B};
const juce::Colour blueKnob{0xFF0284C7};

/** A widget shaped like the knob: it carries its own look-and-feel of the family, which
    answers every id with grey, and paints with the colour it finds above itself.
*/
class WidgetWithOwnLookAndFeel final : public juce::Component
{
public:
    WidgetWithOwnLookAndFeel() { setLookAndFeel (&ownLookAndFeel); }
    // Cleared in the destructor body because the member look-and-feel is destroyed after this body
    // runs, and the component must not keep pointing at it.
    ~WidgetWithOwnLookAndFeel() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (orlune::findColourAbove (*this, orlune::RotarySliderColourIds::knobColourId));
    }

private:
    orlune::OrluneLookAndFeel ownLookAndFeel;
};
} // namespace

TEST (ColourLookup, WidgetInsideThePluginWindowPaintsThePaletteColourNotItsOwnGrey)
{
    PluginLookAndFeel palette;
    WidgetWithOwnLookAndFeel widget;
    orlune::test::LookAndFeelParent window (palette, widget, {4, 4, 10, 10});

    // JUCE asks the parent only when the component's own look-and-feel has not specified the id,
    // and this look-and-feel specifies every id.
    EXPECT_EQ (widget.findColour (orlune::RotarySliderColourIds::knobColourId, true), greyKnob)
        << "asking the widget itself stops at its own look-and-feel";

    const auto image = orlune::test::renderComponent (widget);
    EXPECT_TRUE (orlune::test::pixelMatches (image, 5, 5, blueKnob, 0));
}

TEST (ColourLookup, WidgetWithoutParentPaintsItsDefaultColour)
{
    WidgetWithOwnLookAndFeel widget;
    widget.setSize (10, 10);

    const auto image = orlune::test::renderComponent (widget);
    EXPECT_TRUE (orlune::test::pixelMatches (image, 5, 5, greyKnob, 0));
}
