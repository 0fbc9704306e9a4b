#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace orlune
{
//==============================================================================
/**
    A list of listeners that the audio thread can call without taking a lock or allocating.

    Listeners sit in a table of atomic slots. callWithoutLocking() (the audio thread) reads the
    slots as they are; call() (any other thread) does the same under the list's recursive lock,
    which also serialises add() and remove(). A listener removed during an iteration is not called
    afterwards by that iteration, as with juce::ListenerList, and a callback may add or remove
    listeners, itself included. The order of calls is not specified.

    remove() waits, after clearing the slot, until no lock-free call on another thread is in
    progress, so the listener may be destroyed as soon as it returns. Lock-free calls come from one
    thread at a time (the audio thread). A full table is replaced by one twice its size; the old tables stay until
    the list dies, because a lock-free caller may still be reading one.
*/
template <typename ListenerType>
class RealtimeListenerList final
{
public:
    RealtimeListenerList()
    {
        tables.push_back (std::make_unique<Table> (4));
        current.store (tables.back().get());
    }

    /** Any thread. Adding a listener twice keeps one entry. */
    void add (ListenerType* listener)
    {
        jassert (listener != nullptr);
        const juce::ScopedLock lock (writeLock);
        auto& table = *current.load();

        if (table.indexOf (listener) >= 0)
            return;

        for (auto& slot : table.slots)
        {
            if (slot.load() == nullptr)
            {
                slot.store (listener);
                return;
            }
        }

        auto grown = std::make_unique<Table> (table.slots.size() * 2);

        for (size_t i = 0; i < table.slots.size(); ++i)
            grown->slots[i].store (table.slots[i].load());

        grown->slots[table.slots.size()].store (listener);
        current.store (grown.get());
        tables.push_back (std::move (grown));
    }

    /** Any thread: the listener is never called once this returns. */
    void remove (ListenerType* listener)
    {
        const juce::ScopedLock lock (writeLock);

        // Older tables too: an iteration that began before the table grew still reads its own.
        for (auto& table : tables)
            for (auto& slot : table->slots)
                if (slot.load() == listener)
                    slot.store (nullptr);

        // A callback of a lock-free call that removes a listener must not wait for itself.
        while (lockFreeCalls.load() != 0 && lockFreeCaller.load() != std::this_thread::get_id())
            std::this_thread::yield();
    }

    /** Any thread. */
    template <typename Callback>
    void call (Callback&& callback)
    {
        const juce::ScopedLock lock (writeLock);
        callEach (callback);
    }

    /** One thread at a time, the audio thread: no lock, no allocation, no system call. */
    template <typename Callback>
    void callWithoutLocking (Callback&& callback)
    {
        lockFreeCaller.store (std::this_thread::get_id());
        lockFreeCalls.fetch_add (1);
        callEach (callback);
        lockFreeCalls.fetch_sub (1);
    }

    /** The number of listeners (any thread; a snapshot). */
    int size() const
    {
        int count = 0;

        for (auto& slot : current.load()->slots)
            count += slot.load() != nullptr ? 1 : 0;

        return count;
    }

private:
    struct Table
    {
        explicit Table (size_t capacity)
            : slots (capacity)
        {
        }

        int indexOf (ListenerType* listener) const
        {
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i].load() == listener)
                    return (int) i;

            return -1;
        }

        std::vector<std::atomic<ListenerType*>> slots;
    };

    template <typename Callback>
    void callEach (Callback& callback)
    {
        // Slots are re-read one by one, so a listener removed meanwhile is skipped.
        auto& table = *current.load();

        for (auto& slot : table.slots)
            if (auto* listener = slot.load())
                callback (*listener);
    }

    juce::CriticalSection writeLock;
    std::atomic<Table*> current{ nullptr };
    std::atomic<int> lockFreeCalls{ 0 };
    std::atomic<std::thread::id> lockFreeCaller{};
    std::vector<std::unique_ptr<Table>> tables;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RealtimeListenerList)
};
} // namespace orlune
