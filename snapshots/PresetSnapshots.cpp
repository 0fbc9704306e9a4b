/*
 * Builds the preset-interface pictures. Each render function constructs a fresh PresetScene, which
 * writes preset files into a test folder from the test processor's state, loads one of them into
 * the preset manager and builds a panel bound to that manager. The function then shows the part of
 * the panel it needs and renders the panel at a scale of 2. makePresetSnapshots only pairs file
 * names with these functions, so no scene exists until a render function is called.
 */
#include "PresetSnapshots.h"

#include "PluginLookAndFeel.h"
#include "presets/PresetPanel.h"
#include "presets/PresetTestFolder.h"
#include "presets/PresetTestProcessor.h"
#include "support/ComponentRenderer.h"

namespace
{
/** A preset root with a few categories, twenty user presets and a store on it, the sixth user
    preset loaded, and the editor's preset elements on a panel in the plug-in palette.
*/
struct PresetScene
{
    PresetScene()
    {
        write ("Factory/Default Preset.olp");
        write ("Factory/Deep Sub.olp");
        write ("Factory/Warm Tape.olp");
        write ("Keys/Rhodes Body.olp");
        write ("Kick & Bass/Subharmonic Thump With A Name Far Too Long To Fit.olp");

        // Zero-padding gives names such as "My Preset 06.olp", which keeps the twenty names in
        // sorted order and matches the file loaded below.
        for (int i = 1; i <= 20; ++i)
            write ("User/My Preset " + juce::String (i).paddedLeft ('0', 2) + ".olp");

        // The path must match the padded name written above. "User" is passed alongside the file.
        store.loadPreset ({ folder.getRoot().getChildFile ("User/My Preset 06.olp"), "User" });
    }

    // Every preset file gets the same bytes, the test processor's current state; only the path
    // differs. The parent directory is created first so that nested categories such as "Kick &
    // Bass" exist before the file is written.
    void write (const juce::String& relativePath)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        const auto file = folder.getRoot().getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (state.getData(), state.getSize());
    }

    // Members are constructed in declaration order, so folder and processor exist before store
    // uses them, and store, saver and palette exist before panel. Destruction runs in reverse, so
    // panel goes first.
    orlune::test::PresetTestFolder folder;
    orlune::test::PresetTestProcessor processor;
    orlune::PresetManager store{ processor, processor.parameterManager, folder.getRoot(), ".olp" };
    orlune::test::RecordingSaveProcessor saver;
    PluginLookAndFeel palette;
    orlune::test::PresetPanel panel{ store, saver, palette };
};

juce::Image renderBar()
{
    PresetScene scene;
    // Only the top 1200 by 96 pixels of the rendered image are kept.
    return orlune::test::renderComponent (scene.panel, 2.0f).getClippedImage ({ 0, 0, 1200, 96 });
}

juce::Image renderOpenBrowser()
{
    PresetScene scene;
    scene.panel.presetWindow.setVisible (true);
    scene.panel.windowCloser.setVisible (true);
    return orlune::test::renderComponent (scene.panel, 2.0f);
}

juce::Image renderSaveDialog (bool afterFailedSave)
{
    PresetScene scene;
    scene.panel.saveScreen.setVisible (true);

    if (afterFailedSave)
    {
        // The saver is set to report failure before the click. Calling onClick directly runs the
        // save button's handler synchronously, so the failed state is in place before rendering.
        scene.saver.result = false;
        scene.panel.saveScreen.getNameField().setText ("Night Drive / Sub Layer", false);
        scene.panel.saveScreen.getSaveButton().onClick();
    }

    return orlune::test::renderComponent (scene.panel, 2.0f);
}
} // namespace

SnapshotList makePresetSnapshots()
{
    return {
        { "preset_bar.png", renderBar },
        { "preset_browser_open.png", renderOpenBrowser },
        { "save_dialog.png", []
          { return renderSaveDialog (false); } },
        { "save_dialog_failed.png", []
          { return renderSaveDialog (true); } },
    };
}
