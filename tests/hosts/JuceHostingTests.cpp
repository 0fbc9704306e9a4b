// The built VST3 and LV2 bundles, loaded through JUCE's own plug-in hosting, against the
// processor that this binary links directly.

#include "BundleHost.h"
#include <gtest/gtest.h>

namespace hosts
{
namespace
{
    const juce::File vst3Bundle (RUMBLIX_VST3_BUNDLE);
    const juce::File lv2Bundle (RUMBLIX_LV2_BUNDLE);

    /** A prepared instance from the host, or null after a test failure that gives the reason. */
    std::unique_ptr<juce::AudioPluginInstance> createHosted (const BundleHost& host)
    {
        juce::String error;
        auto instance = host.createInstance (error);

        if (instance == nullptr)
            ADD_FAILURE() << "cannot create the instance: " << error;

        return instance;
    }

    std::unique_ptr<juce::AudioProcessor> createDirect()
    {
        std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
        prepare (*processor);
        return processor;
    }

    /** The largest difference between two renders, and where it is. */
    struct Difference
    {
        float amount = 0.0f;
        int channel = 0, sample = 0;
    };

    Difference findLargestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        Difference largest;

        for (int channel = 0; channel < a.getNumChannels(); ++channel)
            for (int i = 0; i < a.getNumSamples(); ++i)
                if (const auto amount = std::abs (a.getSample (channel, i) - b.getSample (channel, i)); ! (amount <= largest.amount))
                    largest = { amount, channel, i };

        return largest;
    }

    juce::String toString (const juce::StringArray& names)
    {
        return names.joinIntoString (", ");
    }

    juce::StringArray sorted (juce::StringArray names)
    {
        names.sort (false);
        return names;
    }

    /** A home folder of its own for as long as it lives, whose preset root holds a default preset
        with the given state. The plug-in finds its preset root below $HOME, which JUCE reads afresh
        at every look-up; the bundles read it when an instance is made.
    */
    class ScopedHomeWithDefaultPreset final
    {
    public:
        explicit ScopedHomeWithDefaultPreset (const juce::MemoryBlock& defaultPresetState)
        {
            const auto preset = home.getChildFile (".config/Orlune Audio/presets/Rumblix/Factory/Default Preset.olp");
            preset.getParentDirectory().createDirectory();
            preset.replaceWithData (defaultPresetState.getData(), defaultPresetState.getSize());
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        }

        ~ScopedHomeWithDefaultPreset()
        {
            setenv ("HOME", previousHome.toRawUTF8(), 1);
            home.deleteRecursively();
        }

    private:
        const juce::String previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        const juce::File home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                    .getNonexistentChildFile ("rumblix-home", {}, false);
    };
} // namespace

//==============================================================================
class JuceHosting : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        const auto bundle = isVst3() ? vst3Bundle : lv2Bundle;
        host = isVst3() ? BundleHost::vst3 (bundle) : BundleHost::lv2 (bundle, JucePlugin_LV2URI);
        ASSERT_EQ (host->getDescription().name, "Rumblix") << "no plug-in found in " << bundle.getFullPathName();
    }

    bool isVst3() const { return juce::String (GetParam()) == "VST3"; }

    /** LV2 hosts bypass a plug-in through its enabled port, which JUCE's wrapper writes into the
        plug-in's bypass parameter before every block: that parameter follows the host, not the state.
        Returns its name, or an empty name where the host leaves every parameter to the state.
    */
    juce::String getParameterSetByTheHostEveryBlock() const
    {
        if (isVst3())
            return {};

        const std::unique_ptr<juce::AudioProcessor> direct (createPluginFilter());
        return direct->getBypassParameter()->getName (1024);
    }

    std::unique_ptr<juce::AudioPluginInstance> createHosted() const
    {
        return hosts::createHosted (*host);
    }

    struct Setting
    {
        juce::String parameterName, text;
    };

    /** Renders the test signal through a hosted instance and through the processor, each with
        the same settings and MIDI, and expects the same audio and the same latency.
    */
    void expectSameSound (const std::vector<Setting>& settings, const MidiScript& midi) const
    {
        auto hosted = createHosted();
        ASSERT_NE (hosted, nullptr);
        auto direct = createDirect();

        for (auto* processor : { static_cast<juce::AudioProcessor*> (hosted.get()), direct.get() })
        {
            for (const auto& setting : settings)
            {
                auto* parameter = findParameter (*processor, setting.parameterName);
                ASSERT_NE (parameter, nullptr) << setting.parameterName;
                parameter->setValueNotifyingHost (parameter->getValueForText (setting.text));
            }
        }

        const auto input = makeTestSignal (100);
        const auto expected = render (*direct, input, midi);
        const auto actual = render (*hosted, input, midi);

        ASSERT_GT (expected.getRMSLevel (0, 0, expected.getNumSamples()), 0.01f) << "the direct render is silent";
        const auto difference = findLargestDifference (expected, actual);
        EXPECT_LE (difference.amount, 1.0e-6f) << "channel " << difference.channel << ", sample " << difference.sample;

        // A VST3 plug-in tells its host of a new latency through the message thread.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
        EXPECT_EQ (hosted->getLatencySamples(), direct->getLatencySamples());
    }

    std::unique_ptr<BundleHost> host;
};

