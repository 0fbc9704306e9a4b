// Parts 1.106 to 1.108: the message-thread attachment and the slider and button attachments,
// driven from the message thread (this test thread) and from other threads.

#include "ParameterTestRig.h"
#include "parameters/ButtonAttachment.h"
#include "parameters/ParameterManagerAttachment.h"
#include "parameters/SliderAttachment.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orlune;
using namespace orlune::test;

namespace
{
    /** Setter calls, as the message thread saw them. */
    struct SetterLog
    {
        // The returned setter captures this, so the log must outlive any attachment that holds it.
        // Each call also fails the test if it arrives off the message thread.
        std::function<void (float)> setter()
        {
            return [this] (float v)
            {
                EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
                values.push_back (v);
            };
        }

        std::vector<float> values;
    };

    // Builds an event at x and the component's vertical centre. The component is both the event
    // and the originating component, the mouse-down position and time equal the event's own, and
    // orientation, rotation and tilt are zero.
    juce::MouseEvent mouseEvent (juce::Component& c, float x, juce::ModifierKeys mods, int clicks = 1, bool dragged = false)
    {
        const juce::Point<float> pos (x, (float) c.getHeight() / 2.0f);
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(), pos, mods, juce::MouseInputSource::defaultPressure,
                 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now, pos, now, clicks, dragged };
    }

    /** A user's drag of a horizontal slider from x0 through the given positions. */
    void drag (juce::Slider& s, float x0, std::initializer_list<float> xs)
    {
        juce::Component& c = s;
        const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
        c.mouseDown (mouseEvent (c, x0, left));
        for (auto x : xs)
            c.mouseDrag (mouseEvent (c, x, left, 1, true));
        // The mouse-up comes at the last drag position with no buttons held, and counts as dragged
        // only if a drag happened. With an empty list, it lands back on x0.
        c.mouseUp (mouseEvent (c, xs.size() > 0 ? *(xs.end() - 1) : x0, {}, 1, xs.size() > 0));
    }

    /** A slider whose value-changed hook counts its calls (as the framework's knobs override it). */
    struct CountingSlider : juce::Slider
    {
        // A fixed 200-pixel width with no text box gives the drag positions a known track to land
        // on.
        CountingSlider() : juce::Slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox)
        {
            setBounds (0, 0, 200, 20);
        }

        // Counts every value-changed call, including those caused by the attachment's own updates.
        void valueChanged() override { ++valueChangedCalls; }
        int valueChangedCalls = 0;
    };

    struct ClickCounter : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++clicks; }
        int clicks = 0;
    };
} // namespace

//==============================================================================
TEST (MessageThreadAttachment, ChangesOnTheMessageThreadReachTheSetterAtOnce)
{
    TestProcessor proc;
    SetterLog log;
    proc.manager.setValue ("mix", 30.0f, true);

    ParameterManagerAttachment attachment (proc.manager, "mix", log.setter());
    // lastValue starts from the manager's current value, 30, with no setter call.
    EXPECT_EQ (attachment.lastValue.load(), 30.0f);
    EXPECT_TRUE (log.values.empty()) << "the constructor never calls the setter";

    // On the message thread the setter runs inside setValue, so one entry is present without
    // pumping.
    proc.manager.setValue ("mix", 40.0f, true);
    ASSERT_EQ (log.values.size(), 1u);
    EXPECT_EQ (log.values[0], 40.0f);

    // A change from another thread posts an update; a message-thread change cancels it.
    runOnOtherThread ([&] { proc.manager.setValue ("mix", 45.0f, true); });
    // This message-thread change cancels the update posted for 45, so 45 never reaches the setter
    // and the log ends at 60.
    proc.manager.setValue ("mix", 60.0f, true);
    pumpFor (50);
    EXPECT_EQ (log.values, (std::vector<float> { 40.0f, 60.0f }));
}

