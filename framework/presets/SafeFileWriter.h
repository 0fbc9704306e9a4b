#pragma once

#include <juce_core/juce_core.h>

namespace orlune
{
/** Replaces a file's content without ever leaving it half written.

    The content goes into a temporary file beside the target, which is moved over the target only
    once every byte has been written and synced; when anything fails the target stays exactly as it was.
    The temporary file's name ends in ".tmp", so a folder scan for another extension never sees it.
    Safe on any thread; the target's folder must exist.
*/
class SafeFileWriter final
{
public:
    /** Writes `content` to `target`, replacing any file there. Returns true only when the target
        now holds exactly that content.
    */
    static bool write (const juce::File& target, const juce::MemoryBlock& content);

    /** False when write() would refuse `target` at once: it is a folder, or its folder is missing. */
    static bool canWriteTo (const juce::File& target);

    /** The buffer of the output stream. */
    static constexpr size_t bufferSize = 16384;

private:
    SafeFileWriter() = delete;
};
} // namespace orlune
