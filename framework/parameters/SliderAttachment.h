#pragma once

#include "ParameterManagerAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{

//==============================================================================
/**
    Binds a juce::Slider to one parameter, both ways.

    The constructor gives the slider the parameter's range (with its skew or mapping functions),
    its text conversions, its default as the double-click (and alt-click) value, and moves the
    slider to the parameter's current value; it writes nothing to the parameter. Afterwards a
    parameter change from any thread moves the slider on the message thread, without any write
    back; a user movement writes the parameter with host notification, between the host gesture
    begun when the drag starts and ended when it stops.

    Typed text that reads as NaN leaves the slider where it is; an infinity goes to the range's
    end. A text that reads as no finite number never reaches the parameter.

    Message thread only. The slider must outlive the attachment; the range, texts and
    double-click value stay in the slider after the attachment is gone.
*/
class SliderAttachment final : public juce::Slider::Listener
{
public:
    SliderAttachment (ParameterManager& manager, const juce::String& id, juce::Slider& slider);
    ~SliderAttachment() override;

    void sliderValueChanged (juce::Slider* slider) override;
    void sliderDragStarted (juce::Slider* slider) override;
    void sliderDragEnded (juce::Slider* slider) override;

private:
    void setSliderValue (float value);

    ParameterManager& manager;
    juce::Slider& slider;
    ParameterManagerAttachment attachment;
    bool ignoreCallbacks = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderAttachment)
};

} // namespace orlune
