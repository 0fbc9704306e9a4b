/*
 * Builds the plug-in's 17 parameters from one declaration table, wires their value callbacks into
 * the effect, and runs audio through an optional 2x oversampler wrapped around the effect. The
 * constructor fills every record before the parameter manager takes them, then creates the state
 * tree, the preset store and the default preset. Each block first runs the parameter callbacks and
 * the MIDI root note, then processes slices no longer than the prepared size; silent slices bypass
 * the oversampler and effect once both rest. Switching oversampling fades the output to zero,
 * re-prepares at the new factor on the audio thread, and fades back in. Presets pass through
 * presetStateLoader, which keeps the editor scale.
 */
#include "PluginProcessor.h"

#include "PluginEditor.h"
#include "audio/NonFiniteSamples.h"
#include "editor/EditorScale.h"
#include "parameters/ParameterTexts.h"
#include "parameters/ValueMappings.h"
#include "presets/PresetFileNamer.h"
#include "presets/PresetRootDirectory.h"

#include <parameters/StateBlockReader.h>

namespace
{
using ParamData = OrluneAudioProcessor::ParamData;
using ParamType = orlune::ParameterManager::ParamType;

// Length of each leg of the oversampling switch: 40 ms down to zero, a re-preparation, then 40 ms
// back to unity gain.
constexpr double switchFadeSeconds = 0.04;

// Host frames of silence in and out after which the 2x oversampler's filters hold exact zeros:
// they decay below JUCE's snap-to-zero threshold within about 1000 frames from any finite
// level, and snap there at the end of a block.
constexpr int oversamplerMemoryFrames = 4096;
// Index of "Midi" in keyChoices; applyMidiRootNote acts only while the key parameter holds this
// index, and keyParam's callback then leaves the root alone.
constexpr int midiKeyIndex = 2;

// Mono or stereo only (see isBusesLayoutSupported).
constexpr int maxChannels = 2;

// Which range rangeOf builds for a declaration; recordDefault keeps whatever range the record
// already has, because declareParameters skips the assignment for it.
enum class RangeKind
{
    recordDefault,
    gain,
    rootFrequency,
    percent
};

// Which text conversions installTextFunctions sets; recordDefault leaves the record's own
// conversions in place.
enum class TextKind
{
    recordDefault,
    power,
    gain,
    wholeNumber,
    octaves
};

/** One parameter as the host and the engine see it. */
struct Declaration
{
    // Pointer to the processor's record that the declaration fills, so one static table serves
    // every instance through this->*record.
    ParamData OrluneAudioProcessor::*record;
    const char* id;
    const char* name;
    ParamType type;
    RangeKind range;
    float defaultValue;
    const char* label;
    bool isPresetParam;
    bool isHostParam;
    TextKind text;
    // Called once per instance in declareParameters; noChoices gives an empty list for the
    // parameters that are not choices.
    juce::StringArray (*choices)();
};

juce::StringArray noChoices()
{
    return {};
}
juce::StringArray keyChoices()
{
    return {"Freq", "Note", "Midi"};
}
juce::StringArray slopeChoices()
{
    return {"12dB", "24dB", "48dB"};
}

/** The 17 parameters in declaration order, which is also the host's order. */
const std::vector<Declaration>& declarations()
{
    using P = OrluneAudioProcessor;
    using R = RangeKind;
    using T = TextKind;

    // Built on first call and shared by all instances. Defaults are in each parameter's own units
    // (dB, Hz, percent or choice index). The two flags are copied into the records unchanged; help
    // and graphRange are the only entries with isHostParam false, and six entries have
    // isPresetParam false.
    static const std::vector<Declaration> list{
        {&P::powerParam, "power", "Bypass", ParamType::Bool, R::recordDefault, 1.0f, "", false, true, T::power, noChoices},
        {&P::hostBypassParam, "host_bypass", "Host Bypass", ParamType::Bool, R::recordDefault, 0.0f, "", false, true, T::recordDefault, noChoices},
        {&P::inputGainParam, "input_gain", "Input Gain", ParamType::Float, R::gain, 0.0f, "dB", false, true, T::gain, noChoices},
        {&P::outputGainParam, "output_gain", "Output Gain", ParamType::Float, R::gain, 0.0f, "dB", false, true, T::gain, noChoices},
        {&P::helpParam, "help", "Help", ParamType::Bool, R::recordDefault, 0.0f, "", false, false, T::recordDefault, noChoices},
        {&P::focusParam, "focus", "Root - Frequency", ParamType::Float, R::rootFrequency, 80.0f, "hz", true, true, T::wholeNumber, noChoices},
        {&P::focusNotesParam, "focusNotes", "Root - Note", ParamType::Choice, R::recordDefault, 15.0f, "", true, true, T::recordDefault, ParameterTexts::rootNoteNames},
        {&P::harmonicsParam, "harmonics", "Harmonics", ParamType::Float, R::percent, 50.0f, "%", true, true, T::wholeNumber, noChoices},
        {&P::mixParam, "mix", "Boost", ParamType::Float, R::percent, 50.0f, "%", true, true, T::wholeNumber, noChoices},
        {&P::keyParam, "key", "Root Mode", ParamType::Choice, R::recordDefault, 0.0f, "", true, true, T::recordDefault, keyChoices},
        {&P::oversamplingParam, "oversampling", "Oversampling", ParamType::Bool, R::recordDefault, 0.0f, "", true, true, T::recordDefault, noChoices},
        {&P::soloParam, "solo", "Solo", ParamType::Bool, R::recordDefault, 0.0f, "", true, true, T::recordDefault, noChoices},
        {&P::preDelayParam, "preDelay", "Pre-Delay", ParamType::Float, R::percent, 0.0f, "ms", true, true, T::wholeNumber, noChoices},
        {&P::monoParam, "mono", "Mono", ParamType::Float, R::percent, 100.0f, "%", true, true, T::wholeNumber, noChoices},
        {&P::slopeParam, "slope", "Slope", ParamType::Choice, R::recordDefault, 1.0f, "", true, true, T::recordDefault, slopeChoices},
        {&P::rangeParam, "range", "Range", ParamType::Float, R::percent, 75.0f, "oct", true, true, T::octaves, noChoices},
        {&P::graphRangeParam, "graphRange", "Graph Range", ParamType::Bool, R::recordDefault, 0.0f, "", false, false, T::recordDefault, noChoices},
    };

    return list;
}

juce::NormalisableRange<float> rangeOf (RangeKind kind)
{
    switch (kind)
    {
        case RangeKind::gain:
        {
            constexpr float start = -48.0f, end = 12.0f;
            // Gain runs from -48 to +12 dB in 0.1 dB steps, with a skew from
            // ValueMappings::skewForCentre around 0 dB; unskewed, 0 dB would sit at 0.8 of the
            // range, since (0 + 48) / 60 = 0.8.
            return {start, end, 0.1f, ValueMappings::skewForCentre (start, end, 0.0f)};
        }

        case RangeKind::rootFrequency:
            return ParamData::generateFrequencyRange (20.0f, 320.0f);

        case RangeKind::percent:
            // Whole steps from 0 to 100, unskewed; shared by harmonics, mix, preDelay, mono and
            // range whatever their labels.
            return {0.0f, 100.0f, 1.0f, 1.0f};

        case RangeKind::recordDefault:
            break;
    }

    // Only reached for recordDefault, which declareParameters never passes here.
    return {};
}
} // namespace

