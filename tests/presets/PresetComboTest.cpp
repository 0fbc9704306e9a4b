/*
 * Checks the preset bar of the fixture's panel. It shows the current preset, or the preset without
 * file once the current file is found gone. A click with any button opens or closes the browser
 * together with its click catcher. The bar draws the name right-aligned before an icon square in
 * the palette's colours, which is checked by rendering the bar and inspecting pixels.
 */
#include "presets/PresetUiFixture.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/PixelChecks.h"

using namespace orlune::test;

namespace
{
// The palette's text colour that the rendered name and icon are checked against.
const juce::Colour blueText{ 0xFFBAE6FD };
} // namespace

using PresetBar = PresetUiFixture;

TEST_F (PresetBar, ShowsTheCurrentPresetAndFollowsLoads)
{
    EXPECT_EQ (panel->presetCombo.getShownPreset().name.toString(), "Default Preset");

    load ("Keys/Pad.olp");
    EXPECT_EQ (panel->presetCombo.getShownPreset().file, fileAt ("Keys/Pad.olp"));
}

TEST_F (PresetBar, ClicksOpenTheBrowserWithTheCatcherAndTheCatcherClosesBoth)
{
    auto& bar = panel->presetCombo;
    auto& window = panel->presetWindow;
    auto& catcher = panel->windowCloser;

    // Clicks land at points across the bar's width: 100 and 10 in the name area, 330 inside the
    // icon square.
    MouseDriver (bar).click ({ 100, 16 });
    EXPECT_TRUE (window.isVisible());
    EXPECT_TRUE (catcher.isVisible());

    MouseDriver (bar).click ({ 330, 16 }, juce::ModifierKeys::rightButtonModifier);
    EXPECT_FALSE (window.isVisible()) << "any button, anywhere on the bar, toggles";
    EXPECT_FALSE (catcher.isVisible());

    MouseDriver (bar).click ({ 10, 10 });
    ASSERT_TRUE (window.isVisible());

    // The catcher is clicked at a point below the bar.
    MouseDriver (catcher).click ({ 20, 580 });
    EXPECT_FALSE (window.isVisible());
    EXPECT_FALSE (catcher.isVisible());
    // The focus parameter stays at its starting value, so the outside click changed no state.
    EXPECT_EQ (getFocus(), 80.0f) << "the outside click does nothing else";
}

TEST_F (PresetBar, StopsShowingTheCurrentPresetOnceARescanFindsItGone)
{
    restoreAfterDeleting ("Keys/Pad.olp");

    // The state still names the deleted file, but the bar shows the preset without file.
    EXPECT_EQ (currentPreset(), "Keys/Pad") << "the store still names it";
    EXPECT_EQ (panel->presetCombo.getShownPreset().file, juce::File());
    EXPECT_EQ (panel->presetCombo.getShownPreset().name.toString(), "Default Preset");
}

TEST_F (PresetBar, DrawsTheNameRightAlignedBeforeTheIconInThePalette)
{
    load ("Factory/Warm.olp");
    const auto image = renderComponent (panel->presetCombo);

    // The icon square spans x 310 to 341; its ink bounds are shifted back into the bar's
    // coordinates before comparing.
    const auto iconInk = findInkBounds (image.getClippedImage ({ 310, 0, 32, 32 })).translated (310, 0);
    EXPECT_TRUE (juce::Rectangle<int> (317, 9, 18, 14).contains (iconInk)) << iconInk.toString();
    EXPECT_GE (iconInk.getWidth(), 16) << "the icon fills its area";

    const auto nameInk = findInkBounds (image.getClippedImage ({ 0, 0, 310, 32 }));
    // 302 is 8 px left of the icon square's left edge at x 310.
    EXPECT_LE (nameInk.getRight(), 302) << "the name ends 8 px before the icon square";
    EXPECT_GE (nameInk.getRight(), 296) << "right-aligned";
    EXPECT_GT (countMatchingPixels (image, blueText, 0), 20) << "name and icon in the palette's text colour";
    // (5, 2) lies in the name area, away from any text, so it shows the background.
    EXPECT_EQ (readPixel (image, 5, 2).getAlpha(), 0) << "the palette's background behind the name is transparent";
}
