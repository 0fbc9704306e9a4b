#include "ProcessorTestRig.h"

namespace
{
juce::RangedAudioParameter& hostParameter (OrluneAudioProcessor& processor, const juce::String& id)
{
    auto* parameter = processor.parameterManager.getParam (id);
    EXPECT_NE (parameter, nullptr) << id;
    return *parameter;
}

juce::String textOf (OrluneAudioProcessor& processor, const juce::String& id, float value)
{
    auto& parameter = hostParameter (processor, id);
    return parameter.getText (parameter.convertTo0to1 (value), 100);
}
} // namespace

TEST_F (ProcessorTest, HostSeesFifteenParametersInDeclarationOrder)
{
    auto& created = create();

    juce::StringArray ids, names;

    for (auto* parameter : created.getParameters())
    {
        ids.add (dynamic_cast<juce::AudioProcessorParameterWithID&> (*parameter).getParameterID());
        names.add (parameter->getName (100));
    }

    EXPECT_EQ (ids, juce::StringArray ({"power", "host_bypass", "input_gain", "output_gain", "focus", "focusNotes", "harmonics", "mix",
                                        "key", "oversampling", "solo", "preDelay", "mono", "slope", "range"}));
    EXPECT_EQ (names, juce::StringArray ({"Bypass", "Host Bypass", "Input Gain", "Output Gain", "Root - Frequency", "Root - Note",
                                          "Harmonics", "Boost", "Root Mode", "Oversampling", "Solo", "Pre-Delay", "Mono", "Slope", "Range"}));
}

TEST_F (ProcessorTest, HostTextsReadAsShown)
{
    auto& created = create();

    const struct
    {
        const char* id;
        float value;
        const char* text;
    } cases[]{
        {"input_gain", -48.0f, "-Inf"},
        {"input_gain", -47.9f, "-47.9dB"},
        {"input_gain", 0.0f, "0.0dB"},
        {"input_gain", 0.1f, "+0.1dB"},
        {"output_gain", 12.0f, "+12.0dB"},
        {"focus", 20.9f, "20hz"},
        {"focus", 320.0f, "320hz"},
        {"range", 0.0f, "1.0oct"},
        {"range", 100.0f, "3.0oct"},
        {"power", 1.0f, "Off"},
        {"power", 0.0f, "On"},
        {"solo", 1.0f, "On"},
        {"focusNotes", 15.0f, "C2"},
        {"focusNotes", 42.0f, "D#4/Eb4"},
        {"slope", 1.0f, "24dB"},
        {"key", 2.0f, "Midi"},
        {"mix", 50.0f, "50%"},
        {"preDelay", 0.0f, "0ms"},
    };

    for (const auto& c : cases)
        EXPECT_EQ (textOf (created, c.id, c.value), juce::String (c.text)) << c.id << " at " << c.value;
}

TEST_F (ProcessorTest, TypedTextsReadThroughTheScaleTheyAreShownIn)
{
    auto& created = create();
    auto& power = hostParameter (created, "power");
    auto& range = hostParameter (created, "range");

    EXPECT_EQ (power.getValueForText ("Off"), 1.0f) << "\"Off\" under \"Bypass\" means power on";
    EXPECT_EQ (power.getValueForText ("On"), 0.0f);
    EXPECT_FLOAT_EQ (range.getValueForText ("2.5oct"), range.convertTo0to1 (75.0f));
    EXPECT_FLOAT_EQ (range.getValueForText ("1.0oct"), 0.0f);

    for (auto value : {0.0f, 40.0f, 75.0f, 100.0f})
        EXPECT_FLOAT_EQ (range.getValueForText (textOf (created, "range", value)), range.convertTo0to1 (value)) << value;
}

