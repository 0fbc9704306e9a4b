/*
 * Walks a ValueTree binary stream with a bounded cursor. walkTree reads a type name, the
 * properties (each a name plus a var checked by walkVar) and then the children recursively.
 * walkVar reads a size-prefixed var, and arrays get a sub-cursor limited to their payload. Every
 * count is checked against the bytes left and every level against maxDepth, so the walk stays
 * within the block.
 */
#include "presets/StateStreamValidator.h"

namespace orlune
{
namespace
{
    /** A cursor over the bytes that fails, rather than reads past the end, on every malformed field. */
    class StreamWalker
    {
    public:
        StreamWalker (const juce::uint8* start, size_t size)
            : position (start)
            , end (start + size)
        {
        }

        const juce::uint8* peek() const noexcept { return position; }
        bool isAtEnd() const noexcept { return position == end; }
        size_t remaining() const noexcept { return (size_t)(end - position); }

        bool readByte (juce::uint8& byte)
        {
            if (isAtEnd())
                return false;

            byte = *position++;
            return true;
        }

        bool skip (size_t numBytes)
        {
            if (numBytes > remaining())
                return false;

            position += numBytes;
            return true;
        }

        /** A count as OutputStream::writeCompressedInt writes it; negative counts are refused. */
        bool readCount (size_t& count)
        {
            juce::uint8 sizeByte = 0;

            if (! readByte (sizeByte))
                return false;

            const auto numBytes = (size_t)(sizeByte & 0x7f);

            // The low seven bits give the number of value bytes, read little-endian: 02 2C 01
            // reads as 300. More than four bytes cannot fit a uint32.
            if (numBytes > 4 || numBytes > remaining())
                return false;

            juce::uint32 value = 0;

            for (size_t i = 0; i < numBytes; ++i)
                value |= (juce::uint32)position[i] << (8 * i);

            position += numBytes;

            // The top bit marks a negative count; only a negative zero gets through, as 0.
            if ((sizeByte & 0x80) != 0 && value != 0)
                return false;

            count = value;
            // Counts above the largest int are refused, keeping every count within int range.
            return value <= (juce::uint32)std::numeric_limits<int>::max();
        }

        /** A zero-terminated string; returns its text through `text` when asked. */
        bool readString (juce::String* text, size_t& length)
        {
            const auto* terminator = std::find (position, end, (juce::uint8)0);

            // An unterminated string fails here instead of running past the end.
            if (terminator == end)
                return false;

            length = (size_t)(terminator - position);

            if (text != nullptr)
                *text = juce::String::fromUTF8 (reinterpret_cast<const char*> (position), (int)length);

            position = terminator + 1;
            return true;
        }

    private:
        const juce::uint8* position;
        const juce::uint8* end;
    };

    // Marker bytes of var::writeToStream.
    enum VarMarker : juce::uint8
    {
        markerInt = 1,
        markerBoolTrue = 2,
        markerBoolFalse = 3,
        markerDouble = 4,
        markerString = 5,
        markerInt64 = 6,
        markerArray = 7,
        markerBinary = 8
    };

    bool walkVar (StreamWalker& walker, int depth);

    // Takes its cursor by value, bounded to the array's payload, so the elements cannot read
    // beyond it.
    bool walkArray (StreamWalker walker, int depth)
    {
        size_t numElements = 0;

        // Each element needs at least one byte for its own size count, so more elements than bytes
        // cannot fit; this also bounds the loop.
        if (! walker.readCount (numElements) || numElements > walker.remaining())
            return false;

        for (size_t i = 0; i < numElements; ++i)
            if (! walkVar (walker, depth + 1))
                return false;

        // Leftover bytes inside the payload mean the element count was wrong.
        return walker.isAtEnd();
    }

    bool walkVar (StreamWalker& walker, int depth)
    {
        size_t numBytes = 0;

        if (depth > StateStreamValidator::maxDepth || ! walker.readCount (numBytes) || numBytes > walker.remaining())
            return false;

        // A zero size is a void var, which has no marker byte.
        if (numBytes == 0)
            return true;

        juce::uint8 marker = 0;
        // Cannot fail: numBytes is at least 1 and within the remaining bytes.
        walker.readByte (marker);
        const auto payloadSize = numBytes - 1;

        switch (marker)
        {
            case markerInt:
                return payloadSize == 4 && walker.skip (payloadSize);
            case markerInt64:
            case markerDouble:
                return payloadSize == 8 && walker.skip (payloadSize);
            case markerBoolTrue:
            case markerBoolFalse:
                return payloadSize == 0;
            case markerArray:
                // The array's elements must fill its payload exactly.
                return walkArray (StreamWalker (walker.peek(), payloadSize), depth) && walker.skip (payloadSize);
            default:
                // Strings, binary blocks and markers JUCE skips.
                return walker.skip (payloadSize);
        }
    }

    bool walkTree (StreamWalker& walker, juce::String* type, int depth)
    {
        size_t length = 0;

        // The root type and every property name must be non-empty.
        if (depth > StateStreamValidator::maxDepth || ! walker.readString (type, length) || length == 0)
            return false;

        size_t numProperties = 0;

        if (! walker.readCount (numProperties) || numProperties > walker.remaining())
            return false;

        for (size_t i = 0; i < numProperties; ++i)
            if (! walker.readString (nullptr, length) || length == 0 || ! walkVar (walker, depth + 1))
                return false;

        size_t numChildren = 0;

        if (! walker.readCount (numChildren) || numChildren > walker.remaining())
            return false;

        // Depth rises by one per level, so nesting deeper than maxDepth fails before the recursion
        // can run away.
        for (size_t i = 0; i < numChildren; ++i)
            if (! walkTree (walker, nullptr, depth + 1))
                return false;

        return true;
    }
} // namespace

bool StateStreamValidator::holdsOneTree (const void* data, size_t size, const juce::Identifier& rootType)
{
    if (data == nullptr || size == 0 || rootType.isNull())
        return false;

    StreamWalker walker (static_cast<const juce::uint8*> (data), size);
    juce::String type;

    // Bytes left after the tree fail the isAtEnd test, and the root's type must equal rootType.
    return walkTree (walker, &type, 0) && walker.isAtEnd() && type == rootType.toString();
}
} // namespace orlune
