/*
 * Tests the spectrum drawing code. SpectrumPath::lastBinDrawn gives the last FFT bin drawn for a
 * sample rate and a range end. SpectrumPathBuilder::build turns a frame of
 * SpectrumAnalyser::numBins magnitudes into a stroke path and a fill path. The builder keeps a
 * bin-to-column map between calls, so the last test checks that a reused builder gives the same
 * paths as a fresh one after the range, width or rate changes.
 */
#include "graph/SpectrumPath.h"
#include "graph/SpectrumAnalyser.h"

#include <gtest/gtest.h>
#include <parameters/ParameterManager.h>

#include <vector>

namespace
{
SpectrumGeometry lowEndGeometry()
{
    // A 16 to 400 Hz view that the tests below change one field at a time.
    return { orlune::ParameterManager::ParamData::generateFrequencyRange (16.0f, 400.0f), { -60.0f, 0.0f, 0.01f, 1.0f }, 600.0f, 171.0f };
}
} // namespace

TEST (SpectrumPath, LastBinDrawnForRatesAndRanges)
{
    struct Case
    {
        double sampleRate;
        float rangeEnd;
        int lastBin;
    };

    // For a fixed range end, the bin count scales inversely with the rate. 68 at 48 kHz becomes 17
    // at 192 kHz, four times the rate, and about 74 at 44.1 kHz (68 × 48000 / 44100). A rate of 0
    // gives 0.
    for (auto [sampleRate, rangeEnd, lastBin] : { Case{ 48000.0, 400.0f, 68 },
                                                  Case{ 48000.0, 25000.0f, 4094 }, // capped below Nyquist
                                                  Case{ 96000.0, 25000.0f, 2133 },
                                                  Case{ 44100.0, 400.0f, 74 },
                                                  Case{ 192000.0, 400.0f, 17 },
                                                  Case{ 0.0, 400.0f, 0 } })
        EXPECT_EQ (SpectrumPath::lastBinDrawn (sampleRate, rangeEnd), lastBin) << sampleRate << " Hz up to " << rangeEnd;
}

TEST (SpectrumPath, SilenceLiesBelowTheViewAndThePathsCloseOutsideIt)
{
    const auto geometry = lowEndGeometry();
    const std::vector<float> silence ((size_t) SpectrumAnalyser::numBins, 0.0f);

    juce::Path stroke, fill;
    SpectrumPathBuilder().build (stroke, fill, silence.data(), 48000.0, geometry);

    std::vector<juce::Point<float>> points;
    juce::Path::Iterator it (stroke);

    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.elementType, juce::Path::Iterator::startNewSubPath);
    // The first point sits just left of x 0. Its y of 173 lies below the drawn rows.
    EXPECT_EQ (juce::Point<float> (it.x1, it.y1), juce::Point<float> (-1.0f, 173.0f)) << "bin 0 at -100 dB, drawn at the floor";

    while (it.next())
        points.emplace_back (it.x1, it.y1);

    ASSERT_GE (points.size(), 2u);
    // The stroke ends at (605, 176), past the right edge, so the path closes outside the view. The
    // closing point is removed before the per-column checks.
    EXPECT_EQ (points.back(), juce::Point<float> (605.0f, 176.0f));
    points.pop_back();

    for (size_t i = 0; i < points.size(); ++i)
    {
        // Silence puts every point at the same floor height.
        EXPECT_EQ (points[i].y, 173.0f);
        EXPECT_EQ (points[i].x, std::round (points[i].x)) << "whole pixel columns";

        if (i > 0)
        {
            EXPECT_GT (points[i].x, points[i - 1].x) << "one point per column";
        }
    }

    EXPECT_EQ (points.front().x, 0.0f) << "bins below 16 Hz fall on x 0";
    // Each bin up to the last one drawn adds at most one column, so the point count cannot exceed
    // lastBinDrawn.
    EXPECT_LE (points.size(), (size_t) SpectrumPath::lastBinDrawn (48000.0, 400.0f));

    juce::Path expectedFill (stroke);
    // The fill is the stroke plus a line back to (-5, 176) and a closed subpath, so it stays
    // outside the view on both sides.
    expectedFill.lineTo (-5.0f, 176.0f);
    expectedFill.closeSubPath();
    EXPECT_TRUE (fill == expectedFill);
}

// The builder keeps its bin-to-column map between frames: a new range, width or rate must not
// reuse the old one.
TEST (SpectrumPath, FollowsEveryChangeOfRangeWidthAndRate)
{
    std::vector<float> magnitudes ((size_t) SpectrumAnalyser::numBins);
    // The magnitudes fall as 0.5 / (bin + 1), so the shape depends on which bins land in which
    // columns. A stale map would show up in the paths.
    for (size_t bin = 0; bin < magnitudes.size(); ++bin)
        magnitudes[bin] = 0.5f / (float) (bin + 1);

    auto fullRange = lowEndGeometry();
    fullRange.freqRange = orlune::ParameterManager::ParamData::generateFrequencyRange (16.0f, 25000.0f);
    auto narrower = lowEndGeometry();
    narrower.width = 450.0f;

    for (auto [geometry, sampleRate] : { std::pair{ fullRange, 48000.0 }, std::pair{ narrower, 48000.0 }, std::pair{ lowEndGeometry(), 96000.0 } })
    {
        juce::Path stroke, fill, freshStroke, freshFill;
        SpectrumPathBuilder builder;
        // The first build leaves a map for the low-end view at 48 kHz. The second build must
        // replace it, not reuse it.
        builder.build (stroke, fill, magnitudes.data(), 48000.0, lowEndGeometry());
        builder.build (stroke, fill, magnitudes.data(), sampleRate, geometry);
        SpectrumPathBuilder().build (freshStroke, freshFill, magnitudes.data(), sampleRate, geometry);

        EXPECT_TRUE (stroke == freshStroke) << geometry.width << " wide up to " << geometry.freqRange.end << " Hz at " << sampleRate;
        EXPECT_TRUE (fill == freshFill);
    }
}
