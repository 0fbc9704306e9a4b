#pragma once

#include "look/OrluneLookAndFeel.h"
#include "widgets/DropshadowComponent.h"
#include "widgets/ParameterSlider.h"
#include "widgets/RotarySliderColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** The framework's parameter knob: a full-circle rotary slider that starts and ends at six
    o'clock, bound to one parameter, drawn in the large or the small geometry (component property
    RotarySliderStyleIdentifier: 1 or absent is large, anything else small) over a soft drop
    shadow. It is the value source of its captions (see ControlAttachedLabelEmitter).

    Colours are read on the knob's parent, since the knob carries its own look-and-feel. A
    disabled knob draws at alpha 0.5, without hover drawing, and ignores the pointer's entry.

    A non-empty id that names no parameter makes the constructor throw std::out_of_range.
    Message thread only; the manager must outlive the knob.
*/
class RotarySlider final : public ParameterSlider,
                           public RotarySliderColourIds
{
public:
    /** The knob's look-and-feel: draws only knobs (sliders that are RotarySliders). */
    class RotarySliderLnf final : public OrluneLookAndFeel
    {
    public:
        RotarySliderLnf();
        ~RotarySliderLnf() override;

        void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

        juce::Slider::SliderLayout getSliderLayout (juce::Slider& slider) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RotarySliderLnf)
    };

    /** Binds to `paramId` unless it is empty; `name` is what the captions show at rest. */
    RotarySlider (ParameterManager& paramManager, juce::String paramId, juce::String name);
    ~RotarySlider() override;

    /** The knob's picture as paint draws it (shadow included, alpha excluded), with the
        hover state given: `underMouse` shows the halo and brightens the arc and the pointer.
    */
    void drawKnob (juce::Graphics& g, bool underMouse);

    /** The large geometry is style 1, also when the property is absent. */
    static bool usesLargeGeometry (const juce::Component& knob);

    void mouseExit (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    RotarySliderLnf lnf;
    DropshadowComponent shadow{ 60, { 0, 4 } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RotarySlider)
};
} // namespace orlune
