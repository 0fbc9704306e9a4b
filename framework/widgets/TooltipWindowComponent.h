#pragma once

#include "look/OrluneLookAndFeel.h"
#include "widgets/TooltipWindowLnfColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The editor's tooltip window with a help mode.

    Tooltips of ordinary controls are handed out only while `helpMode` is on; the help button
    and the logo always show theirs. After a click in the panel (the owner sets
    `suppressLastTip` and hides the tip) the control whose tip was shown last stays silent until
    another control's tip has been handed out.

    Texts read "TITLE : body": the box shows the part before the first ':' upper-cased as a
    one-line title and the rest, trimmed, as wrapped body text, in a dark rounded box of fixed
    width whose height follows the body. Its colours come from the window's parent (the panel).

    Message thread only.
*/
class TooltipWindowComponent final : public juce::TooltipWindow
{
public:
    /** The window's look-and-feel: the box's size and drawing. */
    class TooltipWindowLnf final : public OrluneLookAndFeel,
                                   public TooltipWindowLnfColourIds
    {
    public:
        TooltipWindowLnf();
        ~TooltipWindowLnf() override;

        /** A box of fixed width at the mouse position, moved left or up (each axis on its own)
            where it would leave `parentArea`.
        */
        juce::Rectangle<int> getTooltipBounds (const juce::String& tipText,
                                               juce::Point<int> screenPos,
                                               juce::Rectangle<int> parentArea) override;

        void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;

        /** The body text laid out at the box's wrap width, in the regular face. */
        static juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

        /** Width of every tooltip box. */
        static constexpr int boxWidth = 206;

        /** The window that holds this look-and-feel; its parent gives the colours. */
        TooltipWindowComponent* owner = nullptr;

    private:
        juce::Colour findOwnersColour (int colourId) const;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TooltipWindowLnf)
    };

    /** No parent, a 700 ms delay, help mode off. */
    TooltipWindowComponent();
    ~TooltipWindowComponent() override;

    /** The help-mode gate: the text to show for `comp`, or an empty text for none. */
    juce::String getTipFor (juce::Component& comp) override;

    /** Ordinary controls get their tooltips only while this is on. */
    bool helpMode = false;
    /** While on, the component whose tip was handed out last gets none. */
    bool suppressLastTip = false;

private:
    TooltipWindowLnf lnf;
    juce::WeakReference<juce::Component> lastTipComponent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TooltipWindowComponent)
};
} // namespace orlune
