/*
 * Renders the widget-kit pictures. For each palette, makeWidgetSnapshots adds four snapshots; each
 * one builds a SnapshotParameters processor, a Sheet in that palette and widgets bound to the
 * processor's manager, then renders the sheet at pictureScale. The sheet owns every child it is
 * given and paints the panel colour, an optional header band and the captions under them. Hover
 * states go through addPainted: the real widget stays hidden, and a PainterCell in its place calls
 * the widget's own painter with hover set. Snapshots refer to entries of the namespace-scope
 * palettes array, which lives for the whole program.
 */
#include "WidgetSnapshots.h"

#include "PluginLookAndFeel.h"
#include "SnapshotSheet.h"
#include "look/FrameworkConstants.h"
#include "support/ComponentRenderer.h"
#include "support/MouseDriver.h"
#include "support/StubAudioProcessor.h"
#include "widgets/DropdownCombo.h"
#include "widgets/HelpToggleButton.h"
#include "widgets/HorizontalSlider.h"
#include "widgets/RotarySlider.h"
#include "widgets/SliderAttachedLabel.h"
#include "widgets/StaticLabel.h"
#include "widgets/TextToggleButton.h"
#include "widgets/ThumbToggleButton.h"
#include "widgets/TooltipWindowComponent.h"
#include "widgets/ZoomToggleButton.h"

#include <functional>

namespace
{
using PM = orlune::ParameterManager;

/** A processor with the few parameters the pictures bind to. */
struct SnapshotParameters final : public StubAudioProcessor
{
    // The eight mix records match the eight knob cases and the six gain records match the six
    // slider cases; the render code picks "mix" or "gain" plus the case index i.
    SnapshotParameters()
    {
        // One parameter per control, so that each shows its own value.
        for (int i = 0; i < 8; ++i)
            records.push_back (floatRecord ("mix" + juce::String (i), "Boost", 0.0f, 100.0f, 50.0f, "%"));

        for (int i = 0; i < 6; ++i)
            records.push_back (floatRecord ("gain" + juce::String (i), "Input Gain", -48.0f, 12.0f, 0.0f, "dB"));

        // Each reference from emplace_back is used only before the next emplace_back, which may
        // reallocate the vector and invalidate it.
        auto& key = records.emplace_back();
        key.type = PM::ParamType::Choice;
        key.id = "key";
        key.name = "Root Mode";
        key.choices = { "Freq", "Note", "Midi" };

        // Each toggle record's display name is its id.
        for (auto* id : { "power", "solo", "help", "graphRange" })
        {
            auto& toggle = records.emplace_back();
            toggle.type = PM::ParamType::Bool;
            toggle.id = id;
            toggle.name = id;
        }

        // The records outlive the manager's copies, as the processor's do: their text functions
        // read the units from them.
        for (const auto& record : records)
            manager.addParam (record);

        // The state is created only after every addParam call above.
        manager.createState (*this, "Snapshot_state");
    }

    // Every float record steps by 0.1. For example, gain runs from -48 to 12 with a default of 0
    // dB.
    static PM::ParamData floatRecord (const juce::String& id, const char* name, float start, float end, float defaultValue, const char* label)
    {
        PM::ParamData p;
        p.id = id;
        p.name = name;
        p.range = { start, end, 0.1f };
        p.defaultValue = defaultValue;
        p.label = label;
        return p;
    }

