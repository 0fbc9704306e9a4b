#include "presets/PresetManager.h"

#include "parameters/ScopedFlag.h"
#include "presets/MappedPresetFile.h"
#include "presets/SafeFileWriter.h"

namespace orlune
{
namespace
{
    PresetFileChooser::Request makeSaveRequest (const PresetFolder& folder)
    {
        return { "Choose output file location...",
                 folder.getRoot().getNonexistentChildFile ("User/New Preset", folder.getExtension(), true),
                 folder.getFilePattern(),
                 juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles };
    }

    PresetFileChooser::Request makeLoadRequest (const PresetFolder& folder)
    {
        return { "Choose preset...",
                 folder.getRoot(),
                 folder.getFilePattern(),
                 juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles };
    }

    /** A garbled state may hold a relative path, which names no file on this machine. */
    bool namesAPreset (const juce::ValueTree& child)
    {
        const auto fileText = child[PresetIdentifiers::CurrentPresetFileId].toString();
        const auto categoryText = child[PresetIdentifiers::CurrentPresetCatId].toString();
        return juce::File::isAbsolutePath (fileText) && categoryText.isNotEmpty();
    }
} // namespace

PresetManager::PresetManager (juce::AudioProcessor& processorToUse,
                              ParameterManager& parameterManagerToUse,
                              const juce::File& rootDir,
                              const juce::String& extension)
    : processor (processorToUse)
    , parameterManager (parameterManagerToUse)
    , folder (rootDir, extension)
    , catalogue (folder)
    , saveChooser (makeSaveRequest (folder))
    , loadChooser (makeLoadRequest (folder))
    , current (juce::File(), Invalid)
    , messageThread (parameterManager.shareStateLock())
{
    {
        const ParameterManager::ScopedStateChange change (parameterManager);
        getState().addListener (this);
    }

    rootDir.getChildFile (UserCat.toString()).createDirectory();
    search();
}

PresetManager::~PresetManager()
{
    // A host may destroy the store on its own thread while the message thread runs a task of it.
    const ParameterManager::ScopedStateChange change (parameterManager);
    messageThread.close();
    getState().removeListener (this);
}

juce::ValueTree& PresetManager::getState() const noexcept
{
    return parameterManager.apvts->state;
}

//==============================================================================
bool PresetManager::search()
{
    return catalogue.search();
}

juce::Identifier PresetManager::getCatFromLocation (const juce::File& file) const
{
    return folder.getCategoryOf (file);
}

PresetManager::Preset PresetManager::findMatchingPreset (const Preset& preset) const
{
    return catalogue.findMatchingPreset (preset);
}

juce::Array<PresetManager::Preset> PresetManager::getPresetsInCategory (juce::Identifier category) const
{
    return catalogue.getPresetsInCategory (category);
}

juce::StringArray PresetManager::getCategoryNames() const
{
    return catalogue.getCategoryNames();
}

void PresetManager::addListener (PresetManagerListener* listener)
{
    listeners.addIfNotAlreadyThere (listener);
}

void PresetManager::removeListener (PresetManagerListener* listener)
{
    listeners.removeFirstMatchingValue (listener);
}

void PresetManager::notifyListeners (const std::function<void (PresetManagerListener&)>& notify)
{
    // Iterates over a copy: a listener may add or remove listeners, itself included, while called.
    for (auto* listener : juce::Array<PresetManagerListener*> (listeners))
        if (listeners.contains (listener))
            notify (*listener);
}

//==============================================================================
void PresetManager::setCurrentPreset (const juce::File& file, const juce::String& category)
{
    writeCurrentPreset (file.getFullPathName(), category);
}

void PresetManager::writeCurrentPreset (const juce::String& fileText, const juce::String& category)
{
    juce::ValueTree wanted (CurrentPresetTreeId);
    wanted.setProperty (CurrentPresetFileId, fileText, nullptr);
    wanted.setProperty (CurrentPresetCatId, category, nullptr);

    const ParameterManager::ScopedStateChange change (parameterManager);
    auto& state = getState();
    auto child = state.getChildWithName (CurrentPresetTreeId);

    if (! child.isValid())
    {
        child = juce::ValueTree (CurrentPresetTreeId);
        state.appendChild (child, nullptr);
    }

    child.copyPropertiesFrom (wanted, nullptr);

    // Re-selecting the current preset changes no value, yet must still reload and rescan.
    child.sendPropertyChangeMessage (CurrentPresetFileId);
    child.sendPropertyChangeMessage (CurrentPresetCatId);
}

void PresetManager::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier&)
{
    if (! tree.hasType (CurrentPresetTreeId) || ! namesAPreset (tree))
        return;

    const auto fileText = tree[CurrentPresetFileId].toString();
    const auto categoryText = tree[CurrentPresetCatId].toString();

    if (juce::MessageManager::existsAndIsCurrentThread())
        handleCurrentPresetChange (fileText, categoryText);
    else
        messageThread.post ([this, fileText, categoryText]
                            { handleCurrentPresetChange (fileText, categoryText); });
}