INSTANTIATE_TEST_SUITE_P (Formats, JuceHosting, ::testing::Values ("VST3", "LV2"));

TEST_P (JuceHosting, DescribesThePluginAsAStereoEffect)
{
    const auto& description = host->getDescription();
    EXPECT_EQ (description.manufacturerName, "Orlune Audio");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST_P (JuceHosting, SoundsLikeTheProcessorRunDirectly)
{
    expectSameSound ({}, {});
}

TEST_P (JuceHosting, SoundsLikeTheProcessorWithOversamplingAndMidiRootNotes)
{
    // Typed as a user types them in a host's generic view; the host passes the MIDI notes on.
    const std::vector<Setting> settings = {
        { "Root Mode", "Midi" },
        { "Oversampling", "On" },
        { "Harmonics", "70" },
        { "Boost", "80" },
        { "Slope", "48dB" },
        { "Pre-Delay", "20" },
        { "Mono", "30" },
    };

    MidiScript notes;
    notes[20].addEvent (juce::MidiMessage::noteOn (1, 33, (juce::uint8) 100), 100);
    notes[60].addEvent (juce::MidiMessage::noteOn (5, 28, (juce::uint8) 90), 0);
    notes[60].addEvent (juce::MidiMessage::noteOff (5, 28), 300);

    expectSameSound (settings, notes);
}

TEST_P (JuceHosting, KeepsEveryParameterAcrossAStateRoundTrip)
{
    auto first = createHosted();
    auto second = createHosted();
    ASSERT_TRUE (first != nullptr && second != nullptr);

    // Every parameter goes to the end of its range furthest from its default; but "Root Mode" only
    // to "Note": in "Midi" the processor sets "Root - Note" itself, and JUCE 7.0.5's VST3 hosting
    // never shows a parameter change that comes from the plug-in.
    for (auto* parameter : getHostParameters (*first))
        parameter->setValueNotifyingHost (parameter->getDefaultValue() < 0.5f ? 1.0f : 0.0f);

    auto* rootMode = findParameter (*first, "Root Mode");
    ASSERT_NE (rootMode, nullptr);
    rootMode->setValueNotifyingHost (rootMode->getValueForText ("Note"));

    const auto input = makeTestSignal (2);
    render (*first, input);

    juce::MemoryBlock state;
    first->getStateInformation (state);
    second->setStateInformation (state.getData(), (int) state.getSize());
    render (*second, input);

    const auto setByTheHost = getParameterSetByTheHostEveryBlock();

    for (auto* parameter : getHostParameters (*first))
    {
        const auto name = parameter->getName (1024);

        if (name == setByTheHost)
            continue;

        auto* restored = findParameter (*second, name);
        ASSERT_NE (restored, nullptr) << name;
        EXPECT_NE (parameter->getValue(), parameter->getDefaultValue()) << name << " never left its default";
        EXPECT_NEAR (restored->getValue(), parameter->getValue(), 1.0e-5f) << name;
    }
}

// A scanner, or a host that closes an instance right after making it: each instance loads the
// default preset, whose current-preset handling the plug-in hands to its message thread (in the
// LV2 build a thread of its own, running beside this one), and every other one is given a state
// at once. Neither may overlap the host's calls or outlive the instance.
TEST_P (JuceHosting, SurvivesInstancesMadeAndClosedAtOnceWithADefaultPreset)
{
    juce::MemoryBlock defaultPreset;
    {
        const auto direct = createDirect();
        findParameter (*direct, "Boost")->setValueNotifyingHost (0.33f);
        direct->getStateInformation (defaultPreset);
    }

    const ScopedHomeWithDefaultPreset home (defaultPreset);
    ASSERT_NEAR (findParameter (*createDirect(), "Boost")->getValue(), 0.33f, 1.0e-3f) << "a new instance must load the default preset";

    const auto block = makeTestSignal (1);
    juce::MemoryBlock savedState;

    for (int cycle = 0; cycle < 1500; ++cycle)
    {
        auto hosted = createHosted();
        ASSERT_NE (hosted, nullptr) << "cycle " << cycle;

        if (cycle == 0)
            hosted->getStateInformation (savedState);
        else if (cycle % 2 == 1)
            hosted->setStateInformation (savedState.getData(), (int) savedState.getSize());

        render (*hosted, block);
    }
}

//==============================================================================
TEST (Vst3Hosting, ListsTheProcessorsParametersInOrderWithItsTexts)
{
    const auto host = BundleHost::vst3 (vst3Bundle);
    auto hosted = createHosted (*host);
    ASSERT_NE (hosted, nullptr);
    auto direct = createDirect();

    EXPECT_EQ (getHostParameters (*hosted).size(), 15);
    EXPECT_EQ (toString (getParameterNames (*hosted)), toString (getParameterNames (*direct)));
    ASSERT_NE (hosted->getBypassParameter(), nullptr);
    EXPECT_EQ (hosted->getBypassParameter()->getName (1024), direct->getBypassParameter()->getName (1024));

    for (auto* expected : getHostParameters (*direct))
    {
        const auto name = expected->getName (1024);
        auto* shown = findParameter (*hosted, name);
        ASSERT_NE (shown, nullptr) << name;
        EXPECT_FLOAT_EQ (shown->getDefaultValue(), expected->getDefaultValue()) << name;

        for (const auto value : { expected->getDefaultValue(), 0.0f, 0.5f, 1.0f })
            EXPECT_EQ (shown->getText (value, 1024), expected->getText (value, 1024)) << name << " at " << value;
    }
}

TEST (Lv2Hosting, ListsTheProcessorsParametersWithItsChoiceLabels)
{
    const auto host = BundleHost::lv2 (lv2Bundle, JucePlugin_LV2URI);
    auto hosted = createHosted (*host);
    ASSERT_NE (hosted, nullptr);
    auto direct = createDirect();

    // LV2 hosts order the parameters by their URIs.
    EXPECT_EQ (getHostParameters (*hosted).size(), 15);
    EXPECT_EQ (toString (sorted (getParameterNames (*hosted))), toString (sorted (getParameterNames (*direct))));

    // JUCE 7.0.5 alone would label the default slope "48dB".
    auto* slope = findParameter (*hosted, "Slope");
    ASSERT_NE (slope, nullptr);
    EXPECT_EQ (slope->getCurrentValueAsText(), "24dB");

    // For the other parameters LV2 hosts show plain numbers, not the plug-in's texts.
    for (auto* shown : getHostParameters (*hosted))
    {
        if (! shown->isDiscrete())
            continue;

        const auto name = shown->getName (1024);
        auto* expected = findParameter (*direct, name);
        ASSERT_NE (expected, nullptr) << name;
        const auto numSteps = expected->getNumSteps();
        ASSERT_EQ (shown->getNumSteps(), numSteps) << name;

        for (int step = 0; step < numSteps; ++step)
        {
            const auto value = (float) step / (float) (numSteps - 1);
            EXPECT_EQ (shown->getText (value, 1024), expected->getText (value, 1024)) << name << " at step " << step;
        }

        EXPECT_EQ (shown->getCurrentValueAsText(), expected->getCurrentValueAsText()) << name << " at its default";
    }
}
// The host opens the plug-in's own window, at its base size, and closes it again; audio keeps
// flowing while it is open. JUCE's LV2 hosting embeds an LV2 window through X11 and so needs a
// display: the LV2 window is opened in jalv instead (jalv/).
TEST (Vst3Hosting, OpensThePluginsOwnWindow)
{
    const auto host = BundleHost::vst3 (vst3Bundle);
    auto hosted = createHosted (*host);
    ASSERT_NE (hosted, nullptr);
    EXPECT_TRUE (hosted->hasEditor());

    for (int opening = 0; opening < 2; ++opening)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> window (hosted->createEditorIfNeeded());
        ASSERT_NE (window, nullptr);
        EXPECT_EQ (dynamic_cast<juce::GenericAudioProcessorEditor*> (window.get()), nullptr) << "not the generic editor";

        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
        EXPECT_EQ (window->getWidth(), 600);
        EXPECT_EQ (window->getHeight(), 600);

        const auto output = render (*hosted, makeTestSignal (20));
        EXPECT_GT (output.getRMSLevel (0, 0, output.getNumSamples()), 0.01f);

        hosted->editorBeingDeleted (window.get());
    }
}

} // namespace hosts
