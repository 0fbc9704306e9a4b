#pragma once

namespace orlune
{
/** Colour ids read by orlune::HorizontalSlider: looked up on the slider's parent, because the
    slider carries its own look-and-feel.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `HorizontalSlider::trackColourId` name the id.
*/
struct HorizontalSliderColourIds
{
    /** The full-width track line. */
    static constexpr int trackColourId = static_cast<int> (0xf3dada4bu);
    /** The value line. */
    static constexpr int valueTrackColourId = static_cast<int> (0x9d44baeeu);
};
} // namespace orlune
