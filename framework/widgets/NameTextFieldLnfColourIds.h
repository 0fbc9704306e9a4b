#pragma once

namespace orlune
{
/** Colour ids read by NameTextField::NameTextFieldLnf (the name field's own look-and-feel):
    looked up on the field's parent, because the field carries this look-and-feel itself.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `NameTextFieldLnf::backgroundColourId` name the id.
*/
struct NameTextFieldLnfColourIds
{
    /** The field background. */
    static constexpr int backgroundColourId = static_cast<int> (0xe0aed457u);
    /** The outline while focused. */
    static constexpr int focusedOutlineColourId = static_cast<int> (0x1fb03945u);
    /** The selection highlight. */
    static constexpr int highlightColourId = static_cast<int> (0xa634003bu);
    /** The typed text. */
    static constexpr int textColourId = static_cast<int> (0x15b2edb4u);
    /** The selected text. */
    static constexpr int highlightedTextColourId = static_cast<int> (0x13463155u);
    /** The caret. */
    static constexpr int caretColourId = static_cast<int> (0xd4883f30u);
};
} // namespace orlune
