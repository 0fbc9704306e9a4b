#pragma once

#include "parameters/ParameterManager.h"
#include "support/StubAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orlune::test
{
/** A minimal processor that keeps its parameters the way the plug-in's does: its state is the
    parameter manager's state tree, root type "Rumblix_state". "focus" is a preset parameter,
    "input_gain" is not, "help" is hidden.
*/
class PresetTestProcessor final : public StubAudioProcessor
{
public:
    PresetTestProcessor()
    {
        ParameterManager::ParamData focus;
        focus.id = "focus";
        focus.name = "Focus";
        focus.range = { 20.0f, 320.0f };
        focus.defaultValue = 80.0f;
        parameterManager.addParam (focus);

        ParameterManager::ParamData inputGain;
        inputGain.id = "input_gain";
        inputGain.name = "Input";
        inputGain.range = { -48.0f, 12.0f };
        inputGain.isPresetParam = false;
        parameterManager.addParam (inputGain);

        ParameterManager::ParamData help;
        help.id = "help";
        help.name = "Help";
        help.type = ParameterManager::ParamType::Bool;
        help.isHostParam = false;
        help.isPresetParam = false;
        parameterManager.addParam (help);

        parameterManager.createState (*this, "Rumblix_state");
    }

    juce::ValueTree& getState() { return parameterManager.apvts->state; }

    void getStateInformation (juce::MemoryBlock& destData) override
    {
        juce::MemoryOutputStream stream (destData, false);
        parameterManager.copyState().writeToStream (stream);
    }

    void setStateInformation (const void* data, int sizeInBytes) override
    {
        parameterManager.replaceState (juce::ValueTree::readFromData (data, (size_t) sizeInBytes));
    }


    ParameterManager parameterManager;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetTestProcessor)
};
} // namespace orlune::test
