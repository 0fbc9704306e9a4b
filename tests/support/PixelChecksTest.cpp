#include "support/PixelChecks.h"
#include "support/ComponentRenderer.h"

#include <gtest/gtest.h>

TEST (PixelChecks, ComparesPremultipliedSoFaintCoverageKeepsItsColour)
{
    // At alpha 8 a channel keeps only a few levels: read back unpremultiplied, #BAE6FD comes out
    // several levels off, though the pixel is exactly what was painted.
    const juce::Colour faint{0x08BAE6FD};
    const auto image = orlune::test::renderDrawing (4, 4, [&] (juce::Graphics& g)
                                                    { g.fillAll (faint); });

    EXPECT_TRUE (orlune::test::pixelMatches (image, 1, 1, faint, 1));
    EXPECT_FALSE (orlune::test::pixelMatches (image, 1, 1, faint.withAlpha ((juce::uint8)0x10), 1));
    EXPECT_FALSE (orlune::test::pixelMatches (image, 9, 1, faint, 1)) << "outside the image";
    EXPECT_EQ (orlune::test::findInkBounds (image), juce::Rectangle<int> (0, 0, 4, 4));
}
