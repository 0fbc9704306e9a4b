#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the analysis thread needs to know of a spectrum view to draw it: the message thread
    publishes a copy, the thread takes one per frame.
*/
struct SpectrumGeometry
{
    juce::NormalisableRange<float> freqRange;
    juce::NormalisableRange<float> dBRange;
    float width = 0.0f;
    float height = 0.0f;
};

/** Builds the line and the filled area of a spectrum in pixel coordinates.

    Frequency maps to x through the geometry's frequency range, level to y through its dB range.
    Each pixel column gets at most one point, at the loudest of the bins that fall on it, so the
    paths stay as small as the view is wide whatever the bin count. The line starts just left of the view
    at the level of bin 0 and ends below its bottom right corner; the area closes below the view
    on both sides.
*/
namespace SpectrumPath
{
/** Levels below this (silence included) are drawn at it. */
constexpr float floorDb = -100.0f;

/** Extra height below the view that the dB range's start maps onto, so the line at the floor
    stays out of sight.
*/
constexpr float yPad = 1.0f;

/** Level in dB of a magnitude, never below floorDb. */
float levelOf (float magnitude) noexcept;

/** y of a level: the range's end at 0, its start (and anything below) at height + 2 × yPad. */
float yForDb (float dB, const juce::NormalisableRange<float>& dBRange, float height) noexcept;

/** The highest bin that gets a point at this rate for a range ending at rangeEnd (bins from 1
    up to this are drawn); 0 when none.
*/
int lastBinDrawn (double sampleRate, float rangeEnd) noexcept;

/** Rebuilds stroke from numBins magnitudes. Keeps the path's storage: after the first frame it
    does not allocate.
*/
void buildStroke (juce::Path& stroke, const float* magnitudes, int numBins, double sampleRate, const SpectrumGeometry& geometry);

/** Rebuilds fill as the area under stroke. */
void buildFill (juce::Path& fill, const juce::Path& stroke, const SpectrumGeometry& geometry);
} // namespace SpectrumPath
