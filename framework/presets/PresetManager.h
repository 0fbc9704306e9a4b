#pragma once

#include "parameters/ParameterManager.h"
#include "presets/GuardedAsyncCaller.h"
#include "presets/PresetCatalogue.h"
#include "presets/PresetFileChooser.h"
#include "presets/PresetFolder.h"
#include "presets/PresetIdentifiers.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>

namespace orlune
{
/** The plug-in's preset store: the preset files below the preset root, their categories, the
    current preset, and loading, saving and stepping.

    The current preset lives in the state tree, as the child "Curr_Preset" with the file's full path
    and its category, so it travels with the host's project and inside every preset file. The store
    follows that child: every change of it, from a load, a save or a host restore, is handled on the
    message thread (at once there, otherwise posted), where the store finds the listed preset it
    names, rescans the folder, posts presetListChanged() when the list changed and then calls
    presetChanged(). Listeners are therefore always called on the message thread.

    Every task the store posts runs under the parameter manager's state lock, the lock that the
    host's state calls take, and never once the destructor has begun: a host may restore, save
    or destroy on its own threads while the message thread runs (as in an LV2 build on Linux).

    Loading, saving and stepping run on the message thread, except a load made while the processor
    is being built. A load refuses any file that is not one complete state tree of the plug-in's
    state type, before anything changes; a save never leaves a half-written file.
*/
class PresetManager final : public juce::ValueTree::Listener
{
public:
    using Preset = PresetCatalogue::Preset;
    using Category = PresetCatalogue::Category;
    using CustomComparator = PresetCatalogue::CustomComparator;

    // Bound to inline names at compile time, so usable from any static initialiser that includes this.
    static constexpr const juce::Identifier& UserCat = PresetIdentifiers::UserCat;
    static constexpr const juce::Identifier& AllCat = PresetIdentifiers::AllCat;
    static constexpr const juce::Identifier& FacDefaults = PresetIdentifiers::FacDefaults;
    static constexpr const juce::Identifier& Invalid = PresetIdentifiers::Invalid;
    static constexpr const juce::Identifier& CurrentPresetTreeId = PresetIdentifiers::CurrentPresetTreeId;
    static constexpr const juce::Identifier& CurrentPresetFileId = PresetIdentifiers::CurrentPresetFileId;
    static constexpr const juce::Identifier& CurrentPresetCatId = PresetIdentifiers::CurrentPresetCatId;

    /** Everything that shows presets. Both calls arrive on the message thread. */
    class PresetManagerListener
    {
    public:
        virtual ~PresetManagerListener() = default;

        /** The current preset was worked out again, whether or not it changed. */
        virtual void presetChanged (const Preset& current) = 0;

        /** Presets or categories were added or removed. */
        virtual void presetListChanged() = 0;
    };

    /** Listens to the parameter manager's state tree, creates the root's "User" folder when missing
        (silently failing) and scans the root. The processor outlives the store; so does the
        parameter manager.
    */
    PresetManager (juce::AudioProcessor& processor,
                   ParameterManager& parameterManager,
                   const juce::File& rootDir,
                   const juce::String& extension);

    ~PresetManager() override;

    //==============================================================================
    /** Lists what is new below the root; true when a category or a preset was added. */
    bool search();

    /** The category of a file: its top folder below the root, "User" for a file in the root, the
        empty identifier for a file outside it.
    */
    juce::Identifier getCatFromLocation (const juce::File& file) const;

    /** The listed preset of that category and name, else of that name in any category, else the
        preset without file. Any thread.
    */
    Preset findMatchingPreset (const Preset& preset) const;

    /** One category's presets in preset order, or every preset sorted by name for "All". Any thread. */
    juce::Array<Preset> getPresetsInCategory (juce::Identifier category) const;

    /** The category names in category order. Any thread. */
    juce::StringArray getCategoryNames() const;

    /** The current preset; "Default Preset" without file until one is loaded. Message thread. */
    const Preset& getCurrentPreset() const noexcept { return current; }

    /** Adds a listener unless it is there already; the listener then reads getCurrentPreset() itself. */
    void addListener (PresetManagerListener* listener);
    void removeListener (PresetManagerListener* listener);

    //==============================================================================
    /** Writes the file and category into the state's "Curr_Preset" child and sends both property
        notifications, so the handling runs two to four times, even when nothing changed.
    */
    void setCurrentPreset (const juce::File& file, const juce::String& category);

    /** Loads the preset's file into the state and makes the preset current. A missing file opens
        the load chooser instead and returns true. Returns false, changing nothing, for a file that
        cannot be read or is not one complete state tree of the plug-in's state type
        (ParameterManager::getStateType), or when the loader throws (the state may then be partly
        replaced, the current preset stays). The load and the new current preset are one section
        under the parameter manager's state lock.
    */
    bool loadPreset (const Preset& preset);

    /** Makes `file` the current preset and writes the processor's state into it, replacing any
        preset there. The empty file opens the save chooser instead. Returns true when the file now
        holds the state; after a failure an existing file is untouched and the previous preset is
        current again (also when none was: the state then names no preset, as before).
    */
    bool savePreset (const juce::File& file);

    /** Loads the next (or previous) preset across categories, wrapping round at the end. */
    void incrementPreset (bool next);

    //==============================================================================
    /** When set, receives a preset file's bytes in place of ParameterManager::loadPresetState. */
    std::function<void (const void* data, int size)> stateLoader;

    /** When set, opens the file choosers in place of the native dialogs (headless hosts, tests). */
    PresetFileChooser::Launcher chooserLauncher;

    const PresetFileChooser::Request& getLoadChooserRequest() const noexcept { return loadChooser.getRequest(); }
    const PresetFileChooser::Request& getSaveChooserRequest() const noexcept { return saveChooser.getRequest(); }

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeRedirected (juce::ValueTree& tree) override;

    void writeCurrentPreset (const juce::String& fileText, const juce::String& category);
    void handleCurrentPresetChange (const juce::String& fileText, const juce::String& categoryText);
    void rescanAndUpdate();
    void updateList();
    void rematchCurrentPreset();
    void restoreCurrentPreset (const juce::ValueTree& previous, const Preset& previousCurrent);

    void askForFile (PresetFileChooser& chooser, std::function<void (const juce::File&)> useFile);
    void notifyListeners (const std::function<void (PresetManagerListener&)>& notify);
    juce::ValueTree& getState() const noexcept;

    juce::AudioProcessor& processor;
    ParameterManager& parameterManager;
    PresetFolder folder;
    PresetCatalogue catalogue;
    juce::Array<PresetManagerListener*> listeners;
    PresetFileChooser saveChooser;
    PresetFileChooser loadChooser;
    Preset current;
    std::atomic<bool> loading{ false };
    bool keepAsIs = false;
    GuardedAsyncCaller messageThread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
} // namespace orlune
