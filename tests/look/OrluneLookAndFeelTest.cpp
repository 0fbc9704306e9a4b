/*
 * Compares the look-and-feel's colours with a table written out from the design. The table covers
 * every widget colour id and its expected ARGB default, plus JUCE's Label text colour. Further
 * tests check that only that one JUCE id is overridden while the others keep LookAndFeel_V4's
 * values, and that the preset bar's background answers as fully transparent. The last test checks
 * the colourRoles table: no id appears twice, every shade step is in range, and there are as many
 * roles as design rows.
 */
#include "look/OrluneLookAndFeel.h"
#include "look/ColourRoles.h"
#include "support/ColourExpectation.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Written out from the design rather than derived from the code's table, so that a wrong
// constant, a wrong shade or a missing registration shows up here.
const std::vector<orlune::test::ColourExpectation> greyDefaults{
    {"LogoComponent::logoColourId", orlune::LogoComponentColourIds::logoColourId, 0xa9007c7du, 0xFFE4E4E7u},
    {"ResizeCorner::iconColourId", orlune::ResizeCornerColourIds::iconColourId, 0x14b4c88eu, 0xFF000000u},
    {"PresetCombo::backgroundColourId", orlune::PresetComboColourIds::backgroundColourId, 0x7f7ee253u, 0x0027272Au},
    {"PresetCombo::textColourId", orlune::PresetComboColourIds::textColourId, 0xf2ad8240u, 0xFFE4E4E7u},
    {"PresetCombo::iconColourId", orlune::PresetComboColourIds::iconColourId, 0xe9e8c92eu, 0xFFE4E4E7u},
    {"PresetWindow::backgroundColourId", orlune::PresetWindowColourIds::backgroundColourId, 0xc69f823du, 0xFF000000u},
    {"PresetWindow::lineColourId", orlune::PresetWindowColourIds::lineColourId, 0x2698cc8eu, 0xFF18181Bu},
    {"PresetWindow::scrollbarColourId", orlune::PresetWindowColourIds::scrollbarColourId, 0x7296b6f7u, 0xFF18181Bu},
    {"PresetWindow::titleColourId", orlune::PresetWindowColourIds::titleColourId, 0x6c88c0f7u, 0xFFE4E4E7u},
    {"PresetWindow::iconColourId", orlune::PresetWindowColourIds::iconColourId, 0xca031691u, 0xFFE4E4E7u},
    {"CategoryModel::selectedFillColourId", orlune::CategoryModelColourIds::selectedFillColourId, 0x279a0d27u, 0xFF18181Bu},
    {"CategoryModel::hoverFillColourId", orlune::CategoryModelColourIds::hoverFillColourId, 0xda02d9e7u, 0xFF18181Bu},
    {"CategoryModel::selectedTextColourId", orlune::CategoryModelColourIds::selectedTextColourId, 0x066d26bcu, 0xFFFAFAFAu},
    {"CategoryModel::hoverTextColourId", orlune::CategoryModelColourIds::hoverTextColourId, 0x237dfaeeu, 0xFFFAFAFAu},
    {"CategoryModel::textColourId", orlune::CategoryModelColourIds::textColourId, 0x926eaa1fu, 0xFFFAFAFAu},
    {"PresetListComp::highlightColourId", orlune::PresetListCompColourIds::highlightColourId, 0xfe9f249fu, 0xFF18181Bu},
    {"PresetListComp::selectedTextColourId", orlune::PresetListCompColourIds::selectedTextColourId, 0x3516c434u, 0xFFFAFAFAu},
    {"PresetListComp::textColourId", orlune::PresetListCompColourIds::textColourId, 0x41282967u, 0xFFFAFAFAu},
    {"SaveScreen::panelColourId", orlune::SaveScreenColourIds::panelColourId, 0x915e033bu, 0xFF3F3F46u},
    {"NameTextFieldLnf::backgroundColourId", orlune::NameTextFieldLnfColourIds::backgroundColourId, 0xe0aed457u, 0xFF27272Au},
    {"NameTextFieldLnf::focusedOutlineColourId", orlune::NameTextFieldLnfColourIds::focusedOutlineColourId, 0x1fb03945u, 0xFFA1A1AAu},
    {"NameTextFieldLnf::highlightColourId", orlune::NameTextFieldLnfColourIds::highlightColourId, 0xa634003bu, 0x80FAFAFAu},
    {"NameTextField::placeholderColourId", orlune::NameTextFieldColourIds::placeholderColourId, 0xf9c01926u, 0xFFA1A1AAu},
    {"NameTextFieldLnf::textColourId", orlune::NameTextFieldLnfColourIds::textColourId, 0x15b2edb4u, 0xFFFAFAFAu},
    {"NameTextFieldLnf::highlightedTextColourId", orlune::NameTextFieldLnfColourIds::highlightedTextColourId, 0x13463155u, 0xFFFAFAFAu},
    {"NameTextFieldLnf::caretColourId", orlune::NameTextFieldLnfColourIds::caretColourId, 0xd4883f30u, 0xFFFAFAFAu},
    {"FilledTextButton::fillColourId", orlune::FilledTextButtonColourIds::fillColourId, 0x7fd9b4b4u, 0xFFF4F4F5u},
    {"FilledTextButton::hoverFillColourId", orlune::FilledTextButtonColourIds::hoverFillColourId, 0xa46dc64cu, 0xFF71717Au},
    {"FilledTextButton::textColourId", orlune::FilledTextButtonColourIds::textColourId, 0xd535af8fu, 0xFF3F3F46u},
    {"FilledTextButton::hoverTextColourId", orlune::FilledTextButtonColourIds::hoverTextColourId, 0xe9fa6c11u, 0xFFFAFAFAu},
    {"OutlineTextButton::outlineColourId", orlune::OutlineTextButtonColourIds::outlineColourId, 0x153319d9u, 0xFFE4E4E7u},
    {"OutlineTextButton::hoverOutlineColourId", orlune::OutlineTextButtonColourIds::hoverOutlineColourId, 0x54ce4753u, 0xFFFAFAFAu},
    {"OutlineTextButton::textColourId", orlune::OutlineTextButtonColourIds::textColourId, 0x153290c8u, 0xFFE4E4E7u},
    {"OutlineTextButton::hoverTextColourId", orlune::OutlineTextButtonColourIds::hoverTextColourId, 0x6062aae0u, 0xFFFAFAFAu},
    {"TooltipWindowLnf::backgroundColourId", orlune::TooltipWindowLnfColourIds::backgroundColourId, 0x6b1a78c7u, 0xFF000000u},
    {"TooltipWindowLnf::textColourId", orlune::TooltipWindowLnfColourIds::textColourId, 0x007059c4u, 0xFFFAFAFAu},
    {"RotarySlider::knobColourId", orlune::RotarySliderColourIds::knobColourId, 0xd5ec39c2u, 0xFF52525Bu},
    {"RotarySlider::knobCentreColourId", orlune::RotarySliderColourIds::knobCentreColourId, 0x39ba49d1u, 0xFF27272Au},
    {"RotarySlider::valueArcColourId", orlune::RotarySliderColourIds::valueArcColourId, 0x5d3b75abu, 0xB2E4E4E7u},
    {"HorizontalSlider::trackColourId", orlune::HorizontalSliderColourIds::trackColourId, 0xf3dada4bu, 0xFF18181Bu},
    {"HorizontalSlider::valueTrackColourId", orlune::HorizontalSliderColourIds::valueTrackColourId, 0x9d44baeeu, 0xB2E4E4E7u},
    {"HelpToggleButton::hoverColourId", orlune::HelpToggleButtonColourIds::hoverColourId, 0x04f3063fu, 0xFF18181Bu},
    {"HelpToggleButton::onColourId", orlune::HelpToggleButtonColourIds::onColourId, 0x0d84355cu, 0xFF3F3F46u},
    {"HelpToggleButton::iconColourId", orlune::HelpToggleButtonColourIds::iconColourId, 0xdce982b0u, 0xFFE4E4E7u},
    {"ThumbToggleButton::trackColourId", orlune::ThumbToggleButtonColourIds::trackColourId, 0x697e738cu, 0xFF18181Bu},
    {"ThumbToggleButton::thumbOffColourId", orlune::ThumbToggleButtonColourIds::thumbOffColourId, 0x1c40b883u, 0xFF18181Bu},
    {"ThumbToggleButton::thumbOnColourId", orlune::ThumbToggleButtonColourIds::thumbOnColourId, 0xf5fdca9cu, 0xFFE4E4E7u},
    {"TextToggleButton::pillColourId", orlune::TextToggleButtonColourIds::pillColourId, 0x628fba33u, 0xFF18181Bu},
    {"TextToggleButton::textColourId", orlune::TextToggleButtonColourIds::textColourId, 0xe12340b2u, 0xFFE4E4E7u},
    {"DropdownCombo::outlineColourId", orlune::DropdownComboColourIds::outlineColourId, 0x5b1cc85bu, 0xFF18181Bu},
    {"DropdownCombo::listBackgroundColourId", orlune::DropdownComboColourIds::listBackgroundColourId, 0xee27b130u, 0xFF000000u},
    {"DropdownCombo::hoverColourId", orlune::DropdownComboColourIds::hoverColourId, 0x2ce6f24du, 0xFF18181Bu},
    {"DropdownCombo::textColourId", orlune::DropdownComboColourIds::textColourId, 0x59c95f9au, 0xFFE4E4E7u},
    {"DropdownCombo::openArrowColourId", orlune::DropdownComboColourIds::openArrowColourId, 0x56c3fdb9u, 0xFFE4E4E7u},
    {"DropdownCombo::arrowColourId", orlune::DropdownComboColourIds::arrowColourId, 0x9a5d73cbu, 0xFF18181Bu},
    {"ZoomToggleButton::iconColourId", orlune::ZoomToggleButtonColourIds::iconColourId, 0xdbfec454u, 0xFFE4E4E7u},
    {"SliderAttachedLabel::textColourId", orlune::SliderAttachedLabelColourIds::textColourId, 0xfc4a9046u, 0xFFE4E4E7u},
    {"juce::Label::textColourId", juce::Label::textColourId, 0x01000281u, 0xFFE4E4E7u},
};
} // namespace

