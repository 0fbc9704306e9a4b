#include "SpectrumPath.h"

#include "graph/SpectrumAnalyser.h"

namespace SpectrumPath
{
namespace
{
    constexpr float overhang = 5.0f; // how far the ends reach past the view

    int pathCapacity (int numBins)
    {
        // Three floats per segment, for every bin plus the start, the end and the closing corners.
        return 3 * (numBins + 3);
    }
} // namespace

float levelOf (float magnitude) noexcept
{
    return juce::Decibels::gainToDecibels (magnitude, floorDb);
}

float yForDb (float dB, const juce::NormalisableRange<float>& dBRange, float height) noexcept
{
    const auto proportion = dBRange.convertTo0to1 (dBRange.getRange().clipValue (dB));
    return (height + 2.0f * yPad) * (1.0f - proportion);
}

int lastBinDrawn (double sampleRate, float rangeEnd) noexcept
{
    const auto binWidth = SpectrumAnalyser::binWidth (sampleRate);

    if (! (binWidth > 0.0f) || ! (rangeEnd > 0.0f))
        return 0;

    const auto end = std::min (std::ceil ((double) rangeEnd / (double) binWidth), (double) (SpectrumAnalyser::numBins - 1));
    return (int) end - 1;
}

void buildStroke (juce::Path& stroke, const float* magnitudes, int numBins, double sampleRate, const SpectrumGeometry& geometry)
{
    const auto& freqRange = geometry.freqRange;
    const auto width = geometry.width;
    const auto height = geometry.height;
    auto yOf = [&] (float magnitude)
    { return yForDb (levelOf (magnitude), geometry.dBRange, height); };

    stroke.clear();
    stroke.preallocateSpace (pathCapacity (numBins));
    stroke.startNewSubPath (-1.0f, yOf (magnitudes[0]));

    const auto binWidth = SpectrumAnalyser::binWidth (sampleRate);
    const auto lastBin = std::min (lastBinDrawn (sampleRate, freqRange.end), numBins - 1);

    // Where several bins share a pixel column the loudest one stands for them: a tone between
    // two columns' first bins must not vanish from the picture.
    auto columnX = -1.0f;
    auto columnPeak = 0.0f;

    for (int bin = 1; bin <= lastBin; ++bin)
    {
        const auto x = (float) juce::roundToInt (width * freqRange.convertTo0to1 ((float) bin * binWidth));

        if (x > columnX)
        {
            if (columnX >= 0.0f)
                stroke.lineTo (columnX, yOf (columnPeak));

            columnX = x;
            columnPeak = magnitudes[bin];
        }
        else
        {
            columnPeak = std::max (columnPeak, magnitudes[bin]);
        }
    }

    if (columnX >= 0.0f)
        stroke.lineTo (columnX, yOf (columnPeak));

    stroke.lineTo (width + overhang, height + overhang);
}

void buildFill (juce::Path& fill, const juce::Path& stroke, const SpectrumGeometry& geometry)
{
    fill.clear();
    fill.preallocateSpace (pathCapacity (SpectrumAnalyser::numBins));
    fill.addPath (stroke);
    fill.lineTo (-overhang, geometry.height + overhang);
    fill.closeSubPath();
}
} // namespace SpectrumPath
