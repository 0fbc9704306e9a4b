/*
 * Renders a blurred circular shadow into an image whenever the size changes, and stretches that
 * image over the bounds on each paint. Turning on buffering and switching off clicks lets the
 * shadow sit under other controls without doing work on every paint.
 */
#include "widgets/DropshadowComponent.h"

#include "widgets/WidgetDrawing.h"

namespace orlune
{
DropshadowComponent::DropshadowComponent (int radiusToUse, juce::Point<int> offsetToUse)
    : radius (radiusToUse)
    , offset (offsetToUse)
{
    setBufferedToImage (true);
    setInterceptsMouseClicks (false, false);
}

DropshadowComponent::~DropshadowComponent() = default;

void DropshadowComponent::resized()
{
    // Kept at least 1 by 1 so that a zero-size component still yields a valid, cleared image.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);

    const auto area = getLocalBounds().reduced (10).toFloat();
    // Clamped at 0 for bounds under 20. Bounds of 100 by 60 give an area of 80 by 40 and a circle
    // 40 across.
    const auto side = juce::jmax (0.0f, juce::jmin (area.getWidth(), area.getHeight()));

    juce::Path disc;
    disc.addEllipse (juce::Rectangle<float> (side, side).withCentre (area.getCentre()));

    {
        // The Graphics is scoped so that drawing ends before the image is stored.
        juce::Graphics g (image);
        juce::DropShadow (WidgetDrawing::faintBlack(), radius, offset).drawForPath (g, disc);
    }

    shadowImage = image;
}

void DropshadowComponent::paint (juce::Graphics& g)
{
    if (shadowImage.isValid())
        g.drawImage (shadowImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}
} // namespace orlune
