#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace hosts
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

//==============================================================================
/** JUCE's hosting of one of the built plug-in bundles: finds the plug-in in the bundle once
    and then creates instances of it, as a host does for every insert.

    Message thread only, like JUCE's plug-in formats.
*/
class BundleHost final
{
public:
    /** Hosts the VST3 bundle at the given path. */
    static std::unique_ptr<BundleHost> vst3 (const juce::File& bundle);

    /** Hosts the LV2 plug-in with the given URI from the bundle at the given path. */
    static std::unique_ptr<BundleHost> lv2 (const juce::File& bundle, const juce::String& uri);

    /** What the format read from the bundle; empty when it found no plug-in. */
    const juce::PluginDescription& getDescription() const noexcept { return description; }

    /** A new instance, prepared for stereo at sampleRate and blockSize; null (with the reason
        in error) when the format could not create it.
    */
    std::unique_ptr<juce::AudioPluginInstance> createInstance (juce::String& error) const;

private:
    BundleHost (std::unique_ptr<juce::AudioPluginFormat>, const juce::String& fileOrIdentifier);

    // The format outlives its instances: JUCE's LV2 instances share its plug-in world.
    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::PluginDescription description;
};

//==============================================================================
/** Prepares a processor for stereo at sampleRate and blockSize, as a host does. */
void prepare (juce::AudioProcessor&);

/** A deterministic stereo test signal: two bass notes with their octaves and a little noise. */
juce::AudioBuffer<float> makeTestSignal (int numBlocks);

/** MIDI events for one block, by block index; blocks without events stay empty. */
using MidiScript = std::map<int, juce::MidiBuffer>;

/** Runs the signal through the processor in host-sized blocks and returns what came out. */
juce::AudioBuffer<float> render (juce::AudioProcessor&, const juce::AudioBuffer<float>& input, const MidiScript& = {});

//==============================================================================
/** The plug-in's parameters as a host offers them to the user, in the host's order. Left out:
    the read-only parameters that JUCE's VST3 wrapper adds to carry MIDI controllers, and the
    bypass parameter that JUCE's LV2 hosting makes of the plug-in's enabled port.
*/
juce::Array<juce::AudioProcessorParameter*> getHostParameters (const juce::AudioProcessor&);

/** The host parameter with that name, or null. */
juce::AudioProcessorParameter* findParameter (const juce::AudioProcessor&, const juce::String& name);

/** The names of the host parameters, in order. */
juce::StringArray getParameterNames (const juce::AudioProcessor&);
} // namespace hosts
