#pragma once

#include "presets/PresetManager.h"
#include "widgets/PresetListCompColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** One row of the preset browser's preset list: the preset's name on a pill that shows while
    the row is selected or under the mouse. Any mouse-down loads the row's preset.

    The preset list reuses one row component for whichever row it shows, and the load rebuilds
    the list before it returns, so the click works on copies and touches the row no more once the
    load has started.

    Message thread only.
*/
class PresetListComp final : public juce::Component,
                             public PresetListCompColourIds
{
public:
    /** The store must outlive the row. */
    PresetListComp (const PresetManager::Preset& preset, PresetManager& presetManager);
    ~PresetListComp() override;

    /** Shows another preset, or the same with another selection state, and repaints. */
    void showPreset (const PresetManager::Preset& presetToShow, bool isSelected);

    const PresetManager::Preset& getPreset() const noexcept { return preset; }
    bool isSelected() const noexcept { return selected; }

    //==============================================================================
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    bool selected = false;
    PresetManager::Preset preset;
    PresetManager& presetManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetListComp)
};
} // namespace orlune
