/*
 * Provides the test fixture for the preset store. It fills a temporary preset root with three
 * presets in two categories, builds a test processor, and creates a PresetManager over that root
 * with a listener that logs each notice as text. The presets are written before makeStore, so the
 * store's first scan sees them. Posted notices reach the listener only when pump runs the message
 * loop.
 */
#pragma once

#include "presets/PresetManager.h"
#include "presets/PresetTestFolder.h"
#include "presets/PresetTestProcessor.h"

#include <gtest/gtest.h>

#include <thread>

namespace orlune::test
{
/** Records what the store tells its listeners, and on which thread. */
class RecordingPresetListener final : public PresetManager::PresetManagerListener
{
public:
    void presetChanged (const PresetManager::Preset& current) override
    {
        events.push_back ("changed " + (current.category.toString() + "/" + current.name.toString()).toStdString());
        // This is a sticky AND. A single call that arrives off the message thread clears the flag
        // for the rest of the test.
        onMessageThread = onMessageThread && juce::MessageManager::existsAndIsCurrentThread();
    }

    void presetListChanged() override
    {
        events.push_back ("list");
        onMessageThread = onMessageThread && juce::MessageManager::existsAndIsCurrentThread();
    }

    // std::exchange returns the log and leaves it empty, so each check sees only the events since
    // the last take.
    std::vector<std::string> takeEvents() { return std::exchange (events, {}); }

    bool onMessageThread = true;

private:
    std::vector<std::string> events;
};

/** A preset root with a few presets, a processor and a store with a recording listener. */
class PresetStoreFixture : public ::testing::Test
{
protected:
    PresetStoreFixture()
    {
        writePreset ("Factory/Default Preset.olp", 80.0f);
        writePreset ("Factory/Warm.olp", 120.0f);
        writePreset ("Keys/Pad.olp", 200.0f);
        makeStore();
    }

    ~PresetStoreFixture() override
    {
        // A test may reset the store itself, in which case there is nothing left to unregister
        // from.
        if (store != nullptr)
            store->removeListener (&listener);
    }

    void makeStore()
    {
        // ".olp" is the preset file extension; every fixture file uses it.
        store = std::make_unique<PresetManager> (processor, processor.parameterManager, presets.getRoot(), ".olp");
        store->addListener (&listener);
    }

    /** Writes a preset file holding the processor's state with "focus" at `focus`. */
    juce::File writePreset (const juce::String& relativePath, float focus)
    {
        // The processor's state is captured with "focus" set to the given value, then the old
        // value is put back. Writing a fixture therefore leaves the live parameter unchanged.
        const auto before = getFocus();
        processor.parameterManager.setValue ("focus", focus, true);
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        processor.parameterManager.setValue ("focus", before, true);

        const auto file = presets.getRoot().getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (block.getData(), block.getSize());
        return file;
    }

    float getFocus() const { return processor.parameterManager.getValue ("focus"); }

    juce::File fileAt (const juce::String& relativePath) const { return presets.getRoot().getChildFile (relativePath); }

    PresetManager::Preset presetAt (const juce::String& relativePath) const
    {
        const auto file = fileAt (relativePath);
        return {file, store->getCatFromLocation (file)};
    }

    std::string currentPreset() const
    {
        const auto& current = store->getCurrentPreset();
        return (current.category.toString() + "/" + current.name.toString()).toStdString();
    }

    // Runs the dispatch loop for 30 ms so that messages the store has posted get delivered.
    static void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (30); }

    PresetTestFolder presets;
    PresetTestProcessor processor;
    RecordingPresetListener listener;
    // Members are destroyed in reverse order of declaration, so the store goes first, before the
    // listener, processor and folder it uses.
    std::unique_ptr<PresetManager> store;
};
} // namespace orlune::test
