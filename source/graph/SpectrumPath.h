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

/** How levels and bins become pixel coordinates for a spectrum view. Any thread; pure. */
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
} // namespace SpectrumPath

//==============================================================================
/** Builds the line and the filled area of a spectrum in pixel coordinates.

    Frequency maps to x through the geometry's frequency range, level to y through its dB range.
    Each pixel column gets at most one point, at the loudest of the bins that fall on it, so the
    paths stay as small as the view is wide whatever the bin count. The line starts just left of
    the view at the level of bin 0 and ends below its bottom right corner; the area closes below
    the view on both sides.

    Which column each bin falls on is worked out again only when the rate, the bounds of the
    frequency range or the width change (ranges are told apart by their bounds). After the first
    frame build() neither allocates nor evaluates the range.

    One thread owns a builder.
*/
class SpectrumPathBuilder final
{
public:
    SpectrumPathBuilder();

    /** Rebuilds both paths from SpectrumAnalyser::numBins magnitudes, keeping their storage. */
    void build (juce::Path& stroke, juce::Path& fill, const float* magnitudes, double sampleRate, const SpectrumGeometry& geometry);

private:
    bool isMappedFor (double sampleRate, const SpectrumGeometry& geometry) const noexcept;
    void mapBinsToColumns (double sampleRate, const SpectrumGeometry& geometry);

    std::vector<int> columnOfBin;
    int lastBin = 0;

    double mappedRate = 0.0;
    juce::Range<float> mappedFrequencies;
    float mappedWidth = -1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpectrumPathBuilder)
};
