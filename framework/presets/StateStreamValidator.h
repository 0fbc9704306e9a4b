#pragma once

#include <juce_core/juce_core.h>

namespace orlune
{
/** Checks that a block of bytes is exactly one juce::ValueTree binary stream, before JUCE's reader
    sees it.

    JUCE's reader trusts the counts it finds: garbage can make it allocate gigabytes, loop for
    billions of steps or recurse until the stack runs out, and a truncated stream still reads as a
    tree. This walks the format within the block's bounds without allocating, so a block that passes
    reads back completely and safely. Safe on any thread.
*/
class StateStreamValidator final
{
public:
    /** True when the block holds one complete tree, nothing before or after it, whose root has the
        given type.
    */
    static bool holdsOneTree (const void* data, size_t size, const juce::Identifier& rootType);

    /** Nesting deeper than this is refused: plug-in states are a few levels deep. */
    static constexpr int maxDepth = 64;

private:
    StateStreamValidator() = delete;
};
} // namespace orlune
