#pragma once

namespace orlune
{
/** Colour ids read by orlune::PresetCombo (the preset bar): looked up on the bar; the icon
    without inheritance.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `PresetCombo::backgroundColourId` name the id.
*/
struct PresetComboColourIds
{
    /** The rounded background behind the preset name. */
    static constexpr int backgroundColourId = static_cast<int> (0x7f7ee253u);
    /** The preset name. */
    static constexpr int textColourId = static_cast<int> (0xf2ad8240u);
    /** The burger icon. */
    static constexpr int iconColourId = static_cast<int> (0xe9e8c92eu);
};
} // namespace orlune
