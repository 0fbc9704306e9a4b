/*
 * Implements the hosting helpers for the bundle tests. A BundleHost asks a JUCE plug-in format for
 * the single plug-in in a bundle, keeps its description, and makes prepared instances from it.
 * prepare and render play the host's part for any processor: stereo buses at sampleRate and
 * blockSize, then block-by-block processing with per-block MIDI on a separate thread.
 * getHostParameters filters the parameter list, and findParameter and getParameterNames build on
 * it.
 */
#include "BundleHost.h"

#include <thread>

namespace hosts
{
BundleHost::BundleHost (std::unique_ptr<juce::AudioPluginFormat> formatToUse, const juce::String& fileOrIdentifier)
    : format (std::move (formatToUse))
{
    juce::OwnedArray<juce::PluginDescription> found;
    format->findAllTypesForFile (found, fileOrIdentifier);

    // Zero matches or several matches leave the description empty, which callers detect by its
    // name.
    if (found.size() == 1)
        description = *found.getFirst();
}

std::unique_ptr<BundleHost> BundleHost::vst3 (const juce::File& bundle)
{
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<BundleHost> (new BundleHost (std::make_unique<juce::VST3PluginFormat>(),
                                                        bundle.getFullPathName()));
}

std::unique_ptr<BundleHost> BundleHost::lv2 (const juce::File& bundle, const juce::String& uri)
{
    auto format = std::make_unique<juce::LV2PluginFormat>();

    // Loads just the folder that holds this build's bundle into the format's plug-in world.
    format->searchPathsForPlugins (juce::FileSearchPath (bundle.getParentDirectory().getFullPathName()), false, false);
    // For LV2 the plug-in is looked up by its URI, not by the bundle path.
    return std::unique_ptr<BundleHost> (new BundleHost (std::move (format), uri));
}

std::unique_ptr<juce::AudioPluginInstance> BundleHost::createInstance (juce::String& error) const
{
    auto instance = format->createInstanceFromDescription (description, sampleRate, blockSize, error);

    // Only a created instance is prepared, and a null one is returned as is.
    if (instance != nullptr)
        prepare (*instance);

    return instance;
}

//==============================================================================
void prepare (juce::AudioProcessor& processor)
{
    const auto stereo = juce::AudioChannelSet::stereo();
    // The bus layout is set before the rate and prepareToPlay, so the processor prepares for
    // stereo.
    processor.setBusesLayout ({ { stereo }, { stereo } });
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

juce::AudioBuffer<float> makeTestSignal (int numBlocks)
{
    // For example, 100 blocks give 51200 samples per channel.
    juce::AudioBuffer<float> signal (2, numBlocks * blockSize);
    // The fixed seed gives identical noise on every call, so separate renders of it can be
    // compared sample by sample.
    juce::Random noise (1234);

    for (int i = 0; i < signal.getNumSamples(); ++i)
    {
        // A new note every quarter second, low enough to lie under the focus.
        const auto hz = (i / (int) (sampleRate / 4)) % 2 == 0 ? 41.2 : 55.0;
        const auto phase = juce::MathConstants<double>::twoPi * hz * i / sampleRate;
        const auto tone = 0.4 * std::sin (phase) + 0.1 * std::sin (2.0 * phase);

        for (int channel = 0; channel < 2; ++channel)
            signal.setSample (channel, i, (float) (tone * (channel == 0 ? 1.0 : 0.8)) + 0.02f * (noise.nextFloat() - 0.5f));
    }

    return signal;
}

static void renderOnThisThread (juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input, const MidiScript& midiScript, juce::AudioBuffer<float>& output)
{
    juce::AudioBuffer<float> block (input.getNumChannels(), blockSize);
    juce::MidiBuffer midi;

    for (int start = 0, index = 0; start < input.getNumSamples(); start += blockSize, ++index)
    {
        // The last block may be short. For example, 1000 samples are processed as 512 and then
        // 488.
        const auto numSamples = juce::jmin (blockSize, input.getNumSamples() - start);
        // The last argument avoids reallocating when the block shrinks, and the copy below
        // overwrites the contents.
        block.setSize (input.getNumChannels(), numSamples, false, false, true);

        for (int channel = 0; channel < input.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, input, channel, start, numSamples);

        // Clearing the buffer each block keeps a block's events from repeating in the following
        // blocks.
        midi.clear();

        if (const auto events = midiScript.find (index); events != midiScript.end())
            midi = events->second;

        // Processing is in place, so the block holds the output that is copied back at start.
        processor.processBlock (block, midi);

        for (int channel = 0; channel < input.getNumChannels(); ++channel)
            output.copyFrom (channel, start, block, channel, 0, numSamples);
    }
}

juce::AudioBuffer<float> render (juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input, const MidiScript& midiScript)
{
    juce::AudioBuffer<float> output (input.getNumChannels(), input.getNumSamples());

    // On a thread of its own, as in a host: the plug-in wrappers pass the processor's own
    // parameter changes to the host one way from the audio thread and another from the message
    // thread.
    std::thread audioThread (renderOnThisThread, std::ref (processor), std::cref (input), std::cref (midiScript), std::ref (output));
    // Joining before returning means the output is complete, and every reference passed to the
    // thread is still valid.
    audioThread.join();
    return output;
}

//==============================================================================
static bool isHostedLv2 (const juce::AudioProcessor& processor)
{
    // A processor linked directly is not an AudioPluginInstance, so it never counts as hosted LV2.
    const auto* instance = dynamic_cast<const juce::AudioPluginInstance*> (&processor);
    return instance != nullptr && instance->getPluginDescription().pluginFormatName == "LV2";
}

juce::Array<juce::AudioProcessorParameter*> getHostParameters (const juce::AudioProcessor& processor)
{
    // The bypass parameter is dropped only for hosted LV2. Elsewhere, enabledPort is null and
    // matches no parameter.
    const auto* enabledPort = isHostedLv2 (processor) ? processor.getBypassParameter() : nullptr;
    juce::Array<juce::AudioProcessorParameter*> parameters;

    for (auto* parameter : processor.getParameters())
        if (parameter->isAutomatable() && parameter != enabledPort)
            parameters.add (parameter);

    return parameters;
}

juce::AudioProcessorParameter* findParameter (const juce::AudioProcessor& processor, const juce::String& name)
{
    for (auto* parameter : getHostParameters (processor))
        if (parameter->getName (1024) == name)
            return parameter;

    return nullptr;
}

juce::StringArray getParameterNames (const juce::AudioProcessor& processor)
{
    juce::StringArray names;

    for (auto* parameter : getHostParameters (processor))
        names.add (parameter->getName (1024));

    return names;
}
} // namespace hosts
