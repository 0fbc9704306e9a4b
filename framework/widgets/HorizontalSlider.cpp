/*
 * Draws a parameter slider as rounded lines through its own look-and-feel. getSliderLayout insets
 * the track by the thumb radius. Both drawLinearSlider and drawSlider route into drawTrack, which
 * draws the hover band, then the full track, then the value line up to the thumb position. The
 * slider also handles caption exits through the emitter's pointerLeft.
 */
#include "widgets/HorizontalSlider.h"

#include "look/ColourLookup.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
namespace
{
    // Sets the layout inset, the track thickness and half the hover band's thickness.
    constexpr int thumbRadius = 8;

    void strokeLine (juce::Graphics& g, juce::Line<float> line, float thickness)
    {
        // An open sub-path, so that the stroke gets its rounded end caps.
        juce::Path path;
        path.startNewSubPath (line.getStart());
        path.lineTo (line.getEnd());
        // Rounded caps extend each end by half the thickness.
        g.strokePath (path, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }

    /** The hover band, the track and the value line; `sliderArea` is the layout's slider area. */
    void drawTrack (juce::Graphics& g,
                    juce::Rectangle<int> sliderArea,
                    float sliderPos,
                    juce::Slider& slider,
                    bool underMouse)
    {
        const auto t = (float) thumbRadius;

        if (underMouse)
        {
            // The band is in the slider's local coordinates and centred vertically: a height of 24
            // gives y 12. With thickness 16 and caps of 8, it spans the full width.
            const auto bandY = t + juce::jmax (0.0f, (float) slider.getHeight() - 2.0f * t) / 2.0f;
            g.setColour (WidgetDrawing::faintBlack());
            strokeLine (g, { t, bandY, (float) slider.getWidth() - t, bandY }, 2.0f * t);
        }

        const auto area = sliderArea.toFloat();
        const auto centreY = area.getY() + area.getHeight() / 2.0f;

        // Colours are read from above the slider, since its own look-and-feel would answer
        // otherwise.
        g.setColour (findColourAbove (slider, HorizontalSlider::trackColourId));
        strokeLine (g, { area.getX(), centreY, area.getRight(), centreY }, t);

        g.setColour (findColourAbove (slider, HorizontalSlider::valueTrackColourId));
        // The value line runs from the left end to sliderPos, a pixel x position.
        strokeLine (g, { area.getX(), centreY, sliderPos, centreY }, t);
    }
} // namespace

//==============================================================================
HorizontalSlider::HorizontalSliderLnf::HorizontalSliderLnf() = default;
HorizontalSlider::HorizontalSliderLnf::~HorizontalSliderLnf() = default;

int HorizontalSlider::HorizontalSliderLnf::getSliderThumbRadius (juce::Slider&)
{
    return thumbRadius;
}

juce::Slider::SliderLayout HorizontalSlider::HorizontalSliderLnf::getSliderLayout (juce::Slider& slider)
{
    juce::Slider::SliderLayout layout;
    // Inset by 8 on each side: a 200 by 24 slider gets a track from x 8 to 192, 8 pixels tall.
    layout.sliderBounds = slider.getLocalBounds().reduced (getSliderThumbRadius (slider));
    return layout;
}

void HorizontalSlider::HorizontalSliderLnf::drawLinearSlider (juce::Graphics& g,
                                                              int x,
                                                              int y,
                                                              int width,
                                                              int height,
                                                              float sliderPos,
                                                              float,
                                                              float,
                                                              juce::Slider::SliderStyle,
                                                              juce::Slider& slider)
{
    // The band shows under the pointer whatever the enablement: only the entry is ignored.
    drawTrack (g, { x, y, width, height }, sliderPos, slider, slider.isMouseOverOrDragging());
}

//==============================================================================
HorizontalSlider::HorizontalSlider (ParameterManager& manager, juce::String id, juce::String nameToShow)
    : ParameterSlider (manager, std::move (id), std::move (nameToShow))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setSliderStyle (LinearHorizontal);
    // A press does not jump the value to the pointer; dragging moves it relative to the start.
    setSliderSnapsToMousePosition (false);
    // With no text box, the layout is only the track area.
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setLookAndFeel (&lnf);
}

HorizontalSlider::~HorizontalSlider()
{
    // Detached here because the lnf member is destroyed before the Slider base, which would
    // otherwise still point at it.
    setLookAndFeel (nullptr);
}

void HorizontalSlider::drawSlider (juce::Graphics& g, bool underMouse)
{
    // Recomputes the same layout and thumb position that paint's path would use, so the picture
    // matches.
    drawTrack (g, lnf.getSliderLayout (*this).sliderBounds, (float) getPositionOfValue (getValue()), *this, underMouse);
}

void HorizontalSlider::mouseExit (const juce::MouseEvent& e)
{
    // The base handles the exit first; the caption update follows.
    juce::Slider::mouseExit (e);

    // A slider disabled under the pointer keeps showing its value until an exit while enabled.
    if (isEnabled())
        pointerLeft();
}

void HorizontalSlider::paint (juce::Graphics& g)
{
    // Sets the component's alpha from its enablement before the base draws.
    WidgetDrawing::applyEnablementAlpha (*this);
    juce::Slider::paint (g);
}
} // namespace orlune
