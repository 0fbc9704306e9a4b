/*
 * Sets up the base look-and-feel: the constructor registers the grey scale, parsed once into a
 * static, and registerPalette writes every colour role from a scale.
 */
#include "look/OrluneLookAndFeel.h"

#include "look/ColourRoles.h"

namespace orlune
{
OrluneLookAndFeel::OrluneLookAndFeel()
{
    registerPalette (getGreyShades());
}

OrluneLookAndFeel::~OrluneLookAndFeel() = default;

const ShadeScale& OrluneLookAndFeel::getGreyShades()
{
    // Lightest first, so step 0 is near-white and step 9 is black.
    static const ShadeScale greys = parseShadeScale ({"#FFFAFAFA", "#FFF4F4F5", "#FFE4E4E7", "#FFA1A1AA", "#FF71717A",
                                                      "#FF52525B", "#FF3F3F46", "#FF27272A", "#FF18181B", "#FF000000"});
    return greys;
}

void OrluneLookAndFeel::registerPalette (const ShadeScale& shades)
{
    for (const auto& role : colourRoles)
        setColour (role.colourId, role.colourOn (shades));
}
} // namespace orlune
