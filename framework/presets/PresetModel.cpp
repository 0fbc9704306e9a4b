/*
 * Feeds the preset list box from a copy of one category's presets, taken by setCategory. The row
 * count and the row components both read that copy, so it does not follow the store until
 * setCategory is called again.
 */
#include "presets/PresetModel.h"

namespace orlune
{
PresetModel::PresetModel (PresetManager& presetManagerToUse)
    : presetManager (presetManagerToUse)
{
    setCategory (presetManager.getCurrentPreset().category);
}

PresetModel::~PresetModel() = default;

void PresetModel::setCategory (juce::Identifier id)
{
    category = id;
    presets = presetManager.getPresetsInCategory (id);
}

//==============================================================================
int PresetModel::getNumRows()
{
    return presets.size();
}

void PresetModel::paintListBoxItem (int, juce::Graphics&, int, int, bool)
{
}

juce::Component* PresetModel::refreshComponentForRow (int rowNumber, bool isRowSelected, juce::Component* existingComponentToUpdate)
{
    // Rows outside the copy get no component; the offered one is deleted because it is not
    // returned.
    if (! juce::isPositiveAndBelow (rowNumber, presets.size()))
    {
        delete existingComponentToUpdate;
        return nullptr;
    }

    const auto& preset = presets.getReference (rowNumber);

    // A row component from an earlier call is kept and only shown the new preset.
    if (auto* row = dynamic_cast<PresetListComp*> (existingComponentToUpdate))
    {
        row->showPreset (preset, isRowSelected);
        return row;
    }

    delete existingComponentToUpdate;
    auto* row = new PresetListComp (preset, presetManager);
    row->showPreset (preset, isRowSelected);
    return row;
}
} // namespace orlune