// Root type of the state tree: the build's plug-in name followed by "_state".
const juce::String OrluneAudioProcessor::k_stateId = juce::String (JucePlugin_Name) + "_state";

//==============================================================================
OrluneAudioProcessor::OrluneAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // Records are completed first because the parameter manager and the host parameters keep
    // copies of them once added.
    declareParameters();

    for (const auto& declaration : declarations())
        parameterManager.addParam (this->*declaration.record);

    // Created only after all 17 parameters have been added in declaration order.
    parameterManager.createState (*this, k_stateId);

    presetManager = std::make_unique<orlune::PresetManager> (*this, parameterManager, getPresetRootDirectory(), juce::String (Config::PRESET_EXTENSION));
    // Preset loads are routed through presetStateLoader, so a preset cannot change the editor
    // scale.
    presetManager->stateLoader = [this] (const void* data, int size)
    { presetStateLoader (data, size); };

    // Runs while messageThreadHold is still held, so the current-preset tasks it posts wait until
    // the release below.
    loadDefaultPreset();

    // A new instance opens at the editor's base size, whatever the default preset holds.
    {
        const ParameterManager::ScopedStateChange change (parameterManager);
        parameterManager.apvts->state.removeProperty (EditorScale::property, nullptr);
    }

    // Placeholder at factor 1 (zero stages) for two channels; prepareToPlay replaces it whenever
    // the factor or channel count differs, which includes the first preparation because
    // processSpec starts with zero channels.
    oversampler = std::make_unique<juce::dsp::Oversampling<float>> (2, 0, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, false, true);

    // Starts at unity with no ramp under way; every later gain change ramps over
    // switchFadeSeconds.
    switchFadeGain.setGainDecibels (0.0f);
    switchFadeGain.setRampDurationSeconds (switchFadeSeconds);

    // The tasks posted meanwhile (the default preset's current-preset handling) run from here on,
    // under the state lock that the host's next calls take.
    messageThreadHold.release();
}

