/*
 * Reads pixels from JUCE images as premultiplied ARGB and compares them per channel within a
 * tolerance. readPixel converts each image format to one pixel type; channelsMatch is the
 * comparison every checker shares; forEachPixel walks an image row by row and feeds countPixels
 * and findInkBounds. pixelMatches builds a GoogleTest result whose failure message shows both
 * pixels as premultiplied hex.
 */
#include "support/PixelChecks.h"

#include <cstdlib>

namespace orlune::test
{
namespace
{
    bool channelsMatch (juce::PixelARGB a, juce::PixelARGB b, int tolerance)
    {
        // Each channel may differ by up to tolerance levels: with tolerance 2, 100 against 102
        // matches and 100 against 103 does not.
        const auto near = [tolerance] (juce::uint8 x, juce::uint8 y)
        { return std::abs ((int)x - (int)y) <= tolerance; };

        if (! near (a.getAlpha(), b.getAlpha()) || ! near (a.getRed(), b.getRed()))
            return false;

        return near (a.getGreen(), b.getGreen()) && near (a.getBlue(), b.getBlue());
    }

    juce::String describe (juce::PixelARGB p)
    {
        // Eight upper-case hex digits, zero-padded: a native value of 0xFF prints as premultiplied
        // #000000FF.
        return "premultiplied #" + juce::String::toHexString ((int)p.getNativeARGB()).paddedLeft ('0', 8).toUpperCase();
    }

    template <typename Visitor>
    void forEachPixel (const juce::Image& image, Visitor&& visit)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                visit (x, y, readPixel (image, x, y));
    }
} // namespace

bool coloursMatch (juce::Colour actual, juce::Colour expected, int tolerance)
{
    // getPixelARGB premultiplies, so at alpha 0x08 each colour channel shrinks to about 8/255 of
    // its value before comparison.
    return channelsMatch (actual.getPixelARGB(), expected.getPixelARGB(), tolerance);
}

juce::PixelARGB readPixel (const juce::Image& image, int x, int y)
{
    jassert (image.getBounds().contains (x, y));
    // A 1 x 1 bitmap view of just the wanted pixel; the switch reinterprets it by the image's
    // format.
    const juce::Image::BitmapData data (image, x, y, 1, 1);
    const auto* pixel = data.getPixelPointer (0, 0);

    switch (image.getFormat())
    {
        case juce::Image::ARGB:
            return *reinterpret_cast<const juce::PixelARGB*> (pixel);
        case juce::Image::RGB:
        {
            juce::PixelARGB p;
            // An RGB pixel comes back opaque.
            p.set (*reinterpret_cast<const juce::PixelRGB*> (pixel));
            return p;
        }
        case juce::Image::SingleChannel:
        {
            juce::PixelARGB p;
            // A single-channel pixel comes back with its alpha in all four channels.
            p.set (*reinterpret_cast<const juce::PixelAlpha*> (pixel));
            return p;
        }
        case juce::Image::UnknownFormat:
        default:
            jassertfalse;
            return {};
    }
}

::testing::AssertionResult pixelMatches (const juce::Image& image, int x, int y, juce::Colour expected, int tolerance)
{
    // Checked here since readPixel only asserts: (9, 1) on a 4 x 4 image fails with a message.
    if (! image.getBounds().contains (x, y))
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the "
                                             << image.getWidth() << " x " << image.getHeight() << " image";

    const auto actual = readPixel (image, x, y);

    if (channelsMatch (actual, expected.getPixelARGB(), tolerance))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe (actual)
                                         << ", expected " << describe (expected.getPixelARGB())
                                         << " (" << expected.toDisplayString (true) << ") within " << tolerance;
}

int countPixels (const juce::Image& image, const std::function<bool (juce::PixelARGB)>& predicate)
{
    int count = 0;
    forEachPixel (image, [&] (int, int, juce::PixelARGB p)
                  { count += predicate (p) ? 1 : 0; });
    return count;
}

int countMatchingPixels (const juce::Image& image, juce::Colour expected, int tolerance)
{
    const auto wanted = expected.getPixelARGB();
    return countPixels (image, [&] (juce::PixelARGB p)
                        { return channelsMatch (p, wanted, tolerance); });
}

int countInkPixels (const juce::Image& image, juce::uint8 minAlpha)
{
    return countPixels (image, [&] (juce::PixelARGB p)
                        { return p.getAlpha() >= minAlpha; });
}

juce::Rectangle<int> findInkBounds (const juce::Image& image, juce::uint8 minAlpha)
{
    juce::Rectangle<int> bounds;
    bool found = false;

    forEachPixel (image, [&] (int x, int y, juce::PixelARGB p)
                  {
                          if (p.getAlpha() < minAlpha)
                              return;

                          const juce::Rectangle<int> pixel (x, y, 1, 1);
                          // The first ink pixel seeds the bounds and later ones widen them: ink at
                          // (1, 2) and (3, 0) gives (1, 0, 3, 3).
                          bounds = found ? bounds.getUnion (pixel) : pixel;
                          found = true; });

    return bounds;
}
} // namespace orlune::test
