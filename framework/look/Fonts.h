#pragma once

#include <juce_graphics/juce_graphics.h>

/** The framework's three text faces, made from the embedded font files.

    Each face is made on first use, once per process, and lives until the process (or the plug-in
    library) goes away: making typefaces during static initialisation crashes on Linux, before
    JUCE's font back end exists. Safe to call from any thread; in practice the message thread.
    Callers derive sized variants with withPointHeight and withExtraKerningFactor.
*/
namespace orlune
{
/** Bold face: preset names, the preset browser's title, the save dialog's field and buttons. */
const juce::Font& OpenSansBold();

/** Regular face: the browser's rows, tooltip bodies. */
const juce::Font& GeneralSansRegular();

/** Semi-bold face: labels, value texts, toggles, the choice list, titles. */
const juce::Font& GeneralSansSemiBold();
} // namespace orlune
