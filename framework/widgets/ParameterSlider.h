#pragma once

#include "parameters/SliderAttachment.h"
#include "widgets/ControlAttachedLabelEmitter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** What the knob and the horizontal slider share: a juce::Slider bound to one parameter (none
    for an empty id), the value source of its captions, with the alpha of a disabled control set
    as soon as the enablement changes.

    The attachment is made in the constructor and, being a member, goes before the slider base,
    so it never outlives the slider it listens to. A non-empty id that names no parameter makes
    the constructor throw std::out_of_range. Message thread only; the manager must outlive the
    slider.
*/
class ParameterSlider : public juce::Slider,
                        public ControlAttachedLabelEmitter
{
public:
    ~ParameterSlider() override;

    const juce::String& getParamId() const noexcept { return paramId; }
    bool isBound() const noexcept { return attachment != nullptr; }

    void mouseEnter (const juce::MouseEvent& e) override;
    void valueChanged() override;
    void enablementChanged() override;
    void parentHierarchyChanged() override;

protected:
    ParameterSlider (ParameterManager& paramManager, juce::String paramId, juce::String name);

    ParameterManager& paramManager;
    const juce::String paramId;

private:
    std::unique_ptr<SliderAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterSlider)
};
} // namespace orlune
