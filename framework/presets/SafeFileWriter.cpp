#include "presets/SafeFileWriter.h"

namespace orlune
{
bool SafeFileWriter::canWriteTo (const juce::File& target)
{
    return ! target.isDirectory() && target.getParentDirectory().isDirectory();
}

bool SafeFileWriter::write (const juce::File& target, const juce::MemoryBlock& content)
{
    if (! canWriteTo (target))
        return false;

    const auto temporary = target.getParentDirectory()
                               .getNonexistentChildFile ("." + target.getFileName() + "-saving", ".tmp", false);

    // Deletes the temporary file on every path that does not move it over the target.
    juce::TemporaryFile pending (target, temporary);

    {
        juce::FileOutputStream stream (temporary, bufferSize);

        if (! stream.openedOk() || ! stream.write (content.getData(), content.getSize()))
            return false;

        // The buffered bytes only meet a full disk here.
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    return temporary.getSize() == (juce::int64) content.getSize() && pending.overwriteTargetFileWithTemporary();
}
} // namespace orlune
