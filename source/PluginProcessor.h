#pragma once

#include "Config.h"
#include "audio/MidiRootNote.h"
#include "dsp/Effect.h"
#include "dsp/IdleDetector.h"
#include "host/MessageThreadHold.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>
#include <parameters/ParameterManager.h>
#include <presets/OrlunePluginProcessor.h>
#include <presets/PresetManager.h>

/** The plug-in's processor: one per plug-in instance, created by the host through
    createPluginFilter.

    It owns the 17 parameter records, the parameter manager with the state tree, the preset store,
    the effect, the oversampler and the fade that hides its switching. The editor runs on the
    message thread; construction and destruction may run on a host thread (an LV2 build on Linux
    has a message thread of its own), and the message thread then runs nothing meanwhile;
    processBlock and everything it calls run on the audio thread without allocating or locking in
    steady state; the state operations may be called from any host thread.
*/
class OrluneAudioProcessor final : public juce::AudioProcessor,
                                   public orlune::OrlunePluginProcessor
{
public:
    using ParameterManager = orlune::ParameterManager;
    using ParamData = ParameterManager::ParamData;

    /** Root type of the state tree. */
    static const juce::String k_stateId;

    OrluneAudioProcessor();
    ~OrluneAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    /** Host set-up thread, or the audio thread after an oversampling fade-out. Prepares for blocks
        of up to samplesPerBlock samples; longer blocks are processed in slices of that size.
        A sample rate or block size that is not positive leaves the processor unprepared: blocks
        then pass untouched.
    */
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;

    /** What the effect is prepared for: the oversampled rate and block size, so that every host
        block runs through the effect in one pass, as one block of factor times its length.
    */
    static juce::dsp::ProcessSpec getEffectSpec (const juce::dsp::ProcessSpec& hostSpec, size_t oversamplingFactor) noexcept;

    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorParameter* getBypassParameter() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    /** Any thread but the audio thread; never waits for the message thread. Writes the state
        tree with the parameters' present values, also when no message loop has copied them into
        the tree yet, copied under the parameter manager's state lock (see
        ParameterManager::ScopedStateChange), so never while another thread changes it.
    */
    void getStateInformation (juce::MemoryBlock& destData) override;

    /** Any thread but the audio thread; never waits for the message thread. A block that does not
        hold a complete state tree is ignored; a tree of another root type is taken as
        "Rumblix_state". Replaces the state under the state lock; nothing throws.
    */
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** Message thread. Saves the current state as a preset file in "User/" (see PresetFileNamer for
        how the typed name becomes one file there); false when the file could not be written.
    */
    bool savePreset (juce::String name) override;

    /** The preset root folder, created when missing. */
    static juce::File getPresetRootDirectory();

private:
    // The first member, so it holds the message thread before any other member is built and
    // after every other one is gone.
    MessageThreadHold messageThreadHold;

public:
    //==============================================================================
    ParamData powerParam, hostBypassParam, inputGainParam, outputGainParam, helpParam, focusParam,
        focusNotesParam, harmonicsParam, mixParam, keyParam, oversamplingParam, soloParam,
        preDelayParam, monoParam, slopeParam, rangeParam, graphRangeParam;

    bool powerOn = true;
    bool hostBypassOn = false;

    ParameterManager parameterManager;
    std::unique_ptr<orlune::PresetManager> presetManager;

private:
    MidiRootNote midiRootNote;
    juce::dsp::ProcessSpec processSpec{44100.0, 512, 0};

public:
    Effect effect;
    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    juce::dsp::Gain<float> switchFadeGain;

private:
    double lastSampleRate = 44100.0;
    int lastBlockSize = 512;

    /** Tells when the oversampler's filters hold only zeros, so that an idle block can pass it by. */
    IdleDetector oversamplerIdle;

    //==============================================================================
    void declareParameters();
    void installTextFunctions();
    void installValueCallbacks();
    void loadDefaultPreset();

    void applyRoot (float frequency);
    void updateEffectPower();
    void applyMidiRootNote();

    bool isPrepared() const noexcept;
    void processSlice (juce::AudioBuffer<float>& buffer, int numChannels, int startSample, int numSamples);
    void processThroughOversampler (juce::dsp::AudioBlock<float>& block, int numChannels, bool silentInput);
    bool switchFadeHasFinished() const noexcept;

    void presetStateLoader (const void* data, int sizeInBytes);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrluneAudioProcessor)
};
