#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>

/** Carries samples from one writer thread to one reader thread without locks.

    A ring of 16384 slots, of which 16383 can hold values at once. push() stores what fits and
    drops the rest; pull() copies what is there, oldest first. Each side owns one position and
    publishes it only after the data it covers has been copied, so the other side never sees a
    slot before its value. Both sides are wait-free and never allocate.

    Exactly one thread may push (the audio thread) and exactly one may pull (a display's
    analysis thread); the buffer is never cleared, so values pile up until the reader comes.
*/
template <typename T>
class SampleFIFO final
{
public:
    static constexpr int capacity = 16384;

    SampleFIFO()
        : fifo (capacity)
    {
        buffer.insertMultiple (0, T{}, capacity);
    }

    /** Writer thread. Stores min (count, free space) values; returns how many. */
    int push (const T* data, int count) noexcept
    {
        return write (count, [data] (T* destination, int offset, int size)
                      { copy (data + offset, destination, size); });
    }

    /** Writer thread. Stores min (count, free space) copies of value, just as push() of that
        many copies would, without needing them in memory; returns how many. */
    int pushCopies (T value, int count) noexcept
    {
        return write (count, [value] (T* destination, int, int size)
                      { std::fill (destination, destination + size, value); });
    }

    /** Reader thread. Copies min (count, number ready) values; returns how many. */
    int pull (T* destination, int count) noexcept
    {
        int start1, size1, start2, size2;
        fifo.prepareToRead (count, start1, size1, start2, size2);

        copy (buffer.getRawDataPointer() + start1, destination, size1);
        copy (buffer.getRawDataPointer() + start2, destination + size1, size2);
        fifo.finishedRead (size1 + size2);
        return size1 + size2;
    }

    /** Values ready to pull; for the reader this can only grow until it pulls. Any thread. */
    int getNumReady() const noexcept { return fifo.getNumReady(); }

    /** Values push() would store now; for the writer this can only grow until it pushes. */
    int getFreeSpace() const noexcept { return fifo.getFreeSpace(); }

private:
    /** The writer's protocol: fill (destination, offset into the values, size) once for each
        of the (at most two) stretches of free slots, then publish them. */
    template <typename Fill>
    int write (int count, Fill&& fill) noexcept
    {
        int start1, size1, start2, size2;
        fifo.prepareToWrite (count, start1, size1, start2, size2);

        if (size1 > 0)
            fill (buffer.getRawDataPointer() + start1, 0, size1);

        if (size2 > 0)
            fill (buffer.getRawDataPointer() + start2, size1, size2);

        fifo.finishedWrite (size1 + size2);
        return size1 + size2;
    }

    static void copy (const T* source, T* destination, int count) noexcept
    {
        if (count > 0)
            std::copy (source, source + count, destination);
    }

    juce::AbstractFifo fifo;
    juce::Array<T> buffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SampleFIFO)
};
