#pragma once

#include "presets/PresetManager.h"
#include "widgets/PresetComboColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The preset bar in the editor's header: the current preset's name in capitals, right-aligned
    before a burger icon. A click anywhere on it shows the preset browser together with its click
    catcher, or hides both.

    It follows the store as a listener. When a rescan finds that the preset it shows has gone, it
    shows the store's placeholder ("Default Preset") instead of a preset that no longer exists.

    Message thread only.
*/
class PresetCombo final : public juce::Component,
                          public juce::SettableTooltipClient,
                          public PresetManager::PresetManagerListener,
                          public PresetComboColourIds
{
public:
    /** The store, the browser and the catcher must outlive the bar; the bar only flips the two
        components' visibility. The owner sets the bar's size and visibility.
    */
    PresetCombo (PresetManager& presetManager, juce::Component& presetWindow, juce::Component& windowCloser);
    ~PresetCombo() override;

    /** The preset whose name is shown. */
    const PresetManager::Preset& getShownPreset() const noexcept { return currentPreset; }

    //==============================================================================
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    void presetListChanged() override;
    void presetChanged (const PresetManager::Preset& preset) override;

private:
    PresetManager::Preset currentPreset;
    PresetManager& presetManager;
    juce::Component& presetWindow;
    juce::Component& windowCloser;
    juce::Font nameFont;
    std::unique_ptr<juce::Drawable> burgerIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCombo)
};
} // namespace orlune