TEST (MessageThreadAttachment, UnknownIdThrowsAndRegistersNothing)
{
    TestProcessor proc;
    const auto before = proc.manager.listeners.size();
    // The unknown id throws out_of_range before any listener is added, so the listener count is
    // unchanged.
    EXPECT_THROW (ParameterManagerAttachment (proc.manager, "nope", {}), std::out_of_range);
    EXPECT_EQ (proc.manager.listeners.size(), before);
}

TEST (MessageThreadAttachment, EmptySetterOnlyRecordsTheValue)
{
    TestProcessor proc;
    ParameterManagerAttachment attachment (proc.manager, "help", {});
    proc.manager.setValue ("help", 1.0f, true);
    // Once pumped, the other thread's 0.25 still reaches lastValue, even though there is no setter
    // to call.
    runOnOtherThread ([&] { proc.manager.setValue ("help", 0.25f, true); });
    pumpFor (20);
    EXPECT_EQ (attachment.lastValue.load(), 0.25f);
}

TEST (MessageThreadAttachmentThreads, ChangesFromAnotherThreadArriveOnceWithTheNewestValue)
{
    TestProcessor proc;
    SetterLog log;
    ParameterManagerAttachment attachment (proc.manager, "mix", log.setter());

    runOnOtherThread ([&]
    {
        // Five changes in a row from one thread leave a single pending update, which delivers only
        // the last value, 5.
        for (auto v : { 1.0f, 2.0f, 3.0f, 4.0f, 5.0f })
            proc.manager.setValue ("mix", v, true);
    });

    EXPECT_TRUE (log.values.empty()) << "nothing before the message thread runs";
    EXPECT_TRUE (pumpUntil ([&] { return ! log.values.empty(); }));
    // Pumping on after the first delivery shows that no second call follows.
    pumpFor (30);
    EXPECT_EQ (log.values, (std::vector<float> { 5.0f }));

    // A change while an update is pending: still one delivery, with the newest value.
    log.values.clear();
    // The help change goes to a different parameter, so only the mix changes count. The second
    // thread's 8 arrives while the update for 7 is still pending and replaces it.
    runOnOtherThread ([&] { proc.manager.setValue ("help", 1.0f, true); proc.manager.setValue ("mix", 7.0f, true); });
    runOnOtherThread ([&] { proc.manager.setValue ("mix", 8.0f, true); });
    pumpFor (30);
    EXPECT_EQ (log.values, (std::vector<float> { 8.0f }));
}

TEST (MessageThreadAttachmentThreads, DestroyedWhileAnUpdateIsPendingNeverCallsTheSetter)
{
    TestProcessor proc;
    std::atomic<int> calls { 0 };
    {
        // The attachment is destroyed at the closing brace while the update for 9 is still posted.
        ParameterManagerAttachment attachment (proc.manager, "mix", [&] (float) { ++calls; });
        runOnOtherThread ([&] { proc.manager.setValue ("mix", 9.0f, true); });
    }
    // The pending update runs here, after destruction, and must not reach the setter.
    pumpFor (30);
    EXPECT_EQ (calls.load(), 0);
}

