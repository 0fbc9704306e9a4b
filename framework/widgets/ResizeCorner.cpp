/*
 * Keeps juce::ResizableCornerComponent's resizing and replaces only its drawing with the embedded
 * resize icon, which is parsed once at construction and recoloured at each paint.
 */
#include "widgets/ResizeCorner.h"

#include "OrluneData.h"
#include "look/Artwork.h"

namespace orlune
{
ResizeCorner::ResizeCorner (juce::Component* componentToResize, juce::ComponentBoundsConstrainer* boundsConstrainer)
    : juce::ResizableCornerComponent (componentToResize, boundsConstrainer)
    , icon (Artwork::fromData (OrluneData::resize_icon_svg, OrluneData::resize_icon_svgSize))
{
}

ResizeCorner::~ResizeCorner() = default;

juce::Rectangle<float> ResizeCorner::getIconArea (juce::Rectangle<float> cornerBounds)
{
    const auto w = cornerBounds.getWidth();
    const auto h = cornerBounds.getHeight();
    // An offset of 0.375 plus a size of 0.5 ends at 0.875, which leaves an eighth free. For
    // example, a 16 by 16 corner puts the icon at x 6, y 6, sized 8 by 8, so 2 px stay clear.
    return {cornerBounds.getX() + 0.375f * w, cornerBounds.getY() + 0.375f * h, 0.5f * w, 0.5f * h};
}

void ResizeCorner::paint (juce::Graphics& g)
{
    Artwork::drawRecoloured (g,
                             icon.get(),
                             findColour (iconColourId, false),
                             getIconArea (getLocalBounds().toFloat()),
                             juce::RectanglePlacement::fillDestination);
}
} // namespace orlune
