/*
 * Switches a control's caption text between its name and its formatted value. An entry sends the
 * value text and restarts the hold timer, and value changes refresh the stored text. The first
 * tick after the pointer has left sends the name back and stops the timer.
 */
#include "widgets/ControlAttachedLabelEmitter.h"

namespace orlune
{
namespace
{
    /** The maximum length argument of the records' text functions. */
    constexpr int maxValueTextLength = 100;
} // namespace

ControlAttachedLabelEmitter::ControlAttachedLabelEmitter (juce::String nameToUse)
    : name (std::move (nameToUse))
    , valueText (name)
{
}

ControlAttachedLabelEmitter::~ControlAttachedLabelEmitter()
{
    // Stopped in the derived destructor so that no tick can reach timerCallback while the emitter
    // is being torn down.
    stopTimer();
}

void ControlAttachedLabelEmitter::timerCallback()
{
    // While the pointer is still on the control, ticks keep the timer running and the value text
    // showing.
    if (hovering)
        return;

    stopTimer();
    sendText (name);
}

void ControlAttachedLabelEmitter::pointerEntered (bool controlIsEnabled)
{
    if (! controlIsEnabled)
        return;

    hovering = true;
    sendText (valueText);
    startTimer ((int) holdMs);
}

void ControlAttachedLabelEmitter::refreshValueText (const ParameterManager& manager,
                                                    const juce::String& paramId,
                                                    double value)
{
    if (paramId.isEmpty())
        return;

    // at throws std::out_of_range for an id the manager does not know.
    const auto& record = manager.params.at (paramId);

    // Choice parameters format by index, so a value of 2.7 shows choice 2; all others format the
    // value as a float.
    valueText = record.type == ParameterManager::ParamType::Choice
                    ? record.stringFromInt ((int) value, maxValueTextLength)
                    : record.stringFromValue ((float) value, maxValueTextLength);

    if (hovering)
        sendText (valueText);
}

void ControlAttachedLabelEmitter::sendText (const juce::String& text)
{
    // A copy: a listener's reaction must not see the text change under it.
    const auto textToSend = text;
    listeners.call ([&] (Listener& l)
                    { l.textChanged (textToSend); });
}
} // namespace orlune
