/*
 * Draws the help toggle as a circle whose fill depends on the toggle state and the pointer, with
 * the question-mark artwork recoloured and centred on top. paintButton passes the live hover state
 * to drawButton, which does all the drawing.
 */
#include "widgets/HelpToggleButton.h"

#include "OrluneData.h"
#include "look/Artwork.h"

namespace orlune
{
HelpToggleButton::HelpToggleButton (ParameterManager& manager, juce::String id)
    : ParameterToggleButton (manager, std::move (id), false)
{
    icon = Artwork::fromData (OrluneData::help_icon_svg, OrluneData::help_icon_svgSize);
}

HelpToggleButton::~HelpToggleButton() = default;

void HelpToggleButton::paintButton (juce::Graphics& g, bool, bool)
{
    drawButton (g, isMouseOverOrDragging());
}

void HelpToggleButton::drawButton (juce::Graphics& g, bool underMouse)
{
    // The on state takes precedence, so the hover fill only shows while the toggle is off; off and
    // not hovered, the circle is transparent.
    const auto circleColour = getToggleState() ? findColour (onColourId, true)
                              : underMouse     ? findColour (hoverColourId, true)
                                               : juce::Colours::transparentWhite;

    const auto bounds = getLocalBounds().toFloat();
    g.setColour (circleColour);
    g.fillEllipse (bounds);

    // A 10 by 16 icon box centred in the bounds: a 32 by 32 button puts it at x 11, y 8.
    const auto iconArea = juce::Rectangle<float> ((bounds.getWidth() - 10.0f) / 2.0f,
                                                  (bounds.getHeight() - 16.0f) / 2.0f,
                                                  10.0f,
                                                  16.0f);
    Artwork::drawRecoloured (g, icon.get(), findColour (iconColourId, true), iconArea, juce::RectanglePlacement::centred);
}
} // namespace orlune
