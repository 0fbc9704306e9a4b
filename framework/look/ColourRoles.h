/*
 * Maps each colour id that the framework's widgets and preset screens read to a step on a
 * ten-shade scale, plus a fixed alpha byte. OrluneLookAndFeel::registerPalette walks colourRoles
 * in table order and calls setColour with colourOn for each row, so a palette only supplies a
 * ShadeScale while this table stays shared. An id with no row here is never registered by
 * registerPalette. Steps run from lightest (0) to darkest (9). On the grey scale a text on step 0
 * over a background on step 9 is near-white on black, so moving a role's step changes its contrast
 * on every palette at once. The 58 in the array type must change with the row count: more rows
 * fail to compile, and fewer leave trailing roles value-initialised with a null name and id 0,
 * which registerPalette would still register.
 */
#pragma once

#include "look/ShadeScale.h"
#include "widgets/CategoryModelColourIds.h"
#include "widgets/DropdownComboColourIds.h"
#include "widgets/FilledTextButtonColourIds.h"
#include "widgets/HelpToggleButtonColourIds.h"
#include "widgets/HorizontalSliderColourIds.h"
#include "widgets/LogoComponentColourIds.h"
#include "widgets/NameTextFieldColourIds.h"
#include "widgets/NameTextFieldLnfColourIds.h"
#include "widgets/OutlineTextButtonColourIds.h"
#include "widgets/PresetComboColourIds.h"
#include "widgets/PresetListCompColourIds.h"
#include "widgets/PresetWindowColourIds.h"
#include "widgets/ResizeCornerColourIds.h"
#include "widgets/RotarySliderColourIds.h"
#include "widgets/SaveScreenColourIds.h"
#include "widgets/SliderAttachedLabelColourIds.h"
#include "widgets/TextToggleButtonColourIds.h"
#include "widgets/ThumbToggleButtonColourIds.h"
#include "widgets/TooltipWindowLnfColourIds.h"
#include "widgets/ZoomToggleButtonColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** One colour id of the framework and where its colour sits on a palette's shade scale.

    Every palette gives the id the shade at `shadeStep` with the alpha byte replaced by `alpha`,
    so one table serves the grey default and any plug-in palette alike.
*/
struct ColourRole
{
    /** The id as the code names it, for pictures and test messages. */
    const char* name;
    // Should appear in one row only: registerPalette sets the rows in order, so a repeated id
    // would end up with the colour of its last row.
    int colourId;
    // Index into the ShadeScale, from 0 (lightest) to 9 (darkest); it must stay below
    // numShadeSteps.
    size_t shadeStep;
    // Replaces the shade's own alpha outright rather than scaling it. 0xff is opaque, 0x80 is
    // about half, and 0x00 makes the role invisible whatever its step, as with PresetCombo's
    // background.
    juce::uint8 alpha;

    /** The colour this role takes on the given scale. */
    juce::Colour colourOn (const ShadeScale& shades) const
    {
        // jassert fires only in debug builds, and std::array's operator[] below checks no bounds,
        // so a step of 10 or more reads past the scale in release.
        jassert (shadeStep < numShadeSteps);
        // withAlpha keeps the shade's RGB and swaps in the role's alpha. For example,
        // RotarySlider::valueArcColourId (step 2, alpha 0xb2) on the grey scale, whose step 2 is
        // #FFE4E4E7, gives #B2E4E4E7, and NameTextFieldLnf::highlightColourId (step 0, alpha 0x80)
        // gives #80FAFAFA.
        return shades[shadeStep].withAlpha (alpha);
    }
};

