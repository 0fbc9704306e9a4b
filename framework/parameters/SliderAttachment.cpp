/*
 * The ParameterManagerAttachment member carries values from the parameter to setSliderValue(), and
 * the slider listener carries user edits back through sliderValueChanged() to the manager.
 * ignoreCallbacks separates the two directions, so a value that came from the parameter is never
 * written back to it. The constructor looks up the parameter's record, copies its conversions,
 * default and range into the slider, then shows the current value. It registers as a slider
 * listener only at the end, so nothing done during setup reaches the parameter.
 */
#include "SliderAttachment.h"

#include <cmath>

namespace orlune
{

namespace
{
    using Range = juce::NormalisableRange<float>;

    /** One of the record range's mappings, evaluated with the double range's current bounds. */
    template <typename Member>
    juce::NormalisableRange<double>::ValueRemapFunction remap (const Range& recordRange, Member member)
    {
        // The copy is mutable because each call overwrites its bounds with the ones the double
        // range passes in, then calls the chosen member through a member pointer.
        return [r = recordRange, member] (double start, double end, double value) mutable
        {
            r.start = (float) start;
            r.end = (float) end;
            return (double) (r.*member) ((float) value);
        };
    }
} // namespace

SliderAttachment::SliderAttachment (ParameterManager& managerIn, const juce::String& id, juce::Slider& sliderIn)
    : manager (managerIn),
      slider (sliderIn),
      attachment (managerIn, id, [this] (float value) { setSliderValue (value); })
{
    // A reference into params that the Bool, Int and Choice lambdas below keep, so the record must
    // stay at this address for as long as the slider uses them.
    const auto& record = manager.params.at (attachment.paramId);

    // Text conversions, read from the manager's stored record at the time of each call.
    auto* s = &slider;

    // Example: in a range of 0 to 10, a parsed +infinity gives 10, -infinity gives 0, and NaN
    // gives whatever value the slider holds now.
    auto finiteOrKept = [s] (double value)
    {
        if (std::isnan (value))
            return s->getValue();

        if (std::isinf (value))
            return value > 0 ? s->getMaximum() : s->getMinimum();

        return value;
    };

    switch (record.type)
    {
        case ParameterManager::ParamType::Bool:
            // Any nonzero value counts as true, so 0.4 shows the text for true.
            slider.valueFromTextFunction = [&record] (const juce::String& text) { return record.boolFromString (text) ? 1.0 : 0.0; };
            slider.textFromValueFunction = [&record] (double value) { return record.stringFromBool (value != 0.0, 0); };
            break;

        case ParameterManager::ParamType::Float:
            slider.valueFromTextFunction = [&record, finiteOrKept] (const juce::String& text) { return finiteOrKept ((double) record.valueFromString (text)); };
            slider.textFromValueFunction = [&record] (double value) { return record.stringFromValue ((float) value, 0); };
            break;

        case ParameterManager::ParamType::Int: // the record's own conversions, as for Choice
        case ParameterManager::ParamType::Choice:
            // The cast truncates toward zero, so a value of 2.7 shows the text for 2.
            slider.valueFromTextFunction = [&record] (const juce::String& text) { return (double) record.intFromString (text); };
            slider.textFromValueFunction = [&record] (double value) { return record.stringFromInt ((int) value, 0); };
            break;
    }

    // The value is given as a double because the slider's double-click value is a double.
    slider.setDoubleClickReturnValue (true, (double) record.defaultValue, juce::ModifierKeys::altModifier);

    // The record's range, mapped, skewed and snapped by copies of itself.
    const auto& r = record.range;
    // The three mapping functions take over from skew in the conversions. The interval, skew and
    // symmetric flag are still copied so that readers of those fields see the record's values.
    juce::NormalisableRange<double> range ((double) r.start, (double) r.end,
                                           remap (r, &Range::convertFrom0to1),
                                           remap (r, &Range::convertTo0to1),
                                           remap (r, &Range::snapToLegalValue));
    range.interval = (double) r.interval;
    range.skew = (double) r.skew;
    range.symmetricSkew = r.symmetricSkew;
    slider.setNormalisableRange (range);

    // The current value, then the control's value-text hook once, then listen to the user.
    attachment.parameterChanged (attachment.paramId, attachment.lastValue.load());
    slider.valueChanged();
    // Added last, so the range and value changes made during setup reach no listener and write
    // nothing.
    slider.addListener (this);
}

SliderAttachment::~SliderAttachment()
{
    // Removed first, so no slider callback reaches this object while its members are being
    // destroyed.
    slider.removeListener (this);
}

void SliderAttachment::setSliderValue (float value)
{
    const juce::ScopedValueSetter<bool> guard (ignoreCallbacks, true);
    // A synchronous notification runs sliderValueChanged() inside the guard's scope. An
    // asynchronous one would arrive after the flag is restored, and the value would be written
    // back.
    slider.setValue ((double) value, juce::sendNotificationSync);
}

void SliderAttachment::sliderValueChanged (juce::Slider* s)
{
    if (ignoreCallbacks)
        return;

    // The true flag is the host notification the header describes. The double value is narrowed to
    // float.
    manager.setValue (attachment.paramId, (float) s->getValue(), true);
}

void SliderAttachment::sliderDragStarted (juce::Slider*)
{
    manager.beginChangeGesture (attachment.paramId);
}

void SliderAttachment::sliderDragEnded (juce::Slider*)
{
    manager.endChangeGesture (attachment.paramId);
}

} // namespace orlune
