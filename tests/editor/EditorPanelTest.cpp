/*
 * Opens the plugin's editor through the EditorTest fixture and checks its panel: the opening state
 * read from parameters and stored scale, the children's order, fixed bounds, parameter mapping and
 * tooltips, and how key, bypass, zoom, the choice list, the preset browser and the save dialog
 * react to parameter changes and to clicks. Parameters are set and read through the fixture's set
 * and get. Clicks that need real hit-testing use openOnDesktop and clickPanelAt. Changes made off
 * the message thread only appear after pump runs the message loop. The last test counts the
 * operating system's threads to check that closing the editor stops its analysis threads.
 */
#include "EditorTestRig.h"
#include "editor/EditorScale.h"
#include "support/ComponentRenderer.h"
#include "support/PixelChecks.h"

#include <look/FrameworkConstants.h>

#include <map>
#include <thread>

using namespace orlune::test;

namespace
{
// Runs the message loop for a while, so that updates posted asynchronously, such as those from
// parameter changes on other threads or from triggerClick, are delivered before the checks.
void pump (int milliseconds = 60)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Counts the process's threads with the given name, read from each thread's comm file under
// /proc/self/task, so it works only on Linux.
int countThreadsNamed (const juce::String& name)
{
    int count = 0;

    for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc/self/task"), false, "*", juce::File::findDirectories))
        count += entry.getFile().getChildFile ("comm").loadFileAsString().trim() == name ? 1 : 0;

    return count;
}
} // namespace

//==============================================================================
TEST_F (EditorTest, OpeningStatesShowInThePanel)
{
    struct Case
    {
        const char* description;
        // A void value leaves the scale property unset, so the editor opens at its default size.
        juce::var storedScale;
        // Parameter values set before opening. For key, 0 shows the frequency pair, 1 the note
        // pair and 2 the frequency pair disabled, as the rows below expect.
        float key, graphRange, power, help;
        // Expected window width: 600 by default and 600 × the stored scale otherwise, so 1.5 gives
        // 900 and 0.75 gives 450.
        int side;
        bool frequencyPairShown, noteShown, focusEnabled, extended, overlay, helpMode;
    };

    const Case cases[]{
        { "defaults", {}, 0, 0, 1, 0, 600, true, false, true, false, false, false },
        { "Note, full range, stored 1.5", 1.5, 1, 1, 1, 0, 900, false, true, true, true, false, false },
        { "Midi: the frequency pair stays, disabled", 0.75, 2, 0, 1, 0, 450, true, false, false, false, false, false },
        { "bypassed, in help mode", {}, 0, 0, 0, 1, 600, true, false, true, false, true, true },
    };

    for (const auto& c : cases)
    {
        // A fresh processor for each case, so parameters and scale from the previous case do not
        // carry over.
        create();
        set ("key", c.key);
        set ("graphRange", c.graphRange);
        set ("power", c.power);
        set ("help", c.help);

        // Set before open, so the editor finds it in the state when it is built.
        if (! c.storedScale.isVoid())
            state().setProperty (EditorScale::property, c.storedScale, nullptr);

        auto& window = open();
        auto& p = panel();

        EXPECT_EQ (window.getWidth(), c.side) << c.description;
        EXPECT_EQ (p.focusKnob.isVisible(), c.frequencyPairShown) << c.description;
        EXPECT_EQ (p.focusLabel.isVisible(), c.frequencyPairShown) << c.description;
        EXPECT_EQ (p.focusNoteKnob.isVisible(), c.noteShown) << c.description;
        EXPECT_EQ (p.focusNoteLabel.isVisible(), c.noteShown) << c.description;
        EXPECT_EQ (p.focusKnob.isEnabled(), c.focusEnabled) << c.description;
        EXPECT_EQ (p.focusNoteKnob.isEnabled(), c.focusEnabled) << c.description;
        EXPECT_EQ (p.graph.extended, c.extended) << c.description;
        EXPECT_EQ (p.bypassOverlay.isVisible(), c.overlay) << c.description;
        EXPECT_EQ (p.tooltipWindow.helpMode, c.helpMode) << c.description;
        EXPECT_FALSE (p.presetWindow.isVisible() || p.windowCloser.isVisible() || p.saveScreen.isVisible()) << c.description;
        close();
    }
}

