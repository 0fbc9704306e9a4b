#pragma once

#include "look/OrluneLookAndFeel.h"
#include "widgets/NameTextFieldLnfColourIds.h"

namespace orlune
{
/** The name field's own look: a filled background with 8 px corners, 1 px inside the field, and
    a thin outline of the same shape only while the field is enabled, editable and focused.

    Every colour is read on the field's parent (this look-and-feel answers the grey default
    itself). At each background fill the text, selection and caret colours are copied into this
    look-and-feel, where the text editor and its caret read them, so they follow the palette too.

    Message thread only.
*/
class NameTextFieldLnf final : public OrluneLookAndFeel,
                               public NameTextFieldLnfColourIds
{
public:
    NameTextFieldLnf();
    ~NameTextFieldLnf() override;

    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;
    void drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameTextFieldLnf)
};
} // namespace orlune
