/*
 * Builds the frequency graph: two FFTComponent views laid over the same top area, sharing one
 * frequency range and one dB range, with the grid, baseline, labels and focus marker painted by
 * this component beneath them. Parameter changes from any thread only schedule an update.
 * handleAsyncUpdate() then runs on the message thread: it re-reads `extended` and the focus,
 * pushes the range to both spectra and moves the marker. resized() calls it directly so that the
 * range and marker fit the new width at once.
 */
#include "GraphComponent.h"

#include "parameters/ValueMappings.h"

namespace
{
using Range = juce::NormalisableRange<float>;

// Function-local statics are built on the first call and live on; both ranges start at 16 Hz, and
// the caller copies the returned reference into its own member.
const Range& frequencyRangeFor (bool extended)
{
    static const Range lowEnd = orlune::ParameterManager::ParamData::generateFrequencyRange (16.0f, 400.0f);
    static const Range full = orlune::ParameterManager::ParamData::generateFrequencyRange (16.0f, 25000.0f);
    return extended ? full : lowEnd;
}

const std::vector<float>& gridFrequenciesFor (bool extended)
{
    static const std::vector<float> lowEnd{ 20, 40, 80, 160, 320 };
    static const std::vector<float> full{ 20, 40, 80, 160, 320, 1000, 2000, 5000, 10000, 20000 };
    return extended ? full : lowEnd;
}

const juce::Colour backgroundColour{ 0xff075985 };
const juce::Colour gridBottomColour{ 0xff38bdf8 };
const juce::Colour baselineColour{ 0xff0369a1 };
const juce::Colour labelColour{ 0xffbae6fd };
const juce::Colour cleanLineColour{ 0xff0369a1 };
const juce::Colour harmonicsLineColour{ 0xffbae6fd };

// labelTop lies below spectrumHeight (171), so labels sit under the spectra; labelSize is both the
// width and the height of a label's box.
constexpr int labelTop = 179;
constexpr int labelSize = 30;
constexpr float markerWidth = 8.0f;

void setUpSpectrum (juce::Component& graph, FFTComponent& spectrum, const Range& freqRange, const Range& dBRange, juce::Colour line, juce::Colour gradientTop, juce::Colour gradientBottom)
{
    graph.addAndMakeVisible (spectrum);
    spectrum.setFrequencyRange (freqRange);
    spectrum.setDecibelRange (dBRange);
    spectrum.setColours (line, gradientTop, gradientBottom);
}
} // namespace

GraphComponent::GraphComponent (OrluneAudioProcessor& processorToShow)
    : processor (processorToShow)
    , cleanSpectrum (processor.effect, processor.effect.enhancer.cleanFifo)
    , harmonicsSpectrum (processor.effect, processor.effect.enhancer.harmonicsFifo)
    , freqRange (frequencyRangeFor (false))
{
    const auto shade = juce::Colours::black;
    // The harmonics view is added second, so it draws over the clean one; its area fades to fully
    // transparent at the bottom.
    setUpSpectrum (*this, cleanSpectrum, freqRange, dBRange, cleanLineColour, shade.withAlpha ((juce::uint8) 0x1a), shade.withAlpha ((juce::uint8) 0x0d));
    setUpSpectrum (*this, harmonicsSpectrum, freqRange, dBRange, harmonicsLineColour, shade.withAlpha ((juce::uint8) 0x1a), juce::Colours::transparentBlack);

    gridFreqs = gridFrequenciesFor (false);

    // Listeners are added last, once both views and the range exist, since a callback can arrive
    // from another thread straight away.
    for (const auto& id : listenedParameterIds())
        processor.parameterManager.apvts->addParameterListener (id, this);
}

GraphComponent::~GraphComponent()
{
    // Removing the listeners before cancelling means no new update can be queued after the cancel.
    for (const auto& id : listenedParameterIds())
        processor.parameterManager.apvts->removeParameterListener (id, this);

    // Without this, a queued handleAsyncUpdate() could run on a destroyed component.
    cancelPendingUpdate();
}

