#pragma once

namespace orlune
{
/** Colour ids read by PresetWindow::CategoryModel (the browser's category list): looked up on
    the list box.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `CategoryModel::selectedFillColourId` name the id.
*/
struct CategoryModelColourIds
{
    /** The selected category pill. */
    static constexpr int selectedFillColourId = static_cast<int> (0x279a0d27u);
    /** The hovered category pill. */
    static constexpr int hoverFillColourId = static_cast<int> (0xda02d9e7u);
    /** The selected category text. */
    static constexpr int selectedTextColourId = static_cast<int> (0x066d26bcu);
    /** The hovered category text. */
    static constexpr int hoverTextColourId = static_cast<int> (0x237dfaeeu);
    /** The category text. */
    static constexpr int textColourId = static_cast<int> (0x926eaa1fu);
};
} // namespace orlune
