#include "presets/MappedPresetFile.h"

#include "parameters/StateBlockReader.h"

namespace orlune
{
MappedPresetFile::MappedPresetFile (const juce::File& file, const juce::Identifier& stateType)
    : mapping (file, juce::MemoryMappedFile::readOnly)
{
    // The loaders take the size as an int.
    const auto size = mapping.getSize();
    const auto fitsAnInt = size <= (size_t)std::numeric_limits<int>::max();

    valid = mapping.getData() != nullptr && fitsAnInt && StateBlockReader::read (mapping.getData(), size).hasType (stateType);
}
} // namespace orlune
