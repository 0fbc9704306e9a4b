#pragma once

namespace orlune
{
/** Colour ids read by orlune::ResizeCorner: looked up on the corner without inheritance.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `ResizeCorner::iconColourId` name the id.
*/
struct ResizeCornerColourIds
{
    /** The resize icon. */
    static constexpr int iconColourId = static_cast<int> (0x14b4c88eu);
};
} // namespace orlune
