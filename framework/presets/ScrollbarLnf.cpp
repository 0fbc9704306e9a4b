/*
 * Draws only the preset list's scroll bar thumb, taking its colour from the browser every time it
 * paints.
 */
#include "presets/ScrollbarLnf.h"

namespace orlune
{
ScrollbarLnf::ScrollbarLnf (juce::Component& ownerToAsk)
    : owner (&ownerToAsk)
{
}

ScrollbarLnf::~ScrollbarLnf() = default;

void ScrollbarLnf::drawScrollbar (juce::Graphics& g,
                                  juce::ScrollBar&,
                                  int x,
                                  int,
                                  int,
                                  int,
                                  bool,
                                  int thumbStartPosition,
                                  int thumbSize,
                                  bool isMouseOver,
                                  bool)
{
    // Looked up on every draw, so a palette change on the browser shows at the next repaint.
    const auto colour = owner->findColour (PresetWindowColourIds::scrollbarColourId, true);
    g.setColour (isMouseOver ? colour.brighter (0.25f) : colour);
    // Example: a 60 px thumb is drawn 50 px high, and very short thumbs shrink to nothing.
    g.fillRoundedRectangle ((float) x, (float) thumbStartPosition, 4.0f, (float) juce::jmax (0, thumbSize - 10), 2.0f);
}
} // namespace orlune
