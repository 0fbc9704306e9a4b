#pragma once

#include "presets/PresetManager.h"
#include "widgets/CategoryModelColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The preset browser's category list model: the store's categories in category order, each
    drawn as a pill when selected or hovered.

    Selecting a category row shows that category's presets in the preset list and selects the
    current preset's row there when the category holds it (names and files compared exactly).
    A selection change to no row or to a row beyond the list (a list box deselecting all rows)
    changes nothing.

    Colours are read on the preset list, with inheritance. Message thread only.
*/
class CategoryModel final : public juce::ListBoxModel,
                            public CategoryModelColourIds
{
public:
    /** The preset list must show a PresetModel. The store and the list must outlive the model. */
    CategoryModel (PresetManager& presetManager, juce::ListBox& presetList);
    ~CategoryModel() override;

    /** The store's category names now, in category order. */
    juce::StringArray getCategories() const;

    /** Reads the category names from the store again; the caller updates the list box. */
    void updateCategories();

    /** The category names the rows show. */
    const juce::StringArray& getShownCategories() const noexcept { return categories; }

    /** The row under the mouse, or -1; the browser sets it and the rows draw it. */
    void setHoveredRow (int row) noexcept { hoveredRow = row; }
    int getHoveredRow() const noexcept { return hoveredRow; }

    //==============================================================================
    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged (int lastRowSelected) override;
    juce::MouseCursor getMouseCursorForRow (int row) override;

private:
    juce::ListBox& presetList;
    PresetManager& presetManager;
    juce::StringArray categories;
    int hoveredRow = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CategoryModel)
};
} // namespace orlune
