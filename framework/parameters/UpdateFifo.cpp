#include "ParameterManager.h"

namespace orlune
{

ParameterManager::UpdateFifo::UpdateFifo (int capacity)
    : fifo (capacity),
      slots ((size_t) capacity)
{
}

int ParameterManager::UpdateFifo::addToFIFO (const juce::String* ids, int count)
{
    int start1, size1, start2, size2;
    fifo.prepareToWrite (count, start1, size1, start2, size2);

    // Assigning a juce::String only moves reference counts: no allocation.
    for (int i = 0; i < size1; ++i)
        slots[(size_t) (start1 + i)] = ids[i];

    for (int i = 0; i < size2; ++i)
        slots[(size_t) (start2 + i)] = ids[size1 + i];

    fifo.finishedWrite (size1 + size2);
    return size1 + size2;
}

int ParameterManager::UpdateFifo::readFromFIFO (juce::String* dest, int count)
{
    int start1, size1, start2, size2;
    fifo.prepareToRead (count, start1, size1, start2, size2);

    // The slots keep their strings until a later push overwrites them, so a pop frees nothing.
    for (int i = 0; i < size1; ++i)
        dest[i] = slots[(size_t) (start1 + i)];

    for (int i = 0; i < size2; ++i)
        dest[size1 + i] = slots[(size_t) (start2 + i)];

    fifo.finishedRead (size1 + size2);
    return size1 + size2;
}

} // namespace orlune
