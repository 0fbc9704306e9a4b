/*
 * Reads and writes ValueTree binary streams, with a checking pass before each read. StreamChecker
 * walks the bytes with one forward cursor, recursing through child trees and array vars with a
 * depth counter. read() hands the block to ValueTree::readFromStream only after that walk
 * succeeds. Every step of the walk is bounded by the bytes remaining, so the checker never reads
 * past the block.
 */
#include "StateStream.h"

namespace
{
    /** Walks a tree stream the way ValueTree::readFromStream and var::readFromStream read it,
        without building anything, and fails at the first element that does not fit.
    */
    class StreamChecker final
    {
    public:
        // end holds the block size; position starts at 0 and only moves forward.
        StreamChecker (const void* data, size_t size)
            : bytes (static_cast<const juce::uint8*> (data)), end (size)
        {
        }

        bool checkTree (int depth)
        {
            juce::String type;

            // Depth counts nesting, so with the root at 0, trees may nest 65 levels before the
            // check fails.
            if (depth > maximumDepth || ! readString (&type) || type.isEmpty())
                return false;

            int numProperties = 0;

            if (! readCount (numProperties))
                return false;

            for (int i = 0; i < numProperties; ++i)
            {
                juce::String name;

                if (! readString (&name) || name.isEmpty() || ! checkVar (depth))
                    return false;
            }

            int numChildren = 0;

            if (! readCount (numChildren))
                return false;

            for (int i = 0; i < numChildren; ++i)
                if (! checkTree (depth + 1))
                    return false;

            return true;
        }

    private:
        // Matches the markers of var::writeToStream.
        enum Marker : juce::uint8
        {
            markerInt = 1, markerBoolTrue = 2, markerBoolFalse = 3, markerDouble = 4,
            markerString = 5, markerInt64 = 6, markerArray = 7, markerBinary = 8, markerUndefined = 9
        };

        static constexpr int maximumDepth = 64;

        size_t remaining() const { return end - position; }

        bool skip (size_t count)
        {
            if (count > remaining())
                return false;

            position += count;
            return true;
        }

        bool readString (juce::String* result)
        {
            const auto* start = bytes + position;
            // The search is limited to the bytes left, so a name without its zero terminator fails
            // instead of running past the block.
            const auto* terminator = static_cast<const juce::uint8*> (std::memchr (start, 0, remaining()));

            if (terminator == nullptr)
                return false;

            const auto length = (size_t) (terminator - start);

            if (result != nullptr)
                *result = juce::String::fromUTF8 (reinterpret_cast<const char*> (start), (int) length);

            position += length + 1;
            return true;
        }

        bool readCompressedInt (int& result)
        {
            if (remaining() < 1)
                return false;

            const auto sizeByte = bytes[position++];
            // The low seven bits give the number of value bytes and the top bit the sign: 0x02
            // 0x2C 0x01 gives 0x012C = 300, and 0x82 with the same bytes gives -300.
            const auto numBytes = (size_t) (sizeByte & 0x7f);

            // More than four value bytes cannot fit an int, so they fail rather than shift past 32
            // bits.
            if (numBytes > 4 || numBytes > remaining())
                return false;

            juce::uint32 value = 0;

            for (size_t i = 0; i < numBytes; ++i)
                value |= (juce::uint32) bytes[position++] << (8 * i);

            result = (sizeByte & 0x80) != 0 ? -(int) value : (int) value;
            return true;
        }

        /** A count of elements that each take at least one byte: never more than the bytes left. */
        bool readCount (int& count)
        {
            // Bounding by the remaining bytes means that a declared count of 1000 with 10 bytes
            // left fails at once.
            return readCompressedInt (count) && count >= 0 && (size_t) count <= remaining();
        }

        bool checkVar (int depth)
        {
            int numBytes = 0;

            if (! readCompressedInt (numBytes) || (numBytes > 0 && (size_t) numBytes > remaining()))
                return false;

            // A zero or negative size carries no marker, so nothing more is read for that value.
            if (numBytes <= 0)
                return true;

            const auto marker = bytes[position++];
            const auto contentBytes = (size_t) numBytes - 1;

            switch (marker)
            {
                // Only the fixed value size is skipped; the declared content size must merely be
                // large enough to hold it.
                case markerInt:       return contentBytes >= 4 && skip (4);
                case markerInt64:     return contentBytes >= 8 && skip (8);
                case markerDouble:    return contentBytes >= 8 && skip (8);
                case markerBoolTrue:
                case markerBoolFalse: return true;

                case markerArray:
                {
                    // Arrays share the tree depth limit, counted on from the depth of the tree
                    // that holds them.
                    if (depth > maximumDepth)
                        return false;

                    int numElements = 0;

                    if (! readCount (numElements))
                        return false;

                    for (int i = 0; i < numElements; ++i)
                        if (! checkVar (depth + 1))
                            return false;

                    return true;
                }

                case markerString:
                case markerBinary:
                case markerUndefined:
                // Strings, binary data, undefined values and unknown markers are passed over by
                // their declared size.
                default:              return skip (contentBytes);
            }
        }

        const juce::uint8* bytes;
        size_t end;
        size_t position = 0;
    };
}

bool StateStream::isWellFormed (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return false;

    return StreamChecker (data, (size_t) sizeInBytes).checkTree (0);
}

juce::ValueTree StateStream::read (const void* data, int sizeInBytes)
{
    if (! isWellFormed (data, sizeInBytes))
        return {};

    // The catch also covers JUCE's own parse, so read does not throw even on input that the
    // checker accepted.
    try
    {
        juce::MemoryInputStream stream (data, (size_t) sizeInBytes, false);
        return juce::ValueTree::readFromStream (stream);
    }
    catch (...)
    {
        return {};
    }
}

void StateStream::write (const juce::ValueTree& tree, juce::MemoryBlock& destination)
{
    // With appending off, the stream overwrites the block instead of adding to it.
    juce::MemoryOutputStream stream (destination, false);
    tree.writeToStream (stream);
}
