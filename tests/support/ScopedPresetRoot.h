#pragma once

#include "presets/PresetRootDirectory.h"

/** A fresh temporary folder that stands in for the preset root while it lives, deleted afterwards,
    so that no test touches the user's real presets.
*/
class ScopedPresetRoot final
{
public:
    ScopedPresetRoot()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("RumblixPresets-" + juce::Uuid().toString()))
        , rootOverride ((folder.createDirectory(), folder))
    {
    }

    ~ScopedPresetRoot() { folder.deleteRecursively(); }

    const juce::File& get() const { return folder; }
    juce::File user() const { return folder.getChildFile ("User"); }

    /** Creates an empty file (and its folders) below the root. */
    juce::File touch (const juce::String& relativePath) const
    {
        auto file = folder.getChildFile (relativePath);
        file.create();
        return file;
    }

private:
    juce::File folder;
    PresetRootDirectory::ScopedOverride rootOverride;

    JUCE_DECLARE_NON_COPYABLE (ScopedPresetRoot)
};
