#pragma once

#include "widgets/ResizeCornerColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The grip in the window's bottom-right corner: resizes its target exactly as
    juce::ResizableCornerComponent does, within the given constrainer, and only replaces the
    drawing with the embedded resize icon recoloured with iconColourId. The colour is looked
    up on the corner without inheritance, so it comes from the look-and-feel in effect for
    the corner (the window's palette).
*/
class ResizeCorner final : public juce::ResizableCornerComponent,
                           public ResizeCornerColourIds
{
public:
    /** Both pointers must outlive the corner; the constrainer may be null. */
    ResizeCorner (juce::Component* componentToResize, juce::ComponentBoundsConstrainer* boundsConstrainer);
    ~ResizeCorner() override;

    /** Where the icon's ink goes in a corner of the given size: the middle of its lower-right
        part, leaving an eighth of the size free at the right and bottom edges.
    */
    static juce::Rectangle<float> getIconArea (juce::Rectangle<float> cornerBounds);

    void paint (juce::Graphics& g) override;

private:
    std::unique_ptr<juce::Drawable> icon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResizeCorner)
};
} // namespace orlune
