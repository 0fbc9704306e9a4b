#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** What an AAX host registers for this plug-in, worked out from a processor the way JUCE's AAX
    client does it. The AAX SDK is not available on this platform; this layer stands in for the
    client's description step so that the registration can be checked without a host.

    The description creates one processor through the given factory, offers it every main layout
    pair of the AAX stem list (mono first) and adds one component for each pair it accepts.
*/
class AaxRegistration final
{
public:
    /** Property ids of a component, with the values the client adds. The names follow the order
        in which JUCE's client adds them.
    */
    enum PropertyId
    {
        manufacturerId = 11,
        productId = 12,
        plugInIdNative = 13,
        plugInIdAudioSuite = 14,
        inputStemFormat = 51,
        outputStemFormat = 52,
        canBypass = 60,
        multiMonoSupport = 304,
        alwaysProcess = 305,
        observesTransportState = 309
    };

    /** AAX id under which the host's master bypass is registered. */
    static constexpr const char* masterBypassId = "MasterBypassID";

    struct Property
    {
        int id = 0;
        juce::int64 value = 0;
    };

    struct MidiNode
    {
        juce::String name;
        juce::uint32 channelMask = 0;
    };

    struct Component
    {
        juce::uint32 inputStemFormat = 0;
        juce::uint32 outputStemFormat = 0;
        std::vector<Property> properties;
        std::vector<MidiNode> midiInputs, midiOutputs;
        bool hasSideChainInput = false;
        int numAuxOutputStems = 0;

        /** The value of a property, or nullopt when the component does not carry it. */
        std::optional<juce::int64> propertyValue (int id) const;
    };

    struct Effect
    {
        juce::String identifier;
        juce::StringArray names;
        juce::Array<int> categories;
        std::vector<Component> components;

        /** AAX ids of the host parameters, in host order: each parameter's own id, except the
            bypass parameter, which becomes the master bypass.
        */
        juce::StringArray parameterIds;
    };

    struct Collection
    {
        std::vector<Effect> effects;
        juce::String manufacturerName;
        juce::StringArray packageNames;
        juce::int64 packageVersion = 0;
    };

    using ProcessorFactory = std::function<std::unique_ptr<juce::AudioProcessor>()>;

    /** Describes the bundle as the client registers it. Host thread; creates and destroys one
        processor.
    */
    static Collection describe (const ProcessorFactory& createProcessor);

    /** An AAX stem format code: the format's index in the upper 16 bits, its channel count in the
        lower 16 bits.
    */
    static constexpr juce::uint32 stemFormat (juce::uint32 index, juce::uint32 numChannels)
    {
        return (index << 16) | numChannels;
    }

private:
    AaxRegistration() = delete;
};
