#include "StateValueReader.h"

#include <cmath>
#include <limits>

namespace orlune
{

namespace
{
    /** The number that the whole text holds, read by JUCE's own parser (the one juce::var uses),
        so that the value accepted here is the value a parameter then takes.
    */
    std::optional<double> numberInText (const juce::String& text)
    {
        const auto start = text.getCharPointer().findEndOfWhitespace();
        auto end = start;
        const auto number = juce::CharacterFunctions::readDoubleValue (end);

        // The parser leaves the pointer where it started when there is no number at all.
        if (end == start || ! end.findEndOfWhitespace().isEmpty())
            return std::nullopt;

        return number;
    }
} // namespace

std::optional<float> StateValueReader::read (const juce::var& value)
{
    std::optional<double> number;

    if (value.isInt() || value.isInt64() || value.isBool() || value.isDouble())
        number = (double) value;
    else if (value.isString())
        number = numberInText (value.toString());

    // Compared as a double: a cast to float beyond its range is undefined. NaN fails it too.
    if (! number.has_value() || ! (std::abs (*number) <= (double) std::numeric_limits<float>::max()))
        return std::nullopt;

    return (float) *number;
}

} // namespace orlune
