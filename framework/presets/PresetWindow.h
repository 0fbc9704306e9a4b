#pragma once

#include "presets/CategoryModel.h"
#include "presets/PresetManager.h"
#include "presets/PresetModel.h"
#include "presets/ScrollbarLnf.h"
#include "widgets/PresetWindowColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace orlune
{
/** The preset browser that drops down over the preset bar: a 32 px header with the title
    "PRESETS" and, from its right end, the close, save, next and previous icons; below it the
    category list (left) and the presets of one category (right). A click on a preset loads it.

    It follows the store as a listener: after every notice, whichever comes first, the lists
    show the current preset's category with the current preset selected and in view; when the
    current preset is no longer listed, the first category is shown with no preset selected.

    The close and save icons hide the browser and its click catcher (save then calls onSave);
    next and previous step through the presets and leave it open. The browser never makes
    itself visible: the preset bar shows it.

    Message thread only.
*/
class PresetWindow final : public juce::Component,
                           public PresetManager::PresetManagerListener,
                           public PresetWindowColourIds
{
public:
    using CategoryModel = orlune::CategoryModel;
    using PresetModel = orlune::PresetModel;
    using ScrollbarLnf = orlune::ScrollbarLnf;

    /** One header icon: white artwork, its hit area, and how far inside that area it is drawn. */
    struct HeaderIcon
    {
        std::unique_ptr<juce::Drawable> drawable;
        juce::Rectangle<float> area;
        float inset = 0.0f;
    };

    /** The store and the click catcher must outlive the browser. */
    PresetWindow (PresetManager& presetManager, juce::Component& windowCloser);
    ~PresetWindow() override;

    /** Called after the save icon has hidden the browser and the catcher; empty until set. */
    std::function<void()> onSave;

    juce::ListBox& getCategoryList() noexcept { return categoryList; }
    juce::ListBox& getPresetList() noexcept { return presetList; }
    CategoryModel& getCategoryModel() noexcept { return categoryModel; }
    PresetModel& getPresetModel() noexcept { return presetModel; }

    //==============================================================================
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    void presetListChanged() override;
    void presetChanged (const PresetManager::Preset& current) override;

private:
    /** Brings both lists in step with the store and selects `current` where it is listed. */
    void showPreset (const PresetManager::Preset& current);

    void hideWithCatcher();

    /** Scrolls the preset list in proportion to its selected row, keeping that row in view. */
    void scrollPresetListToSelection();

    /** The row of `list` under the event, or -1 when the event is not on one of its rows. */
    static int rowAt (juce::ListBox& list, const juce::MouseEvent& e);

    /** Right to left, the order in which the header gives them their areas. */
    std::array<HeaderIcon*, 4> headerIcons() noexcept { return { &closeIcon, &saveIcon, &nextIcon, &prevIcon }; }

    PresetManager& presetManager;
    juce::Component& windowCloser;
    juce::Font titleFont;
    HeaderIcon closeIcon, saveIcon, nextIcon, prevIcon;
    PresetModel presetModel;
    juce::ListBox presetList;
    CategoryModel categoryModel;
    juce::ListBox categoryList;
    int categoryRowsVisible = 13;
    int presetRowsVisible = 13;
    float categoryWidthRatio = 0.37f;
    ScrollbarLnf scrollbarLnf;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetWindow)
};
} // namespace orlune
