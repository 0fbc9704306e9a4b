#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orlune
{
/** The preset browser's click catcher: an invisible component over the whole editor panel,
    shown while the browser is open. A click on it hides it and calls onClose, and goes no
    further.

    Message thread only.
*/
class WindowCloser final : public juce::Component
{
public:
    WindowCloser();
    ~WindowCloser() override;

    /** Called after the catcher has hidden itself; the editor hides the browser here. */
    std::function<void()> onClose;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowCloser)
};
} // namespace orlune
