/*
 * Ties a juce::Slider to one parameter and feeds its captions. The constructor binds it with host
 * exposure, value changes refresh the caption text, and enablement or parent changes reapply the
 * disabled alpha.
 */
#include "widgets/ParameterSlider.h"

#include "widgets/ParameterBinding.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
ParameterSlider::ParameterSlider (ParameterManager& manager, juce::String id, juce::String nameToShow)
    : ControlAttachedLabelEmitter (std::move (nameToShow))
    , paramManager (manager)
    , paramId (std::move (id))
    , attachment (bindToParameter<SliderAttachment> (paramManager, paramId, *this, true))
{
}

ParameterSlider::~ParameterSlider() = default;

void ParameterSlider::mouseEnter (const juce::MouseEvent& e)
{
    juce::Slider::mouseEnter (e);
    pointerEntered (isEnabled());
}

void ParameterSlider::valueChanged()
{
    refreshValueText (paramManager, paramId, getValue());
}

void ParameterSlider::enablementChanged()
{
    // Here rather than in paint alone: the alpha must be in place before the next paint starts.
    WidgetDrawing::applyEnablementAlpha (*this);
    juce::Slider::enablementChanged();
}

void ParameterSlider::parentHierarchyChanged()
{
    WidgetDrawing::applyEnablementAlpha (*this);
    juce::Slider::parentHierarchyChanged();
}
} // namespace orlune
