#pragma once

namespace orlune
{
/** Colour ids read by orlune::PresetWindow (the preset browser): looked up on the browser; the
    icons without inheritance.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `PresetWindow::backgroundColourId` name the id.
*/
struct PresetWindowColourIds
{
    /** The window background. */
    static constexpr int backgroundColourId = static_cast<int> (0xc69f823du);
    /** The header line and the list divider. */
    static constexpr int lineColourId = static_cast<int> (0x2698cc8eu);
    /** The scroll thumb; its scroll-bar look-and-feel reads it on the owning window. */
    static constexpr int scrollbarColourId = static_cast<int> (0x7296b6f7u);
    /** The title. */
    static constexpr int titleColourId = static_cast<int> (0x6c88c0f7u);
    /** The header icons. */
    static constexpr int iconColourId = static_cast<int> (0xca031691u);
};
} // namespace orlune
