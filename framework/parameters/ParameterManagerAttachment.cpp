#include "ParameterManagerAttachment.h"

ParameterManagerAttachment::ParameterManagerAttachment (orlune::ParameterManager& managerIn,
                                                        const juce::String& id,
                                                        std::function<void (float)> setterIn)
    : manager (managerIn),
      paramId (id),
      setter (std::move (setterIn))
{
    // Registration comes before the read, so no change between the two is missed. The lookup
    // throws std::out_of_range for an id never added, before anything is registered.
    manager.listeners.at (paramId).add (this);
    lastValue = manager.getValue (paramId);
}

ParameterManagerAttachment::~ParameterManagerAttachment()
{
    // Removal waits for a notification of this id running on another thread (same list lock);
    // the pending update is cancelled afterwards, so no setter call follows destruction.
    manager.listeners.at (paramId).remove (this);
    cancelPendingUpdate();
}

void ParameterManagerAttachment::parameterChanged (const juce::String&, float value)
{
    lastValue = value;
    updateFromAnyThread();
}

void ParameterManagerAttachment::handleAsyncUpdate()
{
    if (setter)
        setter (lastValue.load());
}
