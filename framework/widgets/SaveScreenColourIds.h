#pragma once

namespace orlune
{
/** Colour ids read by orlune::SaveScreen (the save dialog): looked up on the dialog.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `SaveScreen::panelColourId` name the id.
*/
struct SaveScreenColourIds
{
    /** The dialog panel. */
    static constexpr int panelColourId = static_cast<int> (0x915e033bu);
};
} // namespace orlune
