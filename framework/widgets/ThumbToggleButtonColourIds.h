#pragma once

namespace orlune
{
/** Colour ids read by orlune::ThumbToggleButton (the switch): looked up on the button's parent.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `ThumbToggleButton::trackColourId` name the id.
*/
struct ThumbToggleButtonColourIds
{
    /** The switch track. */
    static constexpr int trackColourId = static_cast<int> (0x697e738cu);
    /** The thumb when off. */
    static constexpr int thumbOffColourId = static_cast<int> (0x1c40b883u);
    /** The thumb when on. */
    static constexpr int thumbOnColourId = static_cast<int> (0xf5fdca9cu);
};
} // namespace orlune
