#pragma once

namespace orlune
{
/** Colour ids read by orlune::HelpToggleButton: looked up on the button.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `HelpToggleButton::hoverColourId` name the id.
*/
struct HelpToggleButtonColourIds
{
    /** The circle when off and hovered. */
    static constexpr int hoverColourId = static_cast<int> (0x04f3063fu);
    /** The circle when on. */
    static constexpr int onColourId = static_cast<int> (0x0d84355cu);
    /** The help icon. */
    static constexpr int iconColourId = static_cast<int> (0xdce982b0u);
};
} // namespace orlune
