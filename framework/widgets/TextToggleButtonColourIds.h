#pragma once

namespace orlune
{
/** Colour ids read by orlune::TextToggleButton (the pill): looked up on the button's parent.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `TextToggleButton::pillColourId` name the id.
*/
struct TextToggleButtonColourIds
{
    /** The pill. */
    static constexpr int pillColourId = static_cast<int> (0x628fba33u);
    /** The pill text. */
    static constexpr int textColourId = static_cast<int> (0xe12340b2u);
};
} // namespace orlune
