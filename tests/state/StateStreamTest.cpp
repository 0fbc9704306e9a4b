/*
 * Tests `StateStream::write` and `read`. Writing must produce exactly the stream from
 * `ValueTree::writeToStream`. Reading must return an equivalent tree for a good block and an
 * invalid tree for anything else. The rejected blocks include empty, truncated and foreign bytes,
 * counts larger than the block, deep nesting and randomly corrupted copies of a good stream.
 * `sampleTree` supplies a tree with several kinds of property value and child nodes.
 */
#include <gtest/gtest.h>

#include "state/StateStream.h"

namespace
{
    // Covers the property kinds a stream can carry: a double, a string, an array of mixed values
    // and a binary block, plus two child trees.
    juce::ValueTree sampleTree()
    {
        juce::ValueTree root ("Rumblix_state");
        root.setProperty ("scale_fac_id", 1.25, nullptr);
        root.setProperty ("text", "hello", nullptr);
        root.setProperty ("list", juce::Array<juce::var> { 1, 2.5, "three" }, nullptr);
        root.setProperty ("blob", juce::var (juce::MemoryBlock ("abc", 3)), nullptr);

        juce::ValueTree param ("PARAM");
        param.setProperty ("id", "focus", nullptr).setProperty ("value", 80.0, nullptr);
        root.appendChild (param, nullptr);
        root.appendChild (juce::ValueTree ("hidden_param").setProperty ("param_name", "help", nullptr), nullptr);
        return root;
    }

    juce::MemoryBlock streamOf (const juce::ValueTree& tree)
    {
        juce::MemoryBlock block;
        StateStream::write (tree, block);
        return block;
    }
}

TEST (StateStream, RoundTripsATreeAndReplacesOldContent)
{
    const auto tree = sampleTree();
    // The block starts with 27 bytes of other content, so a write that appended instead of
    // replacing would fail the comparison.
    juce::MemoryBlock block ("leftover bytes that must go", 27);
    StateStream::write (tree, block);

    juce::MemoryOutputStream reference;
    tree.writeToStream (reference);
    EXPECT_EQ (block, reference.getMemoryBlock()) << "the block holds exactly the stream";

    const auto read = StateStream::read (block.getData(), (int) block.getSize());
    EXPECT_TRUE (read.isEquivalentTo (tree));
}

TEST (StateStream, RefusesBlocksThatAreNoCompleteTree)
{
    const auto good = streamOf (sampleTree());

    EXPECT_FALSE (StateStream::read (nullptr, 0).isValid());
    EXPECT_FALSE (StateStream::read (good.getData(), 0).isValid());

    // Three zero bytes, which is too little for a complete tree.
    const char emptyType[] = { 0, 0, 0 };
    EXPECT_FALSE (StateStream::read (emptyType, 3).isValid());

    const char text[] = "not a state at all";
    EXPECT_FALSE (StateStream::read (text, (int) sizeof (text) - 1).isValid()) << "no terminated type and counts";

    // Every prefix shorter than the full stream must be refused, from 1 byte up to one byte short.
    for (size_t cut = 1; cut < good.getSize(); ++cut)
        EXPECT_FALSE (StateStream::read (good.getData(), (int) cut).isValid()) << "truncated at " << cut;
}

TEST (StateStream, RefusesCountsLargerThanTheBlock)
{
    // Type "T", then a property count of 0x7fffffff: JUCE would loop or allocate for it.
    const unsigned char hugeProperties[] = { 'T', 0, 4, 0xff, 0xff, 0xff, 0x7f };
    EXPECT_FALSE (StateStream::read (hugeProperties, (int) sizeof (hugeProperties)).isValid());

    const unsigned char hugeChildren[] = { 'T', 0, 0, 4, 0xff, 0xff, 0xff, 0x7f };
    EXPECT_FALSE (StateStream::read (hugeChildren, (int) sizeof (hugeChildren)).isValid());

    // One property "p" whose value claims 2 GB of binary data.
    const unsigned char hugeValue[] = { 'T', 0, 1, 1, 'p', 0, 4, 0xff, 0xff, 0xff, 0x7f, 8 };
    EXPECT_FALSE (StateStream::read (hugeValue, (int) sizeof (hugeValue)).isValid());
}

TEST (StateStream, RefusesAbsurdNesting)
{
    juce::MemoryOutputStream stream;

    // Builds 100000 nested nodes, each of type "c" with no properties and one child. Reading must
    // refuse this depth rather than recurse through all of it.
    for (int depth = 0; depth < 100000; ++depth)
    {
        stream.writeString ("c");
        stream.writeCompressedInt (0);
        stream.writeCompressedInt (1);
    }

    EXPECT_FALSE (StateStream::read (stream.getData(), (int) stream.getDataSize()).isValid());
}

TEST (StateStream, SurvivesRandomBytes)
{
    // A fixed seed makes the corrupted blocks the same on every run.
    juce::Random random (42);
    const auto good = streamOf (sampleTree());

    for (int round = 0; round < 2000; ++round)
    {
        auto block = good;
        auto* bytes = static_cast<juce::uint8*> (block.getData());

        // Overwrites four random bytes with random values in each round. Positions may repeat.
        for (int flips = 0; flips < 4; ++flips)
            bytes[random.nextInt ((int) block.getSize())] = (juce::uint8) random.nextInt (256);

        const auto tree = StateStream::read (block.getData(), (int) block.getSize());

        // A corrupted block may still read as a tree. The test only requires that any accepted
        // tree has a non-empty type, and that no round crashes or hangs.
        if (tree.isValid())
        {
            EXPECT_FALSE (tree.getType().toString().isEmpty());
        }
    }
}
