#pragma once

#include "parameters/ButtonAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** What the four toggles share: a juce::ToggleButton bound to one parameter (none for an empty
    id), with the pointing-hand cursor.

    With `exposeToHost` the button also names its parameter to the host, which then maps a click
    on it to the parameter. The attachment, a member, goes before the button base, so it never
    outlives the button it listens to. A non-empty id that names no parameter makes the
    constructor throw std::out_of_range. Message thread only; the manager must outlive the button.
*/
class ParameterToggleButton : public juce::ToggleButton
{
public:
    ~ParameterToggleButton() override;

    const juce::String& getParamId() const noexcept { return paramId; }

protected:
    ParameterToggleButton (ParameterManager& paramManager, juce::String paramId, bool exposeToHost);

private:
    const juce::String paramId;
    std::unique_ptr<ButtonAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterToggleButton)
};
} // namespace orlune
