/*
 * Tests for the plugin window's size, which the window keeps as a scale property on the
 * processor's state tree. The window reads the scale when it opens, clamps it to 0.75 to 1.5 of
 * the 600-pixel base, and writes it back after host resizes, corner drags and preset loads. Each
 * test goes through the EditorTest rig: create() builds the processor, open() builds a fresh
 * editor on it and close() destroys the editor, so a property set before open() is what the next
 * window reads. The last tests cover mapping a component to a host parameter index and
 * createEditor().
 */
#include "EditorTestRig.h"
#include "editor/EditorScale.h"

namespace
{
// One stored scale: the side the square window must open at and the scale it must then hold in the
// state.
struct StoredScaleCase
{
    const char* description;
    // A var, so a void value can stand for an absent property and text can be stored as well as
    // numbers.
    juce::var stored;
    int side;
    double written;
};

struct HostSizeCase
{
    int width, height;
    float scale;
    juce::Rectangle<int> corner;
};
} // namespace

TEST_F (EditorTest, OpensAtTheStoredScaleClampedAndWritesItBack)
{
    // Above 1.5 clamps to 900 and below 0.75 to 450, while NaN and infinity fall back to the base
    // 1.0. The text "big" reads as no usable number and lands at the lower limit, 450.
    const StoredScaleCase cases[]{
        { "absent", {}, 600, 1.0 },
        { "1.25", 1.25, 750, 1.25 },
        { "2.0, above the limit", 2.0, 900, 1.5 },
        { "0.5, below the limit", 0.5, 450, 0.75 },
        { "negative", -3.0, 450, 0.75 },
        { "NaN from a damaged state", std::numeric_limits<double>::quiet_NaN(), 600, 1.0 },
        { "infinity", std::numeric_limits<double>::infinity(), 600, 1.0 },
        { "text", "big", 450, 0.75 },
    };

    create();

    for (const auto& c : cases)
    {
        // Removing the property, rather than storing a void var, is what an instance with no saved
        // scale holds.
        if (c.stored.isVoid())
            state().removeProperty (EditorScale::property, nullptr);
        else
            state().setProperty (EditorScale::property, c.stored, nullptr);

        // Each pass builds a new editor, and close() at the end of the pass drops it, so every
        // case reads the state afresh.
        auto& window = open();
        EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (0, 0, c.side, c.side)) << c.description;
        EXPECT_EQ (state()[EditorScale::property], juce::var (c.written)) << c.description;
        // The panel keeps its 600 by 600 bounds at every scale; only its transform grows it, for
        // example 1.25 times 600 gives the 750 window.
        EXPECT_EQ (window.editorComponent.getBounds(), juce::Rectangle<int> (0, 0, 600, 600)) << c.description;
        EXPECT_EQ (window.editorComponent.getTransform(), juce::AffineTransform::scale ((float) c.written)) << c.description;
        close();
    }
}

TEST_F (EditorTest, FreshInstanceOpensAtBaseSizeWithTheCornerInPlace)
{
    auto& window = open();

    EXPECT_EQ (window.getWidth(), 600);
    // The corner's side is 4% of the window width, placed at the bottom-right: 600 times 0.04 is
    // 24, at 600 minus 24, which is 576.
    EXPECT_EQ (window.resizeCorner->getBounds(), juce::Rectangle<int> (576, 576, 24, 24));
    EXPECT_EQ (window.resizeCorner->getParentComponent(), &window);
    // A higher child index is painted later and gets mouse events first, so the corner stays
    // usable over the panel.
    EXPECT_GT (window.getIndexOfChildComponent (window.resizeCorner.get()), window.getIndexOfChildComponent (&window.editorComponent))
        << "the corner lies above the panel";
    // A fresh instance writes the base scale even though nothing was stored.
    EXPECT_EQ ((double) state()[EditorScale::property], 1.0);
    EXPECT_EQ (&window.getLookAndFeel(), &window.pluginLookAndFeel);
}

// Whatever size a host imposes, the scale follows the height within the limits: never zero or
// negative, and the corner follows the width.
TEST_F (EditorTest, HostSizesGiveTheScaleOfTheHeight)
{
    // The scale is the height over 600, clamped: 650 gives 650/600, 1000 clamps to 1.5, and 0
    // clamps to 0.75. The corner is 4% of the width, so a window 10 high puts a 36-pixel corner at
    // y minus 26.
    const HostSizeCase cases[]{
        { 450, 450, 0.75f, { 432, 432, 18, 18 } },
        { 750, 750, 1.25f, { 720, 720, 30, 30 } },
        { 900, 900, 1.5f, { 864, 864, 36, 36 } },
        { 700, 650, 650.0f / 600.0f, { 672, 622, 28, 28 } },
        { 1200, 1000, 1.5f, { 1152, 952, 48, 48 } },
        { 300, 200, 0.75f, { 288, 188, 12, 12 } },
        { 900, 10, 0.75f, { 864, -26, 36, 36 } },
        { 0, 0, 0.75f, { 0, 0, 0, 0 } },
    };

    auto& window = open();

    for (const auto& c : cases)
    {
        // setSize bypasses the constrainer, as a host's resize can.
        window.setSize (c.width, c.height);
        const auto where = juce::String (c.width) + " x " + juce::String (c.height);

        EXPECT_FLOAT_EQ (window.getScale(), c.scale) << where;
        EXPECT_EQ ((double) state()[EditorScale::property], (double) c.scale) << where;
        EXPECT_EQ (window.editorComponent.getTransform(), juce::AffineTransform::scale (c.scale)) << where;
        EXPECT_EQ (window.editorComponent.getBounds(), juce::Rectangle<int> (0, 0, 600, 600)) << where;
        EXPECT_EQ (window.resizeCorner->getBounds(), c.corner) << where;
    }
}

