/*
 * A test harness that owns a processor and drives it the way a host would, all on the calling
 * thread. A test calls create() or prepared() first, because every other member dereferences the
 * processor. Then it feeds audio through processInBlocks(), or through run(), which generates a
 * sine wave and passes it on. The processor's saved state can then be read back as raw bytes, or
 * parsed as a ValueTree so parameter values can be looked up.
 */
#pragma once

#include "PluginProcessor.h"
#include "support/JucePrinters.h"
#include "support/ScopedPresetRoot.h"

#include <gtest/gtest.h>

/** A processor on a temporary preset root, driven the way a host drives it, on this thread. */
class ProcessorTestRig
{
public:
    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 256;

    ProcessorTestRig() = default;

    /** Builds the processor; anything placed below the preset root before is seen by it. */
    OrluneAudioProcessor& create()
    {
        /* Each call replaces any earlier processor, so state set on the old one is lost. */
        processor = std::make_unique<OrluneAudioProcessor>();
        return *processor;
    }

    OrluneAudioProcessor& prepared (int maximumBlockSize = blockSize)
    {
        /* A processor is built lazily, so a test that needs no files placed first can go straight
           to prepared(). */
        if (processor == nullptr)
            create();

        processor->prepareToPlay (sampleRate, maximumBlockSize);
        return *processor;
    }

    /* Both accessors dereference the processor without a check, so one of the factory methods must
       have run first. */
    void set (const juce::String& id, float value) { processor->parameterManager.setValue (id, value, true); }
    float get (const juce::String& id) const { return processor->parameterManager.getValue (id); }

    /** Processes `numSamples` of a 100 Hz sine (or silence) in host blocks, returning the output. */
    juce::AudioBuffer<float> run (int numSamples, float amplitude = 0.5f, int hostBlock = blockSize, juce::MidiBuffer midi = {})
    {
        /* The generated buffer is processed in place, so the returned buffer holds the processor's
           output and not the sine. */
        auto input = sine (numSamples, amplitude);
        processInBlocks (input, hostBlock, midi);
        return input;
    }

    void processInBlocks (juce::AudioBuffer<float>& audio, int hostBlock, const juce::MidiBuffer& midiForFirstBlock = {})
    {
        /* The events are copied so that they reach only the first block; clearing after each call
           keeps later blocks free of MIDI. */
        auto midi = midiForFirstBlock;

        for (int start = 0; start < audio.getNumSamples(); start += hostBlock)
        {
            /* The last block takes whatever is left: for 600 samples in 256-sample blocks the
               lengths are 256, 256 and 88. */
            const auto length = juce::jmin (hostBlock, audio.getNumSamples() - start);
            /* This buffer refers into the channels of `audio` at offset `start` and does not own
               the samples, so the processor writes straight into the caller's buffer. */
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
            processor->processBlock (block, midi);
            midi.clear();
        }
    }

    static juce::AudioBuffer<float> sine (int numSamples, float amplitude, int numChannels = 2)
    {
        juce::AudioBuffer<float> buffer (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, amplitude * (float)std::sin (juce::MathConstants<double>::twoPi * 100.0 * i / sampleRate));

        return buffer;
    }

    juce::MemoryBlock stateBlock() const
    {
        juce::MemoryBlock block;
        processor->getStateInformation (block);
        return block;
    }

    juce::ValueTree stateTree() const
    {
        const auto block = stateBlock();
        /* This yields an invalid tree if the state bytes are not in ValueTree's binary format. */
        return juce::ValueTree::readFromData (block.getData(), block.getSize());
    }

    static juce::var paramValueIn (const juce::ValueTree& state, const juce::String& id)
    {
        /* Returns a void var when no child carries this id. */
        return state.getChildWithProperty ("id", id).getProperty ("value");
    }

    /* Declared before the processor, so the preset root exists while the processor is built and
       outlives its destruction. */
    ScopedPresetRoot presetRoot;
    std::unique_ptr<OrluneAudioProcessor> processor;
};

/** Gtest fixture form of the rig. */
class ProcessorTest : public ::testing::Test,
                      protected ProcessorTestRig
{
};
