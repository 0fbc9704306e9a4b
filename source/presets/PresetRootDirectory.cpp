/*
 * Resolves the preset root from a mutex-guarded override that ScopedOverride swaps in and out.
 * Without an override it falls back to a fixed folder under the user's application data directory.
 */
#include "PresetRootDirectory.h"

#include <mutex>

namespace
{
struct OverrideSlot
{
    std::mutex mutex;
    juce::File root;
};

OverrideSlot& overrideSlot()
{
    static OverrideSlot slot;
    return slot;
}

juce::File exchangeOverride (const juce::File& newRoot)
{
    auto& slot = overrideSlot();
    const std::lock_guard<std::mutex> lock (slot.mutex);
    // Returns the old value so that each ScopedOverride restores exactly what it replaced, which
    // lets overrides nest when they end in reverse order.
    return std::exchange (slot.root, newRoot);
}

juce::File currentOverride()
{
    auto& slot = overrideSlot();
    const std::lock_guard<std::mutex> lock (slot.mutex);
    return slot.root;
}
} // namespace

juce::File PresetRootDirectory::get()
{
    auto root = currentOverride();

    // A default-constructed File means that no override is set.
    if (root == juce::File())
        root = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                   .getChildFile ("Orlune Audio")
                   .getChildFile ("presets")
                   .getChildFile (JucePlugin_Name);

    if (! root.isDirectory())
        root.createDirectory();

    return root;
}

PresetRootDirectory::ScopedOverride::ScopedOverride (const juce::File& root)
    : previous (exchangeOverride (root))
{
}

PresetRootDirectory::ScopedOverride::~ScopedOverride()
{
    exchangeOverride (previous);
}
