/*
 * Parses embedded artwork into drawables and paints recoloured copies, so a parsed drawable is
 * never changed and serves every paint.
 */
#include "look/Artwork.h"

namespace orlune::Artwork
{
std::unique_ptr<juce::Drawable> fromData (const char* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return {};

    return juce::Drawable::createFromImageData (data, (size_t)sizeInBytes);
}

void drawRecoloured (juce::Graphics& g,
                     const juce::Drawable* artwork,
                     juce::Colour colourForWhite,
                     juce::Rectangle<float> area,
                     juce::RectanglePlacement placement)
{
    if (artwork == nullptr || area.isEmpty())
        return;

    // Recolouring a fresh copy leaves the shared artwork white for the next paint.
    auto copy = artwork->createCopy();
    copy->replaceColour (juce::Colours::white, colourForWhite);
    copy->drawWithin (g, area, placement, 1.0f);
}
} // namespace orlune::Artwork
