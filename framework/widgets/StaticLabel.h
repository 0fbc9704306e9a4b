#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** A caption for a control that shows no value (a switch): a juce::Label in the caption font,
    with the label's default text, justification and colours until its owner sets them.
*/
class StaticLabel final : public juce::Label
{
public:
    StaticLabel();
    ~StaticLabel() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StaticLabel)
};
} // namespace orlune
