/*
 * Parses each embedded SVG icon and the logo, then checks three things: every shape is painted
 * only in white and has ink, each drawing's bounds match the bounds widgets place it by, and
 * recolouring leaves no white behind. The artwork table drives the first two tests, and each test
 * parses its entries afresh. A last test passes unparseable data and null data, expects a null
 * drawable, and then draws that null drawable to show that nothing is painted.
 */
#include "look/Artwork.h"
#include "BinaryData.h"
#include "OrluneData.h"
#include "support/ComponentRenderer.h"
#include "support/PixelChecks.h"

#include <gtest/gtest.h>

namespace
{
// One piece of artwork. The name labels failures through SCOPED_TRACE, and data and size are the
// generated resource's bytes and byte count.
struct ArtworkEntry
{
    const char* name;
    const char* data;
    int size;
    // Bounds of the drawn ink, which Drawable::drawWithin fits into its target: the full view
    // box wherever a widget's placement relies on it. JUCE counts the control points of
    // round caps, which reach up to a tenth of a unit beyond the ink.
    juce::Rectangle<float> inkBounds;
};

// Ink bounds are x, y, width and height in the SVG's own units. For example, the resize icon's {8,
// 8, 13, 13} puts its right and bottom edges at 21.
const std::vector<ArtworkEntry> artwork{
    {"arrow_icon_svg", OrluneData::arrow_icon_svg, OrluneData::arrow_icon_svgSize, {0, 0, 10, 6}},
    {"graph_extension_off_svg", OrluneData::graph_extension_off_svg, OrluneData::graph_extension_off_svgSize, {2, 2, 20, 20}},
    {"graph_extension_on_svg", OrluneData::graph_extension_on_svg, OrluneData::graph_extension_on_svgSize, {2, 2, 20, 20}},
    {"help_icon_svg", OrluneData::help_icon_svg, OrluneData::help_icon_svgSize, {0, 0, 10, 16}},
    {"preset_burger_icon_svg", OrluneData::preset_burger_icon_svg, OrluneData::preset_burger_icon_svgSize, {0, 0, 18, 14}},
    {"preset_close_icon_svg", OrluneData::preset_close_icon_svg, OrluneData::preset_close_icon_svgSize, {0, 0, 14, 14}},
    {"preset_next_icon_svg", OrluneData::preset_next_icon_svg, OrluneData::preset_next_icon_svgSize, {0, 0, 8, 14}},
    {"preset_prev_icon_svg", OrluneData::preset_prev_icon_svg, OrluneData::preset_prev_icon_svgSize, {0, 0, 8, 14}},
    {"preset_save_icon_svg", OrluneData::preset_save_icon_svg, OrluneData::preset_save_icon_svgSize, {0, 0, 18, 18}},
    {"resize_icon_svg", OrluneData::resize_icon_svg, OrluneData::resize_icon_svgSize, {8, 8, 13, 13}},
    {"plugin_logo_svg", BinaryData::plugin_logo_svg, BinaryData::plugin_logo_svgSize, {0, 0, 183, 32}},
};

/** Checks every shape of the artwork: painted only in white, and with ink of its own (JUCE
    draws nothing for a zero-length stroke, so such a shape would silently vanish).
*/
void expectWhiteShapesWithInk (const juce::Drawable& drawable)
{
    // Only shape nodes carry fills and strokes. Groups fall through to the child loop below.
    if (auto* shape = dynamic_cast<const juce::DrawableShape*> (&drawable))
    {
        // Accepts a fill that paints nothing, or a solid colour exactly equal to opaque white. A
        // gradient or image fill fails even if it looks white.
        auto expectWhite = [] (const juce::FillType& fill)
        {
            EXPECT_TRUE (fill.isInvisible() || (fill.isColour() && fill.colour == juce::Colours::white))
                << "a shape painted in " << fill.colour.toDisplayString (true);
        };

        expectWhite (shape->getFill());

        // A zero-thickness stroke draws nothing, so its fill colour does not matter and is
        // skipped.
        if (shape->getStrokeType().getStrokeThickness() > 0.0f)
            expectWhite (shape->getStrokeFill());

        EXPECT_FALSE (shape->getDrawableBounds().isEmpty()) << "a shape without ink";
    }

    for (auto* child : drawable.getChildren())
        if (auto* childDrawable = dynamic_cast<const juce::Drawable*> (child))
            expectWhiteShapesWithInk (*childDrawable);
}
} // namespace

