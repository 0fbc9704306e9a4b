// The choice list: its rows and heights, clicks on the header, on choices and in the margin,
// following the parameter from other threads, and drawing without a parameter.

#include "widgets/DropdownCombo.h"
#include "WidgetTestPalette.h"
#include "parameters/ParameterTestRig.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/MouseDriver.h"
#include "support/PixelChecks.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;
using namespace orlune::test::TestColours;

namespace
{
/** A list on "key" (Freq, Note, Midi) laid out as the editor does: 83 by 33. */
struct ListRig
{
    // The id is a constructor argument so the same rig can be built on an empty or unknown id. The
    // list reads proc.manager, which is declared before it and so is already built.
    explicit ListRig (const juce::String& paramId = "key")
        : list (proc.manager, paramId)
    {
    }

    /** Waits for the animator to apply the height the list asked for. */
    bool settlesAtHeight (int height)
    {
        // Polls while pumping the message loop, because the height reaches the list through the
        // animator rather than at once. Returns false if the height never arrives.
        return pumpUntil ([&]
                          { return list.getHeight() == height; });
    }

    // x defaults to 40, near the middle of the 83-wide list, so callers only give the row they aim
    // at.
    void clickAt (float y, float x = 40.0f) { MouseDriver (list).click ({ x, y }); }

    // Member order matters: proc must exist before list takes its manager, and list before panel,
    // which parents it at (20, 10, 83, 33) under the palette.
    TestProcessor proc;
    WidgetTestPalette palette;
    DropdownCombo list;
    LookAndFeelParent panel{ palette, list, { 20, 10, 83, 33 } };
};

// Copies the list's rectangles into an array so tests can index the rows; row 0 is the header.
juce::Array<juce::Rectangle<float>> rowsOf (const DropdownCombo& list)
{
    juce::Array<juce::Rectangle<float>> rows;
    for (const auto& r : list.getItemRects())
        rows.add (r);
    return rows;
}
} // namespace

TEST (DropdownCombo, OpensToEveryChoiceAndClosesToOneRow)
{
    ListRig rig;
    // 23 is the collapsed height of 33 less a 5-pixel margin above and below.
    EXPECT_EQ (rig.list.getItemHeight(), 23);
    EXPECT_EQ (rowsOf (rig.list)[0], juce::Rectangle<float> (5, 5, 73, 23));

    rig.clickAt (16); // the header
    EXPECT_TRUE (rig.list.expanded);
    // 102 = 5 + 4 rows of 23 + 5: the header and three choices.
    ASSERT_TRUE (rig.settlesAtHeight (102));
    EXPECT_EQ (rig.list.getPosition(), juce::Point<int> (20, 10)) << "it grows downwards in place";

    const auto rows = rowsOf (rig.list);
    ASSERT_EQ (rows.size(), 4);
    // Rows follow each other with no gap: 5 + 23 = 28, then 51, then 74.
    EXPECT_EQ (rows[1].getY(), 28.0f);
    EXPECT_EQ (rows[2].getY(), 51.0f);
    EXPECT_EQ (rows[3].getY(), 74.0f);

    rig.clickAt (16);
    EXPECT_FALSE (rig.list.expanded);
    EXPECT_TRUE (rig.settlesAtHeight (33));
    // Opening and closing through the header leaves the parameter at its first choice.
    EXPECT_EQ (rig.proc.manager.getValue ("key"), 0.0f) << "the header never sets the value";
}

TEST (DropdownCombo, ClicksOnAnOpenList)
{
    struct Case
    {
        const char* where;
        juce::Point<float> position;
        float valueAfter;
    };

    // Rows span y 28 to 51, 51 to 74 and 74 to 97. So y 60 hits rows[2] (value 1), and y 74 at x 5
    // is the first pixel of rows[3] (value 2). x 2 lies in the left margin and y 99 below the last
    // row, so those two leave the value at 0.
    const Case cases[] = { { "second choice", { 40, 60 }, 1.0f },
                           { "third choice, first row pixel", { 5, 74 }, 2.0f },
                           { "left margin", { 2, 60 }, 0.0f },
                           { "bottom margin", { 40, 99 }, 0.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.where);
        ListRig rig;
        rig.clickAt (16);
        ASSERT_TRUE (rig.settlesAtHeight (102));

        rig.clickAt (c.position.y, c.position.x);
        // Every click closes the list, even one in a margin.
        EXPECT_FALSE (rig.list.expanded);
        EXPECT_EQ (rig.proc.manager.getValue ("key"), c.valueAfter);
        EXPECT_TRUE (rig.settlesAtHeight (33));
    }
}