TEST_F (EditorTest, ChildrenLieInTheirZOrderWithTheTooltipWindowOnTop)
{
    open();
    auto& p = panel();
    // Children in the order they lie from bottom to top: each overlay lies above what it must
    // cover, and the tooltip window is last so it lies over everything.
    const juce::Component* expected[]{
        &p.zoomButton, &p.graph, &p.focusKnob, &p.focusLabel, &p.focusNoteKnob, &p.focusNoteLabel, &p.harmonicsKnob, &p.harmonicsLabel, &p.mixKnob, &p.mixLabel,
        &p.oversamplingToggle, &p.oversamplingLabel, &p.soloToggle, &p.soloLabel, &p.preDelayKnob, &p.preDelayLabel, &p.keyDropdown, &p.monoKnob, &p.monoLabel,
        &p.slopeKnob, &p.slopeLabel, &p.rangeKnob, &p.rangeLabel, &p.inputSlider, &p.inputLabel, &p.outputSlider, &p.outputLabel, &p.logo, &p.presetCombo,
        &p.windowCloser, &p.presetWindow, &p.helpButton, &p.bypassOverlay, &p.bypassButton, &p.saveScreen, &p.tooltipWindow
    };

    ASSERT_EQ (p.getNumChildComponents(), (int) std::size (expected));

    for (int i = 0; i < p.getNumChildComponents(); ++i)
        EXPECT_EQ (p.getChildComponent (i), expected[i]) << "child " << i;

    EXPECT_EQ (p.oversamplingLabel.getText(), "OVS");
    EXPECT_EQ (p.soloLabel.getText(), "SOLO");
}

TEST_F (EditorTest, LayoutFollowsTheFixedCoordinates)
{
    open();
    auto& p = panel();
    // Bounds are given as x, y, width, height; the preset window shares the bar's position and
    // width and drops down to 480, while the click catcher and the bypass overlay cover the whole
    // 600 × 600 panel.
    const std::pair<const juce::Component*, juce::Rectangle<int>> cases[]{
        { &p.logo, { 12, 8, 182, 32 } },
        { &p.presetCombo, { 178, 8, 342, 32 } },
        { &p.presetWindow, { 178, 8, 342, 480 } },
        { &p.helpButton, { 524, 8, 32, 32 } },
        { &p.zoomButton, { 556, 8, 32, 32 } },
        { &p.graph, { 0, 48, 600, 200 } },
        { &p.windowCloser, { 0, 0, 600, 600 } },
        { &p.bypassOverlay, { 0, 0, 600, 600 } },
        { &p.inputSlider, { 68, 565, 132, 30 } },
        { &p.inputLabel, { 18, 565, 50, 30 } },
        { &p.outputSlider, { 400, 565, 132, 30 } },
        { &p.outputLabel, { 532, 565, 50, 30 } },
        { &p.bypassButton, { 255, 564, 90, 32 } },
        { &p.focusNoteKnob, { 17, 249, 158, 158 } },
        { &p.focusLabel, { 17, 397, 158, 20 } },
        { &p.mixLabel, { 425, 397, 158, 20 } },
        { &p.keyDropdown, { 54, 423, 83, 33 } },
        { &p.oversamplingLabel, { 307, 423, 49, 33 } },
        { &p.soloLabel, { 506, 423, 49, 33 } },
        { &p.preDelayLabel, { 25, 537, 94, 20 } },
        { &p.rangeKnob, { 481, 453, 94, 94 } },
    };

    for (const auto& [component, bounds] : cases)
        EXPECT_EQ (component->getBounds(), bounds) << component->getName() << " " << bounds.toString();

    // Small knobs carry the style property with value 0.
    EXPECT_EQ ((int) p.preDelayKnob.getProperties()[orlune::RotarySliderStyleIdentifier], 0);
    EXPECT_FALSE (p.mixKnob.getProperties().contains (orlune::RotarySliderStyleIdentifier)) << "large knobs keep the default style";
}

