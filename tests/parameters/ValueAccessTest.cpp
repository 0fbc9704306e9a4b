// Reading and writing values by id, raw or normalised, host or hidden; gestures.

#include "ParameterTestRig.h"

#include <gtest/gtest.h>

using namespace orlune;
using namespace orlune::test;

// Drives a TestProcessor's parameter manager through its value and gesture calls by id. Unknown
// ids must throw std::out_of_range without changing anything. Host and hidden parameters must read
// back by their ranges. Notification must reach the JUCE parameter, the host and the manager's
// listeners only as each call's flag allows. Each test builds its own processor, so no state
// carries from one test to the next.
TEST (ValueAccess, EveryOperationThrowsForAnUnknownIdAndChangesNothing)
{
    TestProcessor proc;
    auto& m = proc.manager;
    // The serialised state taken before any call is the yardstick: an operation that throws after
    // writing a value would make the later state differ.
    const auto before = proc.writeState();

    // Each call is paired with its name so that a missing throw reports which operation failed.
    // The lambdas all share the one manager by reference.
    const std::vector<std::pair<const char*, std::function<void()>>> operations {
        { "getValue", [&] { m.getValue ("nope"); } },
        { "getNormalizedValue", [&] { m.getNormalizedValue ("nope"); } },
        { "setValue", [&] { m.setValue ("nope", 1.0f, true); } },
        { "setNormValue", [&] { m.setNormValue ("nope", 1.0f, true); } },
        { "getParam", [&] { m.getParam ("nope"); } },
        { "beginChangeGesture", [&] { m.beginChangeGesture ("nope"); } },
        { "endChangeGesture", [&] { m.endChangeGesture ("nope"); } },
    };

    for (const auto& [name, op] : operations)
        EXPECT_THROW (op(), std::out_of_range) << name;

    EXPECT_EQ (proc.writeState(), before);
    // Nothing may be left queued either, so a throwing call may not leave a pending change behind
    // even if the stored state matches.
    EXPECT_EQ (m.deferredChanges.getNumReady(), 0);
}

TEST (ValueAccess, HostAndHiddenParametersReadAndWriteByTheirRanges)
{
    TestProcessor proc;
    auto& m = proc.manager;

    struct Case { const char* id; float set; float expectedRaw; float expectedNorm; };
    // The rows run in order on one manager, so each row overwrites the value the previous row left
    // for that id. mix clamps to 0..100: 250 becomes 100 and -3 becomes 0.
    const Case cases[] {
        { "mix", 25.0f, 25.0f, 0.25f },
        { "mix", 250.0f, 100.0f, 1.0f },      // beyond the range: the nearer end
        { "mix", -3.0f, 0.0f, 0.0f },
        { "mix", 25.4f, 25.0f, 0.25f },       // snapped to the interval
        { "focus", 80.0f, 80.0f, 0.5f },      // logarithmic
        { "key", 2.0f, 2.0f, 1.0f },
        { "power", 0.0f, 0.0f, 0.0f },
        { "help", 1.0f, 1.0f, 1.0f },         // hidden: stored as given
        { "help", 7.0f, 7.0f, 1.0f },         // hidden beyond its range: normalised clamps
        { "graphRange", -2.0f, -2.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        m.setValue (c.id, c.set, true);
        EXPECT_NEAR (m.getValue (c.id), c.expectedRaw, 1e-4f) << c.id << " set " << c.set;
        EXPECT_NEAR (m.getNormalizedValue (c.id), c.expectedNorm, 1e-4f) << c.id << " set " << c.set;
    }

    // With 80 at 0.5 and 160 at 0.75, one quarter of the normalised range doubles the focus value.
    m.setNormValue ("focus", 0.75f, true);
    EXPECT_NEAR (m.getValue ("focus"), 160.0f, 1e-3f);
    // The hidden record maps normalised 0.25 to raw 0.25 with no snapping, unlike the host mix
    // range, which snaps 25.4 to 25.
    m.setNormValue ("help", 0.25f, true);
    EXPECT_NEAR (m.getValue ("help"), 0.25f, 1e-6f) << "hidden: through the record's range, unsnapped";

    // getValue reflects a change at once, from any thread, before any update().
    runOnOtherThread ([&] { m.setValue ("harmonics", 12.0f, true); m.setValue ("graphRange", 1.0f, true); });
    // Exact equality: the value read back is the one written, not one rounded through a normalised
    // form.
    EXPECT_EQ (m.getValue ("harmonics"), 12.0f);
    EXPECT_EQ (m.getValue ("graphRange"), 1.0f);
}

TEST (ValueAccess, HiddenParametersHaveNoJuceParameterAndNoGesture)
{
    TestProcessor proc;
    auto& m = proc.manager;
    RecordingListener listener;
    // The listener is declared after proc, so it is destroyed before proc; it is removed at the
    // end so proc never holds a dangling pointer.
    m.listeners.at ("help").add (&listener);

    EXPECT_EQ (m.getParam ("help"), nullptr);
    EXPECT_NO_THROW (m.beginChangeGesture ("help"));
    EXPECT_NO_THROW (m.endChangeGesture ("help"));

    m.setValue ("help", 0.0f, true); // the value it holds: still reported
    m.setValue ("help", 0.0f, false);
    // Both calls reach the listener and both queue a deferred change, even the one with
    // notification off; for the host parameter power below, false keeps listeners silent.
    EXPECT_EQ (listener.getCalls().size(), 2u);
    EXPECT_EQ (m.deferredChanges.getNumReady(), 2);
    m.listeners.at ("help").remove (&listener);
}

TEST (ValueAccess, HostNotificationAndGesturesReachTheJuceParameter)
{
    TestProcessor proc;
    auto& m = proc.manager;
    // The recorder attaches to mix's JUCE parameter and sees what the host would see.
    HostRecorder host (*m.getParam ("mix"));
    RecordingListener listener;
    m.listeners.at ("mix").add (&listener);

    m.beginChangeGesture ("mix");
    m.setValue ("mix", 20.0f, true);
    m.endChangeGesture ("mix");
    // 20 on mix's 0..100 range reaches the host in normalised form as 0.200, between the gesture's
    // begin and end.
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "begin", "value 0.200", "end" }));
    EXPECT_EQ (listener.getCalls().size(), 1u);

    // Without host notification only the JUCE parameter's own value moves: neither the host nor
    // the manager's listeners hear of it.
    HostRecorder powerHost (*m.getParam ("power"));
    RecordingListener powerListener;
    m.listeners.at ("power").add (&powerListener);
    m.setValue ("power", 0.0f, false);
    // The JUCE parameter holds 0 all the same, so its stored value and the host's view can differ
    // until the host is told.
    EXPECT_EQ (m.getParam ("power")->getValue(), 0.0f);
    EXPECT_TRUE (powerHost.getEvents().isEmpty());
    EXPECT_TRUE (powerListener.getCalls().empty());
    m.listeners.at ("power").remove (&powerListener);

    // host_bypass is exposed as the processor's second parameter, index 1.
    EXPECT_EQ (m.getParam ("host_bypass"), proc.getParameters()[1]);
    m.listeners.at ("mix").remove (&listener);
}