TEST (DropdownComboThreads, OpenListFollowsAutomationAndStaysOpen)
{
    ListRig rig;
    rig.clickAt (16);
    ASSERT_TRUE (rig.settlesAtHeight (102));

    // Draws with the pointer far outside, at (-50, -50), so only the current value can highlight a
    // row, not hover. Samples 3 pixels below the row's top at x 10.
    auto highlighted = [&] (int row)
    {
        const auto image = renderDrawing (83, 102, [&] (juce::Graphics& g)
                                          { rig.list.drawList (g, false, { -50, -50 }); });
        return pixelMatches (image, 10, 5 + row * 23 + 3, yellow);
    };

    // Value 0 is the first choice, drawn in rows[1].
    EXPECT_TRUE (highlighted (1));
    EXPECT_FALSE (highlighted (3));

    // The change comes from another thread, so the list must hand it to the message thread;
    // pumpUntil waits for that.
    runOnOtherThread ([&]
                      { rig.proc.manager.setValue ("key", 2.0f, true); });
    EXPECT_TRUE (pumpUntil ([&]
                            { return highlighted (3); }));
    EXPECT_FALSE (highlighted (1));
    // Automation moves the highlight without closing or resizing the open list.
    EXPECT_TRUE (rig.list.expanded);
    EXPECT_EQ (rig.list.getHeight(), 102);
}

TEST (DropdownCombo, DrawsThePillCollapsedAndTheListOpen)
{
    ListRig rig;

    auto paint = [&] (bool underMouse, juce::Point<int> pointer)
    { return renderDrawing (83, rig.list.getHeight(), [&] (juce::Graphics& g)
                            { rig.list.drawList (g, underMouse, pointer); }); };

    const auto collapsed = paint (false, {});
    // y 5 is the pill's top edge inside the margin; y 2 above it stays empty until the list is
    // hovered.
    EXPECT_GT (readPixel (collapsed, 41, 5).getRed(), 0x60) << "outline";
    EXPECT_GT (countMatchingPixels (collapsed, blue, 60), 10) << "the current choice";
    EXPECT_GT (countMatchingPixels (collapsed, magenta, 60), 3) << "the collapsed arrow";
    EXPECT_EQ (readPixel (collapsed, 41, 2).getAlpha(), 0);

    const auto hovered = paint (true, {});
    // Hover adds a translucent black halo that reaches into the margin.
    EXPECT_TRUE (pixelMatches (hovered, 41, 2, juce::Colours::black.withAlpha ((juce::uint8) 0x1a))) << "halo";

    rig.clickAt (16);
    ASSERT_TRUE (rig.settlesAtHeight (102));
    const auto open = paint (false, { 40, 85 }); // the pointer on the third row
    // 5 + 94 = 99, so y 97 lies inside the background and y 100 below it.
    EXPECT_TRUE (pixelMatches (open, 41, 97, green)) << "background from y 5, (3 + 1) * 23 + 2 high";
    EXPECT_EQ (readPixel (open, 41, 100).getAlpha(), 0);
    EXPECT_GT (countMatchingPixels (open, cyan, 60), 3) << "the open arrow";
    // Pointer y 85 falls in rows[3], which spans 74 to 97, so that row lights up while rows[2]
    // stays plain.
    EXPECT_TRUE (pixelMatches (open, 10, 5 + 3 * 23 + 3, yellow)) << "the row under the pointer";
    EXPECT_FALSE (pixelMatches (open, 10, 5 + 2 * 23 + 3, yellow));
}

TEST (DropdownCombo, RowHeightComesFromTheFirstSizeWithRoom)
{
    TestProcessor proc;
    DropdownCombo list (proc.manager, "key");

    // Called directly, with no parent or size, the list asks only for its margins: 5 + 5.
    list.handleAsyncUpdate();
    EXPECT_TRUE (pumpUntil ([&]
                            { return list.getHeight() == 10; }))
        << "no rows yet: only the margins";

    // A height of 8 less the 10 pixels of margin leaves no room, so the row height stays 0 rather
    // than being fixed from a negative size.
    list.setSize (83, 8); // nothing inside the margins: too early to fix the rows
    EXPECT_EQ (list.getItemHeight(), 0);

    list.setSize (83, 33);
    EXPECT_EQ (list.getItemHeight(), 23);

    list.setSize (83, 60);
    // Once the height of 33 has set the row height, later sizes no longer change it.
    EXPECT_EQ (list.getItemHeight(), 23) << "fixed once";
}

TEST (DropdownCombo, WithoutAParameterDrawsAnEmptyPillAndNeverThrows)
{
    for (const auto* id : { "", "nonexistent" })
    {
        SCOPED_TRACE (id);
        ListRig rig (id);
        // Without a parameter there are no choices, only the header rectangle.
        EXPECT_EQ (rig.list.getItemRects().getNumRectangles(), 1);

        juce::Image image;
        EXPECT_NO_THROW (image = renderComponent (rig.list));
        EXPECT_GT (readPixel (image, 41, 5).getRed(), 0x60) << "the outline still draws";
        EXPECT_EQ (countMatchingPixels (image, blue, 60), 0) << "no text";

        EXPECT_NO_THROW (rig.clickAt (16));
        EXPECT_NO_THROW (rig.clickAt (16));
        // After two header clicks the list is closed, whatever each click did on its own.
        EXPECT_FALSE (rig.list.expanded);
        EXPECT_NO_THROW (renderComponent (rig.list));
    }
}
