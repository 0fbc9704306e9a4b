#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The translucent tint over the panel's body while the plug-in is bypassed by its power switch.
    It leaves the 48-pixel header band unpainted but, like any component, takes the mouse over
    its whole bounds, so the controls below it (header included) get no input.
*/
class BypassComponent final : public juce::Component
{
public:
    BypassComponent() = default;
    ~BypassComponent() override;

    void paint (juce::Graphics&) override;

    static constexpr int headerHeight = 48;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BypassComponent)
};
