/*
 * Tests how the processor saves and restores its state, both as a host block through
 * getStateInformation and setStateInformation and as preset files. The state is a "Rumblix_state"
 * tree. Its "PARAM" children hold id and value, and its "hidden_param" children hold param_name
 * and param_val. The rig's create, set, get, stateTree and stateBlock drive one processor, and
 * streamOf turns an edited tree back into the binary form the processor reads. ProcessorPresetTest
 * adds helpers that write such trees as preset files under the rig's preset root.
 * ProcessorStateValueTest feeds malformed values through both paths and checks that every
 * parameter stays finite and in range.
 */
#include "ProcessorTestRig.h"

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace
{
// Serialises the tree in JUCE's binary ValueTree format. That lets a hand-edited tree be handed to
// setStateInformation or written out as a preset file.
juce::MemoryBlock streamOf (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

// Lists each child's type in order, adding ":" and param_name for hidden children (for example
// "hidden_param:help"), so the order and identity of the children compare as one string.
juce::StringArray childTypes (const juce::ValueTree& tree)
{
    juce::StringArray types;

    for (const auto& child : tree)
        types.add (child.getType().toString() + (child.hasType ("hidden_param") ? ":" + child["param_name"].toString() : juce::String()));

    return types;
}
} // namespace

TEST_F (ProcessorTest, StateBlockIsTheStreamOfTheWholeTree)
{
    create();
    set ("help", 1.0f);

    const auto state = stateTree();

    EXPECT_EQ (state.getType().toString(), "Rumblix_state");
    // Fifteen PARAM children come first, then the two hidden ones, with graphRange before help.
    EXPECT_EQ (childTypes (state).joinIntoString (","),
               "PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,hidden_param:graphRange,hidden_param:help");
    EXPECT_EQ ((double)state.getChildWithProperty ("param_name", "help")["param_val"], 1.0);
    // This property is only written by a preset load, so a freshly created processor has none.
    EXPECT_FALSE (state.hasProperty ("scale_fac_id"));
}

TEST_F (ProcessorTest, StateHoldsThePresentValuesWithoutAMessageLoop)
{
    create();

    // Nothing pumps the message loop here, so the parameter tree's timer never copies these.
    set ("input_gain", -6.0f);
    set ("focus", 160.0f);
    set ("key", 2.0f);

    const auto state = stateTree();
    EXPECT_FLOAT_EQ ((float)paramValueIn (state, "input_gain"), -6.0f);
    EXPECT_NEAR ((float)paramValueIn (state, "focus"), 160.0f, 1.0e-3f);
    EXPECT_FLOAT_EQ ((float)paramValueIn (state, "key"), 2.0f);
}

TEST_F (ProcessorTest, StateRoundTripRestoresEveryParameter)
{
    create();
    // Covers ordinary parameters and both hidden ones, so the block must carry both kinds of
    // child.
    const std::pair<const char*, float> values[]{{"power", 0.0f}, {"input_gain", -12.0f}, {"focus", 40.0f}, {"focusNotes", 7.0f}, {"mix", 90.0f}, {"slope", 0.0f}, {"help", 1.0f}, {"graphRange", 1.0f}};

    for (const auto& [id, value] : values)
        set (id, value);

    const auto block = stateBlock();

    // A second, fresh instance, so any matching value can only have come from the block.
    ProcessorTestRig other;
    other.create();
    other.processor->setStateInformation (block.getData(), (int)block.getSize());

    for (const auto& [id, value] : values)
        EXPECT_NEAR (other.get (id), value, 1.0e-3f) << id;
}

TEST_F (ProcessorTest, BlocksThatHoldNoStateAreIgnored)
{
    create();
    set ("mix", 70.0f);
    const auto before = stateBlock();

    // Three kinds of bad block: half of a valid stream, three zero bytes, and 4096 random bytes.
    // The fixed seed 7 makes the noise the same on every run.
    auto truncated = before;
    truncated.setSize (before.getSize() / 2);
    const char emptyType[] = {0, 0, 0};
    juce::MemoryBlock noise (4096);
    juce::Random (7).fillBitsRandomly (noise.getData(), noise.getSize());

    const std::pair<const char*, juce::MemoryBlock> blocks[]{
        {"empty", {}},
        {"empty type", juce::MemoryBlock (emptyType, sizeof (emptyType))},
        {"truncated", truncated},
        {"noise", noise},
    };

    for (const auto& [name, block] : blocks)
    {
        EXPECT_NO_THROW (processor->setStateInformation (block.getData(), (int)block.getSize())) << name;
        // Comparing whole blocks catches a partial change to any parameter, not just mix.
        EXPECT_EQ (stateBlock(), before) << name << " must leave the state as it was";
    }

    // A null pointer with size zero and a negative size must also be refused without touching the
    // value of mix.
    EXPECT_NO_THROW (processor->setStateInformation (nullptr, 0));
    EXPECT_NO_THROW (processor->setStateInformation (before.getData(), -5));
    EXPECT_FLOAT_EQ (get ("mix"), 70.0f);
}

// A tree whose root has another type is still read. Its values are taken and the root stays
// "Rumblix_state".
TEST_F (ProcessorTest, StateOfAnotherRootTypeIsTakenAsThisPlugInsOwn)
{
    create();
    processor->savePreset ("Before");
    auto foreign = stateTree();
    juce::ValueTree renamed ("Another_state");
    renamed.copyPropertiesAndChildrenFrom (foreign, nullptr);
    // PARAM children are found by their "id" property and carry the number in "value".
    renamed.getChildWithProperty ("id", "mix").setProperty ("value", 20.0, nullptr);

    const auto block = streamOf (renamed);
    processor->setStateInformation (block.getData(), (int)block.getSize());

    EXPECT_FLOAT_EQ (get ("mix"), 20.0f);
    EXPECT_EQ (stateTree().getType().toString(), "Rumblix_state");

    // Presets keep working: the earlier one loads, and a new one loads in a new instance.
    auto& presets = *processor->presetManager;
    const auto before = presetRoot.user().getChildFile ("Before.olp");
    EXPECT_TRUE (presets.loadPreset (orlune::PresetManager::Preset (before, "User")));
    EXPECT_FLOAT_EQ (get ("mix"), 50.0f);

    set ("mix", 30.0f);
    processor->savePreset ("After");
    ProcessorTestRig other;
    other.create();
    const auto after = presetRoot.user().getChildFile ("After.olp");
    EXPECT_TRUE (other.processor->presetManager->loadPreset (orlune::PresetManager::Preset (after, "User")));
    EXPECT_FLOAT_EQ (other.get ("mix"), 30.0f);
}

TEST_F (ProcessorTest, RestoredStateWithoutHiddenChildrenGetsThemBack)
{
    create();
    auto state = stateTree();
    // After the hidden children are removed and a Curr_Preset child is added, the restore must
    // re-add both hidden children after it. That gives 15 PARAM + Curr_Preset + 2 hidden = 18
    // children.
    state.removeChild (state.getChildWithProperty ("param_name", "help"), nullptr);
    state.removeChild (state.getChildWithProperty ("param_name", "graphRange"), nullptr);
    state.appendChild (juce::ValueTree ("Curr_Preset"), nullptr);

    const auto block = streamOf (state);
    processor->setStateInformation (block.getData(), (int)block.getSize());
    processor->parameterManager.setValue ("graphRange", 1.0f, true);

    const auto types = childTypes (stateTree());
    EXPECT_EQ (types.size(), 18);
    EXPECT_EQ (types[15], "Curr_Preset");
    EXPECT_EQ (types[16], "hidden_param:graphRange");
    EXPECT_EQ (types[17], "hidden_param:help");
    EXPECT_EQ ((double)stateTree().getChildWithProperty ("param_name", "graphRange")["param_val"], 1.0);
}

//==============================================================================
class ProcessorPresetTest : public ProcessorTest
{
protected:
    // Every preset test starts with a created processor.
    void SetUp() override { create(); }

    // The parameter tree's live state, so tests can read and write root properties such as
    // scale_fac_id directly.
    juce::ValueTree& state() { return processor->parameterManager.apvts->state; }

    // Takes the tree from stateTree(), lets `change` edit it, and writes it in binary form to
    // relativePath under the preset root, creating the folder first.
    juce::File writePreset (const juce::String& relativePath, std::function<void (juce::ValueTree&)> change)
    {
        auto tree = stateTree();
        change (tree);
        const auto block = streamOf (tree);
        auto file = presetRoot.get().getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (block.getData(), block.getSize());
        return file;
    }

    void load (const juce::File& file)
    {
        auto& presets = *processor->presetManager;
        // The category comes from the file's location. The result of loadPreset is ignored, so
        // callers check its effects instead.
        presets.loadPreset (orlune::PresetManager::Preset (file, presets.getCatFromLocation (file)));
    }

    juce::Array<juce::File> userFiles() const
    {
        // Non-recursive: only the entries directly inside the user folder.
        return presetRoot.user().findChildFiles (juce::File::findFilesAndDirectories, false);
    }

    static juce::ValueTree readPresetFile (const juce::File& file)
    {
        juce::MemoryBlock content;
        file.loadFileAsData (content);
        return juce::ValueTree::readFromData (content.getData(), content.getSize());
    }
};

TEST_F (ProcessorPresetTest, LoadKeepsTheEditorScale)
{
    const auto preset = writePreset ("Factory/Wide.olp", [] (juce::ValueTree& tree)
                                     {
                                         tree.setProperty ("scale_fac_id", 0.75, nullptr);
                                         tree.getChildWithProperty ("id", "mix").setProperty ("value", 10.0, nullptr); });

    load (preset);
    EXPECT_EQ ((double)state()["scale_fac_id"], 1.0) << "absent before: written as 1.0";
    EXPECT_FLOAT_EQ (get ("mix"), 10.0f);

    state().setProperty ("scale_fac_id", 1.4, nullptr);
    load (preset);
    EXPECT_EQ ((double)state()["scale_fac_id"], 1.4);
}

TEST_F (ProcessorPresetTest, ALoadThatFailsInsideTheProcessorsLoaderLeavesTheCurrentPreset)
{
    const auto good = writePreset ("Factory/Good.olp", [] (juce::ValueTree&) {});
    const auto other = writePreset ("Factory/Other.olp", [] (juce::ValueTree& tree)
                                    { tree.getChildWithProperty ("id", "focus").setProperty ("value", 200.0, nullptr); });
    load (good);
    auto& presets = *processor->presetManager;
    ASSERT_EQ (presets.getCurrentPreset().name.toString(), "Good");

    // A listener of the parameter manager that fails while the preset's values arrive.
    struct FailingListener : orlune::ParameterManager::Listener
    {
        void parameterChanged (const juce::String&, float) override { throw std::runtime_error ("listener failed"); }
    } failing;
    // The second preset changes focus to 200, so this listener fires while that preset's values
    // are applied. The load must then report failure and keep "Good" as the current preset and
    // file.
    processor->parameterManager.listeners.at ("focus").add (&failing);

    EXPECT_FALSE (presets.loadPreset (orlune::PresetManager::Preset (other, "Factory")));
    processor->parameterManager.listeners.at ("focus").remove (&failing);

    EXPECT_EQ (presets.getCurrentPreset().name.toString(), "Good");
    EXPECT_EQ (state().getChildWithName ("Curr_Preset")["Curr_File"].toString(), good.getFullPathName());
}

TEST_F (ProcessorPresetTest, GarbledPresetFileChangesNothing)
{
    set ("mix", 33.0f);
    const auto file = presetRoot.touch ("User/Broken.olp");
    // Plain text, not a binary ValueTree.
    file.replaceWithText ("this is not a preset");

    load (file);

    EXPECT_FLOAT_EQ (get ("mix"), 33.0f);
    EXPECT_TRUE (state().hasType ("Rumblix_state"));
    // A successful load writes scale_fac_id, so its absence shows the load went no further than
    // reading the file.
    EXPECT_FALSE (state().hasProperty ("scale_fac_id"));
}

TEST_F (ProcessorPresetTest, SaveWritesTheStateIntoUser)
{
    set ("mix", 64.0f);
    processor->savePreset ("Warm 1.5");

    // "Warm 1.5" is saved as "Warm 1.olp": the text from the last dot on is dropped.
    const auto file = presetRoot.user().getChildFile ("Warm 1.olp");
    ASSERT_TRUE (file.existsAsFile());

    const auto saved = readPresetFile (file);
    EXPECT_FLOAT_EQ ((float)paramValueIn (saved, "mix"), 64.0f);
    // The saved Curr_Preset child records the file's own full path and the "User" category.
    EXPECT_EQ (saved.getChildWithName ("Curr_Preset")["Curr_File"].toString(), file.getFullPathName()) << "the file names itself";
    EXPECT_EQ (saved.getChildWithName ("Curr_Preset")["Curr_Cat"].toString(), "User");
}

TEST_F (ProcessorPresetTest, SavingUnderATakenNameNeverReplacesAPreset)
{
    set ("mix", 64.0f);
    processor->savePreset ("Warm");
    set ("mix", 12.0f);
    // A repeated name is numbered instead of overwritten: "Warm" becomes Warm2, and "Warm.v2"
    // reduces to "Warm" and becomes Warm3, leaving three files with the newest one current.
    processor->savePreset ("Warm");
    processor->savePreset ("Warm.v2");

    const auto first = presetRoot.user().getChildFile ("Warm.olp");
    const auto second = presetRoot.user().getChildFile ("Warm2.olp");
    ASSERT_TRUE (second.existsAsFile());
    EXPECT_TRUE (presetRoot.user().getChildFile ("Warm3.olp").existsAsFile());
    EXPECT_EQ (userFiles().size(), 3);

    EXPECT_FLOAT_EQ ((float) paramValueIn (readPresetFile (first), "mix"), 64.0f) << "the first save is kept";
    EXPECT_FLOAT_EQ ((float) paramValueIn (readPresetFile (second), "mix"), 12.0f);
    EXPECT_EQ (processor->presetManager->getCurrentPreset().file, presetRoot.user().getChildFile ("Warm3.olp"));
}

TEST_F (ProcessorPresetTest, SavingRecreatesTheUserFolderAndNeverLeavesIt)
{
    // The user folder is removed first, so savePreset must create it again.
    presetRoot.user().deleteRecursively();

    // Names that look like paths still end up as single files directly inside the user folder.
    processor->savePreset ("../../escape");
    processor->savePreset ("~/home");

    const auto files = userFiles();
    EXPECT_EQ (files.size(), 2);

    for (const auto& file : files)
        EXPECT_EQ (file.getParentDirectory(), presetRoot.user()) << file.getFullPathName();

    // Counting files recursively over the whole preset root shows the two saves wrote nothing
    // anywhere else.
    EXPECT_EQ (presetRoot.get().findChildFiles (juce::File::findFiles, true).size(), 2) << "nothing lands elsewhere";
}

//==============================================================================
/** A state that comes back with values in it that no parameter may take: from the host, or in a
    preset file.
*/
class ProcessorStateValueTest : public ProcessorPresetTest
{
protected:
    // hostState goes through setStateInformation, and presetFile through a file at
    // User/Restored.olp that load() reads.
    enum class Path
    {
        hostState,
        presetFile
    };

    /** Hands the processor its present state, changed by `change`, the way `path` brings it. */
    void restore (Path path, const std::function<void (juce::ValueTree&)>& change)
    {
        if (path == Path::presetFile)
            return load (writePreset ("User/Restored.olp", change));

        auto tree = stateTree();
        change (tree);
        const auto block = streamOf (tree);
        processor->setStateInformation (block.getData(), (int)block.getSize());
    }

    /** Sets a parameter's value in a state tree, in its "PARAM" or its "hidden_param" child. */
    static void setValueIn (juce::ValueTree& state, const juce::String& id, const juce::var& value)
    {
        // A PARAM child is found by id and holds "value"; a hidden child is found by param_name
        // and holds "param_val".
        if (auto param = state.getChildWithProperty ("id", id); param.isValid())
            param.setProperty ("value", value, nullptr);
        else
            state.getChildWithProperty ("param_name", id).setProperty ("param_val", value, nullptr);
    }

    void expectEveryParameterFiniteAndInRange()
    {
        auto& manager = processor->parameterManager;

        for (const auto& [id, record] : manager.params)
        {
            const auto* parameter = manager.getParam (id);
            // Uses the live parameter's range, or the record's own range for ids that getParam
            // returns no parameter for.
            const auto range = parameter != nullptr ? parameter->getNormalisableRange() : record.range;
            const auto value = get (id);
            EXPECT_TRUE (std::isfinite (value) && range.start <= value && value <= range.end) << id << " = " << value;
        }
    }

    /** What the host and a preset saved now would keep. */
    void expectTheStateHoldsOnlyFiniteNumbers()
    {
        for (const auto& child : stateTree())
        {
            // Skips other children such as Curr_Preset, which hold no parameter value.
            if (! child.hasType ("PARAM") && ! child.hasType ("hidden_param"))
                continue;

            const auto value = child.hasType ("PARAM") ? child["value"] : child["param_val"];
            // A bool counts as a number here; text, void, arrays and binary do not.
            const auto isNumber = value.isDouble() || value.isInt() || value.isInt64() || value.isBool();
            EXPECT_TRUE (isNumber && std::isfinite ((double)value))
                << (child["id"].toString() + child["param_name"].toString()) << " = " << value.toString();
        }
    }
};

// Each unreadable value is written into all six kept entries while harmonics gets 20. The kept
// entries must keep their earlier values, yet the same restore must still change harmonics.
TEST_F (ProcessorStateValueTest, AValueThatIsNoFiniteNumberCountsAsAbsent)
{
    constexpr auto nan = std::numeric_limits<double>::quiet_NaN();
    constexpr auto inf = std::numeric_limits<double>::infinity();

    const std::pair<const char*, juce::var> unreadable[]{
        {"NaN", nan},
        {"+inf", inf},
        {"-inf", -inf},
        {"beyond the float range", 1.0e300},
        {"text -nan", "-nan"},
        {"text nan", "nan"},
        {"text inf", "inf"},
        {"text abc", "abc"},
        {"empty text", ""},
        {"text 1e999", "1e999"},
        {"a number with text after it", "25abc"},
        {"void", juce::var()},
        {"array", juce::Array<juce::var>{25.0}},
        {"binary", juce::var (juce::MemoryBlock ("\1\2", 2))},
    };

    // Values other than the defaults and other than 0, which JUCE makes of text.
    const std::pair<const char*, float> kept[]{{"mix", 70.0f}, {"range", 20.0f}, {"preDelay", 30.0f}, {"host_bypass", 1.0f}, {"help", 1.0f}, {"graphRange", 1.0f}};

    for (const auto path : {Path::hostState, Path::presetFile})
    {
        for (const auto& [name, value] : unreadable)
        {
            SCOPED_TRACE (juce::String (path == Path::hostState ? "host state, " : "preset file, ") + name);

            for (const auto& [id, previous] : kept)
                set (id, previous);

            set ("harmonics", 50.0f);

            // Structured bindings cannot be captured directly in C++17, so value is captured
            // through an init-capture.
            restore (path, [value = value, &kept] (juce::ValueTree& state)
                     {
                         for (const auto& entry : kept)
                             setValueIn (state, entry.first, value);

                         setValueIn (state, "harmonics", 20.0); });

            for (const auto& [id, previous] : kept)
                EXPECT_EQ (get (id), previous) << id;

            EXPECT_EQ (get ("harmonics"), 20.0f) << "the rest of the state is taken";
            expectEveryParameterFiniteAndInRange();
            expectTheStateHoldsOnlyFiniteNumbers();
        }
    }
}

TEST_F (ProcessorStateValueTest, FiniteNumbersAndNumericTextsAreTakenAndClamped)
{
    // Each row gives a case name, a parameter id, the stored value and the expected result. For
    // example, mix 250 clamps to 100, preDelay -40 to 0, slope 9 to 2, and " 2.5e1 " parses to 25.
    const std::tuple<const char*, const char*, juce::var, float> rows[]{
        {"above the range", "mix", 250.0, 100.0f},
        {"below the range", "preDelay", -40.0, 0.0f},
        {"beyond the range of a choice", "slope", 9.0, 2.0f},
        {"a whole number", "range", 12, 12.0f},
        {"numeric text", "mix", "25.0", 25.0f},
        {"numeric text with spaces and an exponent", "range", " 2.5e1 ", 25.0f},
    };

    for (const auto path : {Path::hostState, Path::presetFile})
    {
        for (const auto& [name, id, value, expected] : rows)
        {
            SCOPED_TRACE (juce::String (path == Path::hostState ? "host state, " : "preset file, ") + name);
            // Starting from 1 means the expected value can only have come from the restore.
            set (id, 1.0f);

            restore (path, [id = id, value = value] (juce::ValueTree& state)
                     { setValueIn (state, id, value); });

            EXPECT_EQ (get (id), expected);
            expectEveryParameterFiniteAndInRange();
        }
    }
}
