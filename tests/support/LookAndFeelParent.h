#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune::test
{
/** Stands in for the plug-in window: a parent that carries a chosen look-and-feel and holds
    one child, so that a widget under test resolves its colours as it would in the editor.
    The parent spans the child's bounds from its own origin; the child is removed and the
    look-and-feel cleared again when the parent goes.
*/
class LookAndFeelParent final : public juce::Component
{
public:
    LookAndFeelParent (juce::LookAndFeel& parentLookAndFeel, juce::Component& child, juce::Rectangle<int> childBounds);
    ~LookAndFeelParent() override;

private:
    juce::Component& child;

    JUCE_DECLARE_NON_COPYABLE (LookAndFeelParent)
};
} // namespace orlune::test
