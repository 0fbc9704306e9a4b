/*
 * Tests for the graph's root marker, grid lines, labels and spectrum views on a fresh processor.
 * The fixture builds a 600 by 200 graph, as the editor lays it out. Parameters go through the
 * rig's set(), while the extended range is written straight into the graph and applied by calling
 * handleAsyncUpdate, so no message loop has to run. Positions are checked against xOf, a log2
 * frequency scale from 16 Hz to the range's end. Pixel checks render the graph to an image and
 * look at single columns or small label boxes.
 */
#include "graph/GraphComponent.h"
#include "parameters/ValueMappings.h"
#include "plugin/ProcessorTestRig.h"
#include "support/ComponentRenderer.h"
#include "support/PixelChecks.h"

namespace
{
// The values of the "key" parameter in order, passed to set() as 0, 1 and 2.
enum Key
{
    freq,
    note,
    midi
};

/** A graph on a fresh processor, laid out as the editor lays it out. */
class GraphComponentTest : public ProcessorTest
{
protected:
    void SetUp() override
    {
        create();
        graph = std::make_unique<GraphComponent> (*processor);
        graph->setSize (600, 200);
    }

    void setExtended (bool extended)
    {
        graph->extended = extended;
        // Called directly so the graph picks up the new range at once, without waiting for an
        // async callback.
        graph->handleAsyncUpdate();
    }

    /** Where a frequency lies on a 600-wide graph: log2 (f / 16) / log2 (end / 16) of the width. */
    static float xOf (double frequency, double rangeEnd)
    {
        // For example, 80 Hz from 16 to 400 Hz gives log2 5 over log2 25, which is one half, so x
        // 300.
        return (float) (600.0 * std::log2 (frequency / 16.0) / std::log2 (rangeEnd / 16.0));
    }

    std::unique_ptr<GraphComponent> graph;
};
} // namespace

TEST_F (GraphComponentTest, MarkerSitsAtTheRootOfTheCurrentMode)
{
    struct Case
    {
        Key key;
        float focus, noteIndex;
        bool extended;
        double expectedHz;
    };

    // Note frequencies in Hz; note index 0 is A0 and 15 is C2, so an index is the MIDI note minus
    // 21.
    const auto a0 = 27.5, c2 = 65.40639, dSharp4 = 311.12698;

    // Freq mode uses the focus clamped to 20 to 320 Hz, and the note modes use the note index.
    // Index 42 is MIDI 63, D#4, and with no MIDI note played, Midi mode falls back to the same
    // index as Note.
    for (auto [key, focus, noteIndex, extended, expectedHz] : {
             Case{ freq, 80.0f, 0.0f, false, 80.0 }, // the middle of the low end
             Case{ freq, 80.0f, 0.0f, true, 80.0 },
             Case{ freq, 5.0f, 0.0f, false, 20.0 },     // the focus stops at 20 Hz ...
             Case{ freq, 1000.0f, 0.0f, false, 320.0 }, // ... and at 320 Hz
             Case{ note, 80.0f, 15.0f, false, c2 },
             Case{ midi, 80.0f, 15.0f, false, c2 }, // the same index as "Note"
             Case{ note, 300.0f, 0.0f, true, a0 },
             Case{ midi, 30.0f, 42.0f, false, dSharp4 } })
    {
        set ("key", (float) key);
        set ("focus", focus);
        set ("focusNotes", noteIndex);
        setExtended (extended);

        // The normal range ends at 400 Hz and the extended one at 25 kHz.
        const auto end = extended ? 25000.0 : 400.0;
        EXPECT_NEAR (graph->getMarkerX(), xOf (expectedHz, end), 0.01f) << "key " << key << ", focus " << focus << ", note " << noteIndex << (extended ? ", full range" : "");
        EXPECT_TRUE (graph->getMarkerX() >= 0.0f && graph->getMarkerX() <= 600.0f);
    }

    set ("key", (float) freq);
    set ("focus", 80.0f);
    setExtended (false);
    EXPECT_FLOAT_EQ (graph->getMarkerX(), 300.0f) << "80 Hz is the middle of 16 to 400 Hz";
    EXPECT_FLOAT_EQ (ValueMappings::rootNoteFrequency (15.0f), (float) c2) << "index 15 is MIDI note 36";
}

