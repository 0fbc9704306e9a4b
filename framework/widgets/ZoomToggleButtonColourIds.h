#pragma once

namespace orlune
{
/** Colour ids read by orlune::ZoomToggleButton: looked up on the button.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `ZoomToggleButton::iconColourId` name the id.
*/
struct ZoomToggleButtonColourIds
{
    /** The graph-range icon. */
    static constexpr int iconColourId = static_cast<int> (0xdbfec454u);
};
} // namespace orlune
