/*
 * Hides itself on any mouse press, then calls onClose if set; paint draws nothing, so the catcher
 * stays invisible.
 */
#include "presets/WindowCloser.h"

namespace orlune
{
WindowCloser::WindowCloser() = default;

WindowCloser::~WindowCloser() = default;

void WindowCloser::mouseDown (const juce::MouseEvent&)
{
    setVisible (false);

    if (onClose)
        onClose();
}

void WindowCloser::paint (juce::Graphics&)
{
}
} // namespace orlune