OrluneAudioProcessor::~OrluneAudioProcessor()
{
    // Released when the last member has gone: no timer or posted task of a member runs meanwhile.
    messageThreadHold.hold();
}

void OrluneAudioProcessor::declareParameters()
{
    for (const auto& declaration : declarations())
    {
        // Each construction overwrites these fields from the declaration; the range only when a
        // RangeKind other than recordDefault is given.
        auto& record = this->*declaration.record;
        record.type = declaration.type;
        record.name = declaration.name;
        record.id = declaration.id;
        record.label = declaration.label;
        record.choices = declaration.choices();
        record.defaultValue = declaration.defaultValue;
        record.isPresetParam = declaration.isPresetParam;
        record.isHostParam = declaration.isHostParam;

        if (declaration.range != RangeKind::recordDefault)
            record.range = rangeOf (declaration.range);
    }

    // Both install per-record lambdas; the value callbacks are what ParameterManager::update later
    // calls on the audio thread.
    installTextFunctions();
    installValueCallbacks();
}

void OrluneAudioProcessor::installTextFunctions()
{
    // The texts read the unit from the processor's own record, which outlives every copy the
    // parameter manager and the host parameters keep.
    for (const auto& declaration : declarations())
    {
        auto& record = this->*declaration.record;
        // Captured as a member pointer, not as a reference to record, and dereferenced through
        // this on each call, so the text always reads the processor's own record.
        const auto member = declaration.record;

        switch (declaration.text)
        {
            case TextKind::power:
                record.stringFromBool = [] (bool value, int)
                { return ParameterTexts::powerText (value); };
                record.boolFromString = [] (const juce::String& text)
                { return ParameterTexts::powerFromText (text); };
                break;

            case TextKind::gain:
                // Passes the range start along with the value, which is -48 for both gain
                // parameters.
                record.stringFromValue = [this, member] (float value, int)
                { return ParameterTexts::gainText (value, (this->*member).range.start, (this->*member).label); };
                break;

            case TextKind::wholeNumber:
                record.stringFromValue = [this, member] (float value, int)
                { return ParameterTexts::wholeNumberText (value, (this->*member).label); };
                break;

            case TextKind::octaves:
                record.stringFromValue = [this, member] (float value, int)
                { return ParameterTexts::octaveText (value, (this->*member).label); };
                // Only the octave text gets a parsing counterpart here; the gain and whole-number
                // texts keep the record's own string-to-value conversion.
                record.valueFromString = [] (const juce::String& text)
                { return ParameterTexts::rangeFromOctaveText (text); };
                break;

            case TextKind::recordDefault:
                break;
        }
    }
}

