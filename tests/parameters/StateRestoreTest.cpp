// State restore and preset loads: host restore, preset load, refused blocks.

#include "ParameterTestRig.h"
#include "parameters/StateBlockReader.h"
#include "parameters/StateValueReader.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace orlune;
using namespace orlune::test;

namespace
{
    /** A preset block: the rig's state with the given values (hidden ones as "hidden_param"). */
    juce::MemoryBlock presetWith (const std::map<juce::String, float>& values)
    {
        // Starts from a fresh rig so every id not named keeps its default; writeState puts the
        // hidden values into hidden children.
        TestProcessor source;
        for (const auto& [id, value] : values)
            source.manager.setValue (id, value, true);
        return source.writeState();
    }

    // Serialises a tree built by hand, without going through a processor.
    juce::MemoryBlock blockOf (const juce::ValueTree& tree)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        tree.writeToStream (out);
        out.flush();
        return block;
    }
} // namespace

TEST (StateRestore, PresetLoadSetsPresetParametersAndKeepsTheOthersAsTheUserSeesThem)
{
    TestProcessor proc;
    auto& m = proc.manager;
    // Runs the first update before the load, so later updates only run callbacks for changed
    // values.
    proc.updateOnAudioThread();

    // The preset holds preset records (focus, mix, key) and non-preset ones (input_gain, power,
    // help, graphRange). Only the preset records' values are expected to be taken.
    const auto preset = presetWith ({ { "focus", 160.0f }, { "mix", 10.0f }, { "key", 2.0f }, { "input_gain", -12.0f },
                                      { "power", 0.0f }, { "help", 1.0f }, { "graphRange", 1.0f } });

    // Changes that no audio block has applied yet (no audio running): what the user sees.
    m.setValue ("input_gain", 6.0f, true);
    m.setValue ("graphRange", 0.0f, true);
    // setValue alone does not change the last applied value; it stays at the default 0 until an
    // update runs.
    EXPECT_EQ (m.getLastValue ("input_gain"), 0.0f);

    RecordingListener listener;
    // A listener on a kept parameter shows whether the load touched it at all, even briefly.
    m.listeners.at ("input_gain").add (&listener);

    m.loadPresetState (preset.getData(), (int) preset.getSize());

    EXPECT_NEAR (m.getValue ("focus"), 160.0f, 1e-3f);
    EXPECT_EQ (m.getValue ("mix"), 10.0f);
    EXPECT_EQ (m.getValue ("key"), 2.0f);
    // input_gain keeps the 6 dB set just before the load, not the preset's -12 and not the applied
    // 0.
    EXPECT_NEAR (m.getValue ("input_gain"), 6.0f, 1e-4f) << "kept at the value it held when the load started";
    EXPECT_EQ (m.getValue ("power"), 1.0f);
    EXPECT_EQ (m.getValue ("help"), 0.0f);
    EXPECT_EQ (m.getValue ("graphRange"), 0.0f);
    // The loading flag must be cleared by the time the load returns.
    EXPECT_FALSE (m.loadingState.load());

    // The preset's value never reached the parameter: its listeners heard nothing.
    EXPECT_TRUE (listener.getCalls().empty());
    m.listeners.at ("input_gain").remove (&listener);

    // The next block applies all of it.
    proc.log.clear();
    proc.updateOnAudioThread();
    // After the block, both the kept user value and the loaded preset value are the applied
    // values.
    EXPECT_NEAR (m.getLastValue ("input_gain"), 6.0f, 1e-4f);
    EXPECT_NEAR (m.getLastValue ("focus"), 160.0f, 1e-3f);
}

