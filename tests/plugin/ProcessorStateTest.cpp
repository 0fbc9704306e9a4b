#include "ProcessorTestRig.h"

namespace
{
juce::MemoryBlock streamOf (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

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
    EXPECT_EQ (childTypes (state).joinIntoString (","),
               "PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,PARAM,hidden_param:graphRange,hidden_param:help");
    EXPECT_EQ ((double)state.getChildWithProperty ("param_name", "help")["param_val"], 1.0);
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
    const std::pair<const char*, float> values[]{{"power", 0.0f}, {"input_gain", -12.0f}, {"focus", 40.0f}, {"focusNotes", 7.0f}, {"mix", 90.0f}, {"slope", 0.0f}, {"help", 1.0f}, {"graphRange", 1.0f}};

    for (const auto& [id, value] : values)
        set (id, value);

    const auto block = stateBlock();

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
        EXPECT_EQ (stateBlock(), before) << name << " must leave the state as it was";
    }

    EXPECT_NO_THROW (processor->setStateInformation (nullptr, 0));
    EXPECT_NO_THROW (processor->setStateInformation (before.getData(), -5));
    EXPECT_FLOAT_EQ (get ("mix"), 70.0f);
}

TEST_F (ProcessorTest, StateOfAnotherRootTypeIsTakenAsThisPlugInsOwn)
{
    create();
    processor->savePreset ("Before");
    auto foreign = stateTree();
    juce::ValueTree renamed ("Another_state");
    renamed.copyPropertiesAndChildrenFrom (foreign, nullptr);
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
    void SetUp() override { create(); }

    juce::ValueTree& state() { return processor->parameterManager.apvts->state; }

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
        presets.loadPreset (orlune::PresetManager::Preset (file, presets.getCatFromLocation (file)));
    }

    juce::Array<juce::File> userFiles() const
    {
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
    file.replaceWithText ("this is not a preset");

    load (file);

    EXPECT_FLOAT_EQ (get ("mix"), 33.0f);
    EXPECT_TRUE (state().hasType ("Rumblix_state"));
    EXPECT_FALSE (state().hasProperty ("scale_fac_id"));
}

TEST_F (ProcessorPresetTest, SaveWritesTheStateIntoUser)
{
    set ("mix", 64.0f);
    processor->savePreset ("Warm 1.5");

    const auto file = presetRoot.user().getChildFile ("Warm 1.olp");
    ASSERT_TRUE (file.existsAsFile());

    const auto saved = readPresetFile (file);
    EXPECT_FLOAT_EQ ((float)paramValueIn (saved, "mix"), 64.0f);
    EXPECT_EQ (saved.getChildWithName ("Curr_Preset")["Curr_File"].toString(), file.getFullPathName()) << "the file names itself";
    EXPECT_EQ (saved.getChildWithName ("Curr_Preset")["Curr_Cat"].toString(), "User");
}

TEST_F (ProcessorPresetTest, SavingUnderATakenNameNeverReplacesAPreset)
{
    set ("mix", 64.0f);
    processor->savePreset ("Warm");
    set ("mix", 12.0f);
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
    presetRoot.user().deleteRecursively();

    processor->savePreset ("../../escape");
    processor->savePreset ("~/home");

    const auto files = userFiles();
    EXPECT_EQ (files.size(), 2);

    for (const auto& file : files)
        EXPECT_EQ (file.getParentDirectory(), presetRoot.user()) << file.getFullPathName();

    EXPECT_EQ (presetRoot.get().findChildFiles (juce::File::findFiles, true).size(), 2) << "nothing lands elsewhere";
}
