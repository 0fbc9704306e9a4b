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

    /** Clicks `component` at a point in the browser's coordinates. */
    static void clickAt (juce::Component& component, juce::Component& browser, juce::Point<int> pointInBrowser)
    {
        MouseDriver (component).click (component.getLocalPoint (&browser, pointInBrowser).toFloat());
    }

    PresetWindow& browser() { return panel->presetWindow; }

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
