#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace orlune
{

/**
    Reads a state block: one juce::ValueTree in JUCE's binary tree stream format
    (juce::ValueTree::writeToStream), with nothing before or after it. This is the content of the
    plug-in state that the host keeps and of every preset file.

    Unlike juce::ValueTree::readFromStream, which returns whatever it managed to read (a partial
    tree for a truncated block, a huge child array for garbage), read() first walks the whole
    block within its bounds and returns an invalid tree unless the block is exactly one complete,
    well-formed tree: an empty, truncated, over-long or garbled block never becomes a state.

    Any thread; allocates only for the tree it returns.
*/
struct StateBlockReader
{
    /** The tree held by the block, or an invalid juce::ValueTree when the block is not exactly
        one well-formed tree.
    */
    static juce::ValueTree read (const void* data, size_t size);

    /** True when `size` bytes at `data` are exactly one well-formed tree. */
    static bool isWellFormed (const void* data, size_t size);

    /** Deepest nesting of children accepted (a guard against hostile blocks). */
    static constexpr int maxDepth = 64;
};

} // namespace orlune
