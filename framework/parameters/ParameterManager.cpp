#include "ParameterManager.h"
#include "ScopedFlag.h"
#include "StateBlockReader.h"
#include "StateValueReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orlune
{

const juce::String ParameterManager::COMPONENT_PARAM_ID { "COMPONENT_ATTACHED_PARAM_ID" };
const juce::Identifier ParameterManager::hiddenParamType { "hidden_param" };
const juce::Identifier ParameterManager::hiddenParamNameId { "param_name" };
const juce::Identifier ParameterManager::hiddenParamValueId { "param_val" };

namespace
{
    /** The parameter tree's child of one host parameter and its properties. */
    const juce::Identifier paramType ("PARAM"), paramIdProperty ("id"), paramValueProperty ("value");

    /** The property that holds the value of a parameter's child of the state tree; null for a
        child of any other type.
    */
    const juce::Identifier* valuePropertyOf (const juce::ValueTree& child)
    {
        if (child.hasType (paramType))
            return &paramValueProperty;

        if (child.hasType (ParameterManager::hiddenParamType))
            return &ParameterManager::hiddenParamValueId;

        return nullptr;
    }

    /** True for a host parameter's child whose value is there but no finite number. Hidden
        children need no such check here: valueTreeRedirected reads them through the same reader.
    */
    bool holdsUnreadableHostValue (const juce::ValueTree& child)
    {
        return child.hasType (paramType) && child.hasProperty (paramValueProperty)
            && ! StateValueReader::read (child.getProperty (paramValueProperty)).has_value();
    }

    /** The id that a parameter's child of the state tree names. */
    juce::String parameterIdOf (const juce::ValueTree& child)
    {
        const auto& idProperty = child.hasType (paramType) ? paramIdProperty : ParameterManager::hiddenParamNameId;
        return child.getProperty (idProperty).toString();
    }

    /** Stores the audio thread's last applied value in a record's plain float field, atomically:
        the audio thread writes it, loading threads and tests read it.
    */
    void storeLastValue (ParameterManager::ParamData& record, float value) noexcept
    {
        __atomic_store (&record.lastValue, &value, __ATOMIC_RELEASE);
    }

    float loadLastValue (const ParameterManager::ParamData& record) noexcept
    {
        float value;
        __atomic_load (&record.lastValue, &value, __ATOMIC_ACQUIRE);
        return value;
    }

    /** The calling thread's number: given on its first call, never given to another thread, and
        never 0. Lock-free and allocation-free (JUCE's own plug-in wrappers also keep thread-local
        flags on the audio thread).
    */
    std::uint64_t callingThreadNumber() noexcept
    {
        static std::atomic<std::uint64_t> numbersGiven{ 0 };
        thread_local std::uint64_t number = 0;

        if (number == 0)
            number = ++numbersGiven;

        return number;
    }

    /** The kind's pair of text functions and the shared attributes of a host parameter. */
    template <typename Attributes, typename ToText, typename FromText>
    Attributes makeAttributes (const ParameterManager::ParamData& record, ToText toText, FromText fromText)
    {
        return Attributes().withLabel ({})
            .withCategory (record.category)
            .withMeta (record.isMeta)
            .withAutomatable (record.isAutomatable)
            .withStringFromValueFunction (std::move (toText))
            .withValueFromStringFunction (std::move (fromText));
    }
} // namespace

//==============================================================================
ParameterManager::ParameterManager() = default;

ParameterManager::~ParameterManager()
{
    cancelPendingUpdate();

    if (apvts != nullptr)
    {
        apvts->state.removeListener (this);

        for (const auto& entry : params)
            apvts->removeParameterListener (entry.first, this);
    }
}

//==============================================================================
void ParameterManager::addParam (ParamData data)
{
    // The host sees no unit: it reaches it only inside the texts of the text functions.
    data.label = {};

    const juce::ParameterID parameterId (data.id, data.versionHint);
    std::unique_ptr<juce::RangedAudioParameter> parameter;

    switch (data.type)
    {
        case ParamType::Bool:
            parameter = std::make_unique<juce::AudioParameterBool> (
                parameterId, data.name, data.defaultValue != 0.0f,
                makeAttributes<juce::AudioParameterBoolAttributes> (data, data.stringFromBool, data.boolFromString));
            break;

        case ParamType::Int:
            parameter = std::make_unique<juce::AudioParameterInt> (
                parameterId, data.name, (int) data.range.start, (int) data.range.end, (int) data.defaultValue,
                makeAttributes<juce::AudioParameterIntAttributes> (data, data.stringFromInt, data.intFromString));
            break;

        case ParamType::Float:
            parameter = std::make_unique<juce::AudioProcessorValueTreeState::Parameter> (
                parameterId, data.name, data.range, data.defaultValue,
                makeAttributes<juce::AudioProcessorValueTreeStateParameterAttributes> (data, data.stringFromValue, data.valueFromString));
            break;

        case ParamType::Choice:
            data.range = juce::NormalisableRange<float> (0.0f, (float) (data.choices.size() - 1), 1.0f);
            parameter = std::make_unique<juce::AudioParameterChoice> (
                parameterId, data.name, data.choices, (int) data.defaultValue,
                makeAttributes<juce::AudioParameterChoiceAttributes> (data, data.stringFromInt, data.intFromString));
            break;
    }

    if (data.isHostParam)
        layout.add (std::move (parameter));
    else
        hiddenValues.try_emplace (data.id, data.defaultValue);

    // A repeated id keeps the first registration.
    data.lastValue = data.defaultValue;
    const auto [entry, inserted] = params.try_emplace (data.id, data);

    listeners.try_emplace (data.id);
    callbackValues.try_emplace (data.id, std::numeric_limits<float>::quiet_NaN());

    if (inserted)
        declarationOrder.push_back (&*entry);

    // Queued so that the first update() runs the value callback.
    if (changedIds.addToFIFO (&entry->first, 1) == 0)
        resyncCallbacks = true;
}

void ParameterManager::createState (juce::AudioProcessor& processor, const juce::String& stateTypeName)
{
    jassert (apvts == nullptr); // createState runs once

    stateType = stateTypeName;
    apvts = std::make_unique<juce::AudioProcessorValueTreeState> (processor, nullptr, stateType, std::move (layout));
    layout = {};

    for (const auto& entry : params)
        apvts->addParameterListener (entry.first, this);

    pendingCallbacks.ensureStorageAllocated ((int) params.size());

    for (const auto& [id, value] : hiddenValues)
    {
        juce::ValueTree child (hiddenParamType);
        child.setProperty (hiddenParamNameId, id, nullptr);
        child.setProperty (hiddenParamValueId, (double) value.load(), nullptr);
        apvts->state.appendChild (child, nullptr);
    }

    apvts->state.addListener (this);
}

//==============================================================================
bool ParameterManager::isAudioThread() const noexcept
{
    return audioThread.load() == callingThreadNumber();
}

ParameterManager::ParamMap::iterator ParameterManager::findRecord (const juce::String& id)
{
    auto it = params.find (id);

    if (it == params.end())
        throw std::out_of_range ("orlune::ParameterManager: no parameter with id \"" + id.toStdString() + "\"");

    return it;
}

ParameterManager::ParamMap::const_iterator ParameterManager::findRecord (const juce::String& id) const
{
    return const_cast<ParameterManager*> (this)->findRecord (id);
}

float ParameterManager::currentValue (const ParamMap::value_type& entry) const
{
    if (! entry.second.isHostParam)
        return hiddenValues.find (entry.first)->second.load();

    if (apvts != nullptr)
        if (auto* raw = apvts->getRawParameterValue (entry.first))
            return raw->load();

    return 0.0f;
}

void ParameterManager::applyOnAudioThread (ParamMap::value_type& entry, float value)
{
    if (! loadingState.load() && std::isfinite (value))
        storeLastValue (entry.second, value);

    // The key of `params` lives as long as the manager: the FIFO slot only shares its string.
    if (changedIds.addToFIFO (&entry.first, 1) == 0)
        resyncCallbacks = true;
}

void ParameterManager::pushDeferred (const juce::String& key)
{
    const std::lock_guard<std::mutex> lock (deferredPushLock);

    if (deferredChanges.addToFIFO (&key, 1) == 0)
        resyncDeferred = true;
}

//==============================================================================
void ParameterManager::parameterChanged (const juce::String& id, float value)
{
    auto& list = listeners.at (id);
    auto& entry = *findRecord (id);

    const auto notify = [&] (Listener& l) { l.parameterChanged (id, value); };

    if (! isAudioThread())
    {
        list.call (notify);
        pushDeferred (entry.first);
        return;
    }

    list.callWithoutLocking (notify);
    applyOnAudioThread (entry, value);
}

void ParameterManager::update()
{
    audioThread.store (callingThreadNumber());

    // Replay the deferred changes with the values current now. The listeners heard each change
    // when it was made; they are not called again here, so update() takes no lock of theirs.
    // Only what waits now is drained: producers that keep pushing cannot hold update() up.
    juce::String id;

    for (auto n = deferredChanges.getNumReady(); n > 0; --n)
    {
        deferredChanges.readFromFIFO (&id, 1);
        auto& entry = *params.find (id);
        applyOnAudioThread (entry, currentValue (entry));
    }

    // Collect the changed ids, each once, in order of first arrival.
    for (auto n = changedIds.getNumReady(); n > 0; --n)
    {
        changedIds.readFromFIFO (&id, 1);

        if (! pendingCallbacks.contains (id))
            pendingCallbacks.add (id);
    }

    const auto deferredDropped = resyncDeferred.exchange (false);
    const auto changedDropped = resyncCallbacks.exchange (false);

    if (deferredDropped || changedDropped)
        resync (deferredDropped);

    // Run the value callbacks with the current values; a non-finite value never reaches one.
    for (const auto& pendingId : pendingCallbacks)
    {
        const auto& entry = *params.find (pendingId);

        if (entry.second.onValueChanged)
        {
            const auto value = currentValue (entry);

            if (std::isfinite (value))
            {
                callbackValues.find (pendingId)->second = value;
                entry.second.onValueChanged (value);
            }
        }
    }

    pendingCallbacks.clearQuick();
}

void ParameterManager::resync (bool recordLastValues)
{
    // Only the callbacks whose value moved since they last ran: running every one would fade the
    // output and re-prepare the engine ("oversampling", "slope") for a value that never changed.
    for (auto* entry : declarationOrder)
    {
        const auto value = currentValue (*entry);

        if (recordLastValues && ! loadingState.load() && std::isfinite (value))
            storeLastValue (entry->second, value);

        const auto lastCallbackValue = callbackValues.find (entry->first)->second;

        if (value != lastCallbackValue && ! pendingCallbacks.contains (entry->first))
            pendingCallbacks.add (entry->first);
    }
}

//==============================================================================
float ParameterManager::getValue (juce::String id) const
{
    return currentValue (*findRecord (id));
}

float ParameterManager::getNormalizedValue (juce::String id) const
{
    const auto& entry = *findRecord (id);

    if (! entry.second.isHostParam)
        return entry.second.range.convertTo0to1 (currentValue (entry));

    if (auto* parameter = getParam (id))
        return parameter->convertTo0to1 (currentValue (entry));

    return 0.0f;
}

void ParameterManager::setValue (const juce::String& id, float value, bool notifyHost)
{
    const auto& entry = *findRecord (id);

    if (! std::isfinite (value))
        return;

    if (! entry.second.isHostParam)
    {
        hiddenValues.find (entry.first)->second.store (value);
        parameterChanged (id, value);
        return;
    }

    if (auto* parameter = getParam (id))
    {
        const auto normalised = parameter->convertTo0to1 (value);
        parameter->setValue (normalised);

        if (notifyHost)
            parameter->sendValueChangedMessageToListeners (normalised);
    }
}

void ParameterManager::setNormValue (const juce::String& id, float normalisedValue, bool notifyHost)
{
    const auto& entry = *findRecord (id);

    if (! std::isfinite (normalisedValue))
        return;

    const auto normalised = juce::jlimit (0.0f, 1.0f, normalisedValue);

    if (! entry.second.isHostParam)
    {
        const auto raw = entry.second.range.convertFrom0to1 (normalised);
        hiddenValues.find (entry.first)->second.store (raw);
        parameterChanged (id, raw);
        return;
    }

    if (auto* parameter = getParam (id))
    {
        parameter->setValue (normalised);

        if (notifyHost)
            parameter->sendValueChangedMessageToListeners (normalised);
    }
}

juce::RangedAudioParameter* ParameterManager::getParam (const juce::String& id) const
{
    const auto& entry = *findRecord (id);

    if (! entry.second.isHostParam || apvts == nullptr)
        return nullptr;

    return apvts->getParameter (id);
}

void ParameterManager::beginChangeGesture (const juce::String& id) const
{
    if (auto* parameter = getParam (id))
        parameter->beginChangeGesture();
}

void ParameterManager::endChangeGesture (const juce::String& id) const
{
    if (auto* parameter = getParam (id))
        parameter->endChangeGesture();
}

float ParameterManager::getLastValue (const juce::String& id) const
{
    return loadLastValue (findRecord (id)->second);
}

//==============================================================================
void ParameterManager::valueTreeRedirected (juce::ValueTree& tree)
{
    // The child count is read again at each step: a listener may change the tree meanwhile.
    for (int i = 0; i < tree.getNumChildren(); ++i)
    {
        const auto child = tree.getChild (i);

        if (! child.hasType (hiddenParamType))
            continue;

        const auto id = child.getProperty (hiddenParamNameId).toString();

        // A child that names no parameter (or none at all) is skipped: it must not throw out of
        // the host's state call or a message callback.
        const auto record = params.find (id);

        if (record == params.end())
            continue;

        // A value that is no finite number counts as absent: the parameter keeps its value, which
        // the child then holds, so that no later copy of the state carries the bad one on.
        const auto value = StateValueReader::read (child.getProperty (hiddenParamValueId));

        if (! value.has_value())
        {
            tree.getChild (i).setProperty (hiddenParamValueId, (double) getValue (id), nullptr);
            continue;
        }

        setValue (id, *value, true);

        // A host parameter named here: the parameter tree also takes its value from its "PARAM"
        // child when it handles the same replacement, before or after this listener (JUCE calls
        // tree listeners in no order we may rely on). Writing the value there makes both agree.
        if (record->second.isHostParam)
        {
            const auto applied = (double) getValue (id);
            juce::ValueTree paramChild;

            for (const auto& c : tree)
                if (c.hasType (paramType) && c.getProperty (paramIdProperty).toString() == id)
                    paramChild = c;

            if (paramChild.isValid())
            {
                paramChild.setProperty (paramValueProperty, applied, nullptr);
            }
            else
            {
                paramChild = juce::ValueTree (paramType);
                paramChild.setProperty (paramIdProperty, id, nullptr);
                paramChild.setProperty (paramValueProperty, applied, nullptr);
                tree.appendChild (paramChild, nullptr);
            }
        }
    }
}

juce::ValueTree ParameterManager::copyState()
{
    if (apvts == nullptr)
        return {};

    const ScopedStateChange change (*this);

    // The parameter tree's copy first writes the parameters' present values into the tree, under
    // its own lock, which its timer also holds while it does the same on the message thread.
    auto copy = apvts->copyState();
    writeHiddenValuesInto (copy);
    return copy;
}

void ParameterManager::writeHiddenValuesInto (juce::ValueTree& state) const
{
    for (const auto& [id, value] : hiddenValues)
    {
        auto child = state.getChildWithProperty (hiddenParamNameId, id);

        if (! child.isValid())
        {
            child = juce::ValueTree (hiddenParamType);
            child.setProperty (hiddenParamNameId, id, nullptr);
            state.appendChild (child, nullptr);
        }

        child.setProperty (hiddenParamValueId, (double) value.load(), nullptr);
    }
}

void ParameterManager::replaceState (const juce::ValueTree& tree)
{
    if (apvts == nullptr || ! tree.isValid())
        return;

    const ScopedStateChange change (*this);
    replaceStateWith (tree);
}

void ParameterManager::replaceStateWith (const juce::ValueTree& tree)
{
    const auto incoming = withUnreadableValuesKept (tree);

    if (incoming.hasType (stateType))
    {
        apvts->replaceState (incoming);
        return;
    }

    // A state of another type would pass its type on to every later host block and preset file,
    // which the preset store then refuses.
    juce::ValueTree retyped (stateType);
    retyped.copyPropertiesAndChildrenFrom (incoming, nullptr);
    apvts->replaceState (retyped);
}

juce::ValueTree ParameterManager::withUnreadableValuesKept (const juce::ValueTree& tree) const
{
    if (std::none_of (tree.begin(), tree.end(), holdsUnreadableHostValue))
        return tree;

    // A value that is no finite number counts as absent: the parameter keeps its present value,
    // written into a copy of the child. Left in, the value would set NaN (or 0 for a text), which
    // the next host block and preset would carry on. Leaving the child out would not do either:
    // for a host parameter without a child, JUCE's parameter tree makes a new one, and its own
    // listener then sets the parameter to its default.
    auto copy = tree.createCopy();

    for (auto i = copy.getNumChildren(); --i >= 0;)
    {
        auto child = copy.getChild (i);

        if (! holdsUnreadableHostValue (child))
            continue;

        const auto record = params.find (parameterIdOf (child));

        if (record != params.end())
            child.setProperty (paramValueProperty, (double) currentValue (*record), nullptr);
        else
            copy.removeChild (i, nullptr);
    }

    return copy;
}

void ParameterManager::loadPresetState (const void* data, int size)
{
    if (size <= 0)
        return;

    // Refused when it is no complete tree: the state stays as it was.
    loadPresetState (StateBlockReader::read (data, (size_t) size));
}

void ParameterManager::loadPresetState (juce::ValueTree preset)
{
    if (apvts == nullptr || ! preset.isValid())
        return;

    const ScopedStateChange change (*this);
    const ScopedFlag whileLoading (loadingState);

    keepNonPresetValuesIn (preset);
    replaceStateWith (preset);
}

void ParameterManager::keepNonPresetValuesIn (juce::ValueTree& preset) const
{
    // What the user hears now, written over the preset's values: set back after the replacement
    // instead, the preset's values would reach one audio block (a gain jump, a power blip).
    // A parameter the preset does not name keeps its value anyway.
    for (auto child : preset)
    {
        const auto* valueProperty = valuePropertyOf (child);

        if (valueProperty == nullptr)
            continue;

        const auto record = params.find (parameterIdOf (child));

        if (record == params.end() || record->second.isPresetParam)
            continue;

        child.setProperty (*valueProperty, (double) currentValue (*record), nullptr);
    }
}

} // namespace orlune
