/*
 * Builds the AAX registration record by probing one processor made by the caller's factory.
 * describe() offers every pair of a fixed stem list as main input and output. layoutWithMainBuses
 * asks the processor whether it supports each pair, and describeComponent turns each accepted pair
 * into a Component. Names, aaxParameterIds and package fields then complete a Collection holding
 * one Effect; the processor is only queried, and it is destroyed when describe returns.
 */
#include "AaxRegistration.h"

namespace
{
constexpr int categoryNone = 0;
constexpr juce::uint32 allMidiChannels = 0xffff;

struct StemFormat
{
    juce::AudioChannelSet channels;
    juce::uint32 code;
};

/** The AAX stem list in its order; a stem's index is its position here. */
std::vector<StemFormat> stemFormats()
{
    // The order here fixes the upper half of each stem code, so inserting or moving an entry
    // changes the codes of every entry after it.
    const juce::AudioChannelSet sets[]{
        juce::AudioChannelSet::mono(),
        juce::AudioChannelSet::stereo(),
        juce::AudioChannelSet::createLCR(),
        juce::AudioChannelSet::createLCRS(),
        juce::AudioChannelSet::quadraphonic(),
        juce::AudioChannelSet::create5point0(),
        juce::AudioChannelSet::create5point1(),
        juce::AudioChannelSet::create6point0(),
        juce::AudioChannelSet::create6point1(),
        juce::AudioChannelSet::create7point0SDDS(),
        juce::AudioChannelSet::create7point1SDDS(),
        juce::AudioChannelSet::create7point0(),
        juce::AudioChannelSet::create7point1(),
        juce::AudioChannelSet::create7point0point2(),
        juce::AudioChannelSet::create7point1point2(),
        juce::AudioChannelSet::ambisonic (1),
        juce::AudioChannelSet::ambisonic (2),
        juce::AudioChannelSet::ambisonic (3),
    };

    std::vector<StemFormat> formats;

    // formats.size() is read before push_back, so it equals the entry's position: stereo, second
    // in the list with two channels, gets (1 << 16) | 2 = 65538.
    for (const auto& set : sets)
        formats.push_back ({set, AaxRegistration::stemFormat ((juce::uint32)formats.size(), (juce::uint32)set.size())});

    return formats;
}

/** The processor's whole layout with the given main buses, when it accepts that. */
std::optional<juce::AudioProcessor::BusesLayout> layoutWithMainBuses (const juce::AudioProcessor& processor,
                                                                      const juce::AudioChannelSet& input,
                                                                      const juce::AudioChannelSet& output)
{
    // Starts from the current layout so that buses past the main ones keep their present sets
    // while the pair is checked.
    auto layout = processor.getBusesLayout();

    // Without both a main input and a main output bus there is nothing to replace, so such a
    // processor yields no components at all.
    if (layout.inputBuses.isEmpty() || layout.outputBuses.isEmpty())
        return std::nullopt;

    layout.inputBuses.getReference (0) = input;
    layout.outputBuses.getReference (0) = output;

    if (! processor.checkBusesLayoutSupported (layout))
        return std::nullopt;

    return layout;
}

AaxRegistration::Component describeComponent (const juce::AudioProcessor& processor,
                                              const juce::AudioProcessor::BusesLayout& layout,
                                              juce::uint32 inputStem,
                                              juce::uint32 outputStem)
{
    AaxRegistration::Component component;
    component.inputStemFormat = inputStem;
    component.outputStemFormat = outputStem;

    if (processor.acceptsMidi())
        component.midiInputs.push_back ({JucePlugin_Name, allMidiChannels});

    if (processor.producesMidi())
        component.midiOutputs.push_back ({JucePlugin_Name " Out", allMidiChannels});

    // A side chain is declared only when the second input bus is mono; a stereo or absent second
    // bus leaves it false.
    component.hasSideChainInput = layout.getChannelSet (true, 1) == juce::AudioChannelSet::mono();
    // Every output bus after the main one counts as an aux stem: three output buses give 2.
    component.numAuxOutputStems = juce::jmax (0, layout.outputBuses.size() - 1);

    const auto mainIn = layout.getMainInputChannelSet();
    const auto mainOut = layout.getMainOutputChannelSet();

    // Both plug-in ids are computed from the tested main sets, one for the native variant and one
    // for AudioSuite, so they are worked out per stem pair.
    component.properties = {
        {AaxRegistration::manufacturerId, JucePlugin_AAXManufacturerCode},
        {AaxRegistration::productId, JucePlugin_AAXProductId},
        {AaxRegistration::canBypass, 1},
        {AaxRegistration::inputStemFormat, inputStem},
        {AaxRegistration::outputStemFormat, outputStem},
        {AaxRegistration::plugInIdNative, processor.getAAXPluginIDForMainBusConfig (mainIn, mainOut, false)},
        {AaxRegistration::plugInIdAudioSuite, processor.getAAXPluginIDForMainBusConfig (mainIn, mainOut, true)},
        {AaxRegistration::multiMonoSupport, 1},
        {AaxRegistration::alwaysProcess, 0},
        {AaxRegistration::observesTransportState, 1},
    };

    return component;
}

// Gives one id per parameter in getParameters() order; a parameter without its own id falls back
// to its index as text, such as "3".
juce::StringArray aaxParameterIds (juce::AudioProcessor& processor)
{
    juce::StringArray ids;
    const auto* bypass = processor.getBypassParameter();

    for (auto* parameter : processor.getParameters())
    {
        if (parameter == bypass)
            ids.add (AaxRegistration::masterBypassId);
        else if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            ids.add (withId->getParameterID());
        else
            ids.add (juce::String (parameter->getParameterIndex()));
    }

    return ids;
}
} // namespace

std::optional<juce::int64> AaxRegistration::Component::propertyValue (int id) const
{
    for (const auto& property : properties)
        if (property.id == id)
            return property.value;

    return std::nullopt;
}

AaxRegistration::Collection AaxRegistration::describe (const ProcessorFactory& createProcessor)
{
    const auto processor = createProcessor();
    jassert (processor != nullptr);

    Effect effect;
    effect.identifier = JUCE_STRINGIFY (JucePlugin_AAXIdentifier);
    effect.names.add (JucePlugin_Name);
    effect.names.add (processor->getName());
    effect.names.addArray (processor->getAlternateDisplayNames());
    // Case-sensitive removal keeps the first occurrence, so a processor name equal to
    // JucePlugin_Name adds nothing.
    effect.names.removeDuplicates (false);
    effect.categories.add (categoryNone);

    const auto formats = stemFormats();

    // Input is the outer loop, so components come grouped by input stem, then by output stem; the
    // 18 formats allow at most 324 components.
    for (const auto& input : formats)
        for (const auto& output : formats)
            if (const auto layout = layoutWithMainBuses (*processor, input.channels, output.channels))
                effect.components.push_back (describeComponent (*processor, *layout, input.code, output.code));

    effect.parameterIds = aaxParameterIds (*processor);

    Collection collection;
    collection.effects.push_back (std::move (effect));
    collection.manufacturerName = JucePlugin_Manufacturer;
    collection.packageNames.add (JucePlugin_Desc);
    collection.packageNames.add (JucePlugin_Name);
    collection.packageVersion = JucePlugin_VersionCode;
    return collection;
}
