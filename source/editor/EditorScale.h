#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The editor window's scale as the state tree keeps it: a double on the tree's root, the factor
    by which the window shows the 600 by 600 panel. The window writes it on every resize and reads
    it when it opens; the processor removes it when an instance is created (so a new instance
    opens at the base size) and carries it across preset loads (so a preset never resizes the
    window). It travels with the state into the host's project.
*/
namespace EditorScale
{
inline const juce::Identifier property{ "scale_fac_id" };

/** The scale the window opens at for a stored value: 1.0 when the property is absent or its
    number is not finite (NaN or an infinity in a damaged state), otherwise the value as
    juce::var reads it, clamped to the window's limits. A text converts as juce::var converts it:
    one that holds no number reads as 0 and so opens at the smallest scale.
*/
float fromStoredValue (const juce::var& stored, float minScale, float maxScale);
} // namespace EditorScale
