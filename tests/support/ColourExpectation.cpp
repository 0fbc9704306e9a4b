/*
 * Checks a look-and-feel against a palette table, naming the row in each failure.
 */
#include "support/ColourExpectation.h"

#include <gtest/gtest.h>

namespace orlune::test
{
void expectPalette (const juce::LookAndFeel& lookAndFeel, const std::vector<ColourExpectation>& rows)
{
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ ((juce::uint32)row.id, row.idValue);
        // An unregistered id ends the whole check here, so later rows go unchecked.
        ASSERT_TRUE (lookAndFeel.isColourSpecified (row.id));
        EXPECT_EQ (lookAndFeel.findColour (row.id).getARGB(), row.argb)
            << "answers " << lookAndFeel.findColour (row.id).toDisplayString (true);
    }
}
} // namespace orlune::test
