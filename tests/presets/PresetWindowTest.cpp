/*
 * Tests for the preset browser window and its scrollbar look-and-feel, driven through the shared
 * preset UI fixture. Each test changes the store or the window, for example by loading a preset,
 * clicking at a point or resizing. It then checks layout, visibility, the current preset, the
 * browser's selection string or rendered pixels. Expected selections read "Category/Name", with
 * "-" in place of the name when the shown category has no selected preset row. Most checks come
 * after `pump()`, so work that a click queued has finished first.
 */
#include "presets/PresetUiFixture.h"
#include "support/ComponentRenderer.h"
#include "support/PixelChecks.h"

using namespace orlune::test;

namespace
{
// Palette colours that the rendered browser is checked against, within a tolerance, in the paint
// tests.
const juce::Colour blueBackground{ 0xFF083956 }, blueLine{ 0xFF0C4A6E }, blueIcon{ 0xFFBAE6FD };
} // namespace

/** The store fixture's presets ("Factory": Default Preset, Warm; "Keys": Pad), three more in
    "User", and the browser open.
*/
class PresetBrowser : public PresetUiFixture
{
protected:
    // The three User presets are written before `search()`, so the store's scan lists them by the
    // time the browser opens. The store then holds six presets: Factory's two, Keys' one and
    // User's three.
    PresetBrowser()
    {
        for (auto name : { "Alpha", "Bravo", "Charlie" })
            writePreset ("User/" + juce::String (name) + ".olp", 100.0f);

        store->search();
        openBrowser();
    }
};

// The browser is always 342 wide: the category list takes 126 and the preset list takes the other
// 216.
TEST_F (PresetBrowser, LaysOutItsHeaderAndListsAtEveryHeight)
{
    struct Case
    {
        int height;
        juce::Rectangle<int> categories, presets;
        int rowHeight;
    };

    // At height 480 the header takes 44 px and both lists share the remaining 436 (480 − 44) with
    // 33 px rows. At height 20 the header shrinks to 32, the lists get zero height and the row
    // height bottoms out at 1, not 0.
    for (const auto& c : { Case{ 480, { 0, 44, 126, 436 }, { 126, 44, 216, 436 }, 33 },
                           Case{ 20, { 0, 32, 126, 0 }, { 126, 32, 216, 0 }, 1 } })
    {
        SCOPED_TRACE (c.height);
        browser().setSize (342, c.height);
        EXPECT_EQ (browser().getCategoryList().getBounds(), c.categories);
        EXPECT_EQ (browser().getPresetList().getBounds(), c.presets);
        EXPECT_EQ (browser().getCategoryList().getRowHeight(), c.rowHeight);
        EXPECT_EQ (browser().getPresetList().getRowHeight(), c.rowHeight);
    }
}

