/*
 * Sets up an editable single-line editor that uses its own look-and-feel, and paints the
 * placeholder and the focus outline over its children.
 */
#include "presets/NameTextField.h"

#include "look/ColourLookup.h"
#include "look/Fonts.h"

namespace orlune
{
NameTextField::NameTextField()
{
    setReadOnly (false);
    setMultiLine (false, true);
    setIndents (24, 0);
    setJustification (juce::Justification::centredLeft);
    setFont (OpenSansBold().withPointHeight (12.0f));
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setLookAndFeel (&lnf);
}

NameTextField::~NameTextField()
{
    // The base text editor is destroyed after the lnf member, so it must stop pointing at lnf
    // before lnf goes.
    setLookAndFeel (nullptr);
}

void NameTextField::paintOverChildren (juce::Graphics& g)
{
    if (! hasKeyboardFocus (false) && getTotalNumChars() == 0)
    {
        const juce::Rectangle<int> area (getLeftIndent(), getTopIndent(), getWidth() - getLeftIndent(), getHeight() - getTopIndent());

        // Skips drawing when the indents leave no room; for example, a 20 px wide field leaves -4
        // px after the 24 px left indent.
        if (area.getWidth() > 0 && area.getHeight() > 0)
        {
            g.setColour (findColourAbove (*this, placeholderColourId));
            g.setFont (getFont());
            g.drawText (placeholderText, area.toFloat(), juce::Justification::centredLeft, true);
        }
    }

    // Drawn here, after the children, so the outline stays on top of the text.
    lnf.drawTextEditorOutline (g, getWidth(), getHeight(), *this);
}
} // namespace orlune