TEST (MessageThreadAttachmentThreads, HostThreadsChangeWhileTheEditorComesAndGoes)
{
    // Attachments are made and destroyed on the message thread while a host thread automates.
    TestProcessor proc;
    std::atomic<bool> stop { false };
    // Sets mix to the whole numbers 1 to 99 and then 0, in a loop, as fast as it can until
    // stopped.
    std::thread host ([&]
    {
        int i = 0;
        while (! stop.load())
            proc.manager.setValue ("mix", (float) (++i % 100), true);
    });

    int calls = 0, callsOffTheMessageThread = 0, callsAfterDestruction = 0, callsWithValuesNeverSet = 0;

    for (int round = 0; round < 200; ++round)
    {
        // Shared, and copied into the setter, so a call made after the attachment is gone sees
        // false.
        auto alive = std::make_shared<bool> (true);
        {
            ParameterManagerAttachment attachment (proc.manager, "mix", [&, alive] (float v)
                                                   {
                ++calls;
                callsOffTheMessageThread += juce::MessageManager::existsAndIsCurrentThread() ? 0 : 1;
                callsAfterDestruction += *alive ? 0 : 1;
                // Any value outside the whole numbers 0 to 99 was never written by the host
                // thread.
                callsWithValuesNeverSet += (v >= 0.0f && v <= 99.0f && v == std::floor (v)) ? 0 : 1; });
            // Most live for a moment, some long enough for the updater's timer to deliver.
            pumpFor (round % 10 == 0 ? 40 : 1);
        }
        *alive = false;
    }

    // The host stops and joins before the last pump, so any updates still posted for destroyed
    // attachments run and are counted.
    stop = true;
    host.join();
    pumpFor (10);

    EXPECT_GT (calls, 0) << "the attachments followed the host";
    EXPECT_EQ (callsOffTheMessageThread, 0);
    EXPECT_EQ (callsAfterDestruction, 0) << "no update of a destroyed attachment runs";
    EXPECT_EQ (callsWithValuesNeverSet, 0);
}

//==============================================================================
TEST (SliderAttachment, ConstructionShowsTheParameterAndWritesNothing)
{
    TestProcessor proc;
    proc.manager.setValue ("mix", 30.0f, true);
    // HostRecorder logs gesture begins, value writes and gesture ends on the mix parameter as text
    // such as "begin", "value 0.200" and "end".
    HostRecorder host (*proc.manager.getParam ("mix"));
    RecordingListener listener;
    proc.manager.listeners.at ("mix").add (&listener);

    CountingSlider slider;
    slider.setRange (0.0, 100.0);
    slider.setValue (30.0); // already at the value: the hook still runs once
    // Cleared so that the count below measures only the attachment's call.
    slider.valueChangedCalls = 0;
    {
        SliderAttachment attachment (proc.manager, "mix", slider);
        EXPECT_EQ (slider.getValue(), 30.0);
        // The attachment's constructor runs the hook exactly once, even though the value is
        // unchanged.
        EXPECT_EQ (slider.valueChangedCalls, 1);
        EXPECT_EQ (slider.getMinimum(), 0.0);
        EXPECT_EQ (slider.getMaximum(), 100.0);
        EXPECT_EQ (slider.getInterval(), 1.0);
        // The double-click value, 50, is mix's default, which the after-destruction test reads
        // back when nothing has been written.
        EXPECT_EQ (slider.getDoubleClickReturnValue(), 50.0);
    }
    EXPECT_TRUE (host.getEvents().isEmpty()) << "no write and no gesture during construction";
    EXPECT_TRUE (listener.getCalls().empty());
    proc.manager.listeners.at ("mix").remove (&listener);
}

