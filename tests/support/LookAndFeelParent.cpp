/*
 * Wraps a borrowed child in a parent carrying a look-and-feel, undoing both links on destruction.
 */
#include "support/LookAndFeelParent.h"

namespace orlune::test
{
LookAndFeelParent::LookAndFeelParent (juce::LookAndFeel& parentLookAndFeel, juce::Component& childToHold, juce::Rectangle<int> childBounds)
    : child (childToHold)
{
    setLookAndFeel (&parentLookAndFeel);
    // Reaches the child's right and bottom edges, so the child fits.
    setBounds (0, 0, childBounds.getRight(), childBounds.getBottom());
    addAndMakeVisible (child);
    child.setBounds (childBounds);
}

LookAndFeelParent::~LookAndFeelParent()
{
    removeChildComponent (&child);
    setLookAndFeel (nullptr);
}
} // namespace orlune::test