// The host's question which parameter a clicked component controls, asked of every control of
// the panel and of a child inside it.
TEST_F (EditorTest, ControlsMapToTheirParameters)
{
    auto& window = open();
    auto& p = panel();
    // The expected index is the processor's own index for each parameter ID; -1 marks components
    // that control no parameter.
    const auto indexOf = [this] (const char* id)
    { return processor->parameterManager.getParam (id)->getParameterIndex(); };

    const std::pair<juce::Component*, int> cases[]{
        { &p.focusKnob, indexOf ("focus") },
        { &p.focusNoteKnob, indexOf ("focusNotes") },
        { &p.harmonicsKnob, indexOf ("harmonics") },
        { &p.mixKnob, indexOf ("mix") },
        { &p.keyDropdown, indexOf ("key") },
        { &p.oversamplingToggle, indexOf ("oversampling") },
        { &p.soloToggle, indexOf ("solo") },
        { &p.preDelayKnob, indexOf ("preDelay") },
        { &p.monoKnob, indexOf ("mono") },
        { &p.slopeKnob, indexOf ("slope") },
        { &p.rangeKnob, indexOf ("range") },
        { &p.inputSlider, indexOf ("input_gain") },
        { &p.outputSlider, indexOf ("output_gain") },
        { &p.bypassButton, indexOf ("power") },
        { &p.helpButton, -1 },
        { &p.zoomButton, -1 },
        { &p.logo, -1 },
        { &p.graph, -1 },
        { &p.focusLabel, -1 },
        { &p.presetCombo, -1 },
        { &p, -1 },
    };

    for (const auto& [component, index] : cases)
    {
        EXPECT_EQ (window.getControlParameterIndex (*component), index) << component->getName();

        // A plain child on each component checks that the lookup also finds the parameter for a
        // component inside a control.
        juce::Component inner;
        component->addChildComponent (inner);
        EXPECT_EQ (window.getControlParameterIndex (inner), index) << "child of " << component->getName();
        // Removed again so the panel and each control keep their own children for the next case.
        component->removeChildComponent (&inner);
    }
}

TEST_F (EditorTest, TooltipsExplainEveryControl)
{
    open();
    auto& p = panel();
    const std::pair<juce::SettableTooltipClient*, const char*> cases[]{
        { &p.zoomButton, "ZOOM : Switches the display between a zoomed-in view of the low-end or the full frequency spectrum." },
        { &p.focusKnob, "FOCUS : Sets the frequency/root note from which harmonics are generated." },
        { &p.focusNoteKnob, "FOCUS : Sets the frequency or root note where you want to add extra harmonics." },
        { &p.harmonicsKnob, "HARMONICS : Controls the intensity of the generated harmonics." },
        { &p.mixKnob, "MIX : Mixes-in the harmonic signal. Does not affect the dry signal." },
        { &p.oversamplingToggle, "OVS : Toggle ON to activate oversampling." },
        { &p.soloToggle, "SOLO : Toggle ON to listen to the harmonic signal only." },
        { &p.preDelayKnob, "PRE-DELAY : Adds a delay between the dry signal and the harmonics for preserving the original transient." },
        { &p.keyDropdown, "KEY : Switches Focus mode between frequency, root note or midi control." },
        { &p.monoKnob, "MONO : Turns the harmonic signal into mono when the dry signal is stereo. Does not affect the dry signal." },
        { &p.slopeKnob, "SLOPE : Changes the frequency distribution of the harmonic signal from more focused to smoother." },
        { &p.rangeKnob, "RANGE : Dampens higher frequencies in the harmonic signal, focusing the effect on the lower range." },
        { &p.inputSlider, "INPUT : Affects the dry signal volume before entering the effect." },
        { &p.outputSlider, "OUTPUT : Affects the global output volume after the effect." },
        { &p.logo, "PLUGIN INFO : Version 1.0" },
        { &p.bypassButton, "BYPASS : Bypasses the plugin." },
        { &p.helpButton, "" },
        { &p.graph, "" },
        { &p, "" },
    };

    // Components with no tip are expected to return an empty string.
    for (const auto& [client, tip] : cases)
        EXPECT_EQ (client->getTooltip(), tip);
}