TEST (SliderAttachment, SliderUsesTheRecordsRangeAndTexts)
{
    TestProcessor proc;

    struct RangeCase { const char* id; double value; };
    for (const auto& c : { RangeCase { "mix", 25.0 }, RangeCase { "input_gain", 0.0 }, RangeCase { "input_gain", -30.0 },
                           RangeCase { "focus", 80.0 }, RangeCase { "focus", 40.0 } })
    {
        juce::Slider slider;
        SliderAttachment attachment (proc.manager, c.id, slider);
        const auto& range = proc.manager.params.at (c.id).range;
        // Comparing proportions with the record's own conversion shows that the slider maps along
        // the same curve, skewed or not, at each listed value.
        EXPECT_NEAR (slider.valueToProportionOfLength (c.value), range.convertTo0to1 ((float) c.value), 1e-6) << c.id << " " << c.value;
        EXPECT_NEAR (slider.proportionOfLengthToValue (0.5), range.convertFrom0to1 (0.5f), 1e-3) << c.id;
    }

    juce::Slider key, power, gain;
    SliderAttachment keyAttachment (proc.manager, "key", key);
    SliderAttachment powerAttachment (proc.manager, "power", power);
    SliderAttachment gainAttachment (proc.manager, "input_gain", gain);

    // 1.9 shows as the text for index 1, and text matching ignores case, so "midi" reads as index
    // 2.
    EXPECT_EQ (key.getTextFromValue (1.9), "Note") << "a Choice value is truncated";
    EXPECT_EQ (key.getValueFromText ("midi"), 2.0);
    // In these cases -0.5 shows On, while only 0 shows Off.
    EXPECT_EQ (power.getTextFromValue (-0.5), "On");
    EXPECT_EQ (power.getTextFromValue (0.0), "Off");
    EXPECT_EQ (power.getValueFromText ("on"), 1.0);
    // Gain text has one decimal and no space, while parsing also accepts a space before the unit.
    EXPECT_EQ (gain.getTextFromValue (-3.04), "-3.0dB");
    EXPECT_NEAR (gain.getValueFromText ("-7.5 dB"), -7.5, 1e-6);

    // Typed text that is no finite number never reaches the parameter: the default parser reads
    // "nan" as 0 and an infinity as the largest float, which the slider limits to its range.
    gain.setValue (-6.0);
    EXPECT_EQ (gain.getValueFromText ("nan"), 0.0);
    EXPECT_EQ (gain.getValueFromText ("-inf"), -(double) std::numeric_limits<float>::max());

    // A record's own parser that returns NaN or an infinity: the slider keeps its value or goes
    // to the end of its range.
    proc.manager.params.at ("input_gain").valueFromString = [] (const juce::String& t) { return t.getFloatValue(); };
    // The parser was replaced on the record after the attachment was made and is still used, so
    // the slider consults the record each time it parses. The gain range runs from -48 to 12, the
    // two ends returned for the infinities.
    EXPECT_EQ (gain.getValueFromText ("nan"), -6.0);
    EXPECT_EQ (gain.getValueFromText ("inf"), 12.0);
    EXPECT_EQ (gain.getValueFromText ("-inf"), -48.0);
}

TEST (SliderAttachment, ParameterChangesMoveTheSliderWithoutWritingBack)
{
    TestProcessor proc;
    auto& m = proc.manager;
    HostRecorder host (*m.getParam ("mix"));
    CountingSlider slider;
    SliderAttachment attachment (m, "mix", slider);

    // From the message thread: at once.
    m.setValue ("mix", 70.0f, true);
    // A message-thread change moves the slider inside setValue.
    EXPECT_EQ (slider.getValue(), 70.0);

    // Host automation on another thread: on the message thread, later.
    host.clear();
    runOnOtherThread ([&] { m.getParam ("mix")->setValueNotifyingHost (0.2f); });
    // A normalised 0.2 on mix's 0 to 100 range is 20.
    EXPECT_TRUE (pumpUntil ([&] { return slider.getValue() == 20.0; }));
    pumpFor (20);
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "value 0.200" })) << "no write back, no gesture";
}

TEST (SliderAttachment, ADragIsOneGestureWithOneWritePerValueChange)
{
    TestProcessor proc;
    auto& m = proc.manager;
    HostRecorder host (*m.getParam ("mix"));
    CountingSlider slider;
    SliderAttachment attachment (m, "mix", slider);

    // The repeated 150 leaves the value unchanged, so it must add no write.
    drag (slider, 100.0f, { 120.0f, 150.0f, 150.0f, 180.0f });

    const auto events = host.getEvents();
    ASSERT_GE (events.size(), 3);
    EXPECT_EQ (events[0], "begin");
    EXPECT_EQ (events[events.size() - 1], "end");

    juce::StringArray values;
    for (int i = 1; i < events.size() - 1; ++i)
        values.add (events[i]);

    for (const auto& v : values)
        EXPECT_TRUE (v.startsWith ("value ")) << v;

    juce::StringArray distinct (values);
    distinct.removeDuplicates (false);
    // Removing duplicates changes nothing only if no value was written twice, as it would be by a
    // write echoed back from the parameter.
    EXPECT_EQ (values, distinct) << "one write per value change, nothing written back";
    EXPECT_EQ (m.getValue ("mix"), (float) slider.getValue());
    // The drag moved mix away from its default of 50.
    EXPECT_NE (slider.getValue(), 50.0);
}