//==============================================================================
void GraphComponent::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();

    g.fillAll (backgroundColour);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::white.withAlpha ((juce::uint8) 0), 0.0f, gridBottomColour, (float) getHeight()));

    // A 1-wide outline around a 0.5-wide rectangle, filled directly: the same pixels as
    // stroking it, without building a stroke.
    for (auto frequency : gridFreqs)
        g.fillRect (juce::Rectangle<float> (width * freqRange.convertTo0to1 (frequency) - 0.5f, -0.5f, 1.5f, (float) spectrumHeight + 1.0f));

    g.setColour (baselineColour);
    // A 1-pixel baseline centred just above spectrumHeight, slightly wider than the view so that
    // both edges are covered.
    g.fillRect (juce::Rectangle<float> (-0.25f, (float) spectrumHeight - 0.25f, width + 0.5f, 1.0f));

    g.setColour (labelColour);

    for (auto frequency : gridFreqs)
    {
        // The box is centred on the truncated x: at width 600 and proportion 0.5, x is 300 and the
        // box spans 285 to 315.
        const auto x = (int) (freqRange.convertTo0to1 (frequency) * width);
        g.drawFittedText (labelFor (frequency), x - labelSize / 2, labelTop, labelSize, labelSize, juce::Justification::centredTop, 1);
    }

    g.setGradientFill (markerGradient);
    // Spans only the spectra's height; markerGradient is set in resized(), so it is defaulted
    // until the first layout.
    g.fillRect (juce::Rectangle<float> (markerX - markerWidth / 2.0f, 0.0f, markerWidth, (float) spectrumHeight));
}

void GraphComponent::resized()
{
    cleanSpectrum.setBounds (0, 0, getWidth(), spectrumHeight);
    harmonicsSpectrum.setBounds (0, 0, getWidth(), spectrumHeight);

    markerGradient = juce::ColourGradient::vertical (juce::Colour (0x00e0f2fe), 0.0f, juce::Colour (0x0084ceff), (float) getHeight());
    markerGradient.addColour (0.6, juce::Colour (0x9e84ceff));

    // Called synchronously because markerX depends on the width that just changed.
    handleAsyncUpdate();
}

void GraphComponent::handleAsyncUpdate()
{
    // `extended` is only read here, so changing it has no effect until this runs.
    freqRange = frequencyRangeFor (extended);
    gridFreqs = gridFrequenciesFor (extended);

    cleanSpectrum.setFrequencyRange (freqRange);
    harmonicsSpectrum.setFrequencyRange (freqRange);

    // For example, width 600 and a focus at proportion 0.25 of the range put the marker at x =
    // 150.
    markerX = (float) getWidth() * freqRange.convertTo0to1 (focusFrequency());
    repaint();
}

void GraphComponent::parameterChanged (const juce::String&, float)
{
    // May run on the audio thread, so it only flags an update.
    updateFromAnyThread();
}

//==============================================================================
juce::String GraphComponent::labelFor (float frequency)
{
    // Truncates: 320 gives "320", 2500 gives "2k", 20000 gives "20k".
    if (frequency < 1000.0f)
        return juce::String ((int) frequency);

    return juce::String ((int) (frequency / 1000.0f)) + "k";
}

juce::StringArray GraphComponent::listenedParameterIds() const
{
    return { processor.focusParam.id, processor.keyParam.id, processor.focusNotesParam.id };
}

float GraphComponent::focusFrequency() const
{
    const auto& parameters = processor.parameterManager;

    // "Note" and "Midi" both follow the root-note index; "Freq" the focus in Hz.
    if (parameters.getValue (processor.keyParam.id) > 0.5f)
        return ValueMappings::rootNoteFrequency (parameters.getValue (processor.focusNotesParam.id));

    return parameters.getValue (processor.focusParam.id);
}
