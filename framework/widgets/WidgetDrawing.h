#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing pieces that several widgets share: the caption font, the hover halo and the pill
    shape of the switch and the text toggle. Message thread only.
*/
namespace orlune::WidgetDrawing
{
/** The semi-bold face with the captions' extra kerning (0.04) at `pointHeight`. */
juce::Font captionFont (float pointHeight = 11.0f);

/** The faint black of hover halos, bands, rims and shadows. */
juce::Colour faintBlack (juce::uint8 alpha = 0x1a);

/** Strokes a rounded rectangle `width` wide in the faint black, with mitered joints and butt
    ends: the halo drawn around a control under the mouse.
*/
void strokeHalo (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, float width = 4.0f);

/** The hover look of a switch and the collapsed choice list: a halo 2 pixels outside the
    shape's bounds with corner size `haloCornerSize`, then the shape filled in faint white.
*/
void drawHoverHighlight (juce::Graphics& g, const juce::Path& shape, juce::Rectangle<float> shapeBounds, float haloCornerSize);

/** The shape of a switch or a pill button: the bounds reduced by 5 on every side (never below
    zero), as high as that and as wide as the larger of its width and height, centred
    horizontally, its top at 5. Only the bounds' size counts: the result is in local coordinates.
*/
juce::Rectangle<float> pillShape (juce::Rectangle<int> localBounds);

/** Sets a control's alpha from its enablement (itself and its parents): 1.0 or `disabledAlpha`. */
void applyEnablementAlpha (juce::Component& control, float disabledAlpha = 0.5f);
} // namespace orlune::WidgetDrawing
