#pragma once

namespace orlune
{
/** Colour ids read by orlune::DropdownCombo (the in-place choice list): looked up on the list.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `DropdownCombo::outlineColourId` name the id.
*/
struct DropdownComboColourIds
{
    /** The collapsed outline. */
    static constexpr int outlineColourId = static_cast<int> (0x5b1cc85bu);
    /** The expanded background. */
    static constexpr int listBackgroundColourId = static_cast<int> (0xee27b130u);
    /** The hovered item. */
    static constexpr int hoverColourId = static_cast<int> (0x2ce6f24du);
    /** The current choice and the item text. */
    static constexpr int textColourId = static_cast<int> (0x59c95f9au);
    /** The arrow when expanded. */
    static constexpr int openArrowColourId = static_cast<int> (0x56c3fdb9u);
    /** The arrow when collapsed. */
    static constexpr int arrowColourId = static_cast<int> (0x9a5d73cbu);
};
} // namespace orlune
