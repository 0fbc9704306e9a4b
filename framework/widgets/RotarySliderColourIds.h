#pragma once

namespace orlune
{
/** Colour ids read by orlune::RotarySlider (the knob): looked up on the knob's parent, because
    the knob carries its own look-and-feel.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `RotarySlider::knobColourId` name the id.
*/
struct RotarySliderColourIds
{
    /** The knob disc. */
    static constexpr int knobColourId = static_cast<int> (0xd5ec39c2u);
    /** The inner knob disc. */
    static constexpr int knobCentreColourId = static_cast<int> (0x39ba49d1u);
    /** The value arc and the pointer. */
    static constexpr int valueArcColourId = static_cast<int> (0x5d3b75abu);
};
} // namespace orlune