// Every case starts from Factory/Warm. Close and save must hide the browser and its window
// catcher, and only save fires `onSave`. Next and previous change the preset and leave the browser
// open. Clicks anywhere else in the header do nothing.
TEST_F (PresetBrowser, HeaderIconsActWhereTheyAreDrawnAndNowhereElse)
{
    struct Case
    {
        const char* what;
        juce::Point<int> point;
        bool staysOpen;
        int saves;
        std::string current;
    };

    // The icon slots are 32 px squares across the top, starting at x = 214: previous, next, save
    // at 278–309 and close at 310–341. So (310, 0) is close's corner and (309, 31) is save's last
    // pixel. The points (213, 16) and (326, 32) each fall one pixel outside the icons.
    const Case cases[] = {
        { "close", { 326, 16 }, false, 0, "Factory/Warm" },
        { "close, top-left corner", { 310, 0 }, false, 0, "Factory/Warm" },
        { "save", { 294, 16 }, false, 1, "Factory/Warm" },
        { "save, right edge", { 309, 31 }, false, 1, "Factory/Warm" },
        { "next", { 262, 16 }, true, 0, "User/Alpha" },
        { "previous", { 230, 16 }, true, 0, "Factory/Default Preset" },
        { "left of previous", { 213, 16 }, true, 0, "Factory/Warm" },
        { "below the icons", { 326, 32 }, true, 0, "Factory/Warm" },
        { "title", { 40, 16 }, true, 0, "Factory/Warm" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case reloads Warm because the next and previous cases leave a different preset
        // current.
        load ("Factory/Warm.olp");

        // The close and save cases hide the browser, so the following case must reopen it.
        if (! browser().isVisible())
            openBrowser();

        ASSERT_TRUE (browser().isVisible());

        int saves = 0;
        bool hiddenWhenSaving = false;
        // `onSave` records whether the browser and catcher were already hidden when saving began.
        // The test requires both to be hidden before the save callback runs.
        browser().onSave = [&]
        {
            ++saves;
            hiddenWhenSaving = ! browser().isVisible() && ! panel->windowCloser.isVisible();
        };

        clickBrowserAt (c.point);
        pump();

        EXPECT_EQ (browser().isVisible(), c.staysOpen);
        EXPECT_EQ (panel->windowCloser.isVisible(), c.staysOpen) << "the catcher goes with the browser";
        EXPECT_EQ (saves, c.saves);
        // `hiddenWhenSaving` can only be true when `onSave` ran, so this ties it to the save
        // cases.
        EXPECT_EQ (hiddenWhenSaving, c.saves > 0);
        EXPECT_EQ (currentPreset(), c.current);
        EXPECT_EQ (selection(), c.current) << "a click in the header selects no row";
    }
}

// The cases run in order and share state, so each starts where the last left off. The expected
// selections show that category row 0 is Factory and row 1 is User. Choosing Factory while a User
// preset is current shows Factory with no row selected. Going back to User selects Charlie again.
// A current preset outside the preset folder leaves the browser on Factory with no preset
// selected.
TEST_F (PresetBrowser, TheListsFollowTheCurrentPresetAndTheChosenCategory)
{
    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::string selection;
    };

    // Clicks the centre of the given category row, the way a user picks a category.
    auto clickCategory = [this] (int row)
    { clickBrowserAt (rowCentre (browser().getCategoryList(), row)); };

    const Case cases[] = {
        { "first row", [&]
          { load ("User/Alpha.olp"); },
          "User/Alpha" },
        { "middle row", [&]
          { load ("User/Bravo.olp"); },
          "User/Bravo" },
        { "last row", [&]
          { load ("User/Charlie.olp"); },
          "User/Charlie" },
        { "another category", [&]
          { clickCategory (0); },
          "Factory/-" },
        { "back to the current one", [&]
          { clickCategory (1); },
          "User/Charlie" },
        { "a preset outside the folder", [&]
          { store->setCurrentPreset (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Elsewhere.olp"), "User"); },
          "Factory/-" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.act();
        pump();
        EXPECT_EQ (selection(), c.selection);
    }

    // The last case leaves Factory shown, so the preset list holds Factory's two presets.
    EXPECT_EQ (shownPresets(), Texts ({ "Default Preset", "Warm" }));
}

TEST_F (PresetBrowser, ARescanThatRemovesTheCurrentPresetLeavesNoPresetSelected)
{
    // Keys held only Pad. With Pad gone, Keys drops out of the category list, leaving two rows.
    // The browser falls back to Factory with nothing selected there.
    restoreAfterDeleting ("Keys/Pad.olp");

    EXPECT_EQ (selection(), "Factory/-");
    EXPECT_EQ (toStd (browser().getCategoryModel().getShownCategories()), Texts ({ "Factory", "User" }));
    EXPECT_EQ (browser().getCategoryList().getModel()->getNumRows(), 2);
}

// The browser stops listening while a new category is written and its preset loaded. The two
// listener callbacks are then called by hand: either one alone, or both in each order. In every
// case the browser must end on the new preset.
TEST_F (PresetBrowser, EitherNoticeAloneOrBothInAnyOrderBringTheListsInStep)
{
    using Notice = void (*) (orlune::PresetWindow&, const orlune::PresetManager&);
    // Plain function pointers, so the trace label can compare them to pick its text.
    const Notice list = [] (orlune::PresetWindow& window, const orlune::PresetManager&)
    { window.presetListChanged(); };
    const Notice preset = [] (orlune::PresetWindow& window, const orlune::PresetManager& notifier)
    { window.presetChanged (notifier.getCurrentPreset()); };

    const std::vector<std::vector<Notice>> orders{ { list }, { preset }, { list, preset }, { preset, list } };
    int index = 0;

    for (const auto& order : orders)
    {
        SCOPED_TRACE (order.size() == 1 ? (order[0] == list ? "list only" : "preset only") : (order[0] == list ? "list first" : "preset first"));
        load ("Factory/Warm.olp");

        // The browser hears nothing while a new category appears and its preset is loaded.
        store->removeListener (&browser());
        // `index` gives each order its own new category, "Bass 0/Deep.olp", "Bass 1/Deep.olp" and
        // so on. Every run therefore meets a category the browser has not listed yet.
        const auto path = "Bass " + juce::String (index++) + "/Deep.olp";
        writePreset (path, 60.0f);
        load (path);

        for (auto notice : order)
            notice (browser(), *store);

        // Listening resumes before the next iteration, so that iteration's load of Warm reaches
        // the browser normally.
        store->addListener (&browser());
        // For "Bass 0/Deep.olp" the path up to and including the last slash is "Bass 0/", so the
        // expected selection is "Bass 0/Deep".
        EXPECT_EQ (selection(), (path.upToLastOccurrenceOf ("/", true, false) + "Deep").toStdString());
    }
}

// The four presets differ only in letter case across two categories. Each load must select exactly
// its own category and name, not a match that differs only in case.
TEST_F (PresetBrowser, MatchesCategoriesAndPresetsExactlyWithCase)
{
    for (auto path : { "Bass/Warm.olp", "Bass/warm.olp", "bass/Warm.olp", "bass/warm.olp" })
        writePreset (path, 70.0f);

    for (auto path : { "bass/warm.olp", "Bass/warm.olp", "bass/Warm.olp", "Bass/Warm.olp" })
    {
        SCOPED_TRACE (path);
        load (path);
        // The expected selection is the path without its extension, e.g. "bass/warm.olp" gives
        // "bass/warm".
        EXPECT_EQ (selection(), juce::String (path).upToLastOccurrenceOf (".", false, false).toStdString());
    }
}

TEST_F (PresetBrowser, KeepsTheCurrentPresetInViewAfterLayoutAndSteps)
{
    // Adds P00 to P19 to User, making 23 presets there. Sorted, they run Alpha, Bravo, Charlie,
    // P00, and so on, which puts P02 at row 5 and P19 at row 22.
    for (int i = 0; i < 20; ++i)
        writePreset ("User/P" + juce::String (i).paddedLeft ('0', 2) + ".olp", 100.0f);

    auto& list = browser().getPresetList();
    // A row counts as in view only when all of it, from `row * rowHeight` to its bottom, lies
    // inside the viewport's visible range.
    auto isInView = [&list] (int row)
    {
        const auto* viewport = list.getViewport();
        const auto top = row * list.getRowHeight();
        return top >= viewport->getViewPositionY() && top + list.getRowHeight() <= viewport->getViewPositionY() + viewport->getViewHeight();
    };

    load ("User/Alpha.olp");
    load ("User/P02.olp"); // the sixth of 23 presets in "User"
    // Resizing away and back forces a fresh layout at the 480 height whose numbers the next check
    // uses.
    browser().setSize (342, 481);
    browser().setSize (342, 480);
    // The list is 23 × 33 = 759 px tall in a 436 px view, so it can scroll 323 px. Row 5 of last
    // row 22 gives 5 / 22 × 323 ≈ 73.4, which rounds to 73.
    EXPECT_EQ (list.getViewport()->getViewPositionY(), juce::roundToInt (5.0 / 22.0 * (23 * 33 - 436))) << "in proportion";

    load ("User/P19.olp");
    EXPECT_TRUE (isInView (22)) << "the last row";

    // Row 21 is P18. Clicking it makes P18 current and must keep its row visible.
    clickBrowserAt (rowCentre (list, 21));
    EXPECT_EQ (currentPreset(), "User/P18");
    EXPECT_TRUE (isInView (21));

    // The third step wraps past the end of the store's order to its first preset. The list must
    // scroll back to the top.
    for (int step = 0; step < 3; ++step) // P19, Keys/Pad, then round to the start
        store->incrementPreset (true);

    EXPECT_EQ (selection(), "Factory/Default Preset") << "wrapped round";
    EXPECT_EQ (list.getViewport()->getViewPositionY(), 0);
}

TEST_F (PresetBrowser, ARowThatItsOwnLoadRemovesLoadsItsPresetAndIsLeftAlone)
{
    load ("User/Alpha.olp");
    ASSERT_EQ (selection(), "User/Alpha");
    // Row 2 is Charlie. The `SafePointer` becomes null if the row component is deleted, which lets
    // the test see the deletion without touching freed memory.
    auto* lastRow = browser().getPresetList().getComponentForRowNumber (2);
    ASSERT_NE (lastRow, nullptr);
    const juce::Component::SafePointer<juce::Component> row (lastRow);

    // Gone since the last scan: the load's own rescan shrinks the list under the clicked row.
    fileAt ("User/Alpha.olp").deleteFile();
    // The files go without a rescan, so the list still shows three rows when row 2 is clicked.
    fileAt ("User/Bravo.olp").deleteFile();
    clickBrowserAt (rowCentre (browser().getPresetList(), 2));
    pump();

    // Loading Charlie rescans and leaves a one-row list, so the clicked row component is deleted
    // while its own click is still being handled.
    EXPECT_EQ (row, nullptr) << "the clicked row was deleted during its own click";
    EXPECT_EQ (currentPreset(), "User/Charlie");
    EXPECT_EQ (selection(), "User/Charlie");
    EXPECT_EQ (shownPresets(), Texts ({ "Charlie" }));
}

// The category list has rows 0 to 2, so -1 means no row and 3 and 99 lie past the end. None of
// them may change the selection or the preset list.
TEST_F (PresetBrowser, SelectionChangesToNoRowOrBeyondTheListAreIgnored)
{
    load ("User/Bravo.olp");

    for (int row : { -1, 3, 99 })
    {
        SCOPED_TRACE (row);
        browser().getCategoryModel().selectedRowsChanged (row);
        EXPECT_EQ (selection(), "User/Bravo");
        EXPECT_EQ (shownPresets(), Texts ({ "Alpha", "Bravo", "Charlie" }));
    }

    // Clearing the category selection must not empty the preset list either.
    browser().getCategoryList().deselectAllRows();
    EXPECT_EQ (shownPresets(), Texts ({ "Alpha", "Bravo", "Charlie" }));
}

// Hover is tracked only for category rows. Moving over the preset list or leaving the window
// resets it to -1.
TEST_F (PresetBrowser, HoverFollowsThePointerOverTheCategoryRowsOnly)
{
    auto& window = browser();
    MouseDriver mouse (window);

    mouse.move (rowCentre (window.getCategoryList(), 2).toFloat());
    EXPECT_EQ (window.getCategoryModel().getHoveredRow(), 2);

    mouse.move (rowCentre (window.getPresetList(), 2).toFloat());
    EXPECT_EQ (window.getCategoryModel().getHoveredRow(), -1) << "the preset list has no category row";

    mouse.move (rowCentre (window.getCategoryList(), 0).toFloat());
    mouse.exit ({ -5, 100 });
    EXPECT_EQ (window.getCategoryModel().getHoveredRow(), -1);
}

// The sample points follow the 480-high layout. The header line is at y = 32 and the list divider
// at x = 126. Row 1 starts at 44 + 33, and sampling 4 px into it hits the pill of the selected
// User category and the selected Bravo preset. Row 0 (Alpha) is unselected.
TEST_F (PresetBrowser, PaintsInThePalette)
{
    load ("User/Bravo.olp");
    const auto image = renderComponent (browser());

    EXPECT_TRUE (pixelMatches (image, 60, 460, blueBackground));
    EXPECT_TRUE (pixelMatches (image, 100, 32, blueLine)) << "the line under the header";
    EXPECT_TRUE (pixelMatches (image, 126, 300, blueLine)) << "the divider between the lists";
    EXPECT_TRUE (pixelMatches (image, 60, 44 + 33 + 4, blueLine)) << "the selected category's pill (User)";
    EXPECT_TRUE (pixelMatches (image, 300, 44 + 33 + 4, blueLine)) << "the selected preset's pill (Bravo)";
    EXPECT_TRUE (pixelMatches (image, 300, 44 + 4, blueBackground)) << "no pill on an unselected row";

    // Previous, next, save and close, each inside its hit area less its inset.
    struct Icon
    {
        int x;
        float inset;
    };

    // Each icon's x is its slot's left edge. The inset shrinks the 32 px slot to where the icon is
    // drawn.
    for (const auto icon : { Icon{ 214, 12.5f }, Icon{ 246, 12.5f }, Icon{ 278, 8.0f }, Icon{ 310, 9.0f } })
    {
        SCOPED_TRACE (icon.x);
        // For previous, the 32 px slot at 214 reduced by 12.5 is (226.5, 12.5, 7, 7). Its smallest
        // whole-pixel container is (226, 12, 8, 8).
        const auto area = juce::Rectangle<float> ((float) icon.x, 0.0f, 32.0f, 32.0f).reduced (icon.inset).getSmallestIntegerContainer();
        // More than four pixels within tolerance 40 of the icon colour must lie inside the fitted
        // area.
        EXPECT_GT (countMatchingPixels (image.getClippedImage (area), blueIcon, 40), 4);

        // Round stroke ends may reach a little past the fitted outline.
        const auto nearArea = area.expanded (2);
        // Equal counts over the whole 32 px slot and over the area grown by 2 px mean no
        // icon-coloured pixel lies outside that margin.
        EXPECT_EQ (countMatchingPixels (image.getClippedImage ({ icon.x, 0, 32, 32 }), blueIcon, 40),
                   countMatchingPixels (image.getClippedImage (nearArea), blueIcon, 40))
            << "no ink outside " << nearArea.toString();
    }
}

TEST_F (PresetBrowser, CategoryRowsShowAPillWhenSelectedOrHoveredAndNothingWhenTooSmall)
{
    auto& model = browser().getCategoryModel();
    // Row 2 is marked hovered, so drawing row 2 shows the hover pill even when it is not selected.
    model.setHoveredRow (2);

    // Renders a single category row into an image of the given size through the model's own paint
    // method.
    auto drawRow = [&model] (int row, bool selected, int width, int height)
    {
        return renderDrawing (width, height, [&] (juce::Graphics& g)
                              { model.paintListBoxItem (row, g, width, height, selected); });
    };

    EXPECT_TRUE (pixelMatches (drawRow (2, false, 126, 33), 16, 16, blueLine)) << "hovered";
    EXPECT_TRUE (pixelMatches (drawRow (0, true, 126, 33), 16, 16, blueLine)) << "selected";

    const auto plain = drawRow (0, false, 126, 33);
    // An unselected, unhovered row leaves the pill position fully transparent, yet still draws its
    // name elsewhere.
    EXPECT_EQ (readPixel (plain, 16, 16).getAlpha(), 0) << "no pill";
    EXPECT_GT (countInkPixels (plain), 20) << "but the name";

    // Rows 24 px wide or 4 px high draw neither pill nor name.
    EXPECT_EQ (countInkPixels (drawRow (2, true, 24, 33)), 0) << "too narrow for pill or name";
    EXPECT_EQ (countInkPixels (drawRow (2, true, 126, 4)), 0) << "too low";
}

// The scrollbar is drawn at x 2, 8 px wide and 120 px high, with its thumb at 20 and 60 long. The
// result must be a 4 × 50 thumb with no track, in a brighter colour while the pointer is over it.
TEST (PresetScrollbar, DrawsOnlyANarrowThumbBrighterUnderThePointer)
{
    juce::Component owner;
    PluginLookAndFeel palette;
    owner.setLookAndFeel (&palette);
    orlune::ScrollbarLnf lnf (owner);
    juce::ScrollBar bar (true);

    for (const auto over : { false, true })
    {
        SCOPED_TRACE (over);
        const auto image = renderDrawing (10, 120, [&] (juce::Graphics& g)
                                          { lnf.drawScrollbar (g, bar, 2, 0, 8, 120, true, 20, 60, over, false); });

        EXPECT_EQ (findInkBounds (image), juce::Rectangle<int> (2, 20, 4, 50));
        EXPECT_TRUE (pixelMatches (image, 3, 40, over ? juce::Colour (0xFF3C6E8B) : juce::Colour (0xFF0C4A6E), 1));
    }

    // `palette` is declared after `owner`, so it is destroyed first. Clearing it here keeps
    // `owner` from pointing at a destroyed look-and-feel.
    owner.setLookAndFeel (nullptr);
}
