/*
 * A list box model that shows a snapshot of the store's category names, taken at construction and
 * again on each updateCategories() call. Rows paint from that snapshot, using colours looked up on
 * the preset list and the hovered row set from outside. A selection passes the chosen category to
 * the PresetModel shown by the preset list, refreshes that list and mirrors the current preset's
 * selection there.
 */
#include "presets/CategoryModel.h"

#include "look/Fonts.h"
#include "presets/PresetFileLookup.h"
#include "presets/PresetModel.h"

namespace orlune
{
CategoryModel::CategoryModel (PresetManager& presetManagerToUse, juce::ListBox& presetListToFill)
    : presetList (presetListToFill)
    , presetManager (presetManagerToUse)
{
    updateCategories();
}

CategoryModel::~CategoryModel() = default;

juce::StringArray CategoryModel::getCategories() const
{
    return presetManager.getCategoryNames();
}

void CategoryModel::updateCategories()
{
    categories = getCategories();
}

//==============================================================================
int CategoryModel::getNumRows()
{
    return categories.size();
}

void CategoryModel::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    const auto hovered = rowNumber == hoveredRow;
    // The pill is inset 12 px at each side and 2 px at top and bottom, with both sizes clamped at
    // zero. A 200 by 24 row gives a 176 by 20 pill at 12,2, and text at x 24 with width 164.
    const juce::Rectangle<int> pill (12, 2, juce::jmax (0, width - 24), juce::jmax (0, height - 4));

    if (rowIsSelected || hovered)
    {
        g.setColour (presetList.findColour (rowIsSelected ? selectedFillColourId : hoverFillColourId, true));
        g.fillRoundedRectangle (pill.toFloat(), 5.0f);
    }

    // Selection takes precedence over hover for the text colour, as it does for the fill.
    const auto textColour = rowIsSelected ? selectedTextColourId
                                          : (hovered ? hoverTextColourId : textColourId);
    g.setColour (presetList.findColour (textColour, true));
    g.setFont (GeneralSansRegular().withPointHeight (11.0f));
    g.drawFittedText (categories[rowNumber],
                      { 24, 2, juce::jmax (0, pill.getWidth() - 12), pill.getHeight() },
                      juce::Justification::centredLeft,
                      1,
                      1.0f);
}

void CategoryModel::selectedRowsChanged (int lastRowSelected)
{
    // -1 when the list box deselects everything; a stale row after a rescan names nothing.
    if (! juce::isPositiveAndBelow (lastRowSelected, categories.size()))
        return;

    const juce::Identifier category (categories[lastRowSelected]);
    // If the preset list holds another kind of model, the selection changes nothing.
    auto* presetModel = dynamic_cast<PresetModel*> (presetList.getModel());

    if (presetModel == nullptr)
        return;

    presetModel->setCategory (category);
    // Refreshed before any row is selected, so the list's row count matches the new category.
    presetList.updateContent();

    const auto& current = presetManager.getCurrentPreset();
    // The current preset's row is looked up only when its category is the selected one; any
    // negative result deselects.
    const auto row = current.category == category ? indexOfPresetFile (presetModel->getPresets(), current.file) : -1;

    if (row >= 0)
        presetList.selectRow (row, true, true);
    else
        presetList.deselectAllRows();
}

juce::MouseCursor CategoryModel::getMouseCursorForRow (int)
{
    return juce::MouseCursor::PointingHandCursor;
}
} // namespace orlune
