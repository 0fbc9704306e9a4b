/*
 * Shows tooltips in a help mode and draws them as "TITLE : body" boxes. getTipFor decides whether
 * a component's tip is handed out. The nested look-and-feel sizes the box from the laid-out body
 * in getTooltipBounds and paints it in drawTooltip, reading colours above the owning window. The
 * constructor links lnf.owner before installing the look-and-feel, and the destructor removes it
 * before the lnf member is destroyed.
 */
#include "widgets/TooltipWindowComponent.h"

#include "look/ColourLookup.h"
#include "look/Fonts.h"
#include "widgets/HelpToggleButton.h"
#include "widgets/LogoComponent.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
namespace
{
    // The wrap width is boxWidth minus both insets (206 - 2 * 16 = 174), so the body fills the box
    // between its side margins.
    constexpr int wrapWidth = 174;
    constexpr int textInset = 16;
    constexpr int titleTop = 16;
    constexpr int titleHeight = 12;
    constexpr int bodyTop = 36;
    constexpr int heightAroundBody = 51;
    constexpr float cornerSize = 8.0f;
    constexpr float fontHeight = 11.0f;

    // A tip without ':' comes back whole. It then shows entirely as the title, with an empty body.
    juce::String titleOf (const juce::String& tip)
    {
        return tip.upToFirstOccurrenceOf (":", false, false);
    }

    /** The part after the first ':', untrimmed; empty when there is none. */
    juce::String bodyOf (const juce::String& tip)
    {
        return tip.fromFirstOccurrenceOf (":", false, false);
    }

    // The help button and the logo bypass help mode, the suppression and the modal check.
    bool isAlwaysExplained (juce::Component& comp)
    {
        return dynamic_cast<HelpToggleButton*> (&comp) != nullptr || dynamic_cast<LogoComponent*> (&comp) != nullptr;
    }

    // A tip is withheld only when a modal component exists that is neither the component nor its
    // ancestor and refuses events for it.
    bool blockedByModalComponent (juce::Component& comp)
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        return modal != nullptr && modal != &comp && ! modal->isParentOf (&comp) && ! modal->canModalEventBeSentToComponent (&comp);
    }
} // namespace

//==============================================================================
TooltipWindowComponent::TooltipWindowLnf::TooltipWindowLnf() = default;
TooltipWindowComponent::TooltipWindowLnf::~TooltipWindowLnf() = default;

juce::Colour TooltipWindowComponent::TooltipWindowLnf::findOwnersColour (int colourId) const
{
    // The window's own look-and-feel is this one, with the grey default: read above it.
    return owner != nullptr ? findColourAbove (*owner, colourId) : findColour (colourId);
}

// Zero line spacing and word wrapping at wrapWidth give the height that getTooltipBounds adds to
// the fixed margins.
juce::TextLayout TooltipWindowComponent::TooltipWindowLnf::layoutTooltipText (const juce::String& text,
                                                                              juce::Colour colour)
{
    juce::AttributedString body;
    body.setJustification (juce::Justification::centredLeft);
    body.setWordWrap (juce::AttributedString::byWord);
    body.setLineSpacing (0.0f);
    body.append (text, GeneralSansRegular().withPointHeight (fontHeight), colour);

    juce::TextLayout layout;
    layout.createLayout (body, (float) wrapWidth);
    return layout;
}

juce::Rectangle<int> TooltipWindowComponent::TooltipWindowLnf::getTooltipBounds (const juce::String& tipText,
                                                                                 juce::Point<int> screenPos,
                                                                                 juce::Rectangle<int> parentArea)
{
    // Colour has no effect on the layout's size, so black serves for measuring. A body that lays
    // out 30 px tall gives a box 81 px high.
    const auto height = (int) (layoutTooltipText (bodyOf (tipText), juce::Colours::black).getHeight() + (float) heightAroundBody);

    // Each axis is checked on its own. With the parent's right edge at 1000 and the mouse at x =
    // 900, 900 + 206 falls outside, so x becomes 794 while y may still follow the mouse.
    const auto x = parentArea.contains (screenPos.translated (boxWidth, 0)) ? screenPos.x
                                                                            : parentArea.getRight() - boxWidth;
    const auto y = parentArea.contains (screenPos.translated (0, height)) ? screenPos.y
                                                                          : parentArea.getBottom() - height;
    return { x, y, boxWidth, height };
}

void TooltipWindowComponent::TooltipWindowLnf::drawTooltip (juce::Graphics& g, const juce::String& text,
                                                            int width, int height)
{
    // Clamping to at least two insets keeps textWidth from going negative on a tiny box.
    const auto w = juce::jmax (width, 2 * textInset);
    const auto textWidth = w - 2 * textInset;

    g.setColour (findOwnersColour (backgroundColourId));
    // The fill covers the whole window, so the corners outside the rounding stay transparent; the
    // constructor turns off opacity for that.
    g.fillRoundedRectangle (juce::Rectangle<int> (width, height).toFloat(), cornerSize);

    const auto textColour = findOwnersColour (textColourId);
    g.setColour (textColour);
    g.setFont (WidgetDrawing::captionFont (fontHeight));
    // The title is limited to one line in a 12 px strip at the top.
    g.drawFittedText (titleOf (text).toUpperCase(),
                      { textInset, titleTop, textWidth, titleHeight },
                      juce::Justification::centredLeft,
                      1,
                      0.0f);

    // The body is trimmed here so that the space after the ':' does not indent the first line. Its
    // area starts at bodyTop and its height is clamped at zero.
    layoutTooltipText (bodyOf (text).trim(), textColour)
        .draw (g, juce::Rectangle<int> (textInset, bodyTop, textWidth, juce::jmax (height - 52, 0)).toFloat());
}

//==============================================================================
TooltipWindowComponent::TooltipWindowComponent()
    : juce::TooltipWindow (nullptr, 700)
{
    // Linked before the look-and-feel is installed, so the first colour lookup already reads above
    // this window.
    lnf.owner = this;
    setOpaque (false);
    // The window never takes mouse events, so clicks reach the controls beneath it.
    setInterceptsMouseClicks (false, false);
    setLookAndFeel (&lnf);
}

TooltipWindowComponent::~TooltipWindowComponent()
{
    // Detaches the look-and-feel while the lnf member still exists.
    setLookAndFeel (nullptr);
}

juce::String TooltipWindowComponent::getTipFor (juce::Component& comp)
{
    auto* client = dynamic_cast<juce::TooltipClient*> (&comp);

    // Always-explained components do not touch lastTipComponent or suppressLastTip.
    if (isAlwaysExplained (comp) && comp.isEnabled() && client != nullptr)
        return client->getTooltip();

    if (! comp.isEnabled() || ! helpMode || client == nullptr)
        return {};

    // Suppression silences only the component whose tip was shown last. If that component has been
    // deleted, the weak reference is null and nothing is suppressed.
    if (suppressLastTip && lastTipComponent.get() == &comp)
        return {};

    if (blockedByModalComponent (comp))
        return {};

    // Handing out a tip records its component and ends any suppression, so the silenced control
    // can speak again after another control has had a tip.
    lastTipComponent = &comp;
    suppressLastTip = false;
    return client->getTooltip();
}
} // namespace orlune
