#pragma once

namespace orlune
{
/** Colour ids read by NameTextField (the save dialog's name field): looked up on the field's
    parent.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `NameTextField::placeholderColourId` name the id.
*/
struct NameTextFieldColourIds
{
    /** The placeholder text. */
    static constexpr int placeholderColourId = static_cast<int> (0xf9c01926u);
};
} // namespace orlune