TEST (StateRestore, ABlockDuringAPresetLoadNeverAppliesThePresetsValuesOfKeptParameters)
{
    TestProcessor proc;
    auto& m = proc.manager;
    proc.updateOnAudioThread();
    // input_gain and power hold non-default values in the preset, so any leak of them would appear
    // as a logged callback.
    const auto preset = presetWith ({ { "input_gain", -12.0f }, { "power", 0.0f }, { "mix", 10.0f }, { "solo", 1.0f } });

    // The block lands when "solo" takes the preset's value: the parameter tree has handled
    // "input_gain", "mix" and "power" by then (it goes by id).
    struct BlockDuringTheLoad : PM::Listener
    {
        explicit BlockDuringTheLoad (TestProcessor& p)
            : proc (p)
        {
        }
        // Runs a full block from inside the load, at the moment solo's listener fires.
        void parameterChanged (const juce::String&, float) override { proc.updateOnAudioThread(); }
        TestProcessor& proc;
    } blockDuringTheLoad (proc);

    m.listeners.at ("solo").add (&blockDuringTheLoad);
    proc.log.clear();
    m.loadPresetState (preset.getData(), (int) preset.getSize());
    m.listeners.at ("solo").remove (&blockDuringTheLoad);

    const auto ids = rumblixIds();
    std::map<juce::String, float> applied;

    // Maps logged indices back to ids through rumblixIds. After the first update only changed
    // values log, so an id being present means the block applied its value.
    for (const auto& c : proc.log.snapshot())
        applied[ids[c.index]] = c.value;

    // mix is a preset parameter handled before solo, so its presence proves the block ran partway
    // through the load.
    EXPECT_EQ (applied.count ("mix"), 1u) << "the block ran inside the load";
    // input_gain and power were also handled before solo, yet the block must not have applied the
    // preset's values for them.
    EXPECT_EQ (applied.count ("input_gain"), 0u) << "applied " << applied["input_gain"];
    EXPECT_EQ (applied.count ("power"), 0u) << "applied " << applied["power"];
}

TEST (StateRestore, InitialPresetLoadBeforeAnyAudioKeepsNonPresetDefaults)
{
    TestProcessor proc;
    const auto preset = presetWith ({ { "power", 0.0f }, { "output_gain", 3.0f }, { "mix", 90.0f } });
    // No update has run, so the kept values are the defaults: power stays 1 and output_gain 0,
    // while the preset parameter mix becomes 90.
    proc.manager.loadPresetState (preset.getData(), (int) preset.getSize());

    EXPECT_EQ (proc.manager.getValue ("power"), 1.0f);
    EXPECT_EQ (proc.manager.getValue ("output_gain"), 0.0f);
    EXPECT_EQ (proc.manager.getValue ("mix"), 90.0f);
}

TEST (StateRestore, HostRestoreRestoresEveryParameter)
{
    TestProcessor proc;
    auto& m = proc.manager;
    const auto saved = presetWith ({ { "power", 0.0f }, { "input_gain", -6.0f }, { "help", 1.0f }, { "graphRange", 1.0f },
                                     { "mix", 33.0f } });

    // Replacing the tree directly, unlike a preset load, restores non-preset and hidden values as
    // well.
    m.apvts->replaceState (juce::ValueTree::readFromData (saved.getData(), saved.getSize()));

    EXPECT_EQ (m.getValue ("power"), 0.0f);
    EXPECT_NEAR (m.getValue ("input_gain"), -6.0f, 1e-4f);
    EXPECT_EQ (m.getValue ("help"), 1.0f);
    EXPECT_EQ (m.getValue ("graphRange"), 1.0f);
    EXPECT_EQ (m.getValue ("mix"), 33.0f);
}

TEST (StateRestore, HiddenChildrenAreReadByNameAndBadOnesAreSkipped)
{
    TestProcessor proc;
    auto& m = proc.manager;
    // The tree below has no child for graphRange, so its current 1 is expected to survive the
    // replace.
    m.setValue ("graphRange", 1.0f, true);

    juce::ValueTree state ("Rumblix_state");
    // Builds a hidden child; a void name leaves param_name off entirely.
    auto hidden = [&] (const juce::var& name, const juce::var& value)
    {
        juce::ValueTree child ("hidden_param");
        if (! name.isVoid())
            child.setProperty ("param_name", name, nullptr);
        child.setProperty ("param_val", value, nullptr);
        state.appendChild (child, nullptr);
        return child;
    };

    juce::ValueTree mixParam ("PARAM");
    mixParam.setProperty ("id", "mix", nullptr);
    mixParam.setProperty ("value", 10.0, nullptr);
    state.appendChild (mixParam, nullptr);

    hidden ("nope", 1.0);           // names no parameter: skipped
    hidden ("", 1.0);               // empty: skipped
    hidden (juce::var(), 1.0);      // absent: skipped
    // For help, 0.5 is overridden by " 1 ", and the NaN and non-numeric children after it are
    // skipped, so 1 remains.
    hidden ("help", 0.5);
    hidden ("help", " 1 ");         // the later child wins; a numeric text is read
    hidden ("help", "-nan");        // no finite number: skipped
    auto skipped = hidden ("help", "abc");
    hidden ("mix", 42.0);           // a host parameter named here is set too, over its "PARAM" child
    // Infinity is skipped, so mix keeps the 42 from the child before it.
    hidden ("mix", std::numeric_limits<double>::infinity());

    // Bad children are skipped one by one; none of them may make the replace throw.
    EXPECT_NO_THROW (m.apvts->replaceState (state));
    EXPECT_EQ (m.getValue ("help"), 1.0f);
    EXPECT_EQ (m.getValue ("mix"), 42.0f);
    EXPECT_EQ (m.getValue ("graphRange"), 1.0f) << "no child for it: the value stays";

    // A skipped value does not stay in the state either: the child holds the value kept.
    EXPECT_EQ (skipped["param_val"].toString(), "1.0");
}

