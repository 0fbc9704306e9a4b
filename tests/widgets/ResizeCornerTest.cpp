/*
 * Tests the resize corner's icon and its dragging. The icon area comes from the static getIconArea
 * applied to the local bounds. The paint must stay inside that area and use a single palette
 * colour. A drag on a corner placed in a 600 by 600 window must resize that window within the
 * given constrainer.
 */
#include "widgets/ResizeCorner.h"
#include "PluginLookAndFeel.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/MouseDriver.h"
#include "support/PixelChecks.h"

#include <gtest/gtest.h>

namespace
{
// The icon colour under PluginLookAndFeel; every opaque pixel of the icon must match it.
const juce::Colour blueIcon{0xFF083956};

/** The window's constrainer: square, from 75 % to 150 % of 600. */
struct SquareWindowConstrainer : juce::ComponentBoundsConstrainer
{
    // Sets a fixed 1:1 ratio and limits of 450 to 900, which are 75 % and 150 % of 600.
    SquareWindowConstrainer()
    {
        setFixedAspectRatio (1.0);
        setSizeLimits (450, 450, 900, 900);
    }
};
} // namespace

TEST (ResizeCorner, DrawsItsIconInThePaletteColourInsideTheLowerRightArea)
{
    struct Case
    {
        int size;
        juce::Rectangle<float> iconArea;
    };

    // The area's side is half the corner and its offset 3/8 of it: 24 gives an offset of 9 and a
    // side of 12, 36 gives 13.5 and 18.
    for (const auto& c : {Case{24, {9, 9, 12, 12}}, Case{36, {13.5f, 13.5f, 18, 18}}})
    {
        SCOPED_TRACE (c.size);
        juce::Component window;
        // No constrainer is passed here, since only drawing is tested.
        orlune::ResizeCorner corner (&window, nullptr);
        PluginLookAndFeel palette;
        orlune::test::LookAndFeelParent parent (palette, corner, {0, 0, c.size, c.size});

        EXPECT_EQ (orlune::ResizeCorner::getIconArea (corner.getLocalBounds().toFloat()), c.iconArea);

        const auto image = orlune::test::renderComponent (corner);
        const auto ink = orlune::test::findInkBounds (image);
        // The smallest integer container is used because the 36 case has fractional edges.
        EXPECT_TRUE (c.iconArea.getSmallestIntegerContainer().contains (ink))
            << "ink " << ink.toString() << " spills out of " << c.iconArea.toString();
        EXPECT_GE (ink.getWidth(), (int)c.iconArea.getWidth() - 1) << "the icon covers its area";

        EXPECT_GT (orlune::test::countMatchingPixels (image, blueIcon, 0), 0);
        EXPECT_EQ (orlune::test::countMatchingPixels (image, blueIcon, 0), orlune::test::countInkPixels (image, 255));
    }
}

TEST (ResizeCorner, DraggingResizesTheTargetWithinItsConstrainer)
{
    struct Case
    {
        float dragX, dragY;
        int expectedSize;
    };

    // From 600: a drag of +500 gives 1100, clamped to 900, and -400 gives 200, raised to 450. A 60
    // by 0 drag gives 660 wide, and the fixed ratio makes it 660 high too. A drag of +100 gives
    // 700.
    for (const auto& c : {Case{500, 500, 900}, Case{-400, -400, 450}, Case{60, 0, 660}, Case{100, 100, 700}})
    {
        SCOPED_TRACE (juce::String (c.dragX) + ", " + juce::String (c.dragY));
        juce::Component window;
        window.setBounds (0, 0, 600, 600);
        SquareWindowConstrainer constrainer;
        orlune::ResizeCorner corner (&window, &constrainer);
        window.addAndMakeVisible (corner);
        // The corner sits in the window's lower right, 24 by 24.
        corner.setBounds (576, 576, 24, 24);

        orlune::test::MouseDriver mouse (corner);
        mouse.press ({12, 12});
        mouse.dragTo ({12 + c.dragX, 12 + c.dragY});
        mouse.release ({12 + c.dragX, 12 + c.dragY});

        EXPECT_EQ (window.getWidth(), c.expectedSize);
        EXPECT_EQ (window.getHeight(), c.expectedSize);
    }
}