//==============================================================================
TEST_F (EditorTest, KeyChoosesTheFocusPairAndMidiDisablesIt)
{
    open();
    auto& p = panel();

    set ("key", 2.0f);
    EXPECT_TRUE (p.focusKnob.isVisible() && p.focusLabel.isVisible());
    EXPECT_FALSE (p.focusKnob.isEnabled() || p.focusLabel.isEnabled() || p.focusNoteKnob.isEnabled() || p.focusNoteLabel.isEnabled());
    EXPECT_FALSE (p.focusNoteKnob.isVisible());

    set ("key", 1.0f);
    EXPECT_TRUE (p.focusNoteKnob.isVisible() && p.focusNoteLabel.isVisible() && p.focusNoteKnob.isEnabled() && p.focusKnob.isEnabled());
    EXPECT_FALSE (p.focusKnob.isVisible() || p.focusLabel.isVisible());

    // Going back to Midi keeps the note pair on screen, disabled, rather than switching back to
    // the frequency pair.
    set ("key", 2.0f);
    EXPECT_TRUE (p.focusNoteKnob.isVisible()) << "the pair shown last stays shown";
    EXPECT_FALSE (p.focusNoteKnob.isEnabled());
}

TEST_F (EditorTest, KeyChangedOnAnotherThreadShowsAtTheNextUpdate)
{
    open();
    auto& p = panel();

    // set runs on this thread while the message thread is blocked in join, so the panel can only
    // take the change through the message loop.
    std::thread host ([this]
                      {
                          set ("key", 2.0f);
                          set ("key", 1.0f); });
    host.join();

    EXPECT_TRUE (p.focusKnob.isVisible() && p.focusKnob.isEnabled()) << "nothing changes off the message thread";

    // Running the loop applies the last key set, 1, which shows the note pair.
    pump();
    EXPECT_TRUE (p.focusNoteKnob.isVisible() && p.focusNoteKnob.isEnabled());
    EXPECT_FALSE (p.focusKnob.isVisible());
}

//==============================================================================
TEST_F (EditorTest, BypassShowsTheOverlayAndClosesTheBrowser)
{
    open();
    auto& p = panel();
    // Opens the preset browser directly, without a click, so each part of the test starts with it
    // open.
    const auto openBrowser = [&p]
    {
        p.windowCloser.setVisible (true);
        p.presetWindow.setVisible (true);
    };

    openBrowser();
    p.bypassButton.triggerClick();
    // triggerClick delivers its click through the message loop, so the loop must run before power
    // is read.
    pump();
    EXPECT_EQ (get ("power"), 0.0f);
    EXPECT_TRUE (p.bypassOverlay.isVisible());
    EXPECT_FALSE (p.presetWindow.isVisible() || p.windowCloser.isVisible()) << "a click on BYPASS";

    openBrowser();
    set ("power", 1.0f);
    EXPECT_FALSE (p.bypassOverlay.isVisible());
    EXPECT_FALSE (p.presetWindow.isVisible() || p.windowCloser.isVisible()) << "automation of power";

    // power is still 1 here, and the test expects BYPASS to show on even with the host's own
    // bypass set.
    set ("host_bypass", 1.0f);
    EXPECT_FALSE (p.bypassOverlay.isVisible()) << "the host's own bypass leaves the overlay alone";
    EXPECT_TRUE (p.bypassButton.getToggleState());
}

