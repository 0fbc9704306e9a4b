/*
 * Converts parameter values into engine quantities with closed-form formulas and no state.
 */
#include "ValueMappings.h"

#include <juce_core/juce_core.h>

namespace ValueMappings
{
double gainFromDecibels (float decibels, float rangeStart)
{
    if (juce::approximatelyEqual (decibels, rangeStart))
        return 0.0;

    if (decibels > -100.0f)
        return std::pow (10.0, 0.05 * (double)decibels);

    return 0.0;
}

float rootNoteFrequency (float index)
{
    // Index 48 is MIDI note 69 and gives 440 Hz; index 0 gives 27.5 Hz.
    return std::pow (2.0f, ((index + (float)lowestRootNote) - 69.0f) / 12.0f) * 440.0f;
}

double boostFromMix (float percent)
{
    const auto amount = std::pow ((double)percent / 100.0, 0.9);
    // At 100 % the amount is 1, so the result is 10^(36/20), about 63.1; at 50 % it is about 4.94.
    return amount * std::pow (10.0, 36.0 * amount / 20.0);
}

double harmonicsAmount (float percent)
{
    const auto fraction = (double)percent / 100.0;
    return 0.5 * fraction * fraction;
}

float skewForCentre (float start, float end, float centre)
{
    return std::log (0.5f) / std::log ((centre - start) / (end - start));
}
} // namespace ValueMappings
