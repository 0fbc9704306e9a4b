/*
 * Draws a control's caption. The label registers with the control's emitter when constructed and
 * takes its current text straight away. It stores each new text sent and repaints, then
 * unregisters when destroyed.
 */
#include "widgets/SliderAttachedLabel.h"

#include "look/Fonts.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
SliderAttachedLabel::SliderAttachedLabel (ControlAttachedLabelEmitter& emitterToFollow)
    : emitter (emitterToFollow)
{
    emitter.listeners.add (this);
    // Without this the label would stay blank until the control's next change.
    textChanged (emitter.getCurrentText());
}

SliderAttachedLabel::~SliderAttachedLabel()
{
    emitter.listeners.remove (this);
}

void SliderAttachedLabel::textChanged (const juce::String& newText)
{
    text = newText;
    repaint();
}

void SliderAttachedLabel::paint (juce::Graphics& g)
{
    // The palette's alpha never shows: only enablement decides it.
    const auto alpha = isEnabled() ? (juce::uint8) 0xff : (juce::uint8) 0x80;
    g.setColour (findColour (textColourId, false).withAlpha (alpha));
    g.setFont (WidgetDrawing::captionFont (fontHeight));
    g.drawText (text, getLocalBounds().toFloat(), juce::Justification::centred, true);
}
} // namespace orlune
