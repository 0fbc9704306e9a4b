#pragma once

namespace orlune
{
/** Colour ids read by orlune::SliderAttachedLabel (a control's caption): looked up on the label
    without inheritance.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `SliderAttachedLabel::textColourId` name the id.
*/
struct SliderAttachedLabelColourIds
{
    /** The label text. */
    static constexpr int textColourId = static_cast<int> (0xfc4a9046u);
};
} // namespace orlune
