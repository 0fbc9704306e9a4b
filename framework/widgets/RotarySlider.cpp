/*
 * Draws the parameter knob. drawKnobPicture builds the halo, discs, rim, value arc and pointer
 * from the bounds, the value position and the angles. juce::Slider::paint reaches it through the
 * knob's own look-and-feel, and drawKnob calls it directly. The hidden shadow child spans the knob
 * and is painted by hand first. The geometry follows usesLargeGeometry, and the colours come from
 * findColourAbove on the slider.
 */
#include "widgets/RotarySlider.h"

#include "look/ColourLookup.h"
#include "look/FrameworkConstants.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
namespace
{
    /** The measures that differ between the large and the small knob, for a disc of diameter d. */
    struct KnobGeometry
    {
        float ringWidth;
        float pointerDistance;
        float pointerLength;
        float pointerWidth;

        // For a 100 px disc, the large style gives ring 6, pointer distance max(5, 50 − 18) = 32,
        // length 12 and width 1. The small style gives ring 11, distance 25, length 8 and width
        // 0.5. The jmax keeps the pointer at least 5 px out from the centre.
        static KnobGeometry forStyle (bool large, float diameter)
        {
            const auto radius = diameter / 2.0f;

            if (large)
                return { 0.06f * diameter, juce::jmax (5.0f, radius - 0.18f * diameter), 12.0f, 1.0f };

            return { 0.11f * diameter, juce::jmax (5.0f, radius - 0.25f * diameter), 8.0f, 0.5f };
        }
    };

    // This margin is kept clear on every side of the bounds. The halo reaches 7 px past the disc,
    // so it stays inside.
    constexpr float areaMargin = 15.0f;
    constexpr float haloWidth = 7.0f;
    constexpr float rimFraction = 0.05f;
    constexpr float pointerStroke = 4.0f;
    constexpr float smallestArcRadius = 3.0f;
    constexpr float hoverBrightening = 0.3f;

    juce::PathStrokeType miteredStroke (float width)
    {
        return { width, juce::PathStrokeType::mitered, juce::PathStrokeType::butt };
    }

    juce::PathStrokeType roundedStroke (float width)
    {
        return { width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
    }

    /** The knob's picture without the shadow: halo, discs, rim, value arc and pointer. */
    void drawKnobPicture (juce::Graphics& g,
                          juce::Rectangle<int> bounds,
                          float sliderPos,
                          float rotaryStartAngle,
                          float rotaryEndAngle,
                          juce::Slider& slider,
                          bool underMouse)
    {
        const auto area = bounds.toFloat().reduced (areaMargin);
        const auto centre = area.getCentre();
        const auto diameter = juce::jmax (0.0f, juce::jmin (area.getWidth(), area.getHeight()));
        const auto radius = diameter / 2.0f;
        const auto disc = juce::Rectangle<float> (diameter, diameter).withCentre (centre);
        const auto geometry = KnobGeometry::forStyle (RotarySlider::usesLargeGeometry (slider), diameter);
        const auto inset = geometry.ringWidth;

        if (underMouse)
        {
            juce::Path halo;
            halo.addEllipse (disc.expanded (haloWidth / 2.0f));
            g.setColour (WidgetDrawing::faintBlack (0x12));
            g.strokePath (halo, miteredStroke (haloWidth));
        }

        g.setColour (findColourAbove (slider, RotarySlider::knobColourId));
        g.fillEllipse (disc);

        // The ring of ringWidth shows on each side, so a 100 px large knob gets an 88 px inner
        // disc.
        const auto innerDiameter = juce::jmax (0.0f, diameter - 2.0f * inset);
        g.setColour (findColourAbove (slider, RotarySlider::knobCentreColourId));
        g.fillEllipse (juce::Rectangle<float> (innerDiameter, innerDiameter).withCentre (centre));

        const auto rimWidth = rimFraction * diameter;
        // Shrinking by the rim width puts the stroke's outer edge on the inner disc's edge: 88 px
        // less 5 gives a path of 83 px.
        const auto rimDiameter = juce::jmax (0.0f, innerDiameter - rimWidth);
        juce::Path rim;
        rim.addEllipse (juce::Rectangle<float> (rimDiameter, rimDiameter).withCentre (centre));
        g.setColour (WidgetDrawing::faintBlack());
        g.strokePath (rim, miteredStroke (rimWidth));

        // sliderPos runs from 0 to 1. Over π to 3π, a middle value gives 2π, which points straight
        // up.
        const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);
        auto arcColour = findColourAbove (slider, RotarySlider::valueArcColourId);

        if (underMouse)
            arcColour = arcColour.brighter (hoverBrightening);

        // The arc runs down the middle of the ring and stays at least 3 px out. A 100 px large
        // knob gives 47.
        const auto arcRadius = juce::jmax (smallestArcRadius, radius - inset / 2.0f);
        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, rotaryStartAngle, angle, true);
        g.setColour (arcColour);
        g.strokePath (arc, roundedStroke (inset));