    // records is declared before manager, so it is constructed first and destroyed after the
    // manager.
    std::vector<PM::ParamData> records;
    PM manager;
};

// title becomes part of each file name, and make builds a new look-and-feel for each sheet. panel
// fills the whole sheet, and header fills only Sheet::headerBand.
struct Palette
{
    const char* title;
    std::function<std::unique_ptr<orlune::OrluneLookAndFeel>()> make;
    juce::Colour panel;
    juce::Colour header; // the editor's header band, behind the help and zoom buttons
};

// There are two entries, so every picture is written twice, for example as
// widgets_toggles_plugin_palette.png and widgets_toggles_grey_default.png.
const Palette palettes[] = {
    { "plugin_palette", []
      { return std::make_unique<PluginLookAndFeel>(); },
      juce::Colour (0xFF0369A1),
      juce::Colour (0xFF075985) },
    { "grey_default", []
      { return std::make_unique<orlune::OrluneLookAndFeel>(); },
      juce::Colour (0xFF3F3F46),
      juce::Colour (0xFF27272A) },
};

const juce::Colour captionColour{ 0xFFE8E8E8 };
// This is the height of the caption strip that Sheet::add places directly above each widget.
constexpr int captionHeight = 18;
constexpr float pictureScale = 2.0f;

/** Paints a widget's painter with a chosen hover state, in the place of that widget. */
class PainterCell final : public juce::Component
{
public:
    // The painter passed by addPainted refers to a hidden sibling widget. Both are children of the
    // same sheet and are deleted together in ~Sheet.
    explicit PainterCell (std::function<void (juce::Graphics&)> painterToUse)
        : painter (std::move (painterToUse))
    {
    }
    void paint (juce::Graphics& g) override { painter (g); }

private:
    std::function<void (juce::Graphics&)> painter;
};

/** Stands in for the editor panel: the palette, the panel colour and a caption per cell. */
class Sheet final : public juce::Component
{
public:
    // palette is declared before lookAndFeel, so it is already bound when lookAndFeel's
    // initialiser calls palette.make(). The palette is held by reference and must outlive the
    // sheet.
    Sheet (const Palette& paletteToUse, int width, int height)
        : palette (paletteToUse)
        , lookAndFeel (palette.make())
    {
        setLookAndFeel (lookAndFeel.get());
        setSize (width, height);
    }

    // Children were handed over as released raw pointers, so the sheet deletes them here. This
    // happens before the look-and-feel is cleared and before the lookAndFeel member is destroyed,
    // so no child outlives its look-and-feel.
    ~Sheet() override
    {
        deleteAllChildren();
        setLookAndFeel (nullptr);
    }

    /** Adds a widget (owned by the sheet) at `bounds` with a caption above it. */
    template <typename Widget>
    Widget& add (std::unique_ptr<Widget> widget, juce::Rectangle<int> bounds, const juce::String& caption)
    {
        // The reference is taken before release() empties the unique_ptr.
        auto& w = *widget;
        w.setBounds (bounds);
        addAndMakeVisible (widget.release());
        // The caption strip sits captionHeight above the widget and is widened by 10 on each side.
        // For example, bounds (15, 30, 108, 108) gives a caption area of (5, 12, 128, 18).
        captions.push_back ({ caption, bounds.withY (bounds.getY() - captionHeight).withHeight (captionHeight).expanded (10, 0) });
        return w;
    }

    /** Adds a hidden widget for its colours and position, and a cell in its place that draws it
        with `painter` (a painter with a chosen hover state). Returns the cell.
    */
    template <typename Widget>
    PainterCell& addPainted (std::unique_ptr<Widget> widget, juce::Rectangle<int> bounds, const juce::String& caption, std::function<void (Widget&, juce::Graphics&)> painter)
    {
        auto& w = *widget;
        w.setBounds (bounds);
        // addChildComponent keeps the widget hidden but parented and sized, so its painter can
        // still use the widget's bounds and look-and-feel.
        addChildComponent (widget.release());
        // The lambda captures the widget by reference and the painter by value. The cell takes the
        // same bounds and caption as the hidden widget.
        return add (std::make_unique<PainterCell> ([&w, painter] (juce::Graphics& g)
                                                   { painter (w, g); }),
                    bounds, caption);
    }

    // headerBand starts as an empty rectangle, so nothing is drawn in the header colour unless a
    // render function sets it, as renderToggles does. Captions are painted here, beneath all
    // children.
    void paint (juce::Graphics& g) override
    {
        g.fillAll (palette.panel);
        g.setColour (palette.header);
        g.fillRect (headerBand);
        for (const auto& c : captions)
            SnapshotSheet::drawCaption (g, c.text, c.area, captionColour, 10.0f);
    }

    juce::Image render() { return orlune::test::renderComponent (*this, pictureScale); }

    /** An area painted in the header colour. */
    juce::Rectangle<int> headerBand;

private:
    struct Caption
    {
        juce::String text;
        juce::Rectangle<int> area;
    };

