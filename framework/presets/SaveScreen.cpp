/*
 * Builds the save dialog's widgets and routes every action through two methods. SAVE, Return in
 * the field and the processor's result all meet in save(). CANCEL and clicks outside the panel
 * call cancel() through the cancel button's handler. resized() centres the panel and places the
 * children inside it, and mouseDown tests clicks against that same panel.
 */
#include "presets/SaveScreen.h"

#include "look/Fonts.h"

namespace orlune
{
const juce::String SaveScreen::saveFailedText{ "The preset could not be saved." };

SaveScreen::SaveScreen (OrlunePluginProcessor& processorToUse)
    : processor (processorToUse)
{
    titleLabel.setText ("Name Your Preset", juce::dontSendNotification);
    titleLabel.setFont (GeneralSansSemiBold().withExtraKerningFactor (0.04f).withPointHeight (16.0f));
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (titleLabel);

    nameField.addListener (this);
    nameField.placeholderText = "PRESET NAME";
    addAndMakeVisible (nameField);

    addAndMakeVisible (cancelButton);
    cancelButton.onClick = [this]
    { cancel(); };

    addAndMakeVisible (saveButton);
    saveButton.onClick = [this]
    { save(); };

    messageLabel.setFont (GeneralSansRegular().withPointHeight (11.0f));
    messageLabel.setJustificationType (juce::Justification::centredLeft);
    // Clicks on the message pass through to the dialog, where mouseDown finds them inside the
    // panel and ignores them.
    messageLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (messageLabel);
}

SaveScreen::~SaveScreen() = default;

//==============================================================================
void SaveScreen::cancel()
{
    nameField.clear();
    messageLabel.setText ({}, juce::dontSendNotification);
    setVisible (false);
}

void SaveScreen::save()
{
    // An empty name leaves the dialog open and shows no message.
    if (nameField.getTotalNumChars() == 0)
        return;

    if (! processor.savePreset (nameField.getText()))
    {
        // Open with the name kept, so the user can retry or change it.
        messageLabel.setText (saveFailedText, juce::dontSendNotification);
        return;
    }

    // Clears a failure message left from an earlier try; the field keeps the name.
    messageLabel.setText ({}, juce::dontSendNotification);
    setVisible (false);
}

//==============================================================================
void SaveScreen::mouseDown (const juce::MouseEvent& e)
{
    const auto position = e.position;
    const auto panel = panelBounds.toFloat();
    // Half-open test against the panel. Before the first layout the panel is empty, so every click
    // cancels.
    const auto inside = position.x >= panel.getX() && position.x < panel.getRight() && position.y >= panel.getY() && position.y < panel.getBottom();

    if (! inside)
        cancelButton.onClick();
}

void SaveScreen::paint (juce::Graphics& g)
{
    // Dims the whole covered area before the panel is drawn on top of it.
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0xB8));

    g.setColour (findColour (panelColourId, true));
    g.fillRoundedRectangle (panelBounds.toFloat(), 8.0f);
}

void SaveScreen::resized()
{
    // The panel is centred: an 800 x 600 dialog puts it at 225, 190. The buttons fill the 286 px
    // content width: cancel takes 97, then an 8 px gap, then save takes 181.
    panelBounds = { getWidth() / 2 - 175, getHeight() / 2 - 110, 350, 221 };
    const auto x = panelBounds.getX() + 32;
    const auto y = panelBounds.getY();

    titleLabel.setBounds (x, y + 32, 286, 19);
    nameField.setBounds (x, y + 72, 286, 49);
    messageLabel.setBounds (x, y + 122, 286, 22);
    cancelButton.setBounds (x, y + 145, 97, 44);
    saveButton.setBounds (panelBounds.getX() + 137, y + 145, 181, 44);
}

void SaveScreen::textEditorReturnKeyPressed (juce::TextEditor&)
{
    // Return acts exactly as a click on SAVE, empty-name check included.
    saveButton.onClick();
}

void SaveScreen::textEditorTextChanged (juce::TextEditor&)
{
    messageLabel.setText ({}, juce::dontSendNotification);
}
} // namespace orlune
