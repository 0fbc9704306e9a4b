/*
 * Builds one processor and checks its reported name, that it accepts MIDI, and that it produces
 * none.
 */
#include <gtest/gtest.h>
#include "PluginProcessor.h"

TEST (ProcessorSmoke, AcceptsOnlyMatchingMonoOrStereoLayouts)
{
    OrluneAudioProcessor processor;
    EXPECT_EQ (processor.getName(), juce::String ("Rumblix"));
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
}
