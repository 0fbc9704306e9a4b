/*
 * Turns averaged bin magnitudes into a line and a closed area in pixel coordinates. Levels become
 * dB no lower than floorDb, then y through the clipped dB range. Bins become columns through a
 * cached table that is rebuilt only when the rate, the range bounds or the width change. build()
 * emits one point per column, at that column's loudest bin, and then copies the line into the
 * area.
 */
#include "SpectrumPath.h"

#include "graph/SpectrumAnalyser.h"

namespace
{
constexpr float overhang = 5.0f; // how far the ends reach past the view

// With 4096 bins this is 3 × 4099 = 12297 floats.
int pathCapacity (int numBins)
{
    // Three floats per segment, for every bin plus the start, the end and the closing corners.
    return 3 * (numBins + 3);
}
} // namespace

namespace SpectrumPath
{
float levelOf (float magnitude) noexcept
{
    return juce::Decibels::gainToDecibels (magnitude, floorDb);
}

float yForDb (float dB, const juce::NormalisableRange<float>& dBRange, float height) noexcept
{
    // Clipping first maps anything below the range's start to height + 2 × yPad; with a linear −60
    // to 0 range and height 171, −30 dB gives 86.5.
    const auto proportion = dBRange.convertTo0to1 (dBRange.getRange().clipValue (dB));
    return (height + 2.0f * yPad) * (1.0f - proportion);
}

int lastBinDrawn (double sampleRate, float rangeEnd) noexcept
{
    const auto binWidth = SpectrumAnalyser::binWidth (sampleRate);

    // Negated comparisons also reject NaN, zero and negative values.
    if (! (binWidth > 0.0f) || ! (rangeEnd > 0.0f))
        return 0;

    // At 48 kHz a bin is 5.859375 Hz wide; for 400 Hz, 400 / 5.859375 ≈ 68.3 rounds up to 69, so
    // bins up to 68 (about 398 Hz) are drawn; the cap keeps the result at 4094 at most.
    const auto end = std::min (std::ceil ((double) rangeEnd / (double) binWidth), (double) (SpectrumAnalyser::numBins - 1));
    return (int) end - 1;
}

} // namespace SpectrumPath

//==============================================================================
SpectrumPathBuilder::SpectrumPathBuilder()
    : columnOfBin ((size_t) SpectrumAnalyser::numBins, 0)
{
}

void SpectrumPathBuilder::build (juce::Path& stroke, juce::Path& fill, const float* magnitudes, double sampleRate, const SpectrumGeometry& geometry)
{
    if (! isMappedFor (sampleRate, geometry))
        mapBinsToColumns (sampleRate, geometry);

    const auto height = geometry.height;
    auto yOf = [&] (float magnitude)
    { return SpectrumPath::yForDb (SpectrumPath::levelOf (magnitude), geometry.dBRange, height); };

    stroke.clear();
    stroke.preallocateSpace (pathCapacity (SpectrumAnalyser::numBins));
    // Bin 0 is not in the column table; it only sets the level of this starting point just left of
    // the view.
    stroke.startNewSubPath (-1.0f, yOf (magnitudes[0]));

    // Where several bins share a pixel column the loudest one stands for them: a tone between
    // two columns' first bins must not vanish from the picture.
    auto column = -1;
    auto columnPeak = 0.0f;

    // A bin starts a new column only when its column exceeds the current one; each column's point
    // is emitted when the next column begins, and the last one after the loop.
    for (int bin = 1; bin <= lastBin; ++bin)
    {
        if (columnOfBin[(size_t) bin] > column)
        {
            if (column >= 0)
                stroke.lineTo ((float) column, yOf (columnPeak));

            column = columnOfBin[(size_t) bin];
            columnPeak = magnitudes[bin];
        }
        else
        {
            columnPeak = std::max (columnPeak, magnitudes[bin]);
        }
    }

    if (column >= 0)
        stroke.lineTo ((float) column, yOf (columnPeak));

    stroke.lineTo (geometry.width + overhang, height + overhang);

    fill.clear();
    fill.preallocateSpace (pathCapacity (SpectrumAnalyser::numBins));
    fill.addPath (stroke);
    fill.lineTo (-overhang, height + overhang);
    fill.closeSubPath();
}

bool SpectrumPathBuilder::isMappedFor (double sampleRate, const SpectrumGeometry& geometry) const noexcept
{
    // Exact comparisons; mappedWidth starts at −1, so the first build always maps. A range with
    // the same bounds but another skew keeps the old table.
    return sampleRate == mappedRate && geometry.freqRange.start == mappedFrequencies.getStart() && geometry.freqRange.end == mappedFrequencies.getEnd() && geometry.width == mappedWidth;
}

void SpectrumPathBuilder::mapBinsToColumns (double sampleRate, const SpectrumGeometry& geometry)
{
    const auto binWidth = SpectrumAnalyser::binWidth (sampleRate);
    lastBin = SpectrumPath::lastBinDrawn (sampleRate, geometry.freqRange.end);

    for (int bin = 1; bin <= lastBin; ++bin)
        columnOfBin[(size_t) bin] = juce::roundToInt (geometry.width * geometry.freqRange.convertTo0to1 ((float) bin * binWidth));

    mappedRate = sampleRate;
    mappedFrequencies = { geometry.freqRange.start, geometry.freqRange.end };
    mappedWidth = geometry.width;
}
