#pragma once

namespace orlune
{
/** Colour ids read by OutlineTextButton (the save dialog's outlined button): looked up on the
    button.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `OutlineTextButton::outlineColourId` name the id.
*/
struct OutlineTextButtonColourIds
{
    /** The outline. */
    static constexpr int outlineColourId = static_cast<int> (0x153319d9u);
    /** The outline under the mouse. */
    static constexpr int hoverOutlineColourId = static_cast<int> (0x54ce4753u);
    /** The text. */
    static constexpr int textColourId = static_cast<int> (0x153290c8u);
    /** The text under the mouse. */
    static constexpr int hoverTextColourId = static_cast<int> (0x6062aae0u);
};
} // namespace orlune
