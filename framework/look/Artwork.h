#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Helpers for the white SVG artwork (icons, logo) that widgets recolour when they paint.

    Artwork is drawn in pure white (0xFFFFFFFF); a widget parses it once and at every paint draws
    a copy whose white is replaced by a palette colour, so one file serves every palette and the
    stored drawable never changes. Other colours in the artwork keep theirs.
    Placement follows juce::Drawable::drawWithin: the drawn ink, not the SVG view box, is fitted
    into the destination.
*/
namespace orlune::Artwork
{
/** Parses embedded image or SVG data; nullptr when the data does not parse. */
std::unique_ptr<juce::Drawable> fromData (const char* data, int sizeInBytes);

/** Draws a copy of `artwork` with white replaced by `colourForWhite`, fitted into `area`.
    Does nothing for a null artwork (data that failed to parse) or an empty area.
*/
void drawRecoloured (juce::Graphics& g,
                     const juce::Drawable* artwork,
                     juce::Colour colourForWhite,
                     juce::Rectangle<float> area,
                     juce::RectanglePlacement placement);
} // namespace orlune::Artwork
