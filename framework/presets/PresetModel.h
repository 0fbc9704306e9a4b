#pragma once

#include "presets/PresetListComp.h"
#include "presets/PresetManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The preset browser's preset list model: the presets of one category, copied from the store,
    each row drawn by a PresetListComp.

    The browser keeps it in step with the store (setCategory, then updateContent on the list).

    Message thread only.
*/
class PresetModel final : public juce::ListBoxModel
{
public:
    using PresetListComp = orlune::PresetListComp;

    /** Starts on the category of the store's current preset. The store must outlive the model. */
    explicit PresetModel (PresetManager& presetManager);
    ~PresetModel() override;

    /** Shows the presets of `id` as the store lists them now. The caller updates the list box. */
    void setCategory (juce::Identifier id);

    const juce::Identifier& getCategory() const noexcept { return category; }
    const juce::Array<PresetManager::Preset>& getPresets() const noexcept { return presets; }

    //==============================================================================
    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    juce::Component* refreshComponentForRow (int rowNumber, bool isRowSelected, juce::Component* existingComponentToUpdate) override;

private:
    juce::Identifier category;
    PresetManager& presetManager;
    juce::Array<PresetManager::Preset> presets;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetModel)
};
} // namespace orlune
