// Records become host parameters or hidden values; the state tree's layout.

#include "ParameterTestRig.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;

namespace
{
    // The name is derived from the id so a test can tell which of two records sharing an id was
    // kept. The preset flag keeps its default.
    PM::ParamData makeRecord (ParamType type, const juce::String& id, float defaultValue, bool host = true)
    {
        PM::ParamData p;
        p.type = type;
        p.id = id;
        p.name = id + " name";
        p.defaultValue = defaultValue;
        p.isHostParam = host;
        return p;
    }
} // namespace

TEST (Registration, EachKindBecomesItsJuceParameter)
{
    // Odd defaults probe the conversions. Bool 0.5 reads true; Int 3.9 becomes 3 and the range
    // -5.7..10.9 becomes -5..10; Choice 2.7 becomes index 2.
    auto boolRecord = makeRecord (ParamType::Bool, "b", 0.5f);
    auto hiddenBool = makeRecord (ParamType::Bool, "hb", 0.5f, false);
    auto intRecord = makeRecord (ParamType::Int, "i", 3.9f);
    intRecord.range = { -5.7f, 10.9f };
    auto choiceRecord = makeRecord (ParamType::Choice, "c", 2.7f);
    choiceRecord.choices = { "one", "two", "three" };
    // This range is not kept for a choice: the stored copy gets 0 to (number of choices - 1) with
    // step 1, here 0..2.
    choiceRecord.range = { 10.0f, 50.0f, 0.5f };
    auto floatRecord = makeRecord (ParamType::Float, "f", 2.0f);
    floatRecord.range = { 0.0f, 10.0f, 0.5f };
    floatRecord.label = "dB";
    // Flags that must reach the JUCE parameter: meta, not automatable, and the input-gain
    // category.
    floatRecord.isMeta = true;
    floatRecord.isAutomatable = false;
    floatRecord.category = juce::AudioProcessorParameter::inputGain;

    // Explicit records bypass the built-in list; proc.records[3] is the choice record exactly as
    // passed.
    TestProcessor proc ({ boolRecord, hiddenBool, intRecord, choiceRecord, floatRecord });
    auto& m = proc.manager;

    auto* b = dynamic_cast<juce::AudioParameterBool*> (m.getParam ("b"));
    ASSERT_NE (b, nullptr);
    EXPECT_TRUE (b->get()) << "a Bool default of 0.5 is true";
    // The hidden copy keeps the raw 0.5 rather than turning it into a boolean.
    EXPECT_EQ (m.hiddenValues.at ("hb").load(), 0.5f) << "the same record hidden keeps 0.5";

    auto* i = dynamic_cast<juce::AudioParameterInt*> (m.getParam ("i"));
    ASSERT_NE (i, nullptr);
    EXPECT_EQ (i->getRange().getStart(), -5);
    EXPECT_EQ (i->getRange().getEnd(), 10);
    EXPECT_EQ (i->get(), 3);

    auto* c = dynamic_cast<juce::AudioParameterChoice*> (m.getParam ("c"));
    ASSERT_NE (c, nullptr);
    EXPECT_EQ (c->choices, juce::StringArray ({ "one", "two", "three" }));
    EXPECT_EQ (c->getIndex(), 2);
    const auto& storedChoice = m.params.at ("c");
    EXPECT_EQ (storedChoice.range.start, 0.0f);
    EXPECT_EQ (storedChoice.range.end, 2.0f);
    EXPECT_EQ (storedChoice.range.interval, 1.0f);
    // Only the manager's copy in params is normalised; the processor's records vector keeps the
    // caller's 10..50 range.
    EXPECT_EQ (proc.records[3].range.end, 50.0f) << "the caller's record is not changed";

    auto* f = dynamic_cast<juce::AudioProcessorValueTreeState::Parameter*> (m.getParam ("f"));
    ASSERT_NE (f, nullptr);
    EXPECT_TRUE (f->isMetaParameter());
    EXPECT_FALSE (f->isAutomatable());
    EXPECT_EQ (f->getCategory(), juce::AudioProcessorParameter::inputGain);
    EXPECT_FALSE (f->isDiscrete());
    EXPECT_FALSE (f->isBoolean());
    juce::AudioProcessorParameter& host = *f;
    // The unit is folded into the value text ("2.5dB") and parsed back out of it, while getLabel
    // stays empty for every kind checked below.
    EXPECT_EQ (host.getText (f->convertTo0to1 (2.5f), 0), "2.5dB") << "the unit reaches the host inside the text";
    EXPECT_NEAR (f->convertFrom0to1 (host.getValueForText ("7.5dB")), 7.5f, 1e-6f);

    for (auto* p : { (juce::RangedAudioParameter*) b, (juce::RangedAudioParameter*) i, (juce::RangedAudioParameter*) c,
                     (juce::RangedAudioParameter*) f })
        EXPECT_TRUE (p->getLabel().isEmpty()) << p->paramID;

    // Stored copies also have an empty label, and each one's last value starts equal to its
    // default.
    for (const auto& [id, stored] : m.params)
    {
        EXPECT_TRUE (stored.label.isEmpty()) << id;
        EXPECT_EQ (stored.lastValue, stored.defaultValue) << id;
    }
    // Even with the label cleared, the stored copy's string conversion still appends the unit.
    EXPECT_EQ (m.params.at ("f").stringFromValue (1.0f, 0), "1.0dB") << "the stored copy still shows the unit";
}

