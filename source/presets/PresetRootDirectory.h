#pragma once

#include <juce_core/juce_core.h>

/** Where the plug-in's presets live: the user's application data folder, then
    "Orlune Audio/presets/Rumblix" (~/.config/Orlune Audio/presets/Rumblix on Linux), one sub-folder
    per category. The machine-wide folder is not writable for users on Linux, so it is not used.

    Tests point the root at a temporary folder with a ScopedOverride, so that they never touch the
    user's real presets.
*/
class PresetRootDirectory final
{
public:
    /** The root folder, created with its parents when missing (a failure is not reported).
        Any thread; worked out afresh at every call.
    */
    static juce::File get();

    /** Points the root at another folder for as long as it lives; overrides nest. */
    class ScopedOverride final
    {
    public:
        explicit ScopedOverride (const juce::File& root);
        ~ScopedOverride();

    private:
        juce::File previous;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScopedOverride)
    };

private:
    PresetRootDirectory() = delete;
};
