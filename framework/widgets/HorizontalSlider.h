#pragma once

#include "look/OrluneLookAndFeel.h"
#include "widgets/ParameterSlider.h"
#include "widgets/HorizontalSliderColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** The framework's linear parameter control: a horizontal slider bound to one parameter, drawn
    as a thick rounded track with a value line and no thumb. It is the value source of its
    captions (see ControlAttachedLabelEmitter).

    Colours are read on the slider's parent, since the slider carries its own look-and-feel. A
    disabled slider draws at alpha 0.5 and ignores the pointer's entry; one disabled while the
    pointer is on it keeps showing its value until an exit while it is enabled.

    A non-empty id that names no parameter makes the constructor throw std::out_of_range.
    Message thread only; the manager must outlive the slider.
*/
class HorizontalSlider final : public ParameterSlider,
                               public HorizontalSliderColourIds
{
public:
    // juce::Slider has ids of these names too: the framework's own are meant.
    using HorizontalSliderColourIds::trackColourId;
    using HorizontalSliderColourIds::valueTrackColourId;

    /** The slider's look-and-feel: thumb radius 8, which sets the margins and line widths. */
    class HorizontalSliderLnf final : public OrluneLookAndFeel
    {
    public:
        HorizontalSliderLnf();
        ~HorizontalSliderLnf() override;

        void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                               float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                               juce::Slider& slider) override;

        int getSliderThumbRadius (juce::Slider& slider) override;

        juce::Slider::SliderLayout getSliderLayout (juce::Slider& slider) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorizontalSliderLnf)
    };

    /** Binds to `paramId` unless it is empty; `name` is what the captions show at rest. */
    HorizontalSlider (ParameterManager& paramManager, juce::String paramId, juce::String name);
    ~HorizontalSlider() override;

    /** The slider's picture as paint draws it (alpha excluded), with the hover state given:
        `underMouse` shows the hover band.
    */
    void drawSlider (juce::Graphics& g, bool underMouse);

    void mouseExit (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    HorizontalSliderLnf lnf;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorizontalSlider)
};
} // namespace orlune