TEST_F (EditorTest, TheCornerDragStaysSquareWithinTheLimits)
{
    struct DragCase
    {
        juce::Rectangle<int> asked;
        int side;
    };

    // 1000 clamps to 900 and 100 to 450, and a non-square 800 by 500 comes back square at 800.
    const DragCase cases[]{ { { 0, 0, 700, 700 }, 700 }, { { 0, 0, 1000, 1000 }, 900 }, { { 0, 0, 100, 100 }, 450 }, { { 0, 0, 800, 500 }, 800 } };

    auto& window = open();
    auto& constrainer = *window.getConstrainer();
    EXPECT_EQ (constrainer.getMinimumWidth(), 450);
    EXPECT_EQ (constrainer.getMaximumHeight(), 900);
    EXPECT_EQ (constrainer.getFixedAspectRatio(), 1.0);

    for (const auto& c : cases)
    {
        window.setBoundsConstrained (c.asked);
        EXPECT_EQ (window.getWidth(), window.getHeight()) << c.asked.toString();
        // One pixel of slack for the constrainer's rounding.
        EXPECT_NEAR (window.getHeight(), c.side, 1) << c.asked.toString();
        EXPECT_EQ ((double) state()[EditorScale::property], (double) ((float) window.getHeight() / 600.0f)) << c.asked.toString();
    }
}

// The preset is saved at 480, a scale of 0.8. Loading it after the window was last at 780 must
// keep 780, so the scale is not taken from presets.
TEST_F (EditorTest, ReopensAtTheLastSizeAlsoAfterAPresetLoad)
{
    open().setSize (480, 480);
    close();
    processor->savePreset ("Small");
    const auto smallPreset = presetRoot.user().getChildFile ("Small.olp");
    ASSERT_TRUE (smallPreset.existsAsFile());

    open().setSize (780, 780);
    close();
    processor->presetManager->loadPreset ({ smallPreset, "User" });
    EXPECT_EQ ((double) state()[EditorScale::property], (double) (780.0f / 600.0f)) << "the preset held 0.8";

    EXPECT_EQ (open().getWidth(), 780);
}

// The child's own id wins; only when it is empty is the direct parent asked. An id that is
// unknown, or not a host parameter, gives minus 1.
TEST_F (EditorTest, ControlParameterIndexComesFromTheComponentOrItsDirectParent)
{
    auto& window = open();
    const auto& key = orlune::ParameterManager::COMPONENT_PARAM_ID;
    const auto indexOf = [this] (const char* id)
    { return processor->parameterManager.getParam (id)->getParameterIndex(); };

    juce::Component grandParent, parent, child;
    grandParent.addChildComponent (parent);
    parent.addChildComponent (child);
    // The grandparent holds a real id, so the empty/empty case proves the search stops one level
    // up.
    grandParent.getProperties().set (key, "mix");

    struct Case
    {
        const char* parentId;
        const char* childId;
        int expected;
    };

    const Case cases[]{
        { "focus", "", indexOf ("focus") },
        { "", "focus", indexOf ("focus") },
        { "mix", "slope", indexOf ("slope") },
        { "", "", -1 },     // the grandparent is not asked
        { "", "help", -1 }, // hidden: not a host parameter
        { "", "no such id", -1 },
        { "no such id", "", -1 },
    };

    for (const auto& c : cases)
    {
        // Overwriting both properties each pass, with an empty string for none, keeps cases
        // independent.
        parent.getProperties().set (key, c.parentId);
        child.getProperties().set (key, c.childId);
        EXPECT_EQ (window.getControlParameterIndex (child), c.expected) << c.parentId << " / " << c.childId;
    }

    EXPECT_EQ (window.getControlParameterIndex (window), -1) << "no parent, no property";
}

TEST_F (EditorTest, CreateEditorReturnsThePluginWindow)
{
    auto& created = create();
    // createEditor hands back ownership, so the unique_ptr deletes the window when the test ends.
    const std::unique_ptr<juce::AudioProcessorEditor> window (created.createEditor());

    ASSERT_NE (dynamic_cast<OrluneAudioProcessorEditor*> (window.get()), nullptr);
    EXPECT_EQ (window->getWidth(), 600);
}
