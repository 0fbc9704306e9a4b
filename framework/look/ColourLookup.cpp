/*
 * Resolves a colour id starting from the reader's parent, falling back to the reader itself.
 */
#include "look/ColourLookup.h"

namespace orlune
{
juce::Colour findColourAbove (const juce::Component& reader, int colourId)
{
    if (auto* parent = reader.getParentComponent())
        return parent->findColour (colourId, true);

    return reader.findColour (colourId, true);
}
} // namespace orlune
