/*
 * Renders a component, or free drawing code, into a fresh transparent software image;
 * renderComponent scales the drawing and passes it to renderDrawing.
 */
#include "support/ComponentRenderer.h"

namespace orlune::test
{
juce::Image renderComponent (juce::Component& component, float scale)
{
    jassert (scale > 0.0f);
    // Sizes round to whole pixels: a 120-pixel-wide component at scale 1.5 gives 180.
    const auto width = juce::roundToInt ((float)component.getWidth() * scale);
    const auto height = juce::roundToInt ((float)component.getHeight() * scale);

    return renderDrawing (width, height, [&] (juce::Graphics& g)
                          {
                                  g.addTransform (juce::AffineTransform::scale (scale));
                                  component.paintEntireComponent (g, false); });
}

juce::Image renderDrawing (int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    // Zero sizes still give a 1 x 1 image.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true, juce::SoftwareImageType());

    {
        juce::Graphics g (image);
        draw (g);
    }

    return image;
}
} // namespace orlune::test
