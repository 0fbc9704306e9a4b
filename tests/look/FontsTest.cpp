/*
 * Each of three getters returns a reference to a font made from embedded data. For each one, the
 * test checks the typeface's family and style names, that it measures text with a non-zero width,
 * and that repeated calls return the same object and typeface. The regular and semi-bold faces are
 * then compared by width at equal point heights.
 */
#include "look/Fonts.h"

#include <gtest/gtest.h>

TEST (Fonts, ThreeDistinctEmbeddedFacesMadeOncePerProcess)
{
    struct Face
    {
        // The getter returns a reference, so comparing addresses proves that every call shares a
        // single font.
        const juce::Font& (*get)();
        const char* family;
        const char* style;
    };

    // Open Sans Bold and Inter stand in for the design's faces; the style names are the font files' own.
    const Face faces[] = {
        {orlune::OpenSansBold, "Open Sans", "Bold"},
        {orlune::GeneralSansRegular, "Inter", "Regular"},
        {orlune::GeneralSansSemiBold, "Inter", "Semi Bold"},
    };

    for (const auto& face : faces)
    {
        SCOPED_TRACE (face.family + juce::String (" ") + face.style);
        const auto& font = face.get();
        const auto typeface = font.getTypefacePtr();
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), face.family);
        EXPECT_EQ (typeface->getStyle(), face.style);
        EXPECT_GT (font.getStringWidthFloat ("Rumblix"), 0.0f) << "the face has glyphs";

        EXPECT_EQ (&face.get(), &font) << "one font per process";
        EXPECT_EQ (face.get().getTypefacePtr(), typeface);
    }

    const auto regular = orlune::GeneralSansRegular().withPointHeight (14.0f);
    const auto semiBold = orlune::GeneralSansSemiBold().withPointHeight (14.0f);
    EXPECT_GT (semiBold.getStringWidthFloat ("HARMONICS"), regular.getStringWidthFloat ("HARMONICS"))
        << "the semi-bold face draws heavier, wider glyphs";
}
