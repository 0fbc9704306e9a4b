#include "ProcessorTestRig.h"

namespace
{
const juce::StringArray allIds{"power", "host_bypass", "input_gain", "output_gain", "help", "focus", "focusNotes", "harmonics", "mix",
                               "key", "oversampling", "solo", "preDelay", "mono", "slope", "range", "graphRange"};

int countChildren (const juce::ValueTree& tree, const juce::Identifier& type)
{
    int count = 0;

    for (const auto& child : tree)
        count += child.hasType (type) ? 1 : 0;

    return count;
}

/** A state block from another instance with every parameter moved off its default. */
juce::MemoryBlock presetBlockWithEverythingChanged()
{
    ProcessorTestRig source;
    source.create();

    for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>>{
             {"power", 0.0f}, {"host_bypass", 1.0f}, {"input_gain", -6.0f}, {"output_gain", 3.0f}, {"help", 1.0f}, {"focus", 120.0f}, {"mix", 80.0f}, {"key", 1.0f}, {"slope", 2.0f}, {"graphRange", 1.0f}})
        source.set (id, value);

    source.processor->parameterManager.apvts->state.setProperty ("scale_fac_id", 1.5, nullptr);
    return source.stateBlock();
}
} // namespace

TEST_F (ProcessorTest, NewInstanceHoldsDefaultsAndACleanState)
{
    auto& created = create();

    const float defaults[]{1, 0, 0, 0, 0, 80, 15, 50, 50, 0, 0, 0, 0, 100, 1, 75, 0};

    for (int i = 0; i < allIds.size(); ++i)
        EXPECT_FLOAT_EQ (get (allIds[i]), defaults[i]) << allIds[i];

    const auto& state = created.parameterManager.apvts->state;
    EXPECT_EQ (state.getType().toString(), "Rumblix_state");
    EXPECT_EQ (countChildren (state, "PARAM"), 15);
    EXPECT_EQ (countChildren (state, "hidden_param"), 2);
    EXPECT_FALSE (state.getChildWithName ("Curr_Preset").isValid());
    EXPECT_FALSE (state.hasProperty ("scale_fac_id"));
    EXPECT_TRUE (presetRoot.user().isDirectory()) << "the preset store creates User/";
}

TEST_F (ProcessorTest, DefaultPresetSetsOnlyPresetParameters)
{
    const auto block = presetBlockWithEverythingChanged();
    const auto file = presetRoot.get().getChildFile ("Factory/Default Preset.olp");
    file.getParentDirectory().createDirectory();
    file.replaceWithData (block.getData(), block.getSize());

    auto& created = create();

    EXPECT_FLOAT_EQ (get ("focus"), 120.0f);
    EXPECT_FLOAT_EQ (get ("mix"), 80.0f);
    EXPECT_FLOAT_EQ (get ("key"), 1.0f);
    EXPECT_FLOAT_EQ (get ("slope"), 2.0f);

    for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>>{
             {"power", 1.0f}, {"host_bypass", 0.0f}, {"input_gain", 0.0f}, {"output_gain", 0.0f}, {"help", 0.0f}, {"graphRange", 0.0f}})
        EXPECT_FLOAT_EQ (get (id), value) << id << " is no preset parameter";

    const auto& state = created.parameterManager.apvts->state;
    const auto current = state.getChildWithName ("Curr_Preset");
    EXPECT_EQ (current.getProperty ("Curr_File").toString(), file.getFullPathName());
    EXPECT_EQ (current.getProperty ("Curr_Cat").toString(), "Factory");
    EXPECT_FALSE (state.hasProperty ("scale_fac_id")) << "a new instance opens at the base size";
}

TEST_F (ProcessorTest, FolderNamedLikeTheDefaultPresetIsNotLoaded)
{
    presetRoot.get().getChildFile ("Factory/Default Preset.olp").createDirectory();
    auto& created = create();

    EXPECT_FALSE (created.parameterManager.apvts->state.getChildWithName ("Curr_Preset").isValid());
    EXPECT_FLOAT_EQ (get ("focus"), 80.0f);
}
