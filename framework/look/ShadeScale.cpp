/*
 * Converts ten ARGB text literals into a ShadeScale, keeping their order as step numbers.
 */
#include "look/ShadeScale.h"

namespace orlune
{
ShadeScale parseShadeScale (const std::array<const char*, numShadeSteps>& argbLiterals)
{
    ShadeScale shades;

    for (size_t step = 0; step < numShadeSteps; ++step)
        shades[step] = juce::Colour::fromString (argbLiterals[step]);

    return shades;
}
} // namespace orlune
