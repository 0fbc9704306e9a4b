#pragma once

#include "LockFreeAsyncUpdater.h"
#include "ParameterManager.h"

#include <atomic>
#include <functional>

//==============================================================================
/**
    Follows one parameter of an orlune::ParameterManager and hands its latest raw value to a
    setter on the message thread: at once when the change arrives on the message
    thread, otherwise through one asynchronous update that carries the newest value (several
    changes before the message thread runs give one setter call, with the last value). The
    update is lock-free, so a change made on the audio thread costs it one atomic store.

    Registers in the id's listener list in its constructor (throws std::out_of_range for an id the
    manager never added; nothing stays registered then) and leaves it in its destructor, after
    which the setter is never called again. The constructor reads the current value into
    `lastValue` but never calls the setter: the owning control attachment pushes the first value
    itself.

    It lives in the global namespace, where its users name it; orlune::ParameterManagerAttachment
    names the same class. The manager must outlive it. Create and destroy it on the message thread.
*/
class ParameterManagerAttachment final : public orlune::ParameterManager::Listener,
                                         private orlune::LockFreeAsyncUpdater
{
public:
    ParameterManagerAttachment (orlune::ParameterManager& manager,
                                const juce::String& id,
                                std::function<void (float)> setter);
    ~ParameterManagerAttachment() override;

    /** Any thread: records the value, then runs the setter (message thread) or posts one update. */
    void parameterChanged (const juce::String& id, float value) override;

    /** Message thread: calls the setter, if any, with the latest value. */
    void handleAsyncUpdate() override;

    orlune::ParameterManager& manager;
    const juce::String paramId;
    std::atomic<float> lastValue { 0.0f };

private:
    std::function<void (float)> setter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterManagerAttachment)
};

namespace orlune
{
    using ::ParameterManagerAttachment;
}
