/*
 * Draws a text pill bound to a boolean parameter and exposed to the host. paintButton ignores
 * JUCE's highlight flags and passes its own hover test to drawPill, which strokes or fills the
 * pill and centres the text.
 */
#include "widgets/TextToggleButton.h"

#include "look/ColourLookup.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
TextToggleButton::TextToggleButton (ParameterManager& manager, juce::String id, juce::String textToShow)
    : ParameterToggleButton (manager, std::move (id), true)
    , text (std::move (textToShow))
{
}

TextToggleButton::~TextToggleButton() = default;

void TextToggleButton::paintButton (juce::Graphics& g, bool, bool)
{
    drawPill (g, isMouseOverOrDragging());
}

void TextToggleButton::drawPill (juce::Graphics& g, bool underMouse)
{
    const auto shape = WidgetDrawing::pillShape (getLocalBounds());

    juce::Path pill;
    // A corner radius of half the height gives fully round ends.
    pill.addRoundedRectangle (shape, shape.getHeight() / 2.0f);

    if (underMouse)
        WidgetDrawing::strokeHalo (g, shape.expanded (2.0f), 12.0f);

    g.setColour (findColourAbove (*this, pillColourId));

    // On draws a 1 px outline and off a filled pill; the text sits on top either way.
    if (getToggleState())
        g.strokePath (pill, juce::PathStrokeType (1.0f));
    else
        g.fillPath (pill);

    g.setColour (findColourAbove (*this, textColourId));
    g.setFont (WidgetDrawing::captionFont());
    g.drawText (text, shape, juce::Justification::centred, true);
}
} // namespace orlune
