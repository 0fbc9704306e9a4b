#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** A soft round drop shadow, rendered once per size into an image.

    The shadow is cast by the largest circle centred in the bounds reduced by 10, blurred with
    `radius` and shifted by `offset`, in black at alpha 0x1A. The blur runs in resized(), so a
    paint only draws the image; before the first sizing nothing is drawn. It takes no clicks.
*/
class DropshadowComponent final : public juce::Component
{
public:
    DropshadowComponent (int radius, juce::Point<int> offset);
    ~DropshadowComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Blur radius of the shadow. */
    int radius;
    /** Shift of the shadow. */
    juce::Point<int> offset;

    /** The rendered shadow; null until the first resize. */
    const juce::Image& getShadowImage() const noexcept { return shadowImage; }

private:
    juce::Image shadowImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DropshadowComponent)
};
} // namespace orlune