TEST (SliderAttachment, DoubleClickAndAltClickReturnToTheDefaultAsOneGesture)
{
    TestProcessor proc;
    auto& m = proc.manager;
    HostRecorder host (*m.getParam ("mix"));
    CountingSlider slider;
    SliderAttachment attachment (m, "mix", slider);
    juce::Component& c = slider;

    m.setValue ("mix", 80.0f, true);
    host.clear();
    c.mouseDoubleClick (mouseEvent (c, 10.0f, juce::ModifierKeys::leftButtonModifier, 2));
    // The double-click returns mix to its default, 50, which is 0.5 normalised, inside a single
    // gesture.
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "begin", "value 0.500", "end" }));
    EXPECT_EQ (m.getValue ("mix"), 50.0f);

    // Already at the default: begun and ended with no write between.
    host.clear();
    c.mouseDoubleClick (mouseEvent (c, 10.0f, juce::ModifierKeys::leftButtonModifier, 2));
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "begin", "end" }));

    m.setValue ("mix", 10.0f, true);
    host.clear();
    // With alt held, a press at x 190, near the far end, still goes to the default rather than to
    // the click position, in one gesture.
    c.mouseDown (mouseEvent (c, 190.0f, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier)));
    c.mouseUp (mouseEvent (c, 190.0f, juce::ModifierKeys::altModifier));
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "begin", "value 0.500", "end" }));
}

TEST (SliderAttachment, AfterDestructionNothingIsBound)
{
    TestProcessor proc;
    auto& m = proc.manager;
    CountingSlider slider;
    {
        SliderAttachment attachment (m, "mix", slider);
    }
    slider.setValue (10.0);
    // The slider move after destruction leaves mix at its default of 50.
    EXPECT_EQ (m.getValue ("mix"), 50.0f);
    m.setValue ("mix", 90.0f, true);
    pumpFor (10);
    // The manager's change to 90 no longer reaches the slider.
    EXPECT_EQ (slider.getValue(), 10.0);
    EXPECT_EQ (slider.getMaximum(), 100.0) << "the range stays in the slider";
}

TEST (SliderAttachment, UnknownIdThrowsAndLeavesTheSliderUnbound)
{
    TestProcessor proc;
    juce::Slider slider;
    EXPECT_THROW (SliderAttachment (proc.manager, "nope", slider), std::out_of_range);
    slider.setValue (0.5);
    // The throw comes before the slider's range is set, so JUCE's default range of 0 to 10
    // remains.
    EXPECT_EQ (slider.getMaximum(), 10.0) << "juce::Slider's own range";
}

//==============================================================================
TEST (ButtonAttachment, ToggleStateFollowsTheValueAboveOneHalf)
{
    TestProcessor proc;
    auto& m = proc.manager;
    juce::ToggleButton button;
    ButtonAttachment attachment (m, "help", button);

    struct Case { float value; bool on; };
    // On means strictly above 0.5: 0.5 and 0 show off, 0.51 and 2 show on, and -1 shows off.
    for (const auto& c : { Case { 1.0f, true }, Case { 0.5f, false }, Case { 0.51f, true }, Case { 0.0f, false },
                           Case { 2.0f, true }, Case { -1.0f, false } })
    {
        m.setValue ("help", c.value, true);
        EXPECT_EQ (button.getToggleState(), c.on) << c.value;
    }

    // The manager refuses NaN, but a host may still put one into a JUCE parameter: it shows off.
    juce::ToggleButton solo;
    ButtonAttachment soloAttachment (m, "solo", solo);
    m.setValue ("solo", 1.0f, true);
    ASSERT_TRUE (solo.getToggleState());
    // Called on this thread, which is the message thread, so the button updates without pumping.
    m.getParam ("solo")->setValueNotifyingHost (std::nanf (""));
    EXPECT_FALSE (solo.getToggleState());
}