    const Palette& palette;
    std::unique_ptr<orlune::OrluneLookAndFeel> lookAndFeel;
    std::vector<Caption> captions;
};

void hover (juce::Component& c)
{
    // The mouse-enter is sent at the component's centre, in the component's own coordinates.
    orlune::test::MouseDriver (c).enter (c.getLocalBounds().getCentre().toFloat());
}

//==============================================================================
juce::Image renderKnobsAndSliders (const Palette& palette)
{
    SnapshotParameters params;
    auto& pm = params.manager;
    // The width 900 holds eight knob columns 110 pixels apart, plus a margin.
    Sheet sheet (palette, 8 * 110 + 20, 420);

    // Each label is 20 pixels high and starts 10 pixels above the control's bottom, so it overlaps
    // the control's lower edge. The sheet takes ownership through release().
    auto addLabel = [&] (orlune::ControlAttachedLabelEmitter& emitter, juce::Rectangle<int> control)
    {
        auto label = std::make_unique<orlune::SliderAttachedLabel> (emitter);
        label->setBounds (control.getX(), control.getBottom() - 10, control.getWidth(), 20);
        sheet.addAndMakeVisible (label.release());
    };

    // Large knobs (the editor's 158 pixels shrunk to fit a row) and small ones (94 pixels).
    struct KnobCase
    {
        const char* caption;
        float value;
        bool small, hovered, disabled;
    };

    const KnobCase cases[] = { { "large min", 0, false, false, false },
                               { "large 30 %", 30, false, false, false },
                               { "large max", 100, false, false, false },
                               { "large hovered", 60, false, true, false },
                               { "large disabled", 60, false, false, true },
                               { "small 30 %", 30, true, false, false },
                               { "small hovered", 75, true, true, false },
                               { "small disabled", 75, true, false, true } };

    for (int i = 0; i < (int) std::size (cases); ++i)
    {
        const auto& c = cases[i];
        // Large knobs sit at y 30 and small ones at y 44, so both end at y 138 and their labels
        // line up. The last column, i = 7, starts at x 785 and ends at 893, inside the 900-pixel
        // sheet.
        const auto size = c.small ? 94 : 108;
        const juce::Rectangle<int> bounds (15 + i * 110, c.small ? 44 : 30, size, size);

        // Appending the index binds each knob to its own parameter, mix0 to mix7.
        auto owned = std::make_unique<orlune::RotarySlider> (pm, "mix" + juce::String (i), "BOOST");
        auto& knob = *owned;
        // Only the small cases set the style property.
        if (c.small)
            knob.getProperties().set (orlune::RotarySliderStyleIdentifier, 0);
        // sendNotificationSync runs the value listeners before the next line.
        knob.setValue (c.value, juce::sendNotificationSync);

        if (c.hovered)
        {
            sheet.addPainted<orlune::RotarySlider> (std::move (owned), bounds, c.caption, [] (orlune::RotarySlider& w, juce::Graphics& g)
                                                    { w.drawKnob (g, true); });
            hover (knob);
        }
        else
        {
            sheet.add (std::move (owned), bounds, c.caption);
        }

        // The label is added after the knob, so it is a later child and is drawn on top. Enabled
        // state is set last, after the knob is already on the sheet.
        addLabel (knob, bounds);
        knob.setEnabled (! c.disabled);
    }

    // Horizontal sliders at the editor's size, with their captions to the left.
    struct SliderCase
    {
        const char* caption;
        float value;
        bool hovered, disabled;
    };

    const SliderCase sliders[] = { { "min", -48, false, false },
                                   { "0 dB", 0, false, false },
                                   { "max", 12, false, false },
                                   { "hovered", -6, true, false },
                                   { "disabled", -6, false, true },
                                   { "disabled hovered", -6, true, true } };

    for (int i = 0; i < (int) std::size (sliders); ++i)
    {
        const auto& c = sliders[i];
        // Three sliders fit per row, 290 pixels apart, with rows 80 pixels apart. For example, i =
        // 4 lands at (350, 330).
        const juce::Rectangle<int> bounds (60 + (i % 3) * 290, 250 + (i / 3) * 80, 132, 30);

        auto owned = std::make_unique<orlune::HorizontalSlider> (pm, "gain" + juce::String (i), "IN");
        auto& slider = *owned;
        // Values are in dB within the gain range, from -48 to 12.
        slider.setValue (c.value, juce::sendNotificationSync);

        if (c.hovered)
        {
            // The disabled hovered case reaches this branch too. The hidden slider's own alpha is
            // not applied to the cell, so the alpha is set on the cell here.
            auto& cell = sheet.addPainted<orlune::HorizontalSlider> (std::move (owned), bounds, c.caption, [] (orlune::HorizontalSlider& w, juce::Graphics& g)
                                                                     { w.drawSlider (g, true); });
            cell.setAlpha (c.disabled ? 0.5f : 1.0f); // as the slider's own paint would
            hover (slider);
        }
        else
        {
            sheet.add (std::move (owned), bounds, c.caption);
        }

        auto label = std::make_unique<orlune::SliderAttachedLabel> (slider);
        // The label is 50 pixels wide and sits just left of the slider, so the first column's
        // label starts at x 10.
        label->setBounds (bounds.getX() - 50, bounds.getY(), 50, bounds.getHeight());
        sheet.addAndMakeVisible (label.release());
        slider.setEnabled (! c.disabled);
    }

    return sheet.render();
}

//==============================================================================
juce::Image renderToggles (const Palette& palette)
{
    SnapshotParameters params;
    auto& pm = params.manager;
    Sheet sheet (palette, 620, 300);

    auto switchAt = [&] (int x, int y)
    { return juce::Rectangle<int> (x, y, 49, 33); };
    auto pillAt = [&] (int x, int y)
    { return juce::Rectangle<int> (x, y, 90, 32); };
    auto roundAt = [&] (int x, int y)
    { return juce::Rectangle<int> (x, y, 32, 32); };

    auto thumb = [&] (bool on)
    {
        // The toggle state is set with dontSendNotification, so no listener runs when it changes.
        auto t = std::make_unique<orlune::ThumbToggleButton> (pm, "");
        t->setToggleState (on, juce::dontSendNotification);
        return t;
    };

    sheet.add (thumb (false), switchAt (20, 30), "switch off");
    sheet.add (thumb (true), switchAt (120, 30), "switch on");
    // The template argument has to be given explicitly, because a generic lambda cannot be used to
    // deduce Widget through the std::function parameter.
    sheet.addPainted<orlune::ThumbToggleButton> (thumb (false), switchAt (220, 30), "off hovered", [] (auto& w, auto& g)
                                                 { w.drawSwitch (g, true); });
    sheet.addPainted<orlune::ThumbToggleButton> (thumb (true), switchAt (320, 30), "on hovered", [] (auto& w, auto& g)
                                                 { w.drawSwitch (g, true); });

    // This is the only toggle bound to a parameter, solo. The reference returned by add is used to
    // place the label at its right edge.
    auto& ovs = sheet.add (std::make_unique<orlune::ThumbToggleButton> (pm, "solo"), switchAt (420, 30), "bound + label");
    auto staticLabel = std::make_unique<orlune::StaticLabel>();
    staticLabel->setText ("SOLO", juce::dontSendNotification);
    staticLabel->setBounds (ovs.getRight(), ovs.getY(), 49, 33);
    sheet.addAndMakeVisible (staticLabel.release());

    auto pill = [&] (bool on)
    {
        auto t = std::make_unique<orlune::TextToggleButton> (pm, "", "BYPASS");
        t->setToggleState (on, juce::dontSendNotification);
        return t;
    };

    sheet.add (pill (false), pillAt (20, 110), "pill off (active)");
    sheet.add (pill (true), pillAt (130, 110), "pill on");
    sheet.addPainted<orlune::TextToggleButton> (pill (false), pillAt (240, 110), "off hovered", [] (auto& w, auto& g)
                                                { w.drawPill (g, true); });
    sheet.addPainted<orlune::TextToggleButton> (pill (true), pillAt (350, 110), "on hovered", [] (auto& w, auto& g)
                                                { w.drawPill (g, true); });
    // The text is much longer than the 90-pixel pill, to show how overflow is drawn.
    auto longText = std::make_unique<orlune::TextToggleButton> (pm, "", "A MUCH TOO LONG TEXT");
    sheet.add (std::move (longText), pillAt (460, 110), "text too long");

    auto help = [&] (bool on)
    {
        auto t = std::make_unique<orlune::HelpToggleButton> (pm, "");
        t->setToggleState (on, juce::dontSendNotification);
        return t;
    };

    // The band covers x 0 to 470 and y 165 to 245. That holds the help and zoom buttons at y 190,
    // with the last zoom button ending at x 432; the disabled switch at x 490 lies outside it.
    sheet.headerBand = { 0, 165, 470, 80 };
    sheet.add (help (false), roundAt (20, 190), "help off");
    sheet.add (help (true), roundAt (110, 190), "help on");
    sheet.addPainted<orlune::HelpToggleButton> (help (false), roundAt (200, 190), "off hovered", [] (auto& w, auto& g)
                                                { w.drawButton (g, true); });

    auto zoom = [&] (bool on)
    {
        auto t = std::make_unique<orlune::ZoomToggleButton> (pm, "");
        t->setToggleState (on, juce::dontSendNotification);
        return t;
    };

    sheet.add (zoom (false), roundAt (310, 190), "zoom off");
    sheet.add (zoom (true), roundAt (400, 190), "zoom on");

    // The switch is disabled before it is handed to the sheet.
    auto disabled = thumb (true);
    disabled->setEnabled (false);
    sheet.add (std::move (disabled), switchAt (490, 190), "switch disabled");

    return sheet.render();
}

//==============================================================================
juce::Image renderChoiceLists (const Palette& palette)
{
    SnapshotParameters params;
    auto& pm = params.manager;
    Sheet sheet (palette, 520, 170);

    auto list = [&] (float value, bool open)
    {
        // The value is written to the parameter before each list is built; the list's own state
        // does not carry it.
        pm.setValue ("key", value, true);
        auto d = std::make_unique<orlune::DropdownCombo> (pm, "key");
        d->setSize (83, 33); // fixes the row height
        d->expanded = open;
        d->setSize (83, open ? 102 : 33);
        return d;
    };

    // Every list reads "key" when it paints, so all show the value set last: NOTE.
    sheet.add (list (1, false), { 20, 40, 83, 33 }, "collapsed");
    // The last argument is the pointer position passed to drawList. The first two cells put it at
    // (-100, -100), outside the list; the last cell uses (40, 85), which its caption marks as the
    // MIDI row.
    sheet.addPainted<orlune::DropdownCombo> (list (1, false), { 140, 40, 83, 33 }, "hovered", [] (auto& w, auto& g)
                                             { w.drawList (g, true, { -100, -100 }); });
    sheet.addPainted<orlune::DropdownCombo> (list (1, true), { 260, 40, 83, 102 }, "open", [] (auto& w, auto& g)
                                             { w.drawList (g, false, { -100, -100 }); });
    sheet.addPainted<orlune::DropdownCombo> (list (1, true), { 380, 40, 83, 102 }, "open, pointer on MIDI", [] (auto& w, auto& g)
                                             { w.drawList (g, false, { 40, 85 }); });

    return sheet.render();
}

//==============================================================================
juce::Image renderTooltips (const Palette& palette)
{
    // No parameters are needed here, since tooltip windows are not bound to any.
    Sheet sheet (palette, 600, 260);

    const juce::String tips[] = { "MIX : Mixes-in the harmonic signal. Does not affect the dry signal.",
                                  "PLUGIN INFO : Version 1.0",
                                  "no colon here",
                                  "RANGE : Dampens higher frequencies in the harmonic signal, focusing the effect on the lower range." };
    // The last position, (560, 250), lies near the bottom-right corner of the 600 by 260 sheet.
    const juce::Point<int> positions[] = { { 10, 10 }, { 230, 10 }, { 230, 80 }, { 560, 250 } };

    for (int i = 0; i < (int) std::size (tips); ++i)
    {
        // Each window is created with a raw new and handed to the sheet as a child, so ~Sheet's
        // deleteAllChildren deletes it. displayTip receives a global point, converted from sheet
        // coordinates.
        auto& window = *new orlune::TooltipWindowComponent();
        sheet.addChildComponent (window);
        window.displayTip (sheet.localPointToGlobal (positions[i]), tips[i]);
    }

    return sheet.render();
}

// The render pointer is captured by value and the palette by reference; the reference stays valid
// because the palettes array lives at namespace scope. For example, this gives
// "widgets_choice_list_grey_default.png".
Snapshot forEachPalette (const juce::String& name, juce::Image (*render) (const Palette&), const Palette& palette)
{
    return { "widgets_" + name + "_" + palette.title + ".png", [render, &palette]
             { return render (palette); } };
}
} // namespace

SnapshotList makeWidgetSnapshots()
{
    SnapshotList list;
    // The palette is the outer loop, so all four plugin_palette pictures come before the
    // grey_default ones, eight in all.
    for (const auto& palette : palettes)
    {
        list.push_back (forEachPalette ("knobs_and_sliders", renderKnobsAndSliders, palette));
        list.push_back (forEachPalette ("toggles", renderToggles, palette));
        list.push_back (forEachPalette ("choice_list", renderChoiceLists, palette));
        list.push_back (forEachPalette ("tooltips", renderTooltips, palette));
    }
    return list;
}
