#pragma once

#include "presets/PresetFolder.h"

#include <map>
#include <optional>

namespace orlune
{
/** The presets found below the preset folder, grouped into categories, both in their fixed order:
    categories "Factory", "User", then the other names by code points; within a category
    "Default Preset" first, then by code points. Names compare exactly, with case.

    A read-write lock guards the categories: look-ups may run on any thread; the scan and the
    sweep change the list and belong to one thread at a time (the message thread, once the store
    has been built).
*/
class PresetCatalogue final
{
public:
    /** One preset, identified within the catalogue by its category and name. */
    struct Preset
    {
        /** The name is the file name without extension, or "Default Preset" for the empty file. */
        Preset (const juce::File& file, const juce::Identifier& category);

        juce::File file;
        juce::Identifier name;
        juce::Identifier category;
    };

    /** Category order: "Factory", "User", then every other name by code points. */
    struct CustomComparator
    {
        bool operator() (const juce::Identifier& a, const juce::Identifier& b) const;
    };

    struct Category
    {
        /** Preset order: "Default Preset", then every other name by code points. */
        struct CustomPresetComparator
        {
            bool operator() (const juce::Identifier& a, const juce::Identifier& b) const;
        };

        juce::Identifier name;
        std::map<juce::Identifier, Preset, CustomPresetComparator> presets;
    };

    explicit PresetCatalogue (const PresetFolder& folder);

    //==============================================================================
    /** Lists the files that are new below the folder, and "User" even when it is empty. Never removes
        or replaces a preset: of two files with one name in one category the first found stays.
        Returns true when a category or a preset was added.
    */
    bool search();

    /** Removes every preset whose file is no longer a file, then every emptied category but "User".
        Returns true when anything was removed.
    */
    bool sweep();

    //==============================================================================
    /** The listed preset of the argument's category and name; else the first listed preset of that
        name in category order; else the preset without file. The argument's file plays no part.
    */
    Preset findMatchingPreset (const Preset& preset) const;

    /** Copies of one category's presets in preset order, or of every preset sorted by name for
        "All"; empty for an unknown category.
    */
    juce::Array<Preset> getPresetsInCategory (const juce::Identifier& category) const;

    /** The category names in category order. */
    juce::StringArray getCategoryNames() const;

    /** The preset that comes after (or before) `current`, crossing into the next (or previous)
        category that holds presets and wrapping round at the end. Falls back to the first preset of
        `current`'s category when that category no longer holds its name, and to the very first
        preset when the category is gone or empty. Nothing when no category holds a preset.
    */
    std::optional<Preset> findNeighbour (const Preset& current, bool next) const;

private:
    using CategoryMap = std::map<juce::Identifier, Category, CustomComparator>;

    /** The first category holding a preset after (or before) `from`, cycling round and ending with
        `from` itself; null when none holds one. Needs the read lock.
    */
    const Category* findFilledCategory (CategoryMap::const_iterator from, bool forwards) const;

    const PresetFolder& folder;
    mutable juce::ReadWriteLock lock;
    CategoryMap categories;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCatalogue)
};
} // namespace orlune
