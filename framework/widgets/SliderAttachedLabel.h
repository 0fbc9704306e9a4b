#pragma once

#include "widgets/ControlAttachedLabelEmitter.h"
#include "widgets/SliderAttachedLabelColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The caption of a knob or a horizontal slider: draws whatever text its control last sent,
    centred, in the caption font, shortened with an ellipsis when it does not fit.

    The colour is textColourId from the label itself or its look-and-feel (no inheritance from
    the parents), drawn opaque while enabled and at alpha 0x80 while disabled.

    The label registers with its control for its whole life; the control must outlive it.
    Message thread only.
*/
class SliderAttachedLabel final : public juce::Component,
                                  public ControlAttachedLabelEmitter::Listener,
                                  public SliderAttachedLabelColourIds
{
public:
    /** Starts with the control's current text (its value while hovered, else its name). */
    explicit SliderAttachedLabel (ControlAttachedLabelEmitter& emitter);
    ~SliderAttachedLabel() override;

    void paint (juce::Graphics& g) override;
    void textChanged (const juce::String& newText) override;

    const juce::String& getText() const noexcept { return text; }

    /** Text height in points. */
    float fontHeight = 11.0f;

private:
    ControlAttachedLabelEmitter& emitter;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderAttachedLabel)
};
} // namespace orlune
