/*
 * Keeps a map of categories, each holding a map of presets keyed by name, both ordered by the
 * comparators below. search lists files before it takes the write lock, then adds only what is
 * new. sweep copies the listing under the read lock, checks the files with no lock held, and
 * erases under the write lock. Look-ups take the read lock and return copies. findNeighbour moves
 * within a category and uses findFilledCategory to cross into the next or previous category that
 * holds presets.
 */
#include "presets/PresetCatalogue.h"

#include "presets/PresetIdentifiers.h"

#include <algorithm>

namespace orlune
{
namespace
{
    bool precedesByCodePoints (const juce::Identifier& a, const juce::Identifier& b)
    {
        // Compares the whole strings character by character with case, so "Zap" precedes "apple".
        return a.toString().compare (b.toString()) < 0;
    }

    int rankOfCategory (const juce::Identifier& name)
    {
        // Ranks 1 and 2 put these two names first; every other name shares rank 3 and is ordered
        // by text in the comparator.
        if (name == PresetIdentifiers::FacDefaults)
            return 1;

        return name == PresetIdentifiers::UserCat ? 2 : 3;
    }

    juce::Identifier nameOfFile (const juce::File& file)
    {
        // The empty File maps to Invalid, so the placeholder preset built from an empty File
        // carries the Invalid name.
        if (file == juce::File())
            return PresetIdentifiers::Invalid;

        // A file named only by its extension would give the empty name, which no map can key.
        const auto stem = file.getFileNameWithoutExtension();
        // For example, a file named ".preset" has an empty stem, so its whole name ".preset" is
        // used.
        return stem.isNotEmpty() ? stem : file.getFileName();
    }
} // namespace

PresetCatalogue::Preset::Preset (const juce::File& presetFile, const juce::Identifier& presetCategory)
    : file (presetFile)
    , name (nameOfFile (presetFile))
    , category (presetCategory)
{
}

bool PresetCatalogue::CustomComparator::operator() (const juce::Identifier& a, const juce::Identifier& b) const
{
    const auto rankA = rankOfCategory (a);
    const auto rankB = rankOfCategory (b);

    // With equal ranks of 1 or 2 the two names are identical, so false comes back both ways and
    // the map treats them as one key.
    if (rankA == 3 && rankB == 3)
        return precedesByCodePoints (a, b);

    return rankA < rankB;
}

bool PresetCatalogue::Category::CustomPresetComparator::operator() (const juce::Identifier& a, const juce::Identifier& b) const
{
    // Invalid sorts before every other name; two Invalid names give false both ways and so count
    // as one key.
    if (b == PresetIdentifiers::Invalid)
        return false;

    return a == PresetIdentifiers::Invalid || precedesByCodePoints (a, b);
}

PresetCatalogue::PresetCatalogue (const PresetFolder& presetFolder)
    : folder (presetFolder)
{
}

//==============================================================================
bool PresetCatalogue::search()
{
    // The folder is read before the lock is taken, so readers never wait on the disk.
    const auto files = folder.findPresetFiles();
    bool added = false;

    const juce::ScopedWriteLock writeLock (lock);
    // Added before the loop so UserCat exists even when no file belongs to it; sweep never removes
    // it.
    categories.try_emplace (PresetIdentifiers::UserCat, Category{PresetIdentifiers::UserCat, {}});

    for (const auto& file : files)
    {
        const auto categoryName = folder.getCategoryOf (file);
        // try_emplace leaves an existing entry alone, so a known category is kept, and a second
        // file with a name already listed in that category is dropped.
        auto [category, categoryAdded] = categories.try_emplace (categoryName, Category{categoryName, {}});
        Preset preset (file, categoryName);
        const auto presetAdded = category->second.presets.try_emplace (preset.name, preset).second;
        added = added || categoryAdded || presetAdded;
    }

    return added;
}

bool PresetCatalogue::sweep()
{
    std::vector<Preset> listed;

    {
        const juce::ScopedReadLock readLock (lock);

        for (const auto& [categoryName, category] : categories)
            for (const auto& [presetName, preset] : category.presets)
                listed.push_back (preset);
    }

    std::vector<Preset> gone;
    std::copy_if (listed.begin(), listed.end(), std::back_inserter (gone),
                  [] (const Preset& preset)
                  { return ! preset.file.existsAsFile(); });

    const juce::ScopedWriteLock writeLock (lock);
    bool removed = false;

    // erase sits left of the ||, so it runs for every vanished preset even once removed is true;
    // it returns 0 when the name is already gone.
    for (const auto& preset : gone)
        removed = categories.at (preset.category).presets.erase (preset.name) > 0 || removed;

    // erase returns the following iterator, so the loop advances by hand only when nothing was
    // erased.
    for (auto category = categories.begin(); category != categories.end();)
    {
        if (category->second.presets.empty() && category->first != PresetIdentifiers::UserCat)
        {
            category = categories.erase (category);
            removed = true;
        }
        else
        {
            ++category;
        }
    }

    return removed;
}

//==============================================================================
PresetCatalogue::Preset PresetCatalogue::findMatchingPreset (const Preset& preset) const
{
    const juce::ScopedReadLock readLock (lock);

    // First tries the exact category and name.
    if (const auto category = categories.find (preset.category); category != categories.end())
        if (const auto match = category->second.presets.find (preset.name); match != category->second.presets.end())
            return match->second;

    // Otherwise takes the first preset of that name, in category order.
    for (const auto& [categoryName, category] : categories)
        if (const auto match = category.presets.find (preset.name); match != category.presets.end())
            return match->second;

    // With no match, returns the placeholder: an empty File and the Invalid name and category.
    return Preset (juce::File(), PresetIdentifiers::Invalid);
}

juce::Array<PresetCatalogue::Preset> PresetCatalogue::getPresetsInCategory (const juce::Identifier& categoryName) const
{
    juce::Array<Preset> result;
    const juce::ScopedReadLock readLock (lock);

    if (categoryName == PresetIdentifiers::AllCat)
    {
        // Collected in category order, then preset order, which the stable sort keeps for equal
        // names; a FacDefaults preset called Pad stays before a UserCat preset called Pad.
        for (const auto& [name, category] : categories)
            for (const auto& [presetName, preset] : category.presets)
                result.add (preset);

        // Stable, so presets of one name keep category order.
        std::stable_sort (result.begin(), result.end(),
                          [] (const Preset& a, const Preset& b)
                          { return precedesByCodePoints (a.name, b.name); });
    }
    else if (const auto category = categories.find (categoryName); category != categories.end())
    {
        for (const auto& [presetName, preset] : category->second.presets)
            result.add (preset);
    }

    return result;
}

juce::StringArray PresetCatalogue::getCategoryNames() const
{
    juce::StringArray names;
    const juce::ScopedReadLock readLock (lock);

    // The map's comparator already gives category order.
    for (const auto& [name, category] : categories)
        names.add (name.toString());

    return names;
}

//==============================================================================
std::optional<PresetCatalogue::Preset> PresetCatalogue::findNeighbour (const Preset& current, bool next) const
{
    const juce::ScopedReadLock readLock (lock);

    if (categories.empty())
        return std::nullopt;

    const auto category = categories.find (current.category);

    // Also covers a current preset whose category is not listed, such as the placeholder.
    if (category == categories.end() || category->second.presets.empty())
    {
        // Wrapping back round from the last category lands on the first one that holds presets.
        if (const auto* first = findFilledCategory (std::prev (categories.end()), true))
            return first->presets.begin()->second;

        return std::nullopt;
    }

    const auto& presets = category->second.presets;
    const auto preset = presets.find (current.name);

    // The name has left its category, so the category's first preset is returned.
    if (preset == presets.end())
        return presets.begin()->second;

    if (next)
    {
        if (const auto following = std::next (preset); following != presets.end())
            return following->second;

        // Never null here, because the cycle ends at this category, which still holds the current
        // preset. With A{a1,a2}, an empty B and C{c1}, the next of a2 skips B and gives c1, and
        // the next of c1 wraps to a1.
        return findFilledCategory (category, true)->presets.begin()->second;
    }

    if (preset != presets.begin())
        return std::prev (preset)->second;

    // With the same example, the previous of a1 wraps to C and gives c1, and the previous of c1
    // skips B and gives a2.
    return std::prev (findFilledCategory (category, false)->presets.end())->second;
}

const PresetCatalogue::Category* PresetCatalogue::findFilledCategory (CategoryMap::const_iterator from, bool forwards) const
{
    auto category = from;

    // There are at most size() steps, so the last category visited is from itself, and an
    // all-empty map ends in null instead of looping.
    for (size_t step = 0; step < categories.size(); ++step)
    {
        if (forwards)
            category = std::next (category) == categories.end() ? categories.begin() : std::next (category);
        else
            category = category == categories.begin() ? std::prev (categories.end()) : std::prev (category);

        if (! category->second.presets.empty())
            return &category->second;
    }

    return nullptr;
}
} // namespace orlune