void OrluneAudioProcessor::installValueCallbacks()
{
    // Audio thread only, inside ParameterManager::update: plain stores, no locks, no allocation.
    auto& enhancer = effect.enhancer;

    powerParam.onValueChanged = [this] (float value)
    {
        // Anything above 0.5 counts as on; power and host bypass are combined in
        // updateEffectPower.
        powerOn = value > 0.5f;
        updateEffectPower();
    };

    hostBypassParam.onValueChanged = [this] (float value)
    {
        hostBypassOn = value > 0.5f;
        updateEffectPower();
    };

    // Converts dB to a linear target, passing the range start of -48 dB to the mapping.
    inputGainParam.onValueChanged = [this, &enhancer] (float value)
    { enhancer.inputGainTarget = ValueMappings::gainFromDecibels (value, inputGainParam.range.start); };

    outputGainParam.onValueChanged = [this, &enhancer] (float value)
    { enhancer.outputGainTarget = ValueMappings::gainFromDecibels (value, outputGainParam.range.start); };

    focusParam.onValueChanged = [this] (float value)
    {
        // The frequency drives the root only in Freq mode (key 0); in the other modes the note
        // index does.
        if (parameterManager.getValue (keyParam.id) < 0.5f)
            applyRoot (value);
    };

    focusNotesParam.onValueChanged = [this] (float value)
    {
        // Applies in both Note (1) and Midi (2) mode, since applyMidiRootNote sets this parameter
        // from incoming notes.
        if (parameterManager.getValue (keyParam.id) > 0.5f)
            applyRoot (ValueMappings::rootNoteFrequency (value));
    };

    harmonicsParam.onValueChanged = [&enhancer] (float value)
    { enhancer.setHarmonicsAmount (ValueMappings::harmonicsAmount (value)); };

    mixParam.onValueChanged = [&enhancer] (float value)
    { enhancer.boost = ValueMappings::boostFromMix (value); };

    keyParam.onValueChanged = [this] (float value)
    {
        // Re-applies the root from the source the new mode uses; for Midi (2) neither branch runs,
        // so the root keeps its value until applyMidiRootNote writes a note index.
        if (value < 0.5f)
            focusParam.onValueChanged (parameterManager.getValue (focusParam.id));
        else if (value < 1.5f)
            focusNotesParam.onValueChanged (parameterManager.getValue (focusNotesParam.id));
    };

    // The new factor is read when the fade-out has finished (see processSlice).
    oversamplingParam.onValueChanged = [this] (float)
    { switchFadeGain.setGainLinear (0.0f); };

    soloParam.onValueChanged = [this, &enhancer] (float value)
    {
        // Any non-zero value turns solo on; the enhancer receives it as 0.0 or 1.0.
        effect.dryPathSolo = value != 0.0f;
        enhancer.soloOn = value == 0.0f ? 0.0 : 1.0;
    };

    // Truncated to whole milliseconds, e.g. 12.7 becomes 12.0.
    preDelayParam.onValueChanged = [&enhancer] (float value)
    { enhancer.preDelayMsTarget = (double)(int)value; };

    // Percent to a fraction: the default 100 gives 1.0.
    monoParam.onValueChanged = [&enhancer] (float value)
    { enhancer.monoAmount = (double)value / 100.0; };

    // Truncates to the slope choice index 0, 1 or 2 (12dB, 24dB, 48dB).
    slopeParam.onValueChanged = [this] (float value)
    { effect.setEnhancerSlope ((int)value); };

    // Passes the raw 0 to 100 value to the smoother as its new target.
    rangeParam.onValueChanged = [&enhancer] (float value)
    { enhancer.rangeSmoother.setTarget (value); };
}

void OrluneAudioProcessor::applyRoot (float frequency)
{
    effect.enhancer.setFocus (frequency);
}

void OrluneAudioProcessor::updateEffectPower()
{
    // The effect is powered only when power is on and the host has not bypassed it.
    effect.setIsPowered (powerOn && ! hostBypassOn);
}

void OrluneAudioProcessor::loadDefaultPreset()
{
    // Looks for "Factory/Default Preset" plus the preset extension under the preset root.
    const auto file = getPresetRootDirectory().getChildFile ("Factory/Default Preset" + juce::String (Config::PRESET_EXTENSION));

    // Without that file the parameters keep the defaults from the declaration table.
    if (file.existsAsFile())
        presetManager->loadPreset (orlune::PresetManager::Preset (file, presetManager->getCatFromLocation (file)));
}

