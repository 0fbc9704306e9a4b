#pragma once

namespace orlune
{
/** Colour ids read by PresetWindow::PresetModel::PresetListComp (one row of the browser's
    preset list): looked up on the row.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `PresetListComp::highlightColourId` name the id.
*/
struct PresetListCompColourIds
{
    /** The selected or hovered preset pill. */
    static constexpr int highlightColourId = static_cast<int> (0xfe9f249fu);
    /** The selected preset text. */
    static constexpr int selectedTextColourId = static_cast<int> (0x3516c434u);
    /** The preset text. */
    static constexpr int textColourId = static_cast<int> (0x41282967u);
};
} // namespace orlune
