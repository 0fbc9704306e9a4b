#pragma once

#include "PluginEditor.h"
#include "plugin/ProcessorTestRig.h"

/** A processor with its editor window open, as a host opens it. */
class EditorTest : public ProcessorTest
{
protected:
    OrluneAudioProcessorEditor& open()
    {
        if (processor == nullptr)
            create();

        editor = std::make_unique<OrluneAudioProcessorEditor> (*processor);
        return *editor;
    }

    void close() { editor.reset(); }

    juce::ValueTree& state() { return processor->parameterManager.apvts->state; }
    OrluneEditorComponent& panel() { return editor->editorComponent; }

    void TearDown() override { close(); }

    std::unique_ptr<OrluneAudioProcessorEditor> editor;
};
