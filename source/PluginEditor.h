#pragma once

#include "PluginLookAndFeel.h"
#include "PluginProcessor.h"
#include "editor/OrluneEditorComponent.h"

#include <widgets/ResizeCorner.h>

/** The plug-in window that the host embeds: shows the 600 by 600 panel scaled by a factor from
    0.75 to 1.5, installs the plug-in palette, and remembers the scale in the processor's state
    tree (see EditorScale). Message thread only.

    The scale follows the window's height alone: a host that imposes a size off the square or
    outside the limits gets the panel at the clamped scale from the top-left corner, on black.
*/
class OrluneAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit OrluneAudioProcessorEditor (OrluneAudioProcessor&);
    ~OrluneAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The index of the host parameter that the component, or failing that its direct parent,
        is bound to through ParameterManager::COMPONENT_PARAM_ID; -1 when neither names one.
    */
    int getControlParameterIndex (juce::Component&) override;

    /** The scale the window currently shows the panel at. */
    float getScale() const noexcept { return scale; }

    //==============================================================================
    const float minScale = 0.75f;
    const float maxScale = 1.5f;
    const int baseWidth = 600;
    const int baseHeight = 600;

    OrluneAudioProcessor& audioProcessor;
    OrluneEditorComponent editorComponent;
    PluginLookAndFeel pluginLookAndFeel;
    std::unique_ptr<orlune::ResizeCorner> resizeCorner;

private:
    juce::ValueTree& getState() const;

    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrluneAudioProcessorEditor)
};
