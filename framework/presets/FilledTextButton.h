#pragma once

#include "presets/PillTextButton.h"
#include "widgets/FilledTextButtonColourIds.h"

namespace orlune
{
/** The save dialog's filled pill button (SAVE). */
class FilledTextButton final : public PillTextButton,
                               public FilledTextButtonColourIds
{
public:
    explicit FilledTextButton (juce::String text);
    ~FilledTextButton() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilledTextButton)
};
} // namespace orlune