TEST (ButtonAttachment, ConstructionShowsTheStateAndWritesNothing)
{
    TestProcessor proc;
    auto& m = proc.manager;
    HostRecorder host (*m.getParam ("power"));
    juce::ToggleButton button;
    ButtonAttachment attachment (m, "power", button);
    // The toggle shows power's default at once, and no event is recorded.
    EXPECT_TRUE (button.getToggleState()) << "power defaults to 1";
    EXPECT_TRUE (host.getEvents().isEmpty());
}

TEST (ButtonAttachment, AClickIsOneGestureWithOneWrite)
{
    TestProcessor proc;
    auto& m = proc.manager;
    HostRecorder host (*m.getParam ("solo"));
    juce::ToggleButton button;
    ButtonAttachment attachment (m, "solo", button);

    // triggerClick posts the click, so the state flips only once the message loop runs.
    button.triggerClick();
    pumpUntil ([&] { return button.getToggleState(); });
    // The click makes one gesture holding a single normalised write of 1.
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "begin", "value 1.000", "end" }));
    EXPECT_EQ (m.getValue ("solo"), 1.0f);

    host.clear();
    button.triggerClick();
    pumpUntil ([&] { return ! button.getToggleState(); });
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "begin", "value 0.000", "end" }));
    EXPECT_EQ (m.getValue ("solo"), 0.0f);
}

TEST (ButtonAttachment, ParameterDrivenChangesNotifyTheButtonButWriteNothing)
{
    TestProcessor proc;
    auto& m = proc.manager;
    HostRecorder host (*m.getParam ("solo"));
    juce::ToggleButton button;
    ClickCounter other;
    int onClickCalls = 0;
    button.addListener (&other);
    button.onClick = [&] { ++onClickCalls; };
    ButtonAttachment attachment (m, "solo", button);

    // The change from another thread reaches the button only after pumping.
    runOnOtherThread ([&] { m.getParam ("solo")->setValueNotifyingHost (1.0f); });
    EXPECT_TRUE (pumpUntil ([&] { return button.getToggleState(); }));
    pumpFor (20);

    // One call each to the added listener and to onClick shows that the toggle is set with
    // notification. Meanwhile the host still sees only the other thread's own write.
    EXPECT_EQ (other.clicks, 1) << "the button's other listeners hear it";
    EXPECT_EQ (onClickCalls, 1);
    EXPECT_EQ (host.getEvents(), juce::StringArray ({ "value 1.000" })) << "no write back, no gesture";
    button.removeListener (&other);
}

TEST (ButtonAttachment, HiddenParameterTogglesWithoutGestureAndOthersHearIt)
{
    TestProcessor proc;
    auto& m = proc.manager;
    RecordingListener listener;
    m.listeners.at ("graphRange").add (&listener);
    juce::ToggleButton button;
    ButtonAttachment attachment (m, "graphRange", button);

    // The click reaches the manager, and the manager's listener hears exactly one call, carrying
    // the new value.
    button.triggerClick();
    pumpUntil ([&] { return button.getToggleState(); });
    EXPECT_EQ (m.getValue ("graphRange"), 1.0f);

    const auto calls = listener.getCalls();
    ASSERT_EQ (calls.size(), 1u);
    EXPECT_EQ (calls[0].value, 1.0f);
    m.listeners.at ("graphRange").remove (&listener);
}
