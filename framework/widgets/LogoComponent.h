#pragma once

#include "widgets/LogoComponentColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The plug-in's header logo, drawn from white artwork recoloured with logoColourId (looked up
    on the logo, with inheritance) at every paint, fitted into the logo's bounds with its
    proportions kept and centred. Carries the plug-in information tooltip; no mouse handling.
*/
class LogoComponent final : public juce::Component,
                            public juce::SettableTooltipClient,
                            public LogoComponentColourIds
{
public:
    /** Starts without artwork: paints nothing until setDrawable is given one. */
    LogoComponent();
    ~LogoComponent() override;

    /** Keeps a copy of the artwork; nullptr (artwork that failed to parse) clears it. */
    void setDrawable (const juce::Drawable* artwork);

    bool hasDrawable() const noexcept { return drawable != nullptr; }

    void paint (juce::Graphics& g) override;

private:
    std::unique_ptr<juce::Drawable> drawable;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LogoComponent)
};
} // namespace orlune
