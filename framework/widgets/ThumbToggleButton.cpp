/*
 * Draws a pill-shaped switch bound to a boolean parameter. paintButton only forwards the hover
 * state to drawSwitch, which takes its geometry from WidgetDrawing::pillShape, draws the hover
 * halo first, then fills the track when on or outlines it when off, and finally places the thumb
 * at one end. Every colour is read with findColourAbove.
 */
#include "widgets/ThumbToggleButton.h"

#include "look/ColourLookup.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
ThumbToggleButton::ThumbToggleButton (ParameterManager& manager, juce::String id)
    : ParameterToggleButton (manager, std::move (id), true)
{
}

ThumbToggleButton::~ThumbToggleButton() = default;

void ThumbToggleButton::paintButton (juce::Graphics& g, bool, bool)
{
    drawSwitch (g, isMouseOverOrDragging());
}

void ThumbToggleButton::drawSwitch (juce::Graphics& g, bool underMouse)
{
    const auto shape = WidgetDrawing::pillShape (getLocalBounds());
    const auto switchedOn = getToggleState();

    juce::Path track;
    track.addRoundedRectangle (shape, 12.0f);

    if (underMouse)
        WidgetDrawing::drawHoverHighlight (g, track, shape, 14.0f);

    g.setColour (findColourAbove (*this, trackColourId));

    if (switchedOn)
        g.fillPath (track);
    else
        g.strokePath (track, juce::PathStrokeType (1.0f));

    // The thumb sits in a square d wide at one end of the track and is 6 smaller, leaving a 3 px
    // ring. For a 40 by 20 shape at (5, 5): d = 20 and the diameter is 14. On gives left 26.5, off
    // gives 9.5 (each 4.5 from its track end), and top is 8.
    const auto d = juce::jmin (shape.getWidth(), shape.getHeight());
    const auto thumbDiameter = juce::jmax (d - 6.0f, 0.0f);
    const auto left = switchedOn ? shape.getX() + shape.getWidth() - d + 1.5f : shape.getX() + 4.5f;
    const auto top = shape.getY() + (shape.getHeight() - d) / 2.0f + 3.0f;

    // Only the thumb changes colour with the state. The track keeps one colour in both states.
    g.setColour (findColourAbove (*this, switchedOn ? thumbOnColourId : thumbOffColourId));
    g.fillEllipse (left, top, thumbDiameter, thumbDiameter);
}
} // namespace orlune
