/*
 * Checks that PluginLookAndFeel registers the expected colour for each id in a hand-written
 * palette table. It also checks that a component placed inside a window using that look-and-feel
 * resolves the same colour through its parent. The first test hands the whole table to the
 * expectPalette support helper. The second test takes one entry, the preset combo background, and
 * checks it through a real component tree rather than asking the look-and-feel directly. Together
 * they cover both the registration and the path a component uses at run time.
 */
#include "PluginLookAndFeel.h"
#include "look/ColourRoles.h"
#include "support/ColourExpectation.h"

#include <gtest/gtest.h>

namespace
{
// Written out from the design: every id in the blue scale at its grey default's step and alpha.
const std::vector<orlune::test::ColourExpectation> bluePalette{
    {"LogoComponent::logoColourId", orlune::LogoComponentColourIds::logoColourId, 0xa9007c7du, 0xFFBAE6FDu},
    {"ResizeCorner::iconColourId", orlune::ResizeCornerColourIds::iconColourId, 0x14b4c88eu, 0xFF083956u},
    {"PresetCombo::backgroundColourId", orlune::PresetComboColourIds::backgroundColourId, 0x7f7ee253u, 0x00075985u},
    {"PresetCombo::textColourId", orlune::PresetComboColourIds::textColourId, 0xf2ad8240u, 0xFFBAE6FDu},
    {"PresetCombo::iconColourId", orlune::PresetComboColourIds::iconColourId, 0xe9e8c92eu, 0xFFBAE6FDu},
    {"PresetWindow::backgroundColourId", orlune::PresetWindowColourIds::backgroundColourId, 0xc69f823du, 0xFF083956u},
    {"PresetWindow::lineColourId", orlune::PresetWindowColourIds::lineColourId, 0x2698cc8eu, 0xFF0C4A6Eu},
    {"PresetWindow::scrollbarColourId", orlune::PresetWindowColourIds::scrollbarColourId, 0x7296b6f7u, 0xFF0C4A6Eu},
    {"PresetWindow::titleColourId", orlune::PresetWindowColourIds::titleColourId, 0x6c88c0f7u, 0xFFBAE6FDu},
    {"PresetWindow::iconColourId", orlune::PresetWindowColourIds::iconColourId, 0xca031691u, 0xFFBAE6FDu},
    {"CategoryModel::selectedFillColourId", orlune::CategoryModelColourIds::selectedFillColourId, 0x279a0d27u, 0xFF0C4A6Eu},
    {"CategoryModel::hoverFillColourId", orlune::CategoryModelColourIds::hoverFillColourId, 0xda02d9e7u, 0xFF0C4A6Eu},
    {"CategoryModel::selectedTextColourId", orlune::CategoryModelColourIds::selectedTextColourId, 0x066d26bcu, 0xFFF0F9FFu},
    {"CategoryModel::hoverTextColourId", orlune::CategoryModelColourIds::hoverTextColourId, 0x237dfaeeu, 0xFFF0F9FFu},
    {"CategoryModel::textColourId", orlune::CategoryModelColourIds::textColourId, 0x926eaa1fu, 0xFFF0F9FFu},
    {"PresetListComp::highlightColourId", orlune::PresetListCompColourIds::highlightColourId, 0xfe9f249fu, 0xFF0C4A6Eu},
    {"PresetListComp::selectedTextColourId", orlune::PresetListCompColourIds::selectedTextColourId, 0x3516c434u, 0xFFF0F9FFu},
    {"PresetListComp::textColourId", orlune::PresetListCompColourIds::textColourId, 0x41282967u, 0xFFF0F9FFu},
    {"SaveScreen::panelColourId", orlune::SaveScreenColourIds::panelColourId, 0x915e033bu, 0xFF0369A1u},
    {"NameTextFieldLnf::backgroundColourId", orlune::NameTextFieldLnfColourIds::backgroundColourId, 0xe0aed457u, 0xFF075985u},
    {"NameTextFieldLnf::focusedOutlineColourId", orlune::NameTextFieldLnfColourIds::focusedOutlineColourId, 0x1fb03945u, 0xFF38BDF8u},
    {"NameTextFieldLnf::highlightColourId", orlune::NameTextFieldLnfColourIds::highlightColourId, 0xa634003bu, 0x80F0F9FFu},
    {"NameTextField::placeholderColourId", orlune::NameTextFieldColourIds::placeholderColourId, 0xf9c01926u, 0xFF38BDF8u},
    {"NameTextFieldLnf::textColourId", orlune::NameTextFieldLnfColourIds::textColourId, 0x15b2edb4u, 0xFFF0F9FFu},
    {"NameTextFieldLnf::highlightedTextColourId", orlune::NameTextFieldLnfColourIds::highlightedTextColourId, 0x13463155u, 0xFFF0F9FFu},
    {"NameTextFieldLnf::caretColourId", orlune::NameTextFieldLnfColourIds::caretColourId, 0xd4883f30u, 0xFFF0F9FFu},
    {"FilledTextButton::fillColourId", orlune::FilledTextButtonColourIds::fillColourId, 0x7fd9b4b4u, 0xFFE0F2FEu},
    {"FilledTextButton::hoverFillColourId", orlune::FilledTextButtonColourIds::hoverFillColourId, 0xa46dc64cu, 0xFF0EA5E9u},
    {"FilledTextButton::textColourId", orlune::FilledTextButtonColourIds::textColourId, 0xd535af8fu, 0xFF0369A1u},
    {"FilledTextButton::hoverTextColourId", orlune::FilledTextButtonColourIds::hoverTextColourId, 0xe9fa6c11u, 0xFFF0F9FFu},
    {"OutlineTextButton::outlineColourId", orlune::OutlineTextButtonColourIds::outlineColourId, 0x153319d9u, 0xFFBAE6FDu},
    {"OutlineTextButton::hoverOutlineColourId", orlune::OutlineTextButtonColourIds::hoverOutlineColourId, 0x54ce4753u, 0xFFF0F9FFu},
    {"OutlineTextButton::textColourId", orlune::OutlineTextButtonColourIds::textColourId, 0x153290c8u, 0xFFBAE6FDu},
    {"OutlineTextButton::hoverTextColourId", orlune::OutlineTextButtonColourIds::hoverTextColourId, 0x6062aae0u, 0xFFF0F9FFu},
    {"TooltipWindowLnf::backgroundColourId", orlune::TooltipWindowLnfColourIds::backgroundColourId, 0x6b1a78c7u, 0xFF083956u},
    {"TooltipWindowLnf::textColourId", orlune::TooltipWindowLnfColourIds::textColourId, 0x007059c4u, 0xFFF0F9FFu},
    {"RotarySlider::knobColourId", orlune::RotarySliderColourIds::knobColourId, 0xd5ec39c2u, 0xFF0284C7u},
    {"RotarySlider::knobCentreColourId", orlune::RotarySliderColourIds::knobCentreColourId, 0x39ba49d1u, 0xFF075985u},
    {"RotarySlider::valueArcColourId", orlune::RotarySliderColourIds::valueArcColourId, 0x5d3b75abu, 0xB2BAE6FDu},
    {"HorizontalSlider::trackColourId", orlune::HorizontalSliderColourIds::trackColourId, 0xf3dada4bu, 0xFF0C4A6Eu},
    {"HorizontalSlider::valueTrackColourId", orlune::HorizontalSliderColourIds::valueTrackColourId, 0x9d44baeeu, 0xB2BAE6FDu},
    {"HelpToggleButton::hoverColourId", orlune::HelpToggleButtonColourIds::hoverColourId, 0x04f3063fu, 0xFF0C4A6Eu},
    {"HelpToggleButton::onColourId", orlune::HelpToggleButtonColourIds::onColourId, 0x0d84355cu, 0xFF0369A1u},
    {"HelpToggleButton::iconColourId", orlune::HelpToggleButtonColourIds::iconColourId, 0xdce982b0u, 0xFFBAE6FDu},
    {"ThumbToggleButton::trackColourId", orlune::ThumbToggleButtonColourIds::trackColourId, 0x697e738cu, 0xFF0C4A6Eu},
    {"ThumbToggleButton::thumbOffColourId", orlune::ThumbToggleButtonColourIds::thumbOffColourId, 0x1c40b883u, 0xFF0C4A6Eu},
    {"ThumbToggleButton::thumbOnColourId", orlune::ThumbToggleButtonColourIds::thumbOnColourId, 0xf5fdca9cu, 0xFFBAE6FDu},
    {"TextToggleButton::pillColourId", orlune::TextToggleButtonColourIds::pillColourId, 0x628fba33u, 0xFF0C4A6Eu},
    {"TextToggleButton::textColourId", orlune::TextToggleButtonColourIds::textColourId, 0xe12340b2u, 0xFFBAE6FDu},
    {"DropdownCombo::outlineColourId", orlune::DropdownComboColourIds::outlineColourId, 0x5b1cc85bu, 0xFF0C4A6Eu},
    {"DropdownCombo::listBackgroundColourId", orlune::DropdownComboColourIds::listBackgroundColourId, 0xee27b130u, 0xFF083956u},
    {"DropdownCombo::hoverColourId", orlune::DropdownComboColourIds::hoverColourId, 0x2ce6f24du, 0xFF0C4A6Eu},
    {"DropdownCombo::textColourId", orlune::DropdownComboColourIds::textColourId, 0x59c95f9au, 0xFFBAE6FDu},
    {"DropdownCombo::openArrowColourId", orlune::DropdownComboColourIds::openArrowColourId, 0x56c3fdb9u, 0xFFBAE6FDu},
    {"DropdownCombo::arrowColourId", orlune::DropdownComboColourIds::arrowColourId, 0x9a5d73cbu, 0xFF0C4A6Eu},
    {"ZoomToggleButton::iconColourId", orlune::ZoomToggleButtonColourIds::iconColourId, 0xdbfec454u, 0xFFBAE6FDu},
    {"SliderAttachedLabel::textColourId", orlune::SliderAttachedLabelColourIds::textColourId, 0xfc4a9046u, 0xFFBAE6FDu},
    {"juce::Label::textColourId", juce::Label::textColourId, 0x01000281u, 0xFFBAE6FDu},
};
} // namespace