//==============================================================================
const juce::String OrluneAudioProcessor::getName() const
{
    return JucePlugin_Name;
}
double OrluneAudioProcessor::getTailLengthSeconds() const
{
    return 0.0;
}
bool OrluneAudioProcessor::acceptsMidi() const
{
    return true;
}
bool OrluneAudioProcessor::producesMidi() const
{
    return false;
}
bool OrluneAudioProcessor::isMidiEffect() const
{
    return false;
}

juce::AudioProcessorParameter* OrluneAudioProcessor::getBypassParameter() const
{
    // The host's own bypass control maps to host_bypass, separate from the power switch.
    return parameterManager.getParam (hostBypassParam.id);
}

juce::AudioProcessorEditor* OrluneAudioProcessor::createEditor()
{
    return new OrluneAudioProcessorEditor (*this);
}

bool OrluneAudioProcessor::hasEditor() const
{
    return true;
}

int OrluneAudioProcessor::getNumPrograms()
{
    // A single program; the host's program changes and renames are ignored.
    return 1;
}
int OrluneAudioProcessor::getCurrentProgram()
{
    return 0;
}
void OrluneAudioProcessor::setCurrentProgram (int) {}
const juce::String OrluneAudioProcessor::getProgramName (int)
{
    return " ";
}
void OrluneAudioProcessor::changeProgramName (int, const juce::String&) {}

bool OrluneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    // Input must match output, so mono-to-stereo and stereo-to-mono layouts are refused; anything
    // other than mono or stereo was refused above.
    return layouts.getMainInputChannelSet() == output;
}

//==============================================================================
void OrluneAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // Stored before the validity check so that the re-preparation after an oversampling fade
    // repeats exactly what the host last asked for.
    lastSampleRate = sampleRate;
    lastBlockSize = samplesPerBlock;

    if (! (sampleRate > 0.0 && std::isfinite (sampleRate)) || samplesPerBlock <= 0)
    {
        // Zero channels marks the processor unprepared; processBlock then returns without touching
        // the audio.
        processSpec.numChannels = 0;
        return;
    }

    const auto channels = (juce::uint32)juce::jmax (getTotalNumInputChannels(), getTotalNumOutputChannels());
    const auto maximumBlockSize = (juce::uint32)samplesPerBlock;

    switchFadeGain.prepare ({sampleRate, maximumBlockSize, channels});

    // One half-band stage when oversampling is on, giving factor 2; no stage gives factor 1.
    const auto stages = (size_t)parameterManager.getValue (oversamplingParam.id) > 0 ? 1u : 0u;
    const auto factor = (size_t)1 << stages;

    // Rebuilt only when the factor or the channel count changes; otherwise the existing
    // oversampler is kept and only re-initialised for the block size below.
    if (oversampler->getOversamplingFactor() != factor || channels != processSpec.numChannels)
        oversampler = std::make_unique<juce::dsp::Oversampling<float>> (channels, stages, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, false, true);

    processSpec = {sampleRate, maximumBlockSize, channels};
    oversampler->initProcessing ((size_t)samplesPerBlock);
    // The detector is given oversamplerMemoryFrames at factor 2, and 0 at factor 1, where no
    // filters hold memory.
    oversamplerIdle.prepare (factor > 1 ? oversamplerMemoryFrames : 0);

    // The effect sizes its wet ramps and buffers and takes the processing rate itself.
    effect.initialize (getEffectSpec (processSpec, oversampler->getOversamplingFactor()));

    // Re-reported after every preparation, so the host's latency follows the oversampling switch;
    // rounded to whole host samples.
    setLatencySamples (juce::roundToInt (oversampler->getLatencyInSamples()));
}

juce::dsp::ProcessSpec OrluneAudioProcessor::getEffectSpec (const juce::dsp::ProcessSpec& hostSpec, size_t oversamplingFactor) noexcept
{
    // Example: 48 kHz, 512 samples and factor 2 give 96 kHz and 1024 samples, with the channel
    // count unchanged.
    return {(double)oversamplingFactor * hostSpec.sampleRate, hostSpec.maximumBlockSize * (juce::uint32)oversamplingFactor, hostSpec.numChannels};
}

