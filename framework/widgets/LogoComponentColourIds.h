#pragma once

namespace orlune
{
/** Colour ids read by orlune::LogoComponent: looked up on the logo itself, with inheritance.

    They live apart from the class so that the look-and-feels can register them without
    including the widget; the owning class derives from this struct, which makes
    `LogoComponent::logoColourId` name the id.
*/
struct LogoComponentColourIds
{
    /** The logo artwork (replaces its white). */
    static constexpr int logoColourId = static_cast<int> (0xa9007c7du);
};
} // namespace orlune
