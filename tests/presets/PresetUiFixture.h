#pragma once

#include "PluginLookAndFeel.h"
#include "presets/PresetPanel.h"
#include "presets/PresetStoreFixture.h"
#include "support/MouseDriver.h"

namespace orlune::test
{
/** The store fixture's presets with the editor's preset elements on a panel in the plug-in
    palette, and helpers that click the way a user does.
*/
class PresetUiFixture : public PresetStoreFixture
{
protected:
    PresetUiFixture()
    {
        panel = std::make_unique<PresetPanel> (*store, saver, palette);
    }

    ~PresetUiFixture() override
    {
        panel.reset();
    }

    /** Loads the preset at `relativePath` and delivers the notices the store posts. */
    void load (const juce::String& relativePath)
    {
        ASSERT_TRUE (store->loadPreset (presetAt (relativePath)));
        pump();
    }

    /** Loads the preset, deletes its file, then restores the host state that names it. The store
        keeps such a preset current (it only re-matches by name), while its rescan drops it.
    */
    void restoreAfterDeleting (const juce::String& relativePath)
    {
        load (relativePath);
        juce::MemoryBlock hostState;
        processor.getStateInformation (hostState);

        fileAt (relativePath).deleteFile();
        processor.setStateInformation (hostState.getData(), (int) hostState.getSize());
        pump();
    }

    PresetWindow& browser() { return panel->presetWindow; }

    /** Opens the browser the user's way, with a click on the bar. */
    void openBrowser() { MouseDriver (panel->presetCombo).click ({ 100, 16 }); }

    /** Clicks the browser at a point in its own coordinates as JUCE delivers it: to the deepest
        component there first, then to the browser, which listens to everything in its lists.
        A target that the press deletes gets no release.
    */
    void clickBrowserAt (juce::Point<int> point)
    {
        auto& window = browser();
        juce::Component::SafePointer<juce::Component> target (window.getComponentAt (point));
        ASSERT_NE (target, nullptr) << "the browser must be open";

        const auto local = target->getLocalPoint (&window, point).toFloat();
        MouseDriver targetMouse (*target);
        targetMouse.press (local);

        if (target != &window)
            MouseDriver (window).click (point.toFloat());

        if (target != nullptr)
            targetMouse.release (local);
    }

    /** The centre of a row of one of the browser's lists, in the browser's coordinates. */
    juce::Point<int> rowCentre (juce::ListBox& list, int row)
    {
        const auto area = list.getRowPosition (row, true);
        return browser().getLocalPoint (&list, area.getCentre());
    }

    /** The names of the shown category's presets. */
    Texts shownPresets()
    {
        Texts names;

        for (const auto& preset : browser().getPresetModel().getPresets())
            names.push_back (preset.name.toString().toStdString());

        return names;
    }

    /** "category/preset" as the lists select them, "-" for no selection; a preset list that shows
        another category than the selected one adds "(shows <category>)".
    */
    std::string selection()
    {
        auto& window = browser();
        const auto categoryRow = window.getCategoryList().getSelectedRow();
        const auto presetRow = window.getPresetList().getSelectedRow();
        const auto& shownList = window.getPresetModel().getPresets();
        const auto category = window.getCategoryModel().getShownCategories()[categoryRow];
        const auto preset = juce::isPositiveAndBelow (presetRow, shownList.size()) ? shownList.getReference (presetRow).name.toString() : juce::String ("-");
        const auto shown = window.getPresetModel().getCategory().toString();
        const auto mismatch = shown == category ? juce::String() : " (shows " + shown + ")";
        return ((category.isEmpty() ? juce::String ("-") : category) + "/" + preset + mismatch).toStdString();
    }

    PluginLookAndFeel palette;
    RecordingSaveProcessor saver;
    std::unique_ptr<PresetPanel> panel;
};
} // namespace orlune::test
