/*
 * Shared drawing helpers for the widgets. Caption font and faint black are simple constructors,
 * the hover highlight is built on strokeHalo, and pillShape turns a component's size into the
 * local rectangle that switches and pill buttons draw in.
 */
#include "widgets/WidgetDrawing.h"

#include "look/Fonts.h"

namespace orlune::WidgetDrawing
{
juce::Font captionFont (float pointHeight)
{
    return GeneralSansSemiBold().withExtraKerningFactor (0.04f).withPointHeight (pointHeight);
}

juce::Colour faintBlack (juce::uint8 alpha)
{
    return juce::Colours::black.withAlpha (alpha);
}

void strokeHalo (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, float width)
{
    juce::Path halo;
    halo.addRoundedRectangle (area, cornerSize);
    g.setColour (faintBlack());
    g.strokePath (halo, juce::PathStrokeType (width, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void drawHoverHighlight (juce::Graphics& g, const juce::Path& shape, juce::Rectangle<float> shapeBounds, float haloCornerSize)
{
    // The halo is drawn before the faint white fill, so the fill lies over any part of the stroke
    // that reaches inside the shape.
    strokeHalo (g, shapeBounds.expanded (2.0f), haloCornerSize);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x1a));
    g.fillPath (shape);
}

juce::Rectangle<float> pillShape (juce::Rectangle<int> localBounds)
{
    // For bounds of 50 by 30 the inner size is 40 by 20, giving (5, 5, 40, 20). For 20 by 40 the
    // inner size is 10 by 30, so the width becomes 30 and x = 5 + (10 - 30) / 2 = -5, extending
    // past the left edge.
    const auto innerWidth = (float) juce::jmax (0, localBounds.getWidth() - 10);
    const auto innerHeight = (float) juce::jmax (0, localBounds.getHeight() - 10);
    const auto width = juce::jmax (innerWidth, innerHeight);
    return { 5.0f + (innerWidth - width) / 2.0f, 5.0f, width, innerHeight };
}

void applyEnablementAlpha (juce::Component& control, float disabledAlpha)
{
    control.setAlpha (control.isEnabled() ? 1.0f : disabledAlpha);
}
} // namespace orlune::WidgetDrawing
