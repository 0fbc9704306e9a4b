#pragma once

// Test fixtures for the parameter framework: a processor that owns a ParameterManager the way
// the plug-in's processor does, the plug-in's 17 parameter records, and recorders that never
// allocate on the audio thread.

#include "parameters/ParameterManager.h"
#include "support/JucePrinters.h"
#include "support/StubAudioProcessor.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>


namespace orlune::test
{

using PM = ParameterManager;
using ParamType = PM::ParamType;

//==============================================================================
/** Value-callback log with fixed storage: safe to write from the audio thread, allocates nothing. */
class CallbackLog
{
public:
    struct Entry
    {
        int index;
        float value;
    };

    void push (int index, float value) noexcept
    {
        const auto n = count.load (std::memory_order_relaxed);

        if (n < (int) entries.size())
        {
            entries[(size_t) n] = { index, value };
            count.store (n + 1, std::memory_order_release);
        }
    }

    std::vector<Entry> snapshot() const
    {
        const auto n = count.load (std::memory_order_acquire);
        return { entries.begin(), entries.begin() + n };
    }

    void clear() noexcept { count.store (0); }

private:
    std::array<Entry, 1 << 16> entries {};
    std::atomic<int> count { 0 };
};

/** A ParameterManager::Listener that records every call, with its thread. */
class RecordingListener : public PM::Listener
{
public:
    struct Call
    {
        juce::String id;
        float value;
        std::thread::id thread;
    };

    void parameterChanged (const juce::String& id, float value) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        calls.push_back ({ id, value, std::this_thread::get_id() });
    }

    std::vector<Call> getCalls() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return calls;
    }

    void clear()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        calls.clear();
    }

private:
    mutable std::mutex mutex;
    std::vector<Call> calls;
};

/** Records what reaches a JUCE parameter's listeners: values and gestures, in order. */
class HostRecorder : public juce::AudioProcessorParameter::Listener
{
public:
    explicit HostRecorder (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~HostRecorder() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float newValue) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.add ("value " + juce::String (newValue, 3));
    }

    void parameterGestureChanged (int, bool starting) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.add (starting ? "begin" : "end");
    }

    juce::StringArray getEvents() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return events;
    }

    void clear()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.clear();
    }

private:
    juce::AudioProcessorParameter& parameter;
    mutable std::mutex mutex;
    juce::StringArray events;
};

//==============================================================================
/** The plug-in's 17 records: ids, kinds, ranges, defaults and flags. Each
    record's value callback logs its index and value into `log`.
*/
std::vector<PM::ParamData> makeRumblixRecords (CallbackLog& log);

/** The ids of makeRumblixRecords, in declaration order. */
juce::StringArray rumblixIds();

//==============================================================================
/** A processor that owns its records and its ParameterManager as the plug-in's processor does:
    records first, the manager after them, the JUCE parameters in the AudioProcessor base.
*/
class TestProcessor : public StubAudioProcessor
{
public:
    /** The plug-in's 17 records, registered and with the state tree "Rumblix_state". */
    TestProcessor();

    /** The given records, registered in order, then the state tree `stateType`. */
    explicit TestProcessor (std::vector<PM::ParamData> recordsToAdd, const juce::String& stateType = "Rumblix_state");

    ~TestProcessor() override;


    /** The state tree as a block (what a preset file or the host holds). */
    juce::MemoryBlock writeState();

    /** Runs update() on a thread of its own and waits for it: that thread becomes the audio
        thread and stays one until another thread runs update().
    */
    void updateOnAudioThread();

    CallbackLog log;
    std::vector<PM::ParamData> records;
    PM manager;
};

/** Runs `fn` on a new thread and waits for it. */
template <typename Fn>
void runOnOtherThread (Fn&& fn)
{
    std::thread t (std::forward<Fn> (fn));
    t.join();
}

/** Pumps the message loop until `condition` holds or `timeoutMs` passes; returns the condition. */
bool pumpUntil (std::function<bool()> condition, int timeoutMs = 2000);

/** Pumps the message loop for `ms` milliseconds. */
void pumpFor (int ms);

} // namespace orlune::test
