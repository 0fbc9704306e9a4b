#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The plug-in's state block and preset file content: a ValueTree in JUCE's binary stream format,
    with nothing before or after it.

    Reading checks the whole stream before JUCE parses it: a block that is empty, truncated,
    nested absurdly deep or declares more entries than it has bytes for reads as an invalid tree,
    so garbled host data never allocates wildly, recurses without bound or half-replaces a state.
*/
class StateStream final
{
public:
    /** The tree held by the block, or an invalid tree when the block is not a complete stream.
        Any thread; never throws.
    */
    static juce::ValueTree read (const void* data, int sizeInBytes);

    /** True when the block holds one complete, well-formed tree stream. Any thread. */
    static bool isWellFormed (const void* data, int sizeInBytes);

    /** Replaces the block's content with the stream of the tree. Any thread. */
    static void write (const juce::ValueTree& tree, juce::MemoryBlock& destination);

private:
    StateStream() = delete;
};
