#pragma once

#include "parameters/LockFreeAsyncUpdater.h"
#include "parameters/ParameterManager.h"
#include "widgets/DropdownComboColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** An in-place selector for one choice parameter: collapsed, a rounded pill with the current
    choice in capitals and an arrow; a click on it grows the component itself downwards into a
    list of every choice (no popup window), and a click on a choice sets the parameter and
    collapses the list. The owner closes it on clicks elsewhere by clearing `expanded` and
    calling handleAsyncUpdate().

    The row height is fixed once, from the first size whose inner area is taller than zero.
    It follows its parameter when it changes elsewhere; a change keeps an open list open.
    With an empty id, or an id the manager does not know, it draws an empty pill, never throws
    and sets nothing.

    Message thread only, except parameterChanged (any thread, lock-free).
*/
class DropdownCombo final : public juce::Component,
                            public juce::AudioProcessorValueTreeState::Listener,
                            public LockFreeAsyncUpdater,
                            public juce::SettableTooltipClient,
                            public DropdownComboColourIds
{
public:
    DropdownCombo (ParameterManager& paramManager, const juce::String& paramId);
    ~DropdownCombo() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Any thread: re-reads the parameter on the message thread (at once when already there). */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** Message thread: moves the component to the height of its state, then repaints. */
    void handleAsyncUpdate() override;

    /** The list as paint draws it, with the pointer state given: `underMouse` shows the
        collapsed pill's halo, `pointer` (local coordinates) highlights the open row under it.
    */
    void drawList (juce::Graphics& g, bool underMouse, juce::Point<int> pointer);

    /** Height of one row; 0 until fixed by the first size with a non-empty area. */
    int getItemHeight() const noexcept { return itemHeight; }

    /** Row rectangles: the header first, then one per choice. */
    const juce::RectangleList<float>& getItemRects() const noexcept { return itemRects; }

    /** The list is open. */
    bool expanded = false;

private:
    const ParameterManager::ParamData* findRecord() const;
    int getNumChoices() const;
    int getNumRows() const;
    int getSelectedIndex() const;
    juce::Rectangle<float> getArea() const;
    void drawArrow (juce::Graphics& g, juce::Rectangle<float> header, int colourId) const;

    ParameterManager* paramManager;
    juce::String paramId;
    int itemHeight = 0;
    juce::RectangleList<float> itemRects;
    std::unique_ptr<juce::Drawable> arrowIcon;
    bool itemHeightSet = false;
    juce::ComponentAnimator animator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DropdownCombo)
};
} // namespace orlune
