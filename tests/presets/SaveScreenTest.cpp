/*
 * Tests the save dialog shown over the editor's preset panel, through a fixture that opens it and
 * drives its name field. Typing, key presses and button clicks each end with `pump()`, so
 * asynchronous click delivery has finished before the checks. A fake saver records every name the
 * dialog asks it to save and returns a settable result. The tests cover panel layout, which
 * actions save, cancel or do nothing, the failure message, and the colours the panel and field are
 * painted in.
 */
#include "presets/PresetUiFixture.h"
#include "support/ComponentRenderer.h"
#include "support/PixelChecks.h"

using namespace orlune::test;

namespace
{
// Palette colours that the rendered dialog and field are checked against.
const juce::Colour bluePanel{ 0xFF0369A1 }, blueField{ 0xFF075985 }, bluePlaceholder{ 0xFF38BDF8 },
    blueOutline{ 0xFFBAE6FD }, blueFill{ 0xFFE0F2FE }, paleText{ 0xFFF0F9FF };
} // namespace

/** The editor's preset elements with the save dialog shown. */
class SaveDialog : public PresetUiFixture
{
protected:
    SaveDialog() { dialog().setVisible (true); }

    orlune::SaveScreen& dialog() { return panel->saveScreen; }
    orlune::NameTextField& field() { return dialog().getNameField(); }

    // Inserts at the caret, as typing would, so the field sees an edit rather than a `setText`.
    void type (const juce::String& text)
    {
        field().insertTextAtCaret (text);
        pump();
    }

    /** A button clicked the way JUCE delivers a click: asynchronously. */
    void click (juce::Button& button)
    {
        button.triggerClick();
        pump();
    }

    // Sends the key straight to the field's `keyPressed`, so Return and Escape reach the field's
    // own handling.
    void press (const juce::KeyPress& key)
    {
        field().keyPressed (key);
        pump();
    }
};

// The 350 × 221 panel is centred in the dialog. The field and buttons sit at fixed offsets inside
// it: 32 px margins around a 286 px field, and buttons of 97 and 181 px with an 8 px gap. The 351
// × 221 case leaves no room to spare, so the panel sits at the origin.
TEST_F (SaveDialog, CentresItsPanelWithTheFieldAndButtonsInside)
{
    struct Case
    {
        int width, height;
        juce::Point<int> panel;
    };

    for (const auto& c : { Case{ 600, 600, { 125, 190 } }, Case{ 800, 500, { 225, 140 } }, Case{ 351, 221, { 0, 0 } } })
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        dialog().setSize (c.width, c.height);
        const auto p = c.panel;

        EXPECT_EQ (dialog().getPanelBounds(), juce::Rectangle<int> (p.x, p.y, 350, 221));
        EXPECT_EQ (field().getBounds(), juce::Rectangle<int> (p.x + 32, p.y + 72, 286, 49));
        EXPECT_EQ (dialog().getCancelButton().getBounds(), juce::Rectangle<int> (p.x + 32, p.y + 145, 97, 44));
        EXPECT_EQ (dialog().getSaveButton().getBounds(), juce::Rectangle<int> (p.x + 137, p.y + 145, 181, 44));
    }
}

