#pragma once

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace orlune::test
{
/** True when the two colours agree within `tolerance` levels per channel, compared
    premultiplied (as images store them), so that a pixel with little coverage does not blow
    rounding errors up when it is unpremultiplied.
*/
bool coloursMatch (juce::Colour actual, juce::Colour expected, int tolerance);

/** The premultiplied pixel at (x, y) of an ARGB, RGB or single-channel image. */
juce::PixelARGB readPixel (const juce::Image& image, int x, int y);

/** Expects the pixel at (x, y) to match `expected` (see coloursMatch); names both on failure. */
::testing::AssertionResult pixelMatches (const juce::Image& image, int x, int y, juce::Colour expected, int tolerance = 2);

/** Number of pixels (premultiplied) for which `predicate` holds. */
int countPixels (const juce::Image& image, const std::function<bool (juce::PixelARGB)>& predicate);

/** Number of pixels whose colour matches `expected` (see coloursMatch). */
int countMatchingPixels (const juce::Image& image, juce::Colour expected, int tolerance = 2);

/** Number of pixels with at least `minAlpha` coverage. */
int countInkPixels (const juce::Image& image, juce::uint8 minAlpha = 1);

/** Smallest rectangle holding every pixel with at least `minAlpha` coverage; empty when
    nothing was drawn.
*/
juce::Rectangle<int> findInkBounds (const juce::Image& image, juce::uint8 minAlpha = 1);
} // namespace orlune::test