TEST_F (GraphComponentTest, GridAndLabelsFollowTheRange)
{
    // Only the five octave lines fit under 400 Hz. The extended range adds decade-style lines up
    // to 20 kHz, labelled with k for thousands.
    EXPECT_EQ (graph->getGridFrequencies(), (std::vector<float>{ 20, 40, 80, 160, 320 }));

    setExtended (true);
    EXPECT_EQ (graph->getGridFrequencies(), (std::vector<float>{ 20, 40, 80, 160, 320, 1000, 2000, 5000, 10000, 20000 }));
    EXPECT_EQ (graph->getFrequencyRange().end, 25000.0f);

    juce::StringArray labels;

    for (auto frequency : graph->getGridFrequencies())
        labels.add (GraphComponent::labelFor (frequency));

    EXPECT_EQ (labels.joinIntoString (" "), "20 40 80 160 320 1k 2k 5k 10k 20k");

    setExtended (false);
    EXPECT_EQ (graph->getFrequencyRange().end, 400.0f);
}

TEST_F (GraphComponentTest, PaintsGridLinesAtTheirFrequencies)
{
    // A focus of 20 Hz puts the marker at about x 42 in the normal range, well away from the 40
    // and 160 Hz lines.
    set ("focus", 20.0f); // keeps the marker off the lines looked at

    const juce::Colour background{ 0xff075985 };
    // A row inside the plot, above the label strip that starts at y 179.
    const auto y = 150;

    for (auto [extended, frequency] : { std::pair{ false, 40.0 }, std::pair{ false, 160.0 }, std::pair{ true, 1000.0 }, std::pair{ true, 10000.0 } })
    {
        setExtended (extended);
        const auto image = orlune::test::renderComponent (*graph);
        // Truncating to int picks the column the line is drawn in. Six pixels to the right must
        // show only background.
        const auto x = (int) xOf (frequency, extended ? 25000.0 : 400.0);

        EXPECT_FALSE (orlune::test::coloursMatch (juce::Colour (orlune::test::readPixel (image, x, y)), background, 8)) << frequency << " Hz at x " << x;
        EXPECT_TRUE (orlune::test::pixelMatches (image, x + 6, y, background)) << "between lines, beside " << frequency << " Hz";
    }

    setExtended (false);
    const auto image = orlune::test::renderComponent (*graph);
    const juce::Colour labelColour{ 0xffbae6fd };
    // Counts label-coloured pixels in a 30-wide box centred on x, from row 179 to the graph's
    // bottom at 199.
    auto labelInk = [&] (int centreX)
    { return orlune::test::countMatchingPixels (image.getClippedImage ({ centreX - 15, 179, 30, 21 }), labelColour, 30); };

    EXPECT_GT (labelInk (300), 5) << "the 80 Hz label sits under its line";
    // x 240 lies between the 40 Hz label near x 171 and the 80 Hz label at 300.
    EXPECT_EQ (labelInk (240), 0) << "nothing between the labels";
}

// The views draw whatever range they are handed: each must get the graph's 60 dB, none may keep
// its own default.
TEST_F (GraphComponentTest, BothSpectraSpanSixtyDecibelsBelowFullScale)
{
    struct Case
    {
        float dB, y;
    };

    auto views = 0;

    for (auto* child : graph->getChildren())
    {
        auto* spectrum = dynamic_cast<FFTComponent*> (child);

        if (spectrum == nullptr)
            continue;

        ++views;

        // 171 high, with the floor just below the bottom edge at 173.
        for (auto [dB, y] : { Case{ 0.0f, 0.0f }, Case{ -30.0f, 86.5f }, Case{ -60.0f, 173.0f } })
            EXPECT_FLOAT_EQ (spectrum->getYForDb (dB), y) << "view " << views << " at " << dB << " dB";
    }

    // Exactly two spectrum views are children of the graph, and each was checked above.
    EXPECT_EQ (views, 2);
}
