#include "widgets/HorizontalSlider.h"

#include "look/ColourLookup.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
namespace
{
    constexpr int thumbRadius = 8;

    void strokeLine (juce::Graphics& g, juce::Line<float> line, float thickness)
    {
        juce::Path path;
        path.addLineSegment (line, 0.0f);
        g.strokePath (path, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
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
    layout.sliderBounds = slider.getLocalBounds().reduced (getSliderThumbRadius (slider));
    return layout;
}

void HorizontalSlider::HorizontalSliderLnf::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                              float sliderPos, float, float,
                                                              juce::Slider::SliderStyle, juce::Slider& slider)
{
    // The band shows under the pointer whatever the enablement: only the entry is ignored.
    drawTrack (g, { x, y, width, height }, sliderPos, slider, slider.isMouseOverOrDragging());
}

void HorizontalSlider::HorizontalSliderLnf::drawTrack (juce::Graphics& g, juce::Rectangle<int> sliderArea,
                                                       float sliderPos, juce::Slider& slider, bool underMouse)
{
    const auto t = (float) thumbRadius;

    if (underMouse)
    {
        const auto fullWidth = (float) slider.getWidth();
        const auto centreY = t + juce::jmax (0.0f, (float) slider.getHeight() - 2.0f * t) / 2.0f;
        g.setColour (WidgetDrawing::faintBlack());
        strokeLine (g, { t, centreY, fullWidth - t, centreY }, 2.0f * t);
    }

    const auto area = sliderArea.toFloat();
    const auto centreY = area.getY() + area.getHeight() / 2.0f;

    g.setColour (findColourAbove (slider, trackColourId));
    strokeLine (g, { area.getX(), centreY, area.getRight(), centreY }, t);

    g.setColour (findColourAbove (slider, valueTrackColourId));
    strokeLine (g, { area.getX(), centreY, sliderPos, centreY }, t);
}

//==============================================================================
HorizontalSlider::HorizontalSlider (ParameterManager& manager, juce::String id, juce::String nameToShow)
    : ControlAttachedLabelEmitter (std::move (nameToShow))
    , paramManager (manager)
    , paramId (std::move (id))
{
    if (paramId.isNotEmpty())
    {
        attachment = std::make_unique<SliderAttachment> (paramManager, paramId, *this);
        getProperties().set (ParameterManager::COMPONENT_PARAM_ID, paramId);
    }

    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setSliderStyle (LinearHorizontal);
    setSliderSnapsToMousePosition (false);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setLookAndFeel (&lnf);
}

HorizontalSlider::~HorizontalSlider()
{
    setLookAndFeel (nullptr);
}

void HorizontalSlider::mouseEnter (const juce::MouseEvent& e)
{
    juce::Slider::mouseEnter (e);
    pointerEntered (isEnabled());
}

void HorizontalSlider::mouseExit (const juce::MouseEvent& e)
{
    juce::Slider::mouseExit (e);

    if (isEnabled())
        pointerLeft();
}

void HorizontalSlider::paint (juce::Graphics& g)
{
    WidgetDrawing::applyEnablementAlpha (*this);
    juce::Slider::paint (g);
}

void HorizontalSlider::valueChanged()
{
    refreshValueText (paramManager, paramId, getValue());
}

void HorizontalSlider::enablementChanged()
{
    // Here rather than in paint alone: the alpha must be in place before the next paint starts.
    WidgetDrawing::applyEnablementAlpha (*this);
    juce::Slider::enablementChanged();
}

void HorizontalSlider::parentHierarchyChanged()
{
    WidgetDrawing::applyEnablementAlpha (*this);
    juce::Slider::parentHierarchyChanged();
}
} // namespace orlune