// Each case reopens the dialog, clears the field and the fake saver, types its text and then acts.
// An empty name never saves and leaves the dialog open, while a name of only spaces is saved as
// typed. Escape keeps the dialog open with its text. Cancel and clicks outside the panel close it
// and clear the field.
TEST_F (SaveDialog, SavesOnSaveOrReturnCancelsOnCancelOrAClickOutsideAndNeverSavesNothing)
{
    struct Case
    {
        const char* what;
        juce::String typed;
        std::function<void()> act;
        bool staysOpen;
        juce::StringArray saved;
        juce::String fieldAfter;
    };

    // Returns a callable, so the click happens only when the case runs, after its text is typed.
    auto clickDialogAt = [this] (int x, int y)
    { return [this, x, y]
      { MouseDriver (dialog()).click ({ (float) x, (float) y }); }; };
    const auto save = [this]
    { click (dialog().getSaveButton()); };
    const auto cancel = [this]
    { click (dialog().getCancelButton()); };
    const auto returnKey = [this]
    { press (juce::KeyPress (juce::KeyPress::returnKey)); };
    const auto escapeKey = [this]
    { press (juce::KeyPress (juce::KeyPress::escapeKey)); };

    // At the dialog's size the panel spans x 125–474 and y 190–410. So (125, 190) is inside, while
    // x = 475 and y = 411 are each one pixel past it.
    const Case cases[] = {
        { "SAVE", "Deep Sub", save, false, { "Deep Sub" }, "Deep Sub" },
        { "Return", "Deep Sub", returnKey, false, { "Deep Sub" }, "Deep Sub" },
        { "SAVE, spaces kept", "  ", save, false, { "  " }, "  " },
        { "SAVE, empty", "", save, true, {}, "" },
        { "Return, empty", "", returnKey, true, {}, "" },
        { "Escape", "Deep Sub", escapeKey, true, {}, "Deep Sub" },
        { "CANCEL", "Deep Sub", cancel, false, {}, "" },
        { "outside", "Deep Sub", clickDialogAt (20, 20), false, {}, "" },
        { "panel's left top corner", "Deep Sub", clickDialogAt (125, 190), true, {}, "Deep Sub" },
        { "just past the panel's right", "Deep Sub", clickDialogAt (475, 300), false, {}, "" },
        { "just past the panel's bottom", "Deep Sub", clickDialogAt (300, 411), false, {}, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        dialog().setVisible (true);
        field().clear();
        saver.names.clear();
        type (c.typed);

        c.act();

        EXPECT_EQ (dialog().isVisible(), c.staysOpen);
        EXPECT_EQ (saver.names, c.saved);
        EXPECT_EQ (field().getText(), c.fieldAfter);
    }
}

// With the saver set to fail, the dialog stays open with the failure text and keeps the name. Any
// typing clears the message. The saver records every attempt, so "Deep Sub 2" appears twice: once
// failed, once succeeded.
TEST_F (SaveDialog, AFailedSaveStaysOpenAndSaysSoUntilTheNameChanges)
{
    saver.result = false;
    type ("Deep Sub");
    click (dialog().getSaveButton());

    EXPECT_TRUE (dialog().isVisible());
    EXPECT_EQ (dialog().getMessage(), orlune::SaveScreen::saveFailedText);
    EXPECT_EQ (field().getText(), "Deep Sub") << "the name stays for another try";

    type (" 2");
    EXPECT_EQ (dialog().getMessage(), "");

    click (dialog().getSaveButton());
    ASSERT_EQ (dialog().getMessage(), orlune::SaveScreen::saveFailedText);
    saver.result = true;
    click (dialog().getSaveButton());

    EXPECT_FALSE (dialog().isVisible());
    EXPECT_EQ (dialog().getMessage(), "");
    EXPECT_EQ (saver.names, juce::StringArray ({ "Deep Sub", "Deep Sub 2", "Deep Sub 2" }));
}

// Renders the whole panel with the dialog open. Outside the dialog panel, the colour is the panel
// colour blended toward black by 0xB8 / 255. Sample points follow the panel at (125, 190): CANCEL
// starts at x 157 and SAVE at x 262, both at y 335.
TEST_F (SaveDialog, DimsThePanelAndDrawsFieldAndButtonsInThePalette)
{
    dialog().setVisible (true);
    const auto image = renderComponent (*panel);

    EXPECT_TRUE (pixelMatches (image, 20, 300, bluePanel.interpolatedWith (juce::Colours::black, 0xB8 / 255.0f), 3)) << "dimmed";
    EXPECT_TRUE (pixelMatches (image, 140, 300, bluePanel)) << "the dialog panel";
    EXPECT_TRUE (pixelMatches (image, 300, 264, blueField)) << "the field";
    // CANCEL's 1 px outline runs along x = 1 inside the button: half over each pixel beside it.
    const auto halfOutline = bluePanel.interpolatedWith (blueOutline, 0.5f);
    EXPECT_TRUE (pixelMatches (image, 157, 356, halfOutline, 8));
    EXPECT_TRUE (pixelMatches (image, 158, 356, halfOutline, 8));
    EXPECT_TRUE (pixelMatches (image, 159, 337, bluePanel)) << "CANCEL's rounded corner leaves the panel";
    EXPECT_TRUE (pixelMatches (image, 264, 356, blueFill)) << "SAVE fills to its edge";
    EXPECT_TRUE (pixelMatches (image, 263, 337, bluePanel)) << "SAVE's rounded corner";
}

// The placeholder shows only while the field is empty and wider than its 24 px indent. When shown,
// every placeholder pixel lies right of that indent. The field's background starts 1 px in,
// leaving its outermost column transparent.
TEST_F (SaveDialog, TheFieldShowsItsPlaceholderOnlyWhileEmptyAndWide)
{
    struct Case
    {
        juce::String text;
        int width;
        bool placeholder;
    };

    for (const auto& c : { Case{ "", 286, true }, Case{ "Deep Sub", 286, false }, Case{ "", 24, false } })
    {
        SCOPED_TRACE (c.text + " " + juce::String (c.width));
        field().setText (c.text, false);
        field().setSize (c.width, 49);
        const auto image = renderComponent (field());
        const auto placeholderPixels = countMatchingPixels (image, bluePlaceholder, 30);

        if (! c.placeholder)
        {
            EXPECT_EQ (placeholderPixels, 0);
            continue;
        }

        EXPECT_GT (placeholderPixels, 20);
        EXPECT_EQ (countMatchingPixels (image.getClippedImage ({ 24, 0, c.width - 24, 49 }), bluePlaceholder, 30), placeholderPixels)
            << "it starts after the 24 px indent";
        EXPECT_TRUE (pixelMatches (image, 10, 24, blueField)) << "the background";
        EXPECT_EQ (readPixel (image, 0, 24).getAlpha(), 0) << "1 px inside the field";
    }

    // Typed text takes its colour from the look-and-feel rather than from the field itself.
    EXPECT_EQ (field().getLookAndFeel().findColour (juce::TextEditor::textColourId), paleText) << "the typed text follows the palette";
}
