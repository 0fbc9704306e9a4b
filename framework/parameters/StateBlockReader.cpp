/*
 * Checks a byte block against the ValueTree stream layout before JUCE parses it. A tree is a type
 * name, a property count with a name and a variant for each property, then a child count with a
 * nested tree for each child. Walker advances one position through the bytes and checks the
 * remaining length before every read. isWellFormed() accepts the block only if the walk succeeds
 * and ends exactly at the last byte. Only then does read() hand the same bytes to
 * juce::ValueTree::readFromStream.
 */
#include "StateBlockReader.h"

#include <cstring>
#include <limits>

namespace orlune
{

namespace
{
    /** A bounds-checked walk over the stream format of juce::ValueTree and juce::var. */
    class Walker
    {
    public:
        // end is an absolute index into data, not a length counted from pos. The array walker
        // relies on this to stop at its content's end.
        Walker (const juce::uint8* dataIn, size_t sizeIn) : data (dataIn), end (sizeIn) {}

        // With maxDepth 64, a tree at depth 65 is rejected before any of its bytes are read.
        bool tree (int depth)
        {
            if (depth > StateBlockReader::maxDepth)
                return false;

            size_t typeLength = 0;

            if (! string (typeLength) || typeLength == 0)
                return false;

            int numProps = 0;

            if (! compressedInt (numProps) || numProps < 0)
                return false;

            for (int i = 0; i < numProps; ++i)
            {
                size_t nameLength = 0;

                // Empty property names are rejected, like empty type names. Each property value
                // starts again at variant depth 0, whatever the tree's depth.
                if (! string (nameLength) || nameLength == 0 || ! variant (0))
                    return false;
            }

            int numChildren = 0;

            if (! compressedInt (numChildren) || numChildren < 0)
                return false;

            // Each child takes at least three bytes: a one-letter type and two counts.
            if ((size_t) numChildren > remaining() / 3)
                return false;

            for (int i = 0; i < numChildren; ++i)
                if (! tree (depth + 1))
                    return false;

            return true;
        }

        bool atEnd() const noexcept { return pos == end; }

    private:
        size_t remaining() const noexcept { return end - pos; }

        /** A NUL-terminated UTF-8 string; `length` receives its byte count without the NUL. */
        bool string (size_t& length)
        {
            const auto* start = data + pos;
            // The search is bounded by remaining(), so a block with no NUL fails instead of
            // reading past end; with nothing left, the search finds nothing.
            const auto* nul = static_cast<const juce::uint8*> (std::memchr (start, 0, remaining()));

            if (nul == nullptr)
                return false;

            length = (size_t) (nul - start);

            if (! juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (start), (int) length))
                return false;

            pos += length + 1;
            return true;
        }

        // The first byte gives the byte count in its low 7 bits and the sign in its top bit, and
        // the magnitude follows in little-endian order. Example: 02 2C 01 reads as 300, and 81 05
        // reads as -5.
        bool compressedInt (int& value)
        {
            if (remaining() < 1)
                return false;

            const auto sizeByte = data[pos++];
            const auto numBytes = (size_t) (sizeByte & 0x7f);

            if (numBytes > 4 || remaining() < numBytes)
                return false;

            juce::uint32 magnitude = 0;

            for (size_t i = 0; i < numBytes; ++i)
                magnitude |= (juce::uint32) data[pos + i] << (8 * i);

            pos += numBytes;

            // Limiting the magnitude to INT_MAX keeps the negation below inside the int range.
            if (magnitude > (juce::uint32) std::numeric_limits<int>::max())
                return false;

            value = (sizeByte & 0x80) != 0 ? -(int) magnitude : (int) magnitude;
            return true;
        }

        // A variant is a compressed byte count, then a marker byte and its content. A count of 0
        // is an empty var with no marker.
        bool variant (int depth)
        {
            if (depth > StateBlockReader::maxDepth)
                return false;

            int numBytes = 0;

            if (! compressedInt (numBytes) || numBytes < 0 || (size_t) numBytes > remaining())
                return false;

            if (numBytes == 0)
                return true;

            const auto contentEnd = pos + (size_t) numBytes;
            const auto marker = data[pos++];
            const auto contentSize = (size_t) numBytes - 1;

            // Fixed-size kinds must fill their content exactly: an int has a count of 5, the
            // marker plus 4 bytes.
            switch (marker)
            {
                case 1: // int
                    if (contentSize != 4) return false;
                    break;
                case 2: // true
                case 3: // false
                case 9: // undefined
                    if (contentSize != 0) return false;
                    break;
                case 4: // double
                case 6: // int64
                    if (contentSize != 8) return false;
                    break;
                case 7: // array: a count, then the elements, filling the content exactly
                {
                    // The inner walker stops at contentEnd, so array elements can never consume
                    // bytes that belong after the array.
                    Walker inner (data, contentEnd);
                    inner.pos = pos;
                    int numElements = 0;

                    // Each element takes at least one byte, so a larger count fails here without
                    // any loop.
                    if (! inner.compressedInt (numElements) || numElements < 0
                        || (size_t) numElements > inner.remaining())
                        return false;

                    for (int i = 0; i < numElements; ++i)
                        if (! inner.variant (depth + 1))
                            return false;

                    if (! inner.atEnd())
                        return false;

                    break;
                }
                default: // string, binary, and markers that JUCE skips
                    break;
            }

            // Content that is not checked is skipped whole. An array has already been shown to end
            // exactly here.
            pos = contentEnd;
            return true;
        }

        const juce::uint8* data;
        size_t end;
        size_t pos = 0;
    };
} // namespace

bool StateBlockReader::isWellFormed (const void* data, size_t size)
{
    // A null or empty block is rejected before any walk.
    if (data == nullptr || size == 0)
        return false;

    Walker walker (static_cast<const juce::uint8*> (data), size);
    // atEnd() rejects bytes left over after one complete tree.
    return walker.tree (0) && walker.atEnd();
}

juce::ValueTree StateBlockReader::read (const void* data, size_t size)
{
    if (! isWellFormed (data, size))
        return {};

    // false means the stream reads the caller's bytes in place, and they stay valid for the
    // duration of this call.
    juce::MemoryInputStream stream (data, size, false);
    return juce::ValueTree::readFromStream (stream);
}

} // namespace orlune
