#pragma once

#include "presets/FilledTextButton.h"
#include "presets/NameTextField.h"
#include "presets/OrlunePluginProcessor.h"
#include "presets/OutlineTextButton.h"
#include "widgets/SaveScreenColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The "Name Your Preset" dialog. It lies over the whole editor panel, dims it and shows a
    350 x 221 panel in the middle with the title, the name field and the CANCEL and SAVE buttons.

    SAVE (or Return in the field) hands the typed name, untrimmed, to the processor, which writes
    it as a "User" preset; an empty field does nothing. A successful save hides the dialog and
    the field keeps the name. A failed save keeps the dialog open with the name and says that the
    preset could not be saved, until the name is edited or the dialog is cancelled. CANCEL, or a
    click outside the panel, empties the field and hides the dialog.

    It has no modal loop: while visible it simply covers the panel. The owner sets its size and
    visibility. Message thread only.
*/
class SaveScreen final : public juce::Component,
                         public juce::TextEditor::Listener,
                         public SaveScreenColourIds
{
public:
    /** The processor must outlive the dialog. */
    explicit SaveScreen (OrlunePluginProcessor& processor);
    ~SaveScreen() override;

    /** The text shown under the field after a save failed. */
    static const juce::String saveFailedText;

    NameTextField& getNameField() noexcept { return nameField; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }
    juce::Button& getSaveButton() noexcept { return saveButton; }

    /** The dialog panel within the dialog's own area; empty before the first layout. */
    juce::Rectangle<int> getPanelBounds() const noexcept { return panelBounds; }

    /** What the dialog says under the field: empty, or saveFailedText. */
    juce::String getMessage() const { return messageLabel.getText(); }

    //==============================================================================
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    void textEditorTextChanged (juce::TextEditor& editor) override;

private:
    void cancel();
    void save();

    OrlunePluginProcessor& processor;
    juce::Rectangle<int> panelBounds;
    juce::Label titleLabel;
    NameTextField nameField;
    OutlineTextButton cancelButton{ "CANCEL" };
    FilledTextButton saveButton{ "SAVE" };
    juce::Label messageLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveScreen)
};
} // namespace orlune