void OrluneAudioProcessor::releaseResources() {}

bool OrluneAudioProcessor::isPrepared() const noexcept
{
    return processSpec.numChannels > 0;
}

void OrluneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const juce::ScopedNoDenormals noDenormals;

    // Without a valid preparation there are no buffers to process into: the audio passes as it is.
    if (! isPrepared())
        return;

    // Runs the value callbacks before any audio, so this block already uses the new values.
    parameterManager.update();

    // MIDI is read before the audio so that a note-on in this block can retune the root for this
    // same block.
    midiRootNote.takeNoteOnsFrom (midiMessages);
    applyMidiRootNote();

    // At most the prepared channel count and at most two channels are processed; any further
    // channels in the buffer pass through untouched.
    const auto numChannels = juce::jmin (buffer.getNumChannels(), (int)processSpec.numChannels, maxChannels);
    NonFiniteSamples::replaceWithZero (buffer, numChannels);

    // A host may send a longer block than it prepared for: slices of the prepared size keep the
    // oversampler and the effect inside the buffers they were given.
    const auto sliceLength = (int)processSpec.maximumBlockSize;

    // Example: prepared for 512 samples and given 1300, the slices are 512, 512 and 276. The
    // isPrepared check ends the loop if a re-preparation inside processSlice left the processor
    // unprepared.
    for (int start = 0; start < buffer.getNumSamples() && isPrepared(); start += sliceLength)
        processSlice (buffer, numChannels, start, juce::jmin (sliceLength, buffer.getNumSamples() - start));
}

void OrluneAudioProcessor::processSlice (juce::AudioBuffer<float>& buffer, int numChannels, int startSample, int numSamples)
{
    // Both views wrap the buffer's own channel pointers from startSample onwards; no samples are
    // copied.
    juce::dsp::AudioBlock<float> block (buffer.getArrayOfWritePointers(), (size_t)numChannels, (size_t)startSample, (size_t)numSamples);
    const juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), numChannels, startSample, numSamples);
    const auto silent = IdleDetector::isDigitalSilence (slice);

    // Silence through an oversampler and an effect that both rest comes out as it went in.
    if (silent && oversamplerIdle.isSettled() && effect.isIdle())
    {
        // The effect is told how many samples it skipped at its own rate, e.g. 256 host samples at
        // factor 2 are 512.
        effect.skipSilence (numSamples * (int)oversampler->getOversamplingFactor());
        // Counted in host frames, the same unit as oversamplerMemoryFrames.
        oversamplerIdle.count (true, numSamples);

        // A fade under way still advances during silence, so an oversampling switch completes even
        // when no audio is flowing.
        if (switchFadeGain.isSmoothing())
            switchFadeGain.process (juce::dsp::ProcessContextReplacing<float> (block));
    }
    else
    {
        // Silence also takes this path until both the oversampler and the effect have come to
        // rest.
        processThroughOversampler (block, numChannels, silent);
    }

    // Once the fade-out reaches zero, the re-preparation applies the new oversampling value, and
    // the gain then ramps back to unity; that new ramp keeps this check false until the next
    // fade-out.
    if (switchFadeHasFinished())
    {
        prepareToPlay (lastSampleRate, lastBlockSize);
        switchFadeGain.setGainLinear (1.0f);
    }
}

void OrluneAudioProcessor::processThroughOversampler (juce::dsp::AudioBlock<float>& block, int numChannels, bool silentInput)
{
    // The upsampled block belongs to the oversampler and holds factor times numSamples frames.
    auto upsampled = oversampler->processSamplesUp (block);

    // Refers to the oversampler's channels without copying; up to 32 channel pointers live inside
    // the buffer itself, so wrapping allocates nothing.
    float* channelPointers[maxChannels]{};

    // Only the first numChannels entries are filled, and numChannels never exceeds maxChannels.
    for (int channel = 0; channel < numChannels; ++channel)
        channelPointers[channel] = upsampled.getChannelPointer ((size_t)channel);

    juce::AudioBuffer<float> oversampled (channelPointers, numChannels, (int)upsampled.getNumSamples());
    effect.process (oversampled);

    // The oversampler's filters come to rest once silence has gone both in and out of them.
    oversamplerIdle.count (silentInput && IdleDetector::isDigitalSilence (oversampled), (int)block.getNumSamples());

    // Downsampling writes back into the host buffer slice; the switch fade is then applied at the
    // host rate.
    oversampler->processSamplesDown (block);
    switchFadeGain.process (juce::dsp::ProcessContextReplacing<float> (block));
}

