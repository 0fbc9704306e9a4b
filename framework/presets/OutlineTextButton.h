#pragma once

#include "presets/PillTextButton.h"
#include "widgets/OutlineTextButtonColourIds.h"

namespace orlune
{
/** The save dialog's outlined pill button (CANCEL). */
class OutlineTextButton final : public PillTextButton,
                                public OutlineTextButtonColourIds
{
public:
    explicit OutlineTextButton (juce::String text);
    ~OutlineTextButton() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutlineTextButton)
};
} // namespace orlune