TEST (Registration, HiddenRecordIsKeptByTheManagerOnly)
{
    TestProcessor proc;
    auto& m = proc.manager;

    // Hidden records get no JUCE parameter, yet still have a stored record, a value slot and a
    // listener list.
    for (auto* id : { "help", "graphRange" })
    {
        EXPECT_EQ (m.getParam (id), nullptr);
        EXPECT_EQ (m.apvts->getParameter (id), nullptr);
        EXPECT_EQ (m.hiddenValues.count (id), 1u);
        EXPECT_EQ (m.params.count (id), 1u);
        EXPECT_EQ (m.listeners.count (id), 1u);
    }

    EXPECT_EQ (m.hiddenValues.size(), 2u);
    // Pins the constant's text, since a host mapping looks parameters up by this key.
    EXPECT_EQ (PM::COMPONENT_PARAM_ID, "COMPONENT_ATTACHED_PARAM_ID") << "the key the host mapping reads";
    // 17 records in params and in listeners, 2 of them hidden, which leaves 15 host parameters.
    EXPECT_EQ (m.params.size(), 17u);
    EXPECT_EQ (m.listeners.size(), 17u);
}

TEST (Registration, HostListsTheHostParametersInDeclarationOrder)
{
    TestProcessor proc;
    juce::StringArray listed;

    // The host sees the 15 host parameters in declaration order, that is, rumblixIds with the two
    // hidden ids removed, each with an empty label.
    for (auto* p : proc.getParameters())
    {
        listed.add (dynamic_cast<juce::RangedAudioParameter*> (p)->paramID);
        EXPECT_TRUE (p->getLabel().isEmpty());
    }

    auto expected = rumblixIds();
    expected.removeString ("help");
    expected.removeString ("graphRange");
    EXPECT_EQ (listed, expected);
}

TEST (Registration, StateTreeHasParamChildrenThenHiddenChildren)
{
    TestProcessor proc;
    const auto& state = proc.manager.apvts->state;

    EXPECT_EQ (state.getType().toString(), "Rumblix_state");
    EXPECT_EQ (state.getNumProperties(), 0);

    juce::StringArray layout;
    // PARAM children are described by their id. Other children are described by their first two
    // properties, which pins the property order as name, then value.
    for (const auto& child : state)
    {
        if (child.hasType ("PARAM"))
            layout.add ("PARAM " + child["id"].toString());
        else
            layout.add (child.getType().toString() + " " + child.getPropertyName (0).toString() + "=" + child[child.getPropertyName (0)].toString()
                        + " " + child.getPropertyName (1).toString() + "=" + child[child.getPropertyName (1)].toString());
    }

    // PARAM children appear in alphabetical id order here, not declaration order, followed by the
    // hidden children, also alphabetical. param_val shows the default 0 written as 0.0.
    const juce::StringArray expected { "PARAM focus", "PARAM focusNotes", "PARAM harmonics", "PARAM host_bypass",
                                       "PARAM input_gain", "PARAM key", "PARAM mix", "PARAM mono", "PARAM output_gain",
                                       "PARAM oversampling", "PARAM power", "PARAM preDelay", "PARAM range", "PARAM slope",
                                       "PARAM solo", "hidden_param param_name=graphRange param_val=0.0",
                                       "hidden_param param_name=help param_val=0.0" };
    EXPECT_EQ (layout, expected);

    const auto hidden = state.getChildWithProperty ("param_name", "help");
    EXPECT_TRUE (hidden["param_val"].isDouble());
    EXPECT_TRUE (hidden["param_name"].isString());
}

TEST (Registration, RepeatedIdKeepsTheFirstRegistration)
{
    // Two hidden records share an id: the first one's type, name and default survive, and the
    // second leaves no entry.
    auto first = makeRecord (ParamType::Bool, "dup", 1.0f, false);
    auto second = makeRecord (ParamType::Float, "dup", 0.25f, false);
    second.name = "second";

    TestProcessor proc ({ first, second });
    auto& m = proc.manager;

    EXPECT_EQ (m.params.at ("dup").type, ParamType::Bool);
    EXPECT_EQ (m.params.at ("dup").name, "dup name");
    EXPECT_EQ (m.hiddenValues.at ("dup").load(), 1.0f);
    EXPECT_EQ (m.params.size(), 1u);
}

TEST (Registration, FirstUpdateRunsEveryCallbackOnceInDeclarationOrder)
{
    TestProcessor proc;
    // Changes before the first block (an initial preset, a host restore) do not add calls.
    proc.manager.setValue ("mix", 20.0f, true);
    // A hidden value set this way is also picked up by the first update.
    proc.manager.setValue ("help", 1.0f, true);

    // The first update runs all 17 callbacks in declaration order, changed or not, each with the
    // value current at that moment.
    proc.updateOnAudioThread();

    const auto calls = proc.log.snapshot();
    ASSERT_EQ (calls.size(), 17u);

    for (int i = 0; i < 17; ++i)
        EXPECT_EQ (calls[(size_t) i].index, i);

    // In makeRumblixRecords, mix is index 8 and help index 4; focus at index 5 still has its
    // default of 80.
    EXPECT_EQ (calls[8].value, 20.0f) << "mix runs with its value current then";
    EXPECT_EQ (calls[4].value, 1.0f) << "help runs with its value current then";
    EXPECT_EQ (calls[5].value, 80.0f);

    // Once the first update has run, only changed values trigger callbacks, so an update with
    // nothing changed logs nothing.
    proc.log.clear();
    proc.updateOnAudioThread();
    EXPECT_TRUE (proc.log.snapshot().empty()) << "nothing changed: no callback";
}