TEST_F (ProcessorTest, GainRangesCentreZeroDecibels)
{
    auto& created = create();

    for (auto id : {"input_gain", "output_gain"})
    {
        auto& gain = hostParameter (created, id);
        EXPECT_NEAR (gain.convertTo0to1 (0.0f), 0.5f, 1.0e-6f) << id;
        EXPECT_FLOAT_EQ (gain.convertFrom0to1 (0.0f), -48.0f);
        EXPECT_FLOAT_EQ (gain.convertFrom0to1 (1.0f), 12.0f);
    }

    EXPECT_NEAR (hostParameter (created, "focus").convertTo0to1 (80.0f), 0.5f, 1.0e-5f);
}

//==============================================================================
class ProcessorCallbackTest : public ProcessorTest
{
protected:
    void SetUp() override
    {
        // Lets the start-up fades (oversampling, deferred slope) finish first.
        prepared();
        run ((int)sampleRate / 2);
    }

    BassEnhancer_v2& enhancer() { return processor->effect.enhancer; }

    /** Sets a parameter and lets the next block apply it. */
    void apply (const juce::String& id, float value)
    {
        set (id, value);
        run (blockSize);
    }
};

TEST_F (ProcessorCallbackTest, GainsFollowTheirDecibels)
{
    apply ("input_gain", -48.0f);
    EXPECT_EQ (enhancer().inputGainTarget, 0.0) << "the bottom of the range is silence";

    apply ("input_gain", -47.9f);
    EXPECT_NEAR (enhancer().inputGainTarget, 0.0040271696, 1.0e-7);

    apply ("output_gain", 12.0f);
    EXPECT_NEAR (enhancer().outputGainTarget, 3.9810717, 1.0e-6);
}

TEST_F (ProcessorCallbackTest, RootFollowsTheSelectedMode)
{
    apply ("focus", 100.0f);
    EXPECT_NEAR (enhancer().focusHz, 100.0, 1.0e-3);

    apply ("key", 1.0f);
    EXPECT_NEAR (enhancer().focusHz, 65.406387, 1.0e-4) << "\"Note\" applies the current note (C2) at once";

    apply ("focus", 200.0f);
    EXPECT_NEAR (enhancer().focusHz, 65.406387, 1.0e-4) << "focus does nothing in \"Note\" mode";

    apply ("focusNotes", 0.0f);
    EXPECT_NEAR (enhancer().focusHz, 27.5, 1.0e-4);

    apply ("key", 0.0f);
    EXPECT_NEAR (enhancer().focusHz, 200.0, 1.0e-3) << "back to \"Freq\" applies the current focus";
}

TEST_F (ProcessorCallbackTest, MixHarmonicsMonoAndPreDelayReachTheEngine)
{
    apply ("mix", 100.0f);
    EXPECT_NEAR (enhancer().boost, 63.0957, 1.0e-4);

    apply ("harmonics", 100.0f);
    EXPECT_DOUBLE_EQ (enhancer().harmonicsAmount, 0.5);

    apply ("mono", 25.0f);
    EXPECT_DOUBLE_EQ (enhancer().monoAmount, 0.25);

    apply ("preDelay", 37.0f);
    EXPECT_DOUBLE_EQ (enhancer().preDelayMsTarget, 37.0);

    apply ("solo", 1.0f);
    EXPECT_TRUE (processor->effect.dryPathSolo);
    EXPECT_EQ (enhancer().soloOn, 1.0);
}

TEST_F (ProcessorCallbackTest, EffectIsPoweredOnlyWithPowerOnAndHostBypassOff)
{
    const struct
    {
        float power, hostBypass;
        bool powered;
    } cases[]{
        {1, 0, true},
        {0, 0, false},
        {1, 1, false},
        {0, 1, false},
        {1, 0, true},
    };

    for (const auto& c : cases)
    {
        set ("power", c.power);
        apply ("host_bypass", c.hostBypass);
        EXPECT_EQ (processor->powerOn && ! processor->hostBypassOn, c.powered);
        EXPECT_EQ (processor->effect.isPowered(), c.powered) << "power " << c.power << ", host bypass " << c.hostBypass;
    }
}
