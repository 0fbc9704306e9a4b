#pragma once

#include "look/OrluneLookAndFeel.h"
#include "widgets/PresetWindowColourIds.h"

namespace orlune
{
/** The look of the preset browser's preset-list scroll bar: no track and no buttons, only a
    4 px thumb at the bar's left edge, 10 px shorter than JUCE's thumb, in the browser's
    PresetWindow::scrollbarColourId (brighter under the mouse).

    Message thread only.
*/
class ScrollbarLnf final : public OrluneLookAndFeel
{
public:
    /** `owner` is the browser, on which the thumb colour is looked up; it must outlive this. */
    explicit ScrollbarLnf (juce::Component& owner);
    ~ScrollbarLnf() override;

    void drawScrollbar (juce::Graphics& g,
                        juce::ScrollBar& scrollBar,
                        int x,
                        int y,
                        int width,
                        int height,
                        bool isScrollbarVertical,
                        int thumbStartPosition,
                        int thumbSize,
                        bool isMouseOver,
                        bool isMouseDown) override;

private:
    juce::Component* owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollbarLnf)
};
} // namespace orlune
