#pragma once

#include "PluginEditor.h"
#include "plugin/ProcessorTestRig.h"
#include "support/MouseDriver.h"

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

    /** Opens the editor in a window on the desktop, where clicks take JUCE's own route. */
    OrluneAudioProcessorEditor& openOnDesktop()
    {
        open();
        desktopWindow = std::make_unique<orlune::test::HeadlessWindow> (*editor);
        return *editor;
    }

    void close()
    {
        desktopWindow.reset();
        editor.reset();
    }

    /** A click on the panel as a user makes it, at a point in the panel's coordinates. */
    void clickPanelAt (juce::Point<int> where)
    {
        ASSERT_NE (desktopWindow, nullptr) << "open the editor on the desktop";
        orlune::test::MouseDriver (panel()).click (where.toFloat());
    }

    juce::ValueTree& state() { return processor->parameterManager.apvts->state; }
    OrluneEditorComponent& panel() { return editor->editorComponent; }

    void TearDown() override { close(); }

    std::unique_ptr<OrluneAudioProcessorEditor> editor;
    std::unique_ptr<orlune::test::HeadlessWindow> desktopWindow;
};
