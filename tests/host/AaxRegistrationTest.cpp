/*
 * Checks the registration Collection that AaxRegistration::describe builds from a processor
 * factory. It checks the single effect's identity and names, its two components (mono first, then
 * stereo) with their ordered property lists and MIDI input, and the ordered parameter identifiers.
 */
#include <gtest/gtest.h>

#include "host/AaxRegistration.h"

namespace
{
// Packs the four characters big-endian, so code[0] fills bits 24 to 31. The uint8 casts keep
// characters above 127 from sign-extending.
constexpr juce::int64 fourCharCode (const char (&code)[5])
{
    return ((juce::int64) (juce::uint8)code[0] << 24) | ((juce::int64) (juce::uint8)code[1] << 16) | ((juce::int64) (juce::uint8)code[2] << 8) | (juce::int64) (juce::uint8)code[3];
}

class AaxRegistrationTest : public ::testing::Test
{
protected:
    // Each test gets a fresh fixture, so describe runs once per test. The lambda hands each new
    // processor to a unique_ptr.
    const AaxRegistration::Collection collection = AaxRegistration::describe ([]
                                                                              { return std::unique_ptr<juce::AudioProcessor> (createPluginFilter()); });
};
} // namespace

TEST_F (AaxRegistrationTest, OneEffectWithTheBundleIdentity)
{
    ASSERT_EQ (collection.effects.size(), (size_t)1);
    const auto& effect = collection.effects.front();

    EXPECT_EQ (effect.identifier, "com.Orlune Audio.Rumblix");
    EXPECT_EQ (effect.names, juce::StringArray ("Rumblix"));
    EXPECT_EQ (effect.categories, juce::Array<int> (0));
    EXPECT_EQ (collection.manufacturerName, "Orlune Audio");
    EXPECT_EQ (collection.packageNames, juce::StringArray ("Rumblix", "Rumblix"));
    EXPECT_EQ (collection.packageVersion, 65536);
}

TEST_F (AaxRegistrationTest, MonoThenStereoComponentsWithTheirProperties)
{
    const auto& components = collection.effects.front().components;
    ASSERT_EQ (components.size(), (size_t)2) << "only mono to mono and stereo to stereo are accepted";

    struct Expected
    {
        juce::int64 stem;
        const char* native;
        const char* audioSuite;
    };
    // Index 0 is the mono component and index 1 the stereo one, matching the order that the test
    // expects from the collection.
    const Expected expected[]{{1, "jcbb", "jybb"}, {65538, "jccc", "jycc"}};

    for (size_t i = 0; i < components.size(); ++i)
    {
        const auto& component = components[i];
        const std::vector<std::pair<int, juce::int64>> properties{
            {11, fourCharCode ("Orl9")},
            {12, fourCharCode ("Rml4")},
            {60, 1},
            {51, expected[i].stem},
            {52, expected[i].stem},
            {13, fourCharCode (*reinterpret_cast<const char (*)[5]> (expected[i].native))},
            {14, fourCharCode (*reinterpret_cast<const char (*)[5]> (expected[i].audioSuite))},
            {304, 1},
            {305, 0},
            {309, 1},
        };

        // The count is checked first, so the indexed loop below stays in range of both lists.
        ASSERT_EQ (component.properties.size(), properties.size());

        for (size_t p = 0; p < properties.size(); ++p)
        {
            // Properties are compared by position, so their order is part of the result.
            EXPECT_EQ (component.properties[p].id, properties[p].first) << "component " << i << ", property " << p << " in order";
            EXPECT_EQ (component.properties[p].value, properties[p].second) << "component " << i << ", property " << properties[p].first;
        }

        ASSERT_EQ (component.midiInputs.size(), (size_t)1);
        EXPECT_EQ (component.midiInputs.front().name, "Rumblix");
        EXPECT_EQ (component.midiInputs.front().channelMask, 0xffffu);
        EXPECT_TRUE (component.midiOutputs.empty());
        EXPECT_FALSE (component.hasSideChainInput);
        EXPECT_EQ (component.numAuxOutputStems, 0);
    }
}

TEST_F (AaxRegistrationTest, HostBypassBecomesTheMasterBypass)
{
    // The bypass identifier comes second, right after power, and the rest follow in this exact
    // order.
    EXPECT_EQ (collection.effects.front().parameterIds,
               juce::StringArray ({ "power", "MasterBypassID", "input_gain", "output_gain", "focus", "focusNotes", "harmonics", "mix", "key",
                                    "oversampling", "solo", "preDelay", "mono", "slope", "range" }));
}