TEST (OrluneLookAndFeel, RegistersEveryColourIdWithItsGreyDefault)
{
    // A fresh instance, so only the constructor can have supplied the colours.
    orlune::OrluneLookAndFeel lookAndFeel;
    // Each row pairs a printable name and an id constant with two literals. The first literal is
    // the id's numeric value, as the juce::Label row's 0x01000281 shows. The second is the colour
    // in ARGB order with alpha in the top byte, so the PresetCombo background's zero alpha makes
    // it fully transparent.
    orlune::test::expectPalette (lookAndFeel, greyDefaults);
}

TEST (OrluneLookAndFeel, ReplacesTheLabelColourOfLookAndFeelV4)
{
    // A plain LookAndFeel_V4 serves as the reference for JUCE's own colour scheme.
    juce::LookAndFeel_V4 plain;
    orlune::OrluneLookAndFeel lookAndFeel;

    // Without this guard, the next check would pass even if the label colour were LookAndFeel_V4's
    // value unchanged.
    EXPECT_NE (plain.findColour (juce::Label::textColourId), juce::Colour (0xFFE4E4E7));
    EXPECT_EQ (lookAndFeel.findColour (juce::Label::textColourId), juce::Colour (0xFFE4E4E7));
    // buttonColourId is a JUCE id the design table does not list, so both look-and-feels must
    // answer it alike.
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::buttonColourId), plain.findColour (juce::TextButton::buttonColourId))
        << "JUCE's other ids keep LookAndFeel_V4's scheme";
}

TEST (OrluneLookAndFeel, PresetBarBackgroundIsFullyTransparent)
{
    orlune::OrluneLookAndFeel lookAndFeel;
    // isTransparent means zero alpha, which the table's 0x0027272A entry gives; the colour bytes
    // below the alpha do not matter here.
    EXPECT_TRUE (lookAndFeel.findColour (orlune::PresetComboColourIds::backgroundColourId).isTransparent());
}

TEST (ColourRoles, EveryIdIsRegisteredOnceAndCoveredByTheDesign)
{
    // Collects the ids seen so far. The second member of insert's result is false when an id is
    // already present.
    std::set<int> ids;

    for (const auto& role : orlune::colourRoles)
    {
        SCOPED_TRACE (role.name);
        EXPECT_TRUE (ids.insert (role.colourId).second) << "registered twice";
        // Each role's shade step must lie below numShadeSteps.
        EXPECT_LT (role.shadeStep, orlune::numShadeSteps);
    }

    // Equal counts catch a role without a design row, or a design row without a role, although one
    // of each would cancel out. The palette test above covers the ids themselves.
    EXPECT_EQ (orlune::colourRoles.size(), greyDefaults.size());
}