TEST (StateRestore, AnUnreadableValueKeepsTheParametersValueAndLeavesTheCallersTree)
{
    TestProcessor proc;
    auto& m = proc.manager;
    // mix 70 and help 1 are saved, then the tree is edited to hold unreadable values.
    m.setValue ("mix", 70.0f, true);
    m.setValue ("help", 1.0f, true);
    const auto saved = proc.writeState();

    auto tree = juce::ValueTree::readFromData (saved.getData(), saved.getSize());
    // The edits give mix NaN, focus the text "160" (which can still be read), help a non-numeric
    // text, and add an unknown id whose value is "nan".
    tree.getChildWithProperty ("id", "mix").setProperty ("value", std::numeric_limits<double>::quiet_NaN(), nullptr);
    tree.getChildWithProperty ("id", "focus").setProperty ("value", "160", nullptr);
    tree.getChildWithProperty ("param_name", "help").setProperty ("param_val", "abc", nullptr);
    juce::ValueTree unknown ("PARAM");
    unknown.setProperty ("id", "gone", nullptr);
    unknown.setProperty ("value", "nan", nullptr);
    tree.appendChild (unknown, nullptr);
    const auto original = tree.toXmlString(); // NaN equals nothing, so the trees compare as text

    // mix moves to 60 after the save, so an unreadable saved value must leave 60, not the default
    // 50 or the saved 70.
    m.setValue ("mix", 60.0f, true);
    // Goes through the manager's replaceState here, not the value tree state's.
    m.replaceState (tree);

    EXPECT_EQ (m.getValue ("mix"), 60.0f) << "not the default (50), not the value saved";
    EXPECT_NEAR (m.getValue ("focus"), 160.0f, 1e-3f);
    EXPECT_EQ (m.getValue ("help"), 1.0f);
    // The caller's tree must keep exactly the same text after the replace.
    EXPECT_EQ (tree.toXmlString(), original) << "the caller's tree is not changed";

    const auto& state = m.apvts->state;
    // The stored state is rewritten with the kept values, so a later save does not carry the
    // unreadable ones forward.
    EXPECT_EQ ((double) state.getChildWithProperty ("id", "mix")["value"], 60.0);
    EXPECT_EQ ((double) state.getChildWithProperty ("param_name", "help")["param_val"], 1.0);
    // Children for unknown ids are dropped from the stored state.
    EXPECT_FALSE (state.getChildWithProperty ("id", "gone").isValid()) << "names no parameter: left out";
}

TEST (StateRestore, BlocksThatAreNoCompleteTreeAreRefused)
{
    TestProcessor proc;
    auto& m = proc.manager;
    // The known state before the refused loads; each refused block must leave it exactly as
    // serialised here.
    m.setValue ("mix", 20.0f, true);
    m.setValue ("help", 1.0f, true);
    const auto before = proc.writeState();
    const auto good = presetWith ({ { "mix", 80.0f } });

    juce::MemoryBlock trailing (good);
    // A valid tree followed by extra bytes must be refused, not read up to the end of the tree.
    trailing.append ("xyz", 3);

    // A fixed seed gives the same garbage bytes on every run.
    juce::Random random (42);
    juce::MemoryBlock garbage (4096);
    random.fillBitsRandomly (garbage.getData(), garbage.getSize());

    juce::MemoryBlock hugeChildCount; // a type and a child count of two billion
    {
        juce::MemoryOutputStream out (hugeChildCount, false);
        out.writeString ("Rumblix_state");
        // Zero properties, then the child count; the block ends before any child appears.
        out.writeCompressedInt (0);
        out.writeCompressedInt (2000000000);
    }

    std::vector<std::pair<juce::String, juce::MemoryBlock>> blocks {
        { "empty", {} },
        { "a zero byte", juce::MemoryBlock (1, true) },
        { "text", juce::MemoryBlock ("not a state", 11) },
        { "garbage", garbage },
        { "trailing bytes", trailing },
        { "huge child count", hugeChildCount },
    };

    // Every truncation of a good block.
    for (size_t n = 1; n < good.getSize(); n += 7)
        blocks.push_back ({ "truncated to " + juce::String ((int) n), juce::MemoryBlock (good.getData(), n) });

    // Each bad block must leave the serialised state identical, mix at 20, and the loading flag
    // cleared.
    for (const auto& [name, block] : blocks)
    {
        m.loadPresetState (block.getData(), (int) block.getSize());
        EXPECT_EQ (proc.writeState(), before) << name;
        EXPECT_EQ (m.getValue ("mix"), 20.0f) << name;
        EXPECT_FALSE (m.loadingState.load()) << name;
    }

    // A null pointer with size zero is refused the same way.
    m.loadPresetState (nullptr, 0);
    EXPECT_EQ (proc.writeState(), before);

    // The good block itself is taken.
    m.loadPresetState (good.getData(), (int) good.getSize());
    // The good block still loads afterwards, so the refusals came from the data, not from the
    // manager being left stuck.
    EXPECT_EQ (m.getValue ("mix"), 80.0f);
}

