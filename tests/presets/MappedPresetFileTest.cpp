/*
 * Checks that a mapped preset file reports holding a state only for bytes that form exactly one
 * ValueTree of the expected root type. Helpers serialise trees with ValueTree::writeToStream and
 * write each byte block into a fresh temporary folder before mapping it. The rejected cases
 * include foreign roots, damaged files, and files whose announced sizes or nesting would be costly
 * to follow, all built by writing the stream format by hand.
 */
#include "presets/MappedPresetFile.h"
#include "presets/PresetTestFolder.h"

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>

using orlune::MappedPresetFile;
using orlune::test::PresetTestFolder;

namespace
{
const juce::Identifier stateType{"Rumblix_state"};

juce::MemoryBlock streamOf (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

// Covers each kind of property value: double, bool, int, 64-bit int, binary data and a nested
// array, plus child trees.
juce::ValueTree richState()
{
    juce::ValueTree state (stateType);
    state.setProperty ("scale_fac_id", 1.25, nullptr);
    state.setProperty ("flag", true, nullptr);
    state.setProperty ("count", 7, nullptr);
    // 2^40 does not fit in an int, so this property is stored as a 64-bit value.
    state.setProperty ("big", (juce::int64)1 << 40, nullptr);
    state.setProperty ("blob", juce::var (juce::MemoryBlock ("abc", 3)), nullptr);
    state.setProperty ("list", juce::Array<juce::var>{1, "two", juce::Array<juce::var>{3.0}}, nullptr);

    juce::ValueTree param ("PARAM");
    param.setProperty ("id", "focus", nullptr);
    param.setProperty ("value", 80.0, nullptr);
    state.appendChild (param, nullptr);
    state.appendChild (juce::ValueTree ("Curr_Preset"), nullptr);
    return state;
}

/** Whether a preset file holding `block` would be loaded. */
bool accepts (const juce::MemoryBlock& block)
{
    // Each call uses a new temporary folder, so the cases cannot affect one another.
    PresetTestFolder folder;
    const auto file = folder.getRoot().getChildFile ("Preset.olp");
    file.replaceWithData (block.getData(), block.getSize());
    return MappedPresetFile (file, stateType).holdsState();
}
} // namespace

TEST (MappedPresetFile, AcceptsEveryStateJuceWrites)
{
    EXPECT_TRUE (accepts (streamOf (richState())));
    EXPECT_TRUE (accepts (streamOf (juce::ValueTree (stateType))));
}

TEST (MappedPresetFile, RefusesForeignTruncatedPaddedAndHostileFiles)
{
    const auto valid = streamOf (richState());

    auto truncated = valid;
    // Dropping the last 3 bytes cuts the final child short.
    truncated.setSize (valid.getSize() - 3);

    auto padded = valid;
    // A complete tree followed by one extra zero byte has to be rejected, not read up to the end
    // of the tree.
    padded.append ("\0", 1);

    // A valid root type followed by counts that would make JUCE's reader allocate gigabytes.
    juce::MemoryOutputStream hostile;
    // This follows writeToStream's layout: the type name, then the property count, then the child
    // count.
    hostile.writeString ("Rumblix_state");
    hostile.writeCompressedInt (0);
    // No properties, then INT_MAX children claimed with no bytes behind them.
    hostile.writeCompressedInt (std::numeric_limits<int>::max());

    juce::MemoryOutputStream hugeBinary;
    hugeBinary.writeString ("Rumblix_state");
    hugeBinary.writeCompressedInt (1);
    hugeBinary.writeString ("blob");
    // One property named "blob" whose value announces INT_MAX bytes, followed by only one more
    // byte.
    hugeBinary.writeCompressedInt (std::numeric_limits<int>::max());
    hugeBinary.writeByte (8);

    juce::MemoryOutputStream deep;

    // 10000 levels that each claim one child, with no closing data: only a depth or end-of-data
    // check stops the reader.
    for (int i = 0; i < 10000; ++i)
    {
        deep.writeString (i == 0 ? "Rumblix_state" : "child");
        deep.writeCompressedInt (0);
        deep.writeCompressedInt (1);
    }

    const juce::String garbage = "This is no preset, just some text somebody saved with the wrong name.";

    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
    };

    const Case cases[] = {
        {"foreign root type", streamOf (juce::ValueTree ("Other_state"))},
        {"truncated", truncated},
        {"trailing byte", padded},
        {"huge child count", hostile.getMemoryBlock()},
        {"huge binary property", hugeBinary.getMemoryBlock()},
        {"nesting without end", deep.getMemoryBlock()},
        {"text", juce::MemoryBlock (garbage.toRawUTF8(), garbage.getNumBytesAsUTF8())},
        {"empty", {}},
    };

    // `what` labels any failing case in the test output.
    for (const auto& c : cases)
        EXPECT_FALSE (accepts (c.block)) << c.what;
}

TEST (MappedPresetFile, HoldsStateOnlyForAFileWithOneStateTree)
{
    PresetTestFolder presets;
    const auto good = presets.getRoot().getChildFile ("Good.olp");
    // streamOf returns the same bytes on both calls, so the size matches the data that was
    // written.
    good.replaceWithData (streamOf (richState()).getData(), streamOf (richState()).getSize());

    const MappedPresetFile mapped (good, stateType);
    ASSERT_TRUE (mapped.holdsState());
    // The mapped size equals the file size, so the whole file is mapped.
    EXPECT_EQ (mapped.getSize(), (int)good.getSize());
    EXPECT_TRUE (juce::ValueTree::readFromData (mapped.getData(), (size_t)mapped.getSize()).isEquivalentTo (richState()));

    EXPECT_FALSE (MappedPresetFile (presets.addFile ("Empty.olp", ""), stateType).holdsState());
    EXPECT_FALSE (MappedPresetFile (presets.addFile ("Garbage.olp", "garbage"), stateType).holdsState());
    // A missing path and a folder whose name looks like a preset both count as holding no state.
    EXPECT_FALSE (MappedPresetFile (presets.getRoot().getChildFile ("Missing.olp"), stateType).holdsState());
    EXPECT_FALSE (MappedPresetFile (presets.addFolder ("Folder.olp"), stateType).holdsState());
}