TEST (Artwork, EverySvgParsesWhiteOnlyWithTheInkBoundsThePlacementsExpect)
{
    // The field comment lets round caps reach a tenth of a unit past the ink, and 0.15 leaves a
    // margin above that.
    constexpr float inkTolerance = 0.15f;

    for (const auto& entry : artwork)
    {
        SCOPED_TRACE (entry.name);
        const auto drawable = orlune::Artwork::fromData (entry.data, entry.size);
        // ASSERT ends the whole test at the first artwork that fails to parse, because the lines
        // below dereference it.
        ASSERT_NE (drawable, nullptr);

        expectWhiteShapesWithInk (*drawable);

        const auto bounds = drawable->getDrawableBounds();
        // Comparing all four edges, rather than width and height, also catches an offset drawing,
        // such as a resize icon starting at 0 instead of 8.
        EXPECT_NEAR (bounds.getX(), entry.inkBounds.getX(), inkTolerance);
        EXPECT_NEAR (bounds.getY(), entry.inkBounds.getY(), inkTolerance);
        EXPECT_NEAR (bounds.getRight(), entry.inkBounds.getRight(), inkTolerance);
        EXPECT_NEAR (bounds.getBottom(), entry.inkBounds.getBottom(), inkTolerance);
    }
}

TEST (Artwork, EverySvgRecoloursCompletely)
{
    const juce::Colour colour{0xFF0C4A6E};

    for (const auto& entry : artwork)
    {
        SCOPED_TRACE (entry.name);
        const auto drawable = orlune::Artwork::fromData (entry.data, entry.size);

        // Four times the artwork's size, so that strokes cover whole pixels.
        const auto area = juce::Rectangle<float> (entry.inkBounds.getWidth() * 4.0f, entry.inkBounds.getHeight() * 4.0f);
        // The int casts drop fractions. For example, the arrow's 10 by 6 units render into a 40 by
        // 24 image, and the logo into 732 by 128.
        const auto image = orlune::test::renderDrawing ((int)area.getWidth(), (int)area.getHeight(), [&] (juce::Graphics& g)
                                                        { orlune::Artwork::drawRecoloured (g, drawable.get(), colour, area, juce::RectanglePlacement::centred); });

        EXPECT_GT (orlune::test::countInkPixels (image, 255), 0);
        // Only fully opaque pixels must match the colour within 2. Antialiased edge pixels blend
        // with the transparent background and are left out.
        EXPECT_EQ (orlune::test::countPixels (image, [&] (juce::PixelARGB p)
                                              { return p.getAlpha() == 255 && ! orlune::test::coloursMatch (juce::Colour (p), colour, 2); }),
                   0)
            << "every fully covered pixel takes the new colour";
        EXPECT_EQ (orlune::test::countMatchingPixels (image, juce::Colours::white, 40), 0) << "no white is left";
    }
}

TEST (Artwork, DataThatDoesNotParseIsSkipped)
{
    const char garbage[] = "<svg this is not";
    // sizeof counts the terminating zero, so one is subtracted to pass just the text.
    const auto drawable = orlune::Artwork::fromData (garbage, (int)sizeof (garbage) - 1);
    EXPECT_EQ (drawable, nullptr);
    EXPECT_EQ (orlune::Artwork::fromData (nullptr, 10), nullptr);

    // drawRecoloured receives the null drawable from above and must leave the 8 by 8 image without
    // ink.
    const auto image = orlune::test::renderDrawing (8, 8, [&] (juce::Graphics& g)
                                                    { orlune::Artwork::drawRecoloured (g, drawable.get(), juce::Colours::red, {0, 0, 8, 8}, juce::RectanglePlacement::centred); });
    EXPECT_EQ (orlune::test::countInkPixels (image), 0);
}
