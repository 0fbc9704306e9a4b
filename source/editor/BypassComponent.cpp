/*
 * Paints the bypass tint as one translucent fill over everything below the header band, rounding
 * only its two bottom corners.
 */
#include "BypassComponent.h"

BypassComponent::~BypassComponent() = default;

void BypassComponent::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    // Clamped at zero, so a component shorter than the header paints nothing instead of a
    // negative-height shape.
    const auto bodyHeight = (float) juce::jmax (0, getHeight() - headerHeight);

    juce::Path body;
    body.addRoundedRectangle (0.0f, (float) headerHeight, width, bodyHeight, 8.0f, 8.0f, false, false, true, true);

    g.setColour (juce::Colour::fromString ("#FF0284C7").withAlpha ((juce::uint8) 0x59));
    g.fillPath (body);
}
