#pragma once

#include <juce_core/juce_core.h>

namespace orlune
{
/** A preset file mapped read-only into memory, usable only when it holds exactly one state tree
    whose root has the plug-in state's type.

    An empty, unreadable, truncated or foreign file is refused here, before any byte of it can
    reach the plug-in state. The mapping lives as long as this object. Safe on any thread.
*/
class MappedPresetFile final
{
public:
    MappedPresetFile (const juce::File& file, const juce::Identifier& stateType);

    /** True when the file was mapped and holds one complete state tree of the expected type. */
    bool holdsState() const noexcept { return valid; }

    const void* getData() const noexcept { return mapping.getData(); }
    int getSize() const noexcept { return (int)mapping.getSize(); }

private:
    juce::MemoryMappedFile mapping;
    bool valid = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MappedPresetFile)
};
} // namespace orlune
