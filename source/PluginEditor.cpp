/*
 * The editor holds one editorComponent, laid out at the fixed base size and scaled by a transform
 * to the window. The scale is read from and written to the processor's state tree under
 * EditorScale::property, each access inside a ScopedStateChange. The constructor reads the stored
 * scale, sets the opening size and then the limits. Each resized call derives the scale from the
 * height, stores it, re-applies the transform and places the resize corner.
 */
#include "PluginEditor.h"

#include "editor/EditorScale.h"

OrluneAudioProcessorEditor::OrluneAudioProcessorEditor (OrluneAudioProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit)
    , audioProcessor (processorToEdit)
    , editorComponent (processorToEdit)
{
    setLookAndFeel (&pluginLookAndFeel);
    // The palette becomes both this editor's look-and-feel and the process-wide default.
    juce::LookAndFeel::setDefaultLookAndFeel (&pluginLookAndFeel);

    addAndMakeVisible (editorComponent);

    // The immediately invoked lambda ends the ScopedStateChange as soon as the value has been
    // read, before any sizing starts.
    const auto storedScale = [this]
    {
        const orlune::ParameterManager::ScopedStateChange change (audioProcessor.parameterManager);
        return getState().getProperty (EditorScale::property);
    }();

    setResizable (true, false);

    // resized checks for null, so any resize that happens before this line simply skips the
    // corner.
    resizeCorner = std::make_unique<orlune::ResizeCorner> (this, getConstrainer());
    addAndMakeVisible (*resizeCorner);

    const auto openingScale = EditorScale::fromStoredValue (storedScale, minScale, maxScale);
    // The stored value is turned into a scale within minScale and maxScale, and the base size is
    // multiplied by it.
    setSize (juce::roundToInt ((float) baseWidth * openingScale), juce::roundToInt ((float) baseHeight * openingScale));

    // Configured last: the opening size above is already within these limits.
    auto& limits = *getConstrainer();
    limits.setMaximumSize ((int) ((float) baseWidth * maxScale), (int) ((float) baseHeight * maxScale));
    limits.setMinimumSize ((int) ((float) baseWidth * minScale), (int) ((float) baseHeight * minScale));
    // The aspect ratio is fixed at the base width over the base height, so width and height scale
    // together.
    limits.setFixedAspectRatio ((double) ((float) baseWidth / (float) baseHeight));
}

OrluneAudioProcessorEditor::~OrluneAudioProcessorEditor()
{
    // The default look-and-feel stays: JUCE holds it weakly and falls back to its own once the
    // palette is gone.
    setLookAndFeel (nullptr);
}

juce::ValueTree& OrluneAudioProcessorEditor::getState() const
{
    return audioProcessor.parameterManager.apvts->state;
}

void OrluneAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void OrluneAudioProcessorEditor::resized()
{
    // The scale comes from the height alone and is clamped to the same limits the constructor
    // used.
    scale = juce::jlimit (minScale, maxScale, (float) getHeight() / (float) baseHeight);
    {
        // A host may copy or replace the state from its own thread meanwhile.
        const orlune::ParameterManager::ScopedStateChange change (audioProcessor.parameterManager);
        getState().setProperty (EditorScale::property, (double) scale, nullptr);
    }

    // The component always keeps the base size; only its transform changes with the window.
    editorComponent.setBounds (0, 0, baseWidth, baseHeight);
    editorComponent.setTransform (juce::AffineTransform::scale (scale));

    if (resizeCorner != nullptr)
    {
        // The corner is a square 4% of the width on each side. For example, a width of 1000 gives
        // a 40-pixel square starting at x 960.
        const auto side = 0.04f * (float) getWidth();
        resizeCorner->setBounds ((int) ((float) getWidth() - side), (int) ((float) getHeight() - side), (int) side, (int) side);
    }
}

// The parameter id is read from the component, or from its direct parent if the component has
// none. The function returns -1 when neither has an id or no parameter matches it.
int OrluneAudioProcessorEditor::getControlParameterIndex (juce::Component& component)
{
    const auto& key = orlune::ParameterManager::COMPONENT_PARAM_ID;
    auto id = component.getProperties()[key].toString();

    if (id.isEmpty())
        if (auto* parent = component.getParentComponent())
            id = parent->getProperties()[key].toString();

    if (id.isNotEmpty())
        if (auto* parameter = audioProcessor.parameterManager.apvts->getParameter (id))
            return parameter->getParameterIndex();

    return -1;
}
