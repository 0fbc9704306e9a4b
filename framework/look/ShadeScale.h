#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace orlune
{
/** Number of steps in a palette's shade scale, from the lightest (0) to the darkest (9). */
inline constexpr size_t numShadeSteps = 10;

/** The ten shades from which a palette takes every colour, lightest first. */
using ShadeScale = std::array<juce::Colour, numShadeSteps>;

/** Parses ten ARGB literals such as "#FFFAFAFA" with juce::Colour::fromString. */
ShadeScale parseShadeScale (const std::array<const char*, numShadeSteps>& argbLiterals);
} // namespace orlune
