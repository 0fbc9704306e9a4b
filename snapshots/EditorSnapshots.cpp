/*
 * Builds the list of whole-editor snapshots. Each entry pairs a file name with a closure, and each
 * render builds its own preset root, processor and editor, so the pictures share no state. The
 * closure plays the test signal, applies its arrangement, pumps the message loop, runs an optional
 * last step and renders the editor.
 */
#include "EditorSnapshots.h"

#include "PluginEditor.h"
#include "support/ComponentRenderer.h"
#include "support/ScopedPresetRoot.h"
#include "support/TestSignalPlayer.h"

namespace
{
// Runs the message loop for the given time, so that async updates, timers and animations proceed
// as they would in the host.
void pump (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

using Arrangement = std::function<void (OrluneAudioProcessor&, OrluneEditorComponent&)>;

/** Opens the window at `scale` on a processor with a few presets, plays the test signal so that
    the spectra fill, lets `arrange` set the scene and its animations finish, lets `atTheEnd` do
    what would not last through the message loop (a tooltip), and draws the window.
*/
juce::Image renderEditor (float scale, const Arrangement& arrange, const Arrangement& atTheEnd)
{
    // Declared first, so it is destroyed after the editor and the processor.
    ScopedPresetRoot presetRoot;
    OrluneAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    // Saving three presets gives the browser entries; one of them is then loaded back from the
    // user folder.
    for (const auto* name : { "Deep Sub", "Round Kick", "Warm Bass" })
        processor.savePreset (name);

    processor.presetManager->loadPreset ({ presetRoot.user().getChildFile ("Round Kick.olp"), "User" });
    // Set before the editor is constructed, so the window opens at the requested scale.
    processor.parameterManager.apvts->state.setProperty ("scale_fac_id", scale, nullptr);

    OrluneAudioProcessorEditor editor (processor);
    // The signal plays before the arrangement, so the spectra are already filled when the scene is
    // set.
    orlune::test::playTestSignalInRealTime (processor, 1.5);
    arrange (processor, editor.editorComponent);
    // Gives the arrangement's animations 400 ms to finish before the picture is taken.
    pump (400);

    // Entries that give no last step leave this null.
    if (atTheEnd != nullptr)
        atTheEnd (processor, editor.editorComponent);

    return orlune::test::renderComponent (editor);
}

// The arrangements are captured by value, so the closure stays valid after this call returns.
Snapshot editorSnapshot (const char* fileName, float scale, Arrangement arrange, Arrangement atTheEnd = nullptr)
{
    return { fileName, [scale, arrange, atTheEnd]
             { return renderEditor (scale, arrange, atTheEnd); } };
}

void setParameter (OrluneAudioProcessor& processor, const juce::String& id, float value)
{
    processor.parameterManager.setValue (id, value, true);
}

// An arrangement that changes nothing: the editor as it opens.
const auto asOpened = [] (OrluneAudioProcessor&, OrluneEditorComponent&) {};
} // namespace

SnapshotList makeEditorSnapshots()
{
    return {
        editorSnapshot ("editor-default.png", 1.0f, asOpened),
        editorSnapshot ("editor-75.png", 0.75f, asOpened),
        editorSnapshot ("editor-150.png", 1.5f, asOpened),
        editorSnapshot ("editor-bypassed.png", 1.0f, [] (OrluneAudioProcessor& p, OrluneEditorComponent&)
                        { setParameter (p, "power", 0.0f); }),
        editorSnapshot ("editor-midi.png", 1.0f, [] (OrluneAudioProcessor& p, OrluneEditorComponent&)
                        { setParameter (p, "key", 2.0f); }),
        editorSnapshot ("editor-choice-list-open.png", 1.0f, [] (OrluneAudioProcessor&, OrluneEditorComponent& panel)
                        {
                            // Sets the flag and runs the pending update at once instead of waiting
                            // for the message loop.
                            panel.keyDropdown.expanded = true;
                            panel.keyDropdown.handleAsyncUpdate(); }),
        editorSnapshot ("editor-browser-open.png", 1.0f, [] (OrluneAudioProcessor&, OrluneEditorComponent& panel)
                        {
                            // The browser is shown together with the window closer.
                            panel.windowCloser.setVisible (true);
                            panel.presetWindow.setVisible (true); }),
        editorSnapshot ("editor-save-dialog.png", 1.0f, [] (OrluneAudioProcessor&, OrluneEditorComponent& panel)
                        { panel.presetWindow.onSave(); }),
        editorSnapshot (
            "editor-help-tooltip.png", 1.0f, [] (OrluneAudioProcessor& p, OrluneEditorComponent&)
            { setParameter (p, "help", 1.0f); },
            [] (OrluneAudioProcessor&, OrluneEditorComponent& panel)
            {
                // The knob's bounds are in its parent's coordinates, treated here as the panel's,
                // so the centre is converted to screen coordinates through the panel.
                const auto pointer = panel.harmonicsKnob.getBounds().getCentre();
                panel.tooltipWindow.displayTip (panel.localPointToGlobal (pointer), panel.harmonicsKnob.getTooltip());
            }),
    };
}
