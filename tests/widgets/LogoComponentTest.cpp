/*
 * Tests that the logo component paints its artwork recoloured by the look-and-feel of the
 * component above it. Each test parses artwork with Artwork::fromData, either the plug-in's header
 * logo from binary data or a small two-colour SVG, and hands it to setDrawable. It then parents
 * the logo under a look-and-feel and checks the pixels. White areas must take the palette's logo
 * colour and other colours must stay. The artwork must keep its proportions, centred in the
 * bounds, and a null drawable must paint nothing.
 */
#include "widgets/LogoComponent.h"
#include "BinaryData.h"
#include "PluginLookAndFeel.h"
#include "look/Artwork.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/PixelChecks.h"

#include <gtest/gtest.h>

namespace
{
// The logo colour expected under the default look-and-feel; blueLogo is the one expected under
// PluginLookAndFeel.
const juce::Colour greyLogo{0xFFE4E4E7};
const juce::Colour blueLogo{0xFFBAE6FD};

/** Artwork of 40 by 20: a white left half and a red right half. */
std::unique_ptr<juce::Drawable> makeTwoColourArtwork()
{
    const char svg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
                       R"(<rect x="0" y="0" width="20" height="20" fill="white"/>)"
                       R"(<rect x="20" y="0" width="20" height="20" fill="#FF0000"/></svg>)";
    // sizeof counts the closing null, so 1 is taken off to pass only the SVG text.
    return orlune::Artwork::fromData (svg, (int)sizeof (svg) - 1);
}

std::unique_ptr<juce::Drawable> makeHeaderLogo()
{
    return orlune::Artwork::fromData (BinaryData::plugin_logo_svg, BinaryData::plugin_logo_svgSize);
}
} // namespace

TEST (LogoComponent, WithoutArtworkPaintsNothingAndKeepsItsTooltip)
{
    orlune::LogoComponent logo;
    logo.setTooltip ("PLUGIN INFO : Version 1.0");
    logo.setSize (182, 32);

    // A null drawable clears the artwork but must leave the tooltip as it was.
    logo.setDrawable (nullptr); // what the owner passes when the logo data does not parse

    EXPECT_FALSE (logo.hasDrawable());
    EXPECT_EQ (orlune::test::countInkPixels (orlune::test::renderComponent (logo)), 0);
    EXPECT_EQ (logo.getTooltip(), "PLUGIN INFO : Version 1.0");
}

TEST (LogoComponent, DrawsInTheColourOfTheLookAndFeelAboveIt)
{
    struct Case
    {
        const char* palette;
        std::unique_ptr<juce::LookAndFeel> lookAndFeel;
        juce::Colour expected;
    };

    Case cases[2] = {{"grey default", std::make_unique<orlune::OrluneLookAndFeel>(), greyLogo},
                     {"plug-in palette", std::make_unique<PluginLookAndFeel>(), blueLogo}};

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.palette);
        orlune::LogoComponent logo;
        // The parsed drawable is a temporary freed at the end of this statement, so the logo must
        // keep its own copy.
        logo.setDrawable (makeHeaderLogo().get());
        orlune::test::LookAndFeelParent panel (*c.lookAndFeel, logo, {12, 8, 182, 32});

        const auto image = orlune::test::renderComponent (logo);
        // Only fully opaque pixels are counted, so anti-aliased edges cannot break the equality
        // below: each opaque pixel must be the palette colour.
        const auto opaque = orlune::test::countInkPixels (image, 255);
        EXPECT_GT (opaque, 200);
        EXPECT_EQ (orlune::test::countMatchingPixels (image, c.expected, 0), opaque);

        // The 183 by 32 artwork fits the 182 by 32 bounds by width and is centred vertically.
        const auto ink = orlune::test::findInkBounds (image);
        EXPECT_EQ (ink, juce::Rectangle<int> (0, 0, 182, 32));
    }
}

TEST (LogoComponent, RecoloursOnlyTheWhitePartsAndKeepsProportionsCentred)
{
    PluginLookAndFeel palette;
    orlune::LogoComponent logo;
    logo.setDrawable (makeTwoColourArtwork().get());
    orlune::test::LookAndFeelParent panel (palette, logo, {0, 0, 100, 20});

    const auto image = orlune::test::renderComponent (logo);

    // Fitted into 100 by 20 by height, the 40 by 20 artwork stays 40 wide and is centred: (100 -
    // 40) / 2 = 30.
    EXPECT_EQ (orlune::test::findInkBounds (image), juce::Rectangle<int> (30, 0, 40, 20));
    // x 40 lies in the white half, which spans 30 to 50; x 60 lies in the red half, which spans 50
    // to 70.
    EXPECT_TRUE (orlune::test::pixelMatches (image, 40, 10, blueLogo, 0)) << "white takes the logo colour";
    EXPECT_TRUE (orlune::test::pixelMatches (image, 60, 10, juce::Colours::red, 0)) << "other colours stay";
}

TEST (LogoComponent, KeepsItsOwnCopyOfTheArtwork)
{
    PluginLookAndFeel palette;
    orlune::LogoComponent logo;
    orlune::test::LookAndFeelParent panel (palette, logo, {0, 0, 40, 20});

    {
        auto parsed = makeTwoColourArtwork();
        // parsed is freed when this block ends, before any paint.
        logo.setDrawable (parsed.get());
    }

    // Rendering twice shows whether the first paint changed what the second one draws.
    const auto first = orlune::test::renderComponent (logo);
    const auto second = orlune::test::renderComponent (logo);
    EXPECT_TRUE (orlune::test::pixelMatches (first, 10, 10, blueLogo, 0));
    EXPECT_TRUE (orlune::test::pixelMatches (second, 10, 10, blueLogo, 0)) << "painting never recolours the stored artwork";
}