void PresetManager::valueTreeRedirected (juce::ValueTree& tree)
{
    // A load replaces the child from the file with the file's real path right afterwards.
    if (loading)
        return;

    if (auto child = tree.getChildWithName (CurrentPresetTreeId); child.isValid())
        valueTreePropertyChanged (child, CurrentPresetFileId);
}

void PresetManager::handleCurrentPresetChange (const juce::String& fileText, const juce::String& categoryText)
{
    JUCE_ASSERT_MESSAGE_THREAD

    const Preset named (juce::File (fileText), categoryText);

    current = keepAsIs ? named : catalogue.findMatchingPreset (named);
    rescanAndUpdate();
}

void PresetManager::rescanAndUpdate()
{
    updateList();
    notifyListeners ([this] (PresetManagerListener& listener)
                     { listener.presetChanged (current); });
}

void PresetManager::updateList()
{
    const auto added = catalogue.search();
    const auto swept = catalogue.sweep();

    if (added || swept)
        messageThread.post ([this]
                            { notifyListeners ([] (PresetManagerListener& listener)
                                               { listener.presetListChanged(); }); });

    if (swept)
        messageThread.post ([this]
                            { rematchCurrentPreset(); });
}

void PresetManager::rematchCurrentPreset()
{
    const auto match = catalogue.findMatchingPreset (current);

    if (match.category != current.category)
        setCurrentPreset (match.file, match.category.toString());
}

//==============================================================================
bool PresetManager::loadPreset (const Preset& preset)
{
    if (preset.file == juce::File() || ! preset.file.exists())
    {
        askForFile (loadChooser, [this] (const juce::File& chosen)
                    { loadPreset (Preset (chosen, getCatFromLocation (chosen))); });
        return true;
    }

    // Refused here, a foreign or damaged file cannot touch the state.
    const MappedPresetFile mapped (preset.file, parameterManager.getStateType());

    if (! mapped.holdsState())
        return false;

    // One section for the load and the current preset it names: a host copy sees both or neither.
    const ParameterManager::ScopedStateChange change (parameterManager);
    const auto previous = getState().getChildWithName (CurrentPresetTreeId).createCopy();

    try
    {
        const ScopedFlag whileLoading (loading);

        if (stateLoader)
            stateLoader (mapped.getData(), mapped.getSize());
        else
            parameterManager.loadPresetState (mapped.getData(), mapped.getSize());
    }
    catch (...)
    {
        // An exception here would otherwise end in the host's event loop. The state may hold the
        // file's own current-preset child by now: it names the current preset again.
        restoreCurrentPreset (previous, current);
        return false;
    }

    setCurrentPreset (preset.file, preset.category.toString());
    return true;
}

bool PresetManager::savePreset (const juce::File& file)
{
    if (file == juce::File())
    {
        askForFile (saveChooser, [this] (const juce::File& chosen)
                    { savePreset (chosen); });
        return false;
    }

    // Refused before the current preset changes.
    if (! SafeFileWriter::canWriteTo (file))
        return false;

    const auto category = getCatFromLocation (file);
    const auto previousCurrent = current;
    const auto previous = [this]
    {
        const ParameterManager::ScopedStateChange change (parameterManager);
        return getState().getChildWithName (CurrentPresetTreeId).createCopy();
    }();

    {
        // The new file is current before the state is taken, so the saved file names itself.
        const juce::ScopedValueSetter<bool> keepFile (keepAsIs, true);
        setCurrentPreset (file, category.toString());
    }

    juce::MemoryBlock state;
    processor.getStateInformation (state);

    if (! SafeFileWriter::write (file, state))
    {
        restoreCurrentPreset (previous, previousCurrent);
        return false;
    }

    // A new file did not exist yet when the handling above rescanned.
    updateList();
    return true;
}

void PresetManager::restoreCurrentPreset (const juce::ValueTree& previous, const Preset& previousCurrent)
{
    if (namesAPreset (previous))
    {
        writeCurrentPreset (previous[CurrentPresetFileId].toString(), previous[CurrentPresetCatId].toString());
        return;
    }

    // No preset was current: the state must not go on naming another file.
    {
        const ParameterManager::ScopedStateChange change (parameterManager);
        auto& state = getState();

        if (previous.isValid())
            state.getOrCreateChildWithName (CurrentPresetTreeId, nullptr).copyPropertiesFrom (previous, nullptr);
        else
            state.removeChild (state.getChildWithName (CurrentPresetTreeId), nullptr);
    }

    current = previousCurrent;
    rescanAndUpdate();
}

void PresetManager::askForFile (PresetFileChooser& chooser, std::function<void (const juce::File&)> useFile)
{
    // The answer is used in a task of its own, after the dialog has closed.
    auto onAnswer = [this, useFile = std::move (useFile)] (const juce::File& chosen)
    {
        if (chosen != juce::File())
            messageThread.post ([useFile, chosen]
                                { useFile (chosen); });
    };

    chooser.launch (chooserLauncher, messageThread.bind (std::move (onAnswer)));
}

void PresetManager::incrementPreset (bool next)
{
    if (const auto choice = catalogue.findNeighbour (current, next))
        loadPreset (*choice);
}
} // namespace orlune
