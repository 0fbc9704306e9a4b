#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orlune::test
{
/** Paints a component and its visible children into a software ARGB image of the
    component's size times `scale`, without any display or peer. The image starts fully
    transparent, so what a component leaves unpainted reads as alpha 0. The component is
    painted whether or not it is visible; colours resolve through its parents as on screen.
*/
juce::Image renderComponent (juce::Component& component, float scale = 1.0f);

/** Runs drawing code that needs no component (a look-and-feel method, a hover state that a
    headless component never reaches) on a transparent software image of the given size.
*/
juce::Image renderDrawing (int width, int height, const std::function<void (juce::Graphics&)>& draw);
} // namespace orlune::test
