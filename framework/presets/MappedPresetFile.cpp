#include "presets/MappedPresetFile.h"

#include "presets/StateStreamValidator.h"

namespace orlune
{
MappedPresetFile::MappedPresetFile (const juce::File& file, const juce::Identifier& stateType)
    : mapping (file, juce::MemoryMappedFile::readOnly)
{
    // The loaders take the size as an int.
    const auto size = mapping.getSize();
    valid = mapping.getData() != nullptr && size <= (size_t)std::numeric_limits<int>::max() && StateStreamValidator::holdsOneTree (mapping.getData(), size, stateType);
}
} // namespace orlune
