#pragma once

namespace orlune
{
/** Colour ids read by TooltipWindowComponent::TooltipWindowLnf (the tooltip window's own
    look-and-feel): looked up on the tooltip window's parent, because the window carries this
    look-and-feel itself.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `TooltipWindowLnf::backgroundColourId` name the id.
*/
struct TooltipWindowLnfColourIds
{
    /** The tooltip box. */
    static constexpr int backgroundColourId = static_cast<int> (0x6b1a78c7u);
    /** The tooltip title and body. */
    static constexpr int textColourId = static_cast<int> (0x007059c4u);
};
} // namespace orlune
