/*
 * Fills the name field's rounded background and draws its focus outline. Every colour is read from
 * above the editor, and the text, selection and caret colours are copied into this look-and-feel
 * on each fill.
 */
#include "presets/NameTextFieldLnf.h"

#include "look/ColourLookup.h"

namespace orlune
{
namespace
{
    juce::Rectangle<float> getFieldShape (const juce::Component& editor)
    {
        // A stroke is centred on its path, so shrinking by 1 px keeps the 1 px outline inside the
        // field's bounds.
        return editor.getLocalBounds().toFloat().reduced (1.0f);
    }
} // namespace

NameTextFieldLnf::NameTextFieldLnf() = default;

NameTextFieldLnf::~NameTextFieldLnf() = default;

void NameTextFieldLnf::fillTextEditorBackground (juce::Graphics& g, int, int, juce::TextEditor& editor)
{
    // Copied at every fill so the editor and its caret, which read these ids from this
    // look-and-feel, follow palette changes.
    setColour (juce::TextEditor::textColourId, findColourAbove (editor, textColourId));
    setColour (juce::TextEditor::highlightedTextColourId, findColourAbove (editor, highlightedTextColourId));
    setColour (juce::TextEditor::highlightColourId, findColourAbove (editor, highlightColourId));
    setColour (juce::CaretComponent::caretColourId, findColourAbove (editor, caretColourId));

    g.setColour (findColourAbove (editor, backgroundColourId));
    g.fillRoundedRectangle (getFieldShape (editor), 8.0f);
}

void NameTextFieldLnf::drawTextEditorOutline (juce::Graphics& g, int, int, juce::TextEditor& editor)
{
    // No outline unless the editor is enabled, editable and focused; true also counts focus held
    // by one of the editor's children.
    if (! editor.isEnabled() || editor.isReadOnly() || ! editor.hasKeyboardFocus (true))
        return;

    g.setColour (findColourAbove (editor, focusedOutlineColourId));
    g.drawRoundedRectangle (getFieldShape (editor), 8.0f, 1.0f);
}
} // namespace orlune
