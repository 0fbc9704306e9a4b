/*
 * Turns the stored scale property into the opening scale: absent or non-finite values become 1.0,
 * then the result is clamped to the window's limits.
 */
#include "EditorScale.h"

namespace EditorScale
{
float fromStoredValue (const juce::var& stored, float minScale, float maxScale)
{
    const auto value = stored.isVoid() ? 1.0 : static_cast<double> (stored);
    const auto scale = std::isfinite (value) ? static_cast<float> (value) : 1.0f;
    return juce::jlimit (minScale, maxScale, scale);
}
} // namespace EditorScale
