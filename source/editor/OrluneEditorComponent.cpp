#include "OrluneEditorComponent.h"

#include "PluginProcessor.h"

#include <BinaryData.h>
#include <look/Artwork.h>

namespace
{
const juce::Colour panelColour = juce::Colour::fromString ("#FF0369A1");
const juce::Colour headerColour = juce::Colour::fromString ("#FF075985");
constexpr float cornerSize = 8.0f;
constexpr int headerHeight = 48;
} // namespace

OrluneEditorComponent::OrluneEditorComponent (OrluneAudioProcessor& p)
    : processor (p)
{
    setWantsKeyboardFocus (true);
    addMouseListener (this, true);
    processor.parameterManager.apvts->addParameterListener (processor.keyParam.id, this);

    logo.setDrawable (orlune::Artwork::fromData (BinaryData::plugin_logo_svg, BinaryData::plugin_logo_svgSize).get());
    logo.setTooltip ("PLUGIN INFO : Version 1.0");
    addAndMakeVisible (logo);

    addChildComponent (bypassOverlay);

    handleAsyncUpdate();
}

OrluneEditorComponent::~OrluneEditorComponent()
{
    processor.parameterManager.apvts->removeParameterListener (processor.keyParam.id, this);
    cancelPendingUpdate();
}

void OrluneEditorComponent::mouseDown (const juce::MouseEvent&)
{
}

void OrluneEditorComponent::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();

    g.setColour (panelColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);

    juce::Path header;
    header.addRoundedRectangle (0.0f, 0.0f, width, (float) headerHeight, cornerSize, cornerSize, true, true, false, false);
    g.setColour (headerColour);
    g.fillPath (header);

    // Between the large knobs, the small knobs, and either side of BYPASS.
    const juce::Rectangle<float> separators[]{ { 176, 330, 44, 1 }, { 380, 330, 44, 1 }, { 125, 502, 44, 1 }, { 275, 502, 44, 1 }, { 427, 502, 44, 1 }, { 212, 580, 30, 1 }, { 359, 580, 30, 1 } };
    const juce::PathStrokeType stroke (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

    for (const auto& line : separators)
    {
        juce::Path path;
        path.addRectangle (line);
        g.strokePath (path, stroke);
    }
}

void OrluneEditorComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    logo.setBounds (12, 8, 182, 32);
    bypassOverlay.setBounds (0, 0, w, h);
    juce::ignoreUnused (h);
}

void OrluneEditorComponent::parameterChanged (const juce::String&, float)
{
    updateFromAnyThread();
}

void OrluneEditorComponent::handleAsyncUpdate()
{
}