        juce::Path pointer;
        // The bar starts pointerDistance above the centre and reaches pointerLength back towards
        // it. It is stroked 4 px wide, still in the arc colour, so the hover brightening reaches
        // it too.
        pointer.addRectangle (-geometry.pointerWidth / 2.0f,
                              -geometry.pointerDistance,
                              geometry.pointerWidth,
                              geometry.pointerLength);
        pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
        g.strokePath (pointer, roundedStroke (pointerStroke));
    }
} // namespace

//==============================================================================
RotarySlider::RotarySliderLnf::RotarySliderLnf() = default;
RotarySlider::RotarySliderLnf::~RotarySliderLnf() = default;

// Uses juce::LookAndFeel_V2's layout directly, skipping any override in the classes between.
juce::Slider::SliderLayout RotarySlider::RotarySliderLnf::getSliderLayout (juce::Slider& slider)
{
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}

void RotarySlider::RotarySliderLnf::drawRotarySlider (juce::Graphics& g,
                                                      int x,
                                                      int y,
                                                      int width,
                                                      int height,
                                                      float sliderPos,
                                                      float rotaryStartAngle,
                                                      float rotaryEndAngle,
                                                      juce::Slider& slider)
{
    // A disabled knob never draws the hover state, even under the pointer.
    drawKnobPicture (g,
                     { x, y, width, height },
                     sliderPos,
                     rotaryStartAngle,
                     rotaryEndAngle,
                     slider,
                     slider.isMouseOverOrDragging() && slider.isEnabled());
}

//==============================================================================
RotarySlider::RotarySlider (ParameterManager& manager, juce::String id, juce::String nameToShow)
    : ParameterSlider (manager, std::move (id), std::move (nameToShow))
{
    setSliderStyle (RotaryHorizontalVerticalDrag);
    // A click leaves the value where it is; only a drag moves it.
    setSliderSnapsToMousePosition (false);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setLookAndFeel (&lnf);
    // The shadow is added hidden, so JUCE never paints it; instead it is painted by hand under the
    // picture.
    addChildComponent (shadow);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // One full clockwise turn from six o'clock back to six o'clock, stopping at the ends instead
    // of wrapping.
    setRotaryParameters (juce::MathConstants<float>::pi, 3.0f * juce::MathConstants<float>::pi, true);
    setBufferedToImage (true);
}

RotarySlider::~RotarySlider()
{
    // lnf is a member and dies with the knob, so it must be detached first. JUCE asserts when a
    // look-and-feel is destroyed while still in use.
    setLookAndFeel (nullptr);
    removeChildComponent (&shadow);
}

void RotarySlider::drawKnob (juce::Graphics& g, bool underMouse)
{
    const auto rotary = getRotaryParameters();
    shadow.paint (g);
    drawKnobPicture (g,
                     getLocalBounds(),
                     (float) valueToProportionOfLength (getValue()),
                     rotary.startAngleRadians,
                     rotary.endAngleRadians,
                     *this,
                     underMouse);
}

bool RotarySlider::usesLargeGeometry (const juce::Component& knob)
{
    return (int) knob.getProperties().getWithDefault (RotarySliderStyleIdentifier, 1) == 1;
}

void RotarySlider::mouseExit (const juce::MouseEvent& e)
{
    juce::Slider::mouseExit (e);
    pointerLeft();
}

void RotarySlider::paint (juce::Graphics& g)
{
    // The alpha goes on before drawing. juce::Slider::paint then draws the picture through lnf
    // over the shadow.
    WidgetDrawing::applyEnablementAlpha (*this);
    shadow.paint (g);
    juce::Slider::paint (g);
}

void RotarySlider::resized()
{
    shadow.setBounds (getLocalBounds());
    juce::Slider::resized();
}
} // namespace orlune