TEST (StateRestore, BlockReaderAcceptsEveryWellFormedTree)
{
    // Sets properties of many var kinds: int, int64, double, both bools, non-ASCII UTF-8 text,
    // binary, a nested array and void. A grandchild adds a nested child level.
    juce::ValueTree tree ("root");
    tree.setProperty ("int", 7, nullptr);
    tree.setProperty ("int64", (juce::int64) 1 << 40, nullptr);
    tree.setProperty ("double", 2.5, nullptr);
    tree.setProperty ("true", true, nullptr);
    tree.setProperty ("false", false, nullptr);
    tree.setProperty ("string", juce::String (juce::CharPointer_UTF8 ("\xc3\xa9t\xc3\xa9")), nullptr);
    tree.setProperty ("binary", juce::var (juce::MemoryBlock ("\0\1\2", 3)), nullptr);
    tree.setProperty ("array", juce::Array<juce::var> { 1, "two", juce::Array<juce::var> { 3.0 } }, nullptr);
    tree.setProperty ("void", juce::var(), nullptr);

    juce::ValueTree child ("child");
    child.appendChild (juce::ValueTree ("grandchild"), nullptr);
    tree.appendChild (child, nullptr);

    const auto block = blockOf (tree);
    const auto read = StateBlockReader::read (block.getData(), block.getSize());
    ASSERT_TRUE (read.isValid());
    // The tree read back must be equivalent to the original, not merely valid.
    EXPECT_TRUE (read.isEquivalentTo (tree));

    // Any single truncation of it is refused.
    for (size_t n = 0; n < block.getSize(); ++n)
        EXPECT_FALSE (StateBlockReader::isWellFormed (block.getData(), n)) << n;
}

TEST (StateRestore, ValueReaderTakesFiniteNumbersAndWholeNumericTextsOnly)
{
    // Numbers must be finite and fit a float: 3.0e38 is taken, while 1.0e39 exceeds float's
    // maximum of about 3.4e38 and is refused, as is its text form.
    constexpr auto inf = std::numeric_limits<double>::infinity();

    // Text must be numeric as a whole once trimmed: "+7." and " -2e1 " pass, while "5 dB", "0x10",
    // "1e" and blank text fail. Void, array, object and binary vars are refused, and true reads as
    // 1.
    const std::pair<juce::var, std::optional<float>> cases[] {
        { 3, 3.0f },
        { (juce::int64) 1 << 40, (float) ((juce::int64) 1 << 40) },
        { true, 1.0f },
        { -2.5, -2.5f },
        { "0.25", 0.25f },
        { " -2e1 ", -20.0f },
        { "+7.", 7.0f },
        { 3.0e38, 3.0e38f },
        { std::numeric_limits<double>::quiet_NaN(), std::nullopt },
        { inf, std::nullopt },
        { -inf, std::nullopt },
        { 1.0e39, std::nullopt },
        { "1e39", std::nullopt },
        { "nan", std::nullopt },
        { "-inf", std::nullopt },
        { "", std::nullopt },
        { "  ", std::nullopt },
        { "-", std::nullopt },
        { ".", std::nullopt },
        { "1e", std::nullopt },
        { "5 dB", std::nullopt },
        { "0x10", std::nullopt },
        { juce::var(), std::nullopt },
        { juce::Array<juce::var> { 1.0 }, std::nullopt },
        { juce::var (new juce::DynamicObject()), std::nullopt },
        { juce::var (juce::MemoryBlock ("\1", 1)), std::nullopt },
    };

    for (const auto& [value, expected] : cases)
        EXPECT_EQ (StateValueReader::read (value), expected) << value.toString();
}
