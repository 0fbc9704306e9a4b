/*
 * Builds the fixtures the parameter tests share. makeRumblixRecords creates seventeen records,
 * then sets ranges, units and choice lists by id, and points each record's value callback at the
 * shared CallbackLog using the record's index. TestProcessor takes either those records or the
 * caller's own. It registers each one with its ParameterManager in order, and only then creates
 * the state tree. writeState copies the tree and refreshes one child per hidden value before
 * serialising it, as a processor's state save would. pumpUntil and pumpFor drive the message loop
 * so that asynchronous work can complete inside a test.
 */
#include "ParameterTestRig.h"

#include "parameters/ParameterTexts.h"

namespace orlune::test
{

namespace
{
    // Sets only the fields the rig varies. Range, label, choices and the value callback keep
    // ParamData's defaults until makeRumblixRecords sets them.
    PM::ParamData record (ParamType type, const juce::String& id, const juce::String& name, float defaultValue,
                          bool preset, bool host)
    {
        PM::ParamData p;
        p.type = type;
        p.id = id;
        p.name = name;
        p.defaultValue = defaultValue;
        p.isPresetParam = preset;
        p.isHostParam = host;
        return p;
    }
} // namespace

std::vector<PM::ParamData> makeRumblixRecords (CallbackLog& log)
{
    // Percent range from 0 to 100 in steps of 1. It is also reused for the ms and oct records
    // (preDelay and range), so only their labels differ.
    const juce::NormalisableRange<float> percent (0.0f, 100.0f, 1.0f);
    juce::NormalisableRange<float> gain (-48.0f, 12.0f, 0.1f);
    // Puts 0 dB at the centre of the travel; without the skew, 0 in -48..12 would sit at 48/60 =
    // 80% of it.
    gain.setSkewForCentre (0.0f);

    std::vector<PM::ParamData> r;
    // Declaration order carries meaning: a record's position is the index its callback logs, and
    // rumblixIds must list the same order. "help" and "graphRange" are the only records with
    // host=false.
    r.push_back (record (ParamType::Bool, "power", "Bypass", 1, false, true));
    r.push_back (record (ParamType::Bool, "host_bypass", "Host Bypass", 0, false, true));
    r.push_back (record (ParamType::Float, "input_gain", "Input Gain", 0, false, true));
    r.push_back (record (ParamType::Float, "output_gain", "Output Gain", 0, false, true));
    r.push_back (record (ParamType::Bool, "help", "Help", 0, false, false));
    r.push_back (record (ParamType::Float, "focus", "Root - Frequency", 80, true, true));
    r.push_back (record (ParamType::Choice, "focusNotes", "Root - Note", 15, true, true));
    r.push_back (record (ParamType::Float, "harmonics", "Harmonics", 50, true, true));
    r.push_back (record (ParamType::Float, "mix", "Boost", 50, true, true));
    r.push_back (record (ParamType::Choice, "key", "Root Mode", 0, true, true));
    r.push_back (record (ParamType::Bool, "oversampling", "Oversampling", 0, true, true));
    r.push_back (record (ParamType::Bool, "solo", "Solo", 0, true, true));
    r.push_back (record (ParamType::Float, "preDelay", "Pre-Delay", 0, true, true));
    r.push_back (record (ParamType::Float, "mono", "Mono", 100, true, true));
    r.push_back (record (ParamType::Choice, "slope", "Slope", 1, true, true));
    r.push_back (record (ParamType::Float, "range", "Range", 75, true, true));
    r.push_back (record (ParamType::Bool, "graphRange", "Graph Range", 0, false, false));

    // Gain records get their range and unit in a separate pass; the comma operator sets both
    // fields under the single if.
    for (auto* id : { "input_gain", "output_gain" })
        for (auto& p : r)
            if (p.id == id)
                p.range = gain, p.label = "dB";

    // Assigns the remaining ranges, units and choices by id. power, host_bypass, help,
    // oversampling, solo and graphRange match no branch and keep their defaults.
    for (auto& p : r)
    {
        if (p.id == "focus")
            p.range = PM::ParamData::generateFrequencyRange (20.0f, 320.0f), p.label = "hz";
        else if (p.id == "harmonics" || p.id == "mix" || p.id == "mono")
            p.range = percent, p.label = "%";
        else if (p.id == "preDelay")
            p.range = percent, p.label = "ms";
        else if (p.id == "range")
            p.range = percent, p.label = "oct";
        else if (p.id == "focusNotes")
            p.choices = ParameterTexts::rootNoteNames();
        else if (p.id == "key")
            p.choices = { "Freq", "Note", "Midi" };
        else if (p.id == "slope")
            p.choices = { "12dB", "24dB", "48dB" };
    }

    // The index is captured by value and the log by reference. In TestProcessor the log is
    // declared before records, so it is built before them and destroyed after them.
    for (size_t i = 0; i < r.size(); ++i)
        r[i].onValueChanged = [&log, i] (float v) { log.push ((int) i, v); };

    return r;
}

// Must list the ids in exactly the order of makeRumblixRecords, because tests map logged indices
// back to ids through it.
juce::StringArray rumblixIds()
{
    return { "power", "host_bypass", "input_gain", "output_gain", "help", "focus", "focusNotes", "harmonics",
             "mix", "key", "oversampling", "solo", "preDelay", "mono", "slope", "range", "graphRange" };
}

//==============================================================================
TestProcessor::TestProcessor()
    : TestProcessor (std::vector<PM::ParamData> {})
{
}

// An empty vector selects the built-in records. log can be passed here because it is declared, and
// so constructed, before records.
TestProcessor::TestProcessor (std::vector<PM::ParamData> recordsToAdd, const juce::String& stateType)
    : records (recordsToAdd.empty() ? makeRumblixRecords (log) : std::move (recordsToAdd))
{
    // Every record is registered before createState runs; the registration tests expect a state
    // child for each of them.
    for (const auto& r : records)
        manager.addParam (r);

    manager.createState (*this, stateType);
}

TestProcessor::~TestProcessor() = default;

juce::MemoryBlock TestProcessor::writeState()
{
    // As the processor's getStateInformation does: refresh the hidden children, then write.
    auto state = manager.apvts->copyState();

    // Hidden values are kept outside the parameter tree. Each is written into a child found by its
    // name: an existing child is updated, and a missing one is appended, so there is one child per
    // hidden id.
    for (const auto& [id, value] : manager.hiddenValues)
    {
        auto child = state.getChildWithProperty (PM::hiddenParamNameId, id);

        if (! child.isValid())
        {
            child = juce::ValueTree (PM::hiddenParamType);
            child.setProperty (PM::hiddenParamNameId, id, nullptr);
            state.appendChild (child, nullptr);
        }

        // Written as a double, which the registration tests check with isDouble.
        child.setProperty (PM::hiddenParamValueId, (double) value.load(), nullptr);
    }

    // Flushing before the return matters: block is returned while out still exists, so unflushed
    // bytes would be missing from the copy.
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    state.writeToStream (out);
    out.flush();
    return block;
}

// The new thread is joined before this returns, so every callback logged during update() is
// visible to the caller afterwards.
void TestProcessor::updateOnAudioThread()
{
    runOnOtherThread ([this] { manager.update(); });
}

//==============================================================================
bool pumpUntil (std::function<bool()> condition, int timeoutMs)
{
    // The condition is checked before each 5 ms dispatch slice, so a condition that already holds
    // returns true without pumping. false comes only once the deadline has passed and the
    // condition still fails.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    return true;
}

// Unlike pumpUntil there is no early exit: the loop runs for the whole period.
void pumpFor (int ms)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

} // namespace orlune::test
