#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace orlune::test
{
/** One row of a palette table: a colour id as the code names it, the 32-bit value it must
    have, and the ARGB colour a look-and-feel must answer for it.
*/
struct ColourExpectation
{
    const char* name;
    int id;
    juce::uint32 idValue;
    juce::uint32 argb;
};

/** Expects every row's id to have its value and to be registered on `lookAndFeel` with
    exactly the row's colour, alpha included; each failure names the row.
*/
void expectPalette (const juce::LookAndFeel& lookAndFeel, const std::vector<ColourExpectation>& rows);
} // namespace orlune::test
