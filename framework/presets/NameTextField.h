#pragma once

#include "presets/NameTextFieldLnf.h"
#include "widgets/NameTextFieldColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The save dialog's single-line name field: bold text indented 24 px, any characters, any
    length; while it is empty and not focused it shows placeholderText instead. Its own
    look-and-feel draws the background and the focus outline; Return reaches the listeners.

    Colours are read on the parent (see NameTextFieldLnf). Message thread only.
*/
class NameTextField final : public juce::TextEditor,
                            public NameTextFieldColourIds
{
public:
    using NameTextFieldLnf = orlune::NameTextFieldLnf;

    NameTextField();
    ~NameTextField() override;

    /** Drawn while the field is empty and unfocused; the owner writes it. */
    juce::String placeholderText;

    void paintOverChildren (juce::Graphics& g) override;

private:
    NameTextFieldLnf lnf;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameTextField)
};
} // namespace orlune
