/*
 * Small drawing helpers for the snapshot pictures; each draws straight into the caller's Graphics
 * and keeps no state.
 */
#include "SnapshotSheet.h"

#include "look/Fonts.h"

namespace SnapshotSheet
{
juce::Image makeCanvas (int width, int height, juce::Colour background)
{
    // The image is created uncleared (false) and then filled with the background in one pass.
    juce::Image image (juce::Image::ARGB, width, height, false, juce::SoftwareImageType());
    image.clear (image.getBounds(), background);
    return image;
}

void drawCaption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Colour colour, float pointHeight)
{
    g.setColour (colour);
    g.setFont (orlune::GeneralSansRegular().withPointHeight (pointHeight));
    g.drawFittedText (text, area, juce::Justification::centredLeft, 1);
}

void drawSwatch (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour)
{
    // The 6-pixel checkerboard goes down first, so a colour with alpha lets the pattern show
    // through.
    g.fillCheckerBoard (area.toFloat(), 6.0f, 6.0f, juce::Colour (0xFFCCCCCC), juce::Colour (0xFF888888));
    g.setColour (colour);
    g.fillRect (area);
    g.setColour (juce::Colour (0x40000000));
    g.drawRect (area);
}

void drawLabelledSwatch (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, juce::Colour textColour)
{
    // removeFromLeft cuts the left half out of area, leaving the right half. For example, 200
    // pixels wide gives a 100-pixel swatch and text in the remaining 100 pixels, less 8.
    drawSwatch (g, area.removeFromLeft (area.getWidth() / 2), colour);
    drawCaption (g, "#" + colour.toDisplayString (true), area.withTrimmedLeft (8), textColour, 11.0f);
}
} // namespace SnapshotSheet
