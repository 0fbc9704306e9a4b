// The horizontal slider: track and value line across the range, the hover band through its
// painter, flat sliders, the disabled alpha and the binding both ways.

#include "widgets/HorizontalSlider.h"
#include "WidgetTestPalette.h"
#include "parameters/ParameterTestRig.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "support/MouseDriver.h"
#include "support/PixelChecks.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;
using namespace orlune::test::TestColours;

namespace
{
// 132 by 30, as in the editor: the slider area is (8, 8, 116, 14), the lines lie at y 15 and run
// from x 8 to x 124; "mix" goes linearly from 0 to 100.
struct SliderRig
{
    // The height is a parameter so the flat-slider test can build a rig 10 pixels high; the width
    // stays 132.
    explicit SliderRig (int height = 30)
        : panel (palette, slider, { 0, 0, 132, height })
    {
    }

    juce::Image render() { return renderComponent (slider); }

    TestProcessor proc;
    WidgetTestPalette palette;
    HorizontalSlider slider{ proc.manager, "mix", "MIX" };
    // Built in the constructor's initialiser list after slider, since it parents the slider with
    // the given bounds.
    LookAndFeelParent panel;
};
} // namespace

TEST (HorizontalSlider, ValueLineCoversTheTrackUpToTheValue)
{
    struct Case
    {
        float value;
        juce::Colour at20, at60, at110;
    };

    // With the track running from x 8 to 124, value 50 ends the value line at x 66. So x 20 and 60
    // lie under the line, while x 110 still shows the red track.
    const Case cases[] = { { 0.0f, red, red, red }, { 50.0f, blue, blue, red }, { 100.0f, blue, blue, blue } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        SliderRig rig;
        rig.proc.manager.setValue ("mix", c.value, true);
        const auto image = rig.render();

        EXPECT_TRUE (pixelMatches (image, 20, 15, c.at20));
        EXPECT_TRUE (pixelMatches (image, 60, 15, c.at60));
        EXPECT_TRUE (pixelMatches (image, 110, 15, c.at110));
        // Lines centred on y 15 and 8 wide cover y 11 to 19, so y 22 is empty.
        EXPECT_EQ (readPixel (image, 60, 22).getAlpha(), 0) << "the lines are 8 wide";
    }
}

TEST (HorizontalSlider, HoverBandSpansTheWholeWidth)
{
    SliderRig rig;
    auto paintSlider = [&] (bool underMouse)
    { return renderDrawing (132, 30, [&] (juce::Graphics& g)
                            { rig.slider.drawSlider (g, underMouse); }); };

    const auto resting = paintSlider (false), hovered = paintSlider (true);

    // Points near both ends and below the lines show that the band covers the whole 132 by 30,
    // margins included.
    for (auto p : { juce::Point<int> (1, 15), juce::Point<int> (66, 21), juce::Point<int> (130, 15) })
    {
        SCOPED_TRACE (p.toString());
        EXPECT_EQ (readPixel (resting, p.x, p.y).getAlpha(), 0);
        EXPECT_TRUE (pixelMatches (hovered, p.x, p.y, juce::Colours::black.withAlpha ((juce::uint8) 0x1a)));
    }
}

TEST (HorizontalSlider, FlatSliderDrawsItsLinesAtYEight)
{
    // A height of 10 leaves no room for the 14-high area, and the lines then lie at y 8.
    SliderRig rig (10);
    rig.proc.manager.setValue ("mix", 100.0f, true);
    const auto image = rig.render();
    EXPECT_TRUE (pixelMatches (image, 66, 8, blue));
}

TEST (HorizontalSlider, DisablingShowsHalfAlphaAtTheVeryNextPaint)
{
    SliderRig rig;
    rig.proc.manager.setValue ("mix", 100.0f, true);
    // Asserted first, so a wrong colour before disabling is not mistaken for a missing alpha
    // change.
    ASSERT_TRUE (pixelMatches (rig.render(), 60, 15, blue));

    rig.slider.setEnabled (false);
    // No repaint is forced between setEnabled and render.
    EXPECT_TRUE (pixelMatches (rig.render(), 60, 15, blue.withAlpha (0.5f)));
}

TEST (HorizontalSliderThreads, FollowsAChangeMadeOnTheHostsThread)
{
    SliderRig rig;
    runOnOtherThread ([&]
                      { rig.proc.manager.setValue ("mix", 20.0f, true); });
    // Waits while pumping, since the change reaches the slider through the message thread.
    EXPECT_TRUE (pumpUntil ([&]
                            { return rig.slider.getValue() == 20.0; }));
}

TEST (HorizontalSlider, BoundSliderMovesItsParameter)
{
    SliderRig rig;
    auto& slider = rig.slider;
    // Binding tags the component with its parameter id.
    EXPECT_EQ (slider.getProperties()[ParameterManager::COMPONENT_PARAM_ID].toString(), "mix");
    rig.proc.manager.setValue ("mix", 20.0f, true);

    MouseDriver mouse (slider);
    // A click without a drag leaves the value where it was.
    mouse.click ({ 120, 15 });
    EXPECT_FLOAT_EQ (rig.proc.manager.getValue ("mix"), 20.0f) << "a click on the track does not jump";

    // Records the host gesture calls from here on, so the click above is not among them.
    HostRecorder host (*rig.proc.manager.getParam ("mix"));
    mouse.press ({ 31, 15 });
    mouse.dragTo ({ 89, 15 });
    mouse.release ({ 89, 15 });
    EXPECT_GT (rig.proc.manager.getValue ("mix"), 20.0f) << "a drag moves the value";
    EXPECT_EQ (host.getEvents()[0], "begin");
    EXPECT_EQ (host.getEvents()[host.getEvents().size() - 1], "end");

    TestProcessor other;
    // An empty id gives an unbound slider that adds no id property.
    HorizontalSlider unbound (other.manager, "", "FREE");
    EXPECT_FALSE (unbound.isBound());
    EXPECT_FALSE (unbound.getProperties().contains (ParameterManager::COMPONENT_PARAM_ID));
}