/** Every colour id that the framework's widgets and the preset user interface read, in the
    order the look-and-feels register them.
*/
inline constexpr std::array<ColourRole, 58> colourRoles{{
    {"LogoComponent::logoColourId", LogoComponentColourIds::logoColourId, 2, 0xff},
    {"ResizeCorner::iconColourId", ResizeCornerColourIds::iconColourId, 9, 0xff},
    {"PresetCombo::backgroundColourId", PresetComboColourIds::backgroundColourId, 7, 0x00},
    {"PresetCombo::textColourId", PresetComboColourIds::textColourId, 2, 0xff},
    {"PresetCombo::iconColourId", PresetComboColourIds::iconColourId, 2, 0xff},
    {"PresetWindow::backgroundColourId", PresetWindowColourIds::backgroundColourId, 9, 0xff},
    {"PresetWindow::lineColourId", PresetWindowColourIds::lineColourId, 8, 0xff},
    {"PresetWindow::scrollbarColourId", PresetWindowColourIds::scrollbarColourId, 8, 0xff},
    {"PresetWindow::titleColourId", PresetWindowColourIds::titleColourId, 2, 0xff},
    {"PresetWindow::iconColourId", PresetWindowColourIds::iconColourId, 2, 0xff},
    {"CategoryModel::selectedFillColourId", CategoryModelColourIds::selectedFillColourId, 8, 0xff},
    {"CategoryModel::hoverFillColourId", CategoryModelColourIds::hoverFillColourId, 8, 0xff},
    {"CategoryModel::selectedTextColourId", CategoryModelColourIds::selectedTextColourId, 0, 0xff},
    {"CategoryModel::hoverTextColourId", CategoryModelColourIds::hoverTextColourId, 0, 0xff},
    {"CategoryModel::textColourId", CategoryModelColourIds::textColourId, 0, 0xff},
    {"PresetListComp::highlightColourId", PresetListCompColourIds::highlightColourId, 8, 0xff},
    {"PresetListComp::selectedTextColourId", PresetListCompColourIds::selectedTextColourId, 0, 0xff},
    {"PresetListComp::textColourId", PresetListCompColourIds::textColourId, 0, 0xff},
    {"SaveScreen::panelColourId", SaveScreenColourIds::panelColourId, 6, 0xff},
    {"NameTextFieldLnf::backgroundColourId", NameTextFieldLnfColourIds::backgroundColourId, 7, 0xff},
    {"NameTextFieldLnf::focusedOutlineColourId", NameTextFieldLnfColourIds::focusedOutlineColourId, 3, 0xff},
    {"NameTextFieldLnf::highlightColourId", NameTextFieldLnfColourIds::highlightColourId, 0, 0x80},
    {"NameTextField::placeholderColourId", NameTextFieldColourIds::placeholderColourId, 3, 0xff},
    {"NameTextFieldLnf::textColourId", NameTextFieldLnfColourIds::textColourId, 0, 0xff},
    {"NameTextFieldLnf::highlightedTextColourId", NameTextFieldLnfColourIds::highlightedTextColourId, 0, 0xff},
    {"NameTextFieldLnf::caretColourId", NameTextFieldLnfColourIds::caretColourId, 0, 0xff},
    {"FilledTextButton::fillColourId", FilledTextButtonColourIds::fillColourId, 1, 0xff},
    {"FilledTextButton::hoverFillColourId", FilledTextButtonColourIds::hoverFillColourId, 4, 0xff},
    {"FilledTextButton::textColourId", FilledTextButtonColourIds::textColourId, 6, 0xff},
    {"FilledTextButton::hoverTextColourId", FilledTextButtonColourIds::hoverTextColourId, 0, 0xff},
    {"OutlineTextButton::outlineColourId", OutlineTextButtonColourIds::outlineColourId, 2, 0xff},
    {"OutlineTextButton::hoverOutlineColourId", OutlineTextButtonColourIds::hoverOutlineColourId, 0, 0xff},
    {"OutlineTextButton::textColourId", OutlineTextButtonColourIds::textColourId, 2, 0xff},
    {"OutlineTextButton::hoverTextColourId", OutlineTextButtonColourIds::hoverTextColourId, 0, 0xff},
    {"TooltipWindowLnf::backgroundColourId", TooltipWindowLnfColourIds::backgroundColourId, 9, 0xff},
    {"TooltipWindowLnf::textColourId", TooltipWindowLnfColourIds::textColourId, 0, 0xff},
    {"RotarySlider::knobColourId", RotarySliderColourIds::knobColourId, 5, 0xff},
    {"RotarySlider::knobCentreColourId", RotarySliderColourIds::knobCentreColourId, 7, 0xff},
    {"RotarySlider::valueArcColourId", RotarySliderColourIds::valueArcColourId, 2, 0xb2},
    {"HorizontalSlider::trackColourId", HorizontalSliderColourIds::trackColourId, 8, 0xff},
    {"HorizontalSlider::valueTrackColourId", HorizontalSliderColourIds::valueTrackColourId, 2, 0xb2},
    {"HelpToggleButton::hoverColourId", HelpToggleButtonColourIds::hoverColourId, 8, 0xff},
    {"HelpToggleButton::onColourId", HelpToggleButtonColourIds::onColourId, 6, 0xff},
    {"HelpToggleButton::iconColourId", HelpToggleButtonColourIds::iconColourId, 2, 0xff},
    {"ThumbToggleButton::trackColourId", ThumbToggleButtonColourIds::trackColourId, 8, 0xff},
    {"ThumbToggleButton::thumbOffColourId", ThumbToggleButtonColourIds::thumbOffColourId, 8, 0xff},
    {"ThumbToggleButton::thumbOnColourId", ThumbToggleButtonColourIds::thumbOnColourId, 2, 0xff},
    {"TextToggleButton::pillColourId", TextToggleButtonColourIds::pillColourId, 8, 0xff},
    {"TextToggleButton::textColourId", TextToggleButtonColourIds::textColourId, 2, 0xff},
    {"DropdownCombo::outlineColourId", DropdownComboColourIds::outlineColourId, 8, 0xff},
    {"DropdownCombo::listBackgroundColourId", DropdownComboColourIds::listBackgroundColourId, 9, 0xff},
    {"DropdownCombo::hoverColourId", DropdownComboColourIds::hoverColourId, 8, 0xff},
    {"DropdownCombo::textColourId", DropdownComboColourIds::textColourId, 2, 0xff},
    {"DropdownCombo::openArrowColourId", DropdownComboColourIds::openArrowColourId, 2, 0xff},
    {"DropdownCombo::arrowColourId", DropdownComboColourIds::arrowColourId, 8, 0xff},
    {"ZoomToggleButton::iconColourId", ZoomToggleButtonColourIds::iconColourId, 2, 0xff},
    {"SliderAttachedLabel::textColourId", SliderAttachedLabelColourIds::textColourId, 2, 0xff},
    {"juce::Label::textColourId", juce::Label::textColourId, 2, 0xff},
}};
} // namespace orlune
