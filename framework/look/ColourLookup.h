#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The colour for a reader that carries its own look-and-feel of the framework's family.

    Asking the reader itself would stop at its own look-and-feel, which answers every id with
    the grey default; asking its parent (with inheritance) reaches the window's palette.
    Before the reader has a parent it falls back to the reader's own effective look-and-feel,
    so a widget painted early gets the default colour instead of touching a missing parent.
    Readers owned by another component (a scroll bar of a list) pass that owner instead.

    Message thread only.
*/
juce::Colour findColourAbove (const juce::Component& reader, int colourId);
} // namespace orlune