bool OrluneAudioProcessor::switchFadeHasFinished() const noexcept
{
    // True only when the gain has landed at or below the smallest normal float with no ramp
    // running; during the fade back in the gain is above zero, so this stays false.
    return std::abs (switchFadeGain.getGainLinear()) <= std::numeric_limits<float>::min() && ! switchFadeGain.isSmoothing();
}

void OrluneAudioProcessor::applyMidiRootNote()
{
    // Until this instance has heard a note, the root stays where the state or the user put it.
    if ((int) parameterManager.getValue (keyParam.id) != midiKeyIndex || ! midiRootNote.hasNote)
        return;

    // Tell the host only of real changes, not once per block.
    const auto index = (float)(midiRootNote.note - ValueMappings::lowestRootNote);

    // Compared approximately, so rounding in the stored value does not count as a change.
    if (juce::approximatelyEqual (parameterManager.getValue (focusNotesParam.id), index))
        return;

    // Sets the note index and notifies the host; e.g. a note 15 above lowestRootNote gives index
    // 15.
    parameterManager.setValue (focusNotesParam.id, index, true);
    // A second update in the same block, so the focusNotes callback applies the new root before
    // the audio is processed.
    parameterManager.update();
}

//==============================================================================
void OrluneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    try
    {
        const auto state = parameterManager.copyState();
        // Writes from the start of destData instead of appending, so earlier content of the block
        // is replaced.
        juce::MemoryOutputStream stream (destData, false);
        state.writeToStream (stream);
    }
    catch (...)
    {
        // Nothing throws into the host: an empty block, which a restore ignores.
        destData.reset();
    }
}

void OrluneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Zero or negative sizes are ignored, and the current state stays as it is.
    if (sizeInBytes <= 0)
        return;

    const auto tree = orlune::StateBlockReader::read (data, (size_t)sizeInBytes);

    try
    {
        // Any exception is swallowed so that none reaches the host.
        parameterManager.replaceState (tree);
    }
    catch (...)
    {
    }
}

void OrluneAudioProcessor::presetStateLoader (const void* data, int sizeInBytes)
{
    // A zero or negative size yields an invalid tree, which returns below with nothing changed.
    auto preset = sizeInBytes > 0 ? orlune::StateBlockReader::read (data, (size_t) sizeInBytes) : juce::ValueTree();

    if (! preset.isValid())
        return;

    // A preset never changes the editor's scale; written into the preset before it replaces the
    // state, so the editor never sees the preset's (or a missing) scale. A failure of the load
    // reaches the preset store, which then keeps its current preset.
    const ParameterManager::ScopedStateChange change (parameterManager);
    // Copies the current scale into the preset, or 1.0 when the state has none, as right after
    // construction removed it.
    preset.setProperty (EditorScale::property, parameterManager.apvts->state.getProperty (EditorScale::property, 1.0), nullptr);
    parameterManager.loadPresetState (preset);
}

bool OrluneAudioProcessor::savePreset (juce::String name)
{
    const auto userFolder = getPresetRootDirectory().getChildFile ("User");

    // Created on the first save.
    if (! userFolder.isDirectory())
        userFolder.createDirectory();

    // PresetFileNamer turns the typed name into a file in User with the preset extension.
    return presetManager->savePreset (PresetFileNamer::fileFor (userFolder, name, juce::String (Config::PRESET_EXTENSION)));
}

juce::File OrluneAudioProcessor::getPresetRootDirectory()
{
    return PresetRootDirectory::get();
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // Host entry point: each call makes an independent instance.
    return new OrluneAudioProcessor();
}