// Every listed id must resolve to its expected value on a freshly built look-and-feel.
TEST (PluginLookAndFeel, RegistersEveryColourIdWithItsBlueValue)
{
    // Each test builds its own look-and-feel, so no colour set during another test can carry over.
    PluginLookAndFeel lookAndFeel;
    orlune::test::expectPalette (lookAndFeel, bluePalette);
}

// Checks colour resolution through the component hierarchy, where only the parent has the
// look-and-feel set.
TEST (PluginLookAndFeel, ComponentInsideTheWindowGetsTheTransparentPresetBarBackground)
{
    PluginLookAndFeel lookAndFeel;
    // The child gets no look-and-feel or colour of its own, so whatever it finds has to come from
    // elsewhere.
    juce::Component window, child;
    window.setLookAndFeel (&lookAndFeel);
    // addChildComponent leaves the child invisible, which does not matter here because colour
    // lookup ignores visibility.
    window.addChildComponent (child);

    // Passing true lets findColour continue to the parent when the child holds no colour for the
    // id. With the window's look-and-feel set, the answer comes from PluginLookAndFeel rather than
    // JUCE's default.
    const auto colour = child.findColour (orlune::PresetComboColourIds::backgroundColourId, true);
    // This equals the palette row for PresetCombo::backgroundColourId, so the lookup through the
    // tree and the direct registration agree.
    EXPECT_EQ (colour.getARGB(), 0x00075985u);

    // Teardown undoes both links explicitly, so neither component keeps a reference to lookAndFeel
    // or to the other when the scope ends.
    window.removeChildComponent (&child);
    window.setLookAndFeel (nullptr);
}