// While bypassed, the overlay takes every click but BYPASS's, header included; the panel still
// hears them.
TEST_F (EditorTest, TheOverlayCoversEverythingButBypass)
{
    openOnDesktop();
    auto& p = panel();
    // Setting power to 0 shows the overlay, and the hit tests below rely on it.
    set ("power", 0.0f);

    for (const auto* c : std::initializer_list<const juce::Component*>{ &p.logo, &p.presetCombo, &p.helpButton, &p.zoomButton, &p.graph, &p.mixKnob, &p.keyDropdown, &p.inputSlider })
        EXPECT_EQ (p.getComponentAt (c->getBounds().getCentre()), &p.bypassOverlay) << c->getName() << c->getBounds().toString();

    for (const auto* c : std::initializer_list<const juce::Component*>{ &p.helpButton, &p.zoomButton, &p.presetCombo })
    {
        // The list is opened before each click to check that a click taken by the overlay still
        // closes it.
        p.keyDropdown.expanded = true;
        clickPanelAt (c->getBounds().getCentre());
        EXPECT_FALSE (p.keyDropdown.expanded) << "a click on the overlay still closes the choice list";
        // help and graphRange start at 0 and stay there, since the clicks never reach the help or
        // zoom button.
        EXPECT_EQ (get ("help"), 0.0f) << c->getBounds().toString();
        EXPECT_EQ (get ("graphRange"), 0.0f) << c->getBounds().toString();
        EXPECT_FALSE (p.presetWindow.isVisible()) << c->getBounds().toString();
    }

    // The tint leaves the header band as it is.
    const auto image = renderComponent (p);
    const auto headerColour = juce::Colour::fromString ("#FF075985");
    // Pixel reads allow a difference of 2 per channel: the header row at y 2 keeps its colour,
    // while the row at y 420, below the header, no longer matches the untinted colour.
    EXPECT_TRUE (coloursMatch (juce::Colour (readPixel (image, 300, 2).getNativeARGB()), headerColour, 2));
    EXPECT_FALSE (coloursMatch (juce::Colour (readPixel (image, 300, 420).getNativeARGB()), juce::Colour::fromString ("#FF0369A1"), 2));

    BypassComponent flat;
    flat.setSize (600, 40);
    // Forty pixels high, which the test takes to be below the header's height, so no ink is
    // expected.
    EXPECT_EQ (countInkPixels (renderComponent (flat)), 0) << "below the header height it paints nothing";

    clickPanelAt (p.bypassButton.getBounds().getCentre());
    EXPECT_EQ (get ("power"), 1.0f) << "BYPASS still works";
    EXPECT_FALSE (p.bypassOverlay.isVisible());
}

// Clicks reach the panel through its children, as JUCE delivers them to the panel's own listener.
TEST_F (EditorTest, ClicksCloseTheChoiceListAndTheTipExceptOnTheList)
{
    openOnDesktop();
    auto& p = panel();
    // A point between the large knobs where no child lies, so a click there lands on the panel
    // itself.
    const juce::Point<int> background (198, 330);
    ASSERT_EQ (p.getComponentAt (background), &p) << "between the large knobs";

    clickPanelAt (p.keyDropdown.getBounds().getCentre());
    EXPECT_TRUE (p.keyDropdown.expanded) << "a click on the list is the list's own";

    for (const auto where : { p.mixKnob.getBounds().getCentre(), background, p.graph.getBounds().getCentre() })
    {
        p.keyDropdown.expanded = true;
        // The tip is placed in screen coordinates, so the panel point is turned into a global
        // point first.
        p.tooltipWindow.displayTip (p.localPointToGlobal (where), "MIX : Shown.");
        ASSERT_TRUE (p.tooltipWindow.isVisible());

        clickPanelAt (where);
        EXPECT_FALSE (p.keyDropdown.expanded) << where.toString();
        EXPECT_FALSE (p.tooltipWindow.isVisible()) << where.toString();
    }

    set ("help", 1.0f);
    // In help mode the tooltip window gives each control's tip; after a click on MIX, MIX's tip is
    // withheld while HARMONICS keeps its own.
    ASSERT_EQ (p.tooltipWindow.getTipFor (p.mixKnob), p.mixKnob.getTooltip());
    clickPanelAt (p.mixKnob.getBounds().getCentre());
    EXPECT_EQ (p.tooltipWindow.getTipFor (p.mixKnob), juce::String()) << "the clicked control's tip stays away";
    EXPECT_EQ (p.tooltipWindow.getTipFor (p.harmonicsKnob), p.harmonicsKnob.getTooltip());
}

//==============================================================================
namespace
{
// The first point lies on the preset bar; the second lies on the save icon of the open browser.
const juce::Point<int> onThePresetBar (300, 24), onTheSaveIcon (472, 24);
} // namespace

