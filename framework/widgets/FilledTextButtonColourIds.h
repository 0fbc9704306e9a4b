#pragma once

namespace orlune
{
/** Colour ids read by FilledTextButton (the save dialog's filled button): looked up on the
    button.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `FilledTextButton::fillColourId` name the id.
*/
struct FilledTextButtonColourIds
{
    /** The fill. */
    static constexpr int fillColourId = static_cast<int> (0x7fd9b4b4u);
    /** The fill under the mouse. */
    static constexpr int hoverFillColourId = static_cast<int> (0xa46dc64cu);
    /** The text. */
    static constexpr int textColourId = static_cast<int> (0xd535af8fu);
    /** The text under the mouse. */
    static constexpr int hoverTextColourId = static_cast<int> (0xe9fa6c11u);
};
} // namespace orlune