// The bar opens the browser with its click catcher; every way out closes what it must, and the
// only parameter a click changes is that of a control above the catcher.
TEST_F (EditorTest, EveryWayOutOfThePresetBrowserClosesWhatItMust)
{
    struct Case
    {
        const char* what;
        juce::Point<int> click;
        bool browserOpen, saveDialogShown;
        juce::String changedParameter;
    };

    // Each row clicks once after the bar has opened the browser. The help button at x 540 lies
    // outside the browser's span of 178 to 520, so it is expected to toggle help and leave the
    // browser open.
    const Case cases[]{
        { "the catcher over the zoom button", { 572, 24 }, false, false, {} },
        { "the catcher over the BOOST knob", { 560, 300 }, false, false, {} },
        { "the catcher over the SLOPE knob", { 371, 520 }, false, false, {} },
        { "the browser's close icon", { 504, 24 }, false, false, {} },
        { "the browser's save icon", onTheSaveIcon, false, true, {} },
        { "BYPASS", { 300, 580 }, false, false, "power" },
        { "the help button", { 540, 24 }, true, false, "help" },
        { "inside the browser", { 300, 200 }, true, false, {} },
    };
    // Parameters compared before and after the click; only the row's changedParameter may differ,
    // and an empty one means none.
    const juce::StringArray watched{ "power", "help", "graphRange", "mix", "slope" };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A fresh processor for each case, so the parameter a previous case changed does not start
        // the next one from a different value.
        create();
        openOnDesktop();
        auto& p = panel();
        std::map<juce::String, float> before;

        for (const auto& id : watched)
            before[id] = get (id);

        clickPanelAt (onThePresetBar);
        ASSERT_TRUE (p.presetWindow.isVisible() && p.windowCloser.isVisible());

        clickPanelAt (c.click);
        EXPECT_EQ (p.presetWindow.isVisible(), c.browserOpen);
        EXPECT_EQ (p.windowCloser.isVisible(), c.browserOpen);
        EXPECT_EQ (p.saveScreen.isVisible(), c.saveDialogShown);

        for (const auto& id : watched)
            EXPECT_EQ (get (id) != before[id], id == c.changedParameter) << id;

        close();
    }
}

TEST_F (EditorTest, TheBrowsersSaveIconOpensTheSaveDialogOverEverything)
{
    openOnDesktop();
    auto& p = panel();
    clickPanelAt (onThePresetBar);
    clickPanelAt (onTheSaveIcon);
    ASSERT_TRUE (p.saveScreen.isVisible());

    for (const auto* c : std::initializer_list<const juce::Component*>{ &p.logo, &p.presetCombo, &p.helpButton, &p.zoomButton, &p.mixKnob, &p.bypassButton })
        EXPECT_EQ (p.getComponentAt (c->getBounds().getCentre()), &p.saveScreen) << c->getBounds().toString();

    clickPanelAt (p.bypassButton.getBounds().getCentre());
    // power starts at 1 and is still 1, which shows that the click hit the dialog and not BYPASS.
    EXPECT_EQ (get ("power"), 1.0f) << "BYPASS lies below the dialog";
    EXPECT_FALSE (p.saveScreen.isVisible()) << "a click outside the dialog's panel cancels it";
}

TEST_F (EditorTest, ZoomSwitchesTheGraphRange)
{
    open();
    auto& p = panel();

    set ("graphRange", 1.0f);
    EXPECT_TRUE (p.graph.extended);
    // With the full range the graph reaches above 20 kHz; with the zoomed range it ends below 1
    // kHz.
    EXPECT_GT (p.graph.getFrequencyRange().end, 20000.0f);

    set ("graphRange", 0.0f);
    EXPECT_FALSE (p.graph.extended);
    EXPECT_LT (p.graph.getFrequencyRange().end, 1000.0f);
}

TEST_F (EditorTest, ClosingTheEditorStopsTheAnalysisThreads)
{
    // Counted relative to before, so threads of the same name left by other tests do not change
    // the result.
    const auto before = countThreadsNamed ("FFT Thread");
    open();
    // Opening the editor is expected to start exactly two analysis threads.
    EXPECT_EQ (countThreadsNamed ("FFT Thread"), before + 2);

    close();
    EXPECT_EQ (countThreadsNamed ("FFT Thread"), before);
}
