/*
 * Runs the preset browser. The constructor wires the two list boxes to their models, listens to
 * the preset store and shows the current preset at once. Every store notice goes through
 * showPreset, which rebuilds the category rows, picks the category and preset rows, and points the
 * preset model at that category before selecting. Mouse events from the window and from both lists
 * meet in mouseMove and mouseDown. These test the header icon areas that resized lays out, and map
 * positions to rows with rowAt.
 */
#include "presets/PresetWindow.h"

#include "OrluneData.h"
#include "look/Artwork.h"
#include "look/Fonts.h"
#include "presets/PresetFileLookup.h"

#include <cmath>

namespace orlune
{
namespace
{
    // Header and gap in pixels: when the window is at least 32 high, the lists start at 32 + 12 =
    // 44.
    constexpr int headerHeight = 32;
    constexpr int headerGap = 12;

    // The area stays empty until resized() lays out the header, so no click can hit an icon before
    // then.
    PresetWindow::HeaderIcon makeIcon (const char* data, int size, float inset)
    {
        return { Artwork::fromData (data, size), {}, inset };
    }
} // namespace

PresetWindow::PresetWindow (PresetManager& presetManagerToUse, juce::Component& windowCloserToHide)
    : presetManager (presetManagerToUse)
    , windowCloser (windowCloserToHide)
    , presetModel (presetManagerToUse)
    , presetList ("Preset Box", &presetModel)
    , categoryModel (presetManagerToUse, presetList)
    , categoryList ("Category Box", &categoryModel)
    , scrollbarLnf (*this)
{
    // Paired with removeListener in the destructor, so notices stop before the browser goes away.
    presetManager.addListener (this);

    titleFont = OpenSansBold().withPointHeight (11.0f);
    closeIcon = makeIcon (OrluneData::preset_close_icon_svg, OrluneData::preset_close_icon_svgSize, 9.0f);
    saveIcon = makeIcon (OrluneData::preset_save_icon_svg, OrluneData::preset_save_icon_svgSize, 8.0f);
    nextIcon = makeIcon (OrluneData::preset_next_icon_svg, OrluneData::preset_next_icon_svgSize, 12.5f);
    prevIcon = makeIcon (OrluneData::preset_prev_icon_svg, OrluneData::preset_prev_icon_svgSize, 12.5f);

    // The fully transparent background lets the window's rounded fill show through. The recursive
    // mouse listener sends moves and clicks on the lists and their row components here too, which
    // is why the handlers convert positions for each list.
    for (auto* list : { &categoryList, &presetList })
    {
        list->setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00FFFFFF));
        list->addMouseListener (this, true);
        addAndMakeVisible (list);
    }

    presetList.getVerticalScrollBar().setLookAndFeel (&scrollbarLnf);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);

    // Brings both lists in step with the store before any notice arrives.
    showPreset (presetManager.getCurrentPreset());
}

PresetWindow::~PresetWindow()
{
    presetManager.removeListener (this);
    // scrollbarLnf is declared after presetList, so it is destroyed first. Detaching it here stops
    // the scroll bar from keeping a look and feel that no longer exists.
    presetList.getVerticalScrollBar().setLookAndFeel (nullptr);
}

//==============================================================================
int PresetWindow::rowAt (juce::ListBox& list, const juce::MouseEvent& e)
{
    // Above the list's top, ListBox would still answer row 0: only points on the list count.
    const auto position = e.getEventRelativeTo (&list).getPosition();
    return list.getLocalBounds().contains (position) ? list.getRowContainingPosition (position.x, position.y) : -1;
}

void PresetWindow::mouseMove (const juce::MouseEvent& e)
{
    // Only the category list tracks a hovered row. The value is -1 when the pointer is off its
    // rows.
    categoryModel.setHoveredRow (rowAt (categoryList, e));
    categoryList.repaint();
    presetList.repaint();
}

void PresetWindow::mouseExit (const juce::MouseEvent&)
{
    categoryModel.setHoveredRow (-1);
    categoryList.repaint();
}

void PresetWindow::mouseDown (const juce::MouseEvent& e)
{
    const auto position = e.getEventRelativeTo (this).position;

    // Half-open areas, so that a point on the border between two icons belongs to one only.
    const auto hits = [position] (const HeaderIcon& icon)
    {
        const auto& area = icon.area;
        return position.x >= area.getX() && position.y >= area.getY() && position.x < area.getRight() && position.y < area.getBottom();
    };

    // Close is tested first. The areas are half-open and laid side by side, so at most one icon
    // test succeeds for a point.
    if (hits (closeIcon))
    {
        hideWithCatcher();
        return;
    }

    if (hits (saveIcon))
    {
        hideWithCatcher();

        if (onSave)
            onSave();

        return;
    }

    if (hits (nextIcon) || hits (prevIcon))
    {
        // Passes true to step forward for next and false to step back for previous; the browser
        // stays open.
        presetManager.incrementPreset (hits (nextIcon));
        return;
    }

    // Both lists are tested, but a point lies on at most one because they sit side by side.
    // selectRow here does not scroll and deselects other rows first.
    if (const auto row = rowAt (categoryList, e); row >= 0)
    {
        categoryList.selectRow (row, true, true);
        categoryList.repaint();
    }

    if (const auto row = rowAt (presetList, e); row >= 0)
    {
        presetList.selectRow (row, true, true);
        presetList.repaint();
    }
}

void PresetWindow::hideWithCatcher()
{
    setVisible (false);
    windowCloser.setVisible (false);
}

//==============================================================================
void PresetWindow::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    const auto height = getHeight();
    // Clamped so the header never extends past a window shorter than 32 px.
    const auto header = juce::jmin (height, headerHeight);

    g.setColour (findColour (backgroundColourId, true));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);

    g.setColour (findColour (lineColourId, true));
    g.fillRect (0, header, width, 1);
    // Divider between the two lists, running from the header line down.
    g.fillRect (categoryList.getRight(), header, 1, height - header);

    g.setFont (titleFont);
    g.setColour (findColour (titleColourId, true));
    g.drawFittedText ("PRESETS", { 12, 0, juce::jmax (0, width - 12), header }, juce::Justification::centredLeft, 1, 0.0f);

    // Looked up without inheriting from parents, unlike the other colours here.
    const auto iconColour = findColour (iconColourId, false);

    for (const auto* icon : headerIcons())
    {
        const auto inset = icon->inset;
        const auto& area = icon->area;
        // Each icon is drawn in its area shrunk by its inset on every side: a 32 x 32 close area
        // with inset 9 gets a 14 x 14 box. Widths clamp at zero for areas that are too small.
        Artwork::drawRecoloured (g,
                                 icon->drawable.get(),
                                 iconColour,
                                 { area.getX() + inset,
                                   area.getY() + inset,
                                   juce::jmax (0.0f, area.getWidth() - 2.0f * inset),
                                   juce::jmax (0.0f, area.getHeight() - 2.0f * inset) },
                                 juce::RectanglePlacement::fillDestination);
    }

    // Follows the palette above the browser; the preset list's thumb is drawn by scrollbarLnf.
    const auto thumbColour = findColour (scrollbarColourId, true);
    // Set on every paint, so a palette change shows at the next repaint.
    categoryList.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, thumbColour);
    presetList.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, thumbColour);
}

void PresetWindow::resized()
{
    // Example: a 500 x 400 window gives a header 32 high, bodyY 44 and bodyHeight 356.
    auto header = getLocalBounds().removeFromTop (juce::jmin (getHeight(), headerHeight));
    const auto bodyY = header.getBottom() + headerGap;
    const auto bodyHeight = juce::jmax (0, getHeight() - bodyY);

    // Areas are handed out right to left in headerIcons order. With width 500, close takes x 468
    // to 500, save 436 to 468, next 404 to 436 and previous 372 to 404.
    for (auto* icon : headerIcons())
        icon->area = header.removeFromRight (juce::jmin (header.getWidth(), headerHeight)).toFloat();

    // Example: 500 * 0.37 gives 185 px for the categories and 315 for the presets; jmin guards
    // against a ratio above 1.
    const auto categoryWidth = juce::jmin (getWidth(), (int) ((float) getWidth() * categoryWidthRatio));
    categoryList.setBounds (0, bodyY, categoryWidth, bodyHeight);
    presetList.setBounds (categoryWidth, bodyY, getWidth() - categoryWidth, bodyHeight);

    // Both lists are equally high, so the same number of rows fills each.
    categoryList.setRowHeight (categoryList.getHeight() / categoryRowsVisible);
    // Integer division: 356 / 13 gives 27 px rows, leaving 5 px unused.
    presetList.setRowHeight (categoryList.getHeight() / presetRowsVisible);

    // Layout changes the row height, so the scroll position has to be recomputed.
    scrollPresetListToSelection();
}

void PresetWindow::scrollPresetListToSelection()
{
    auto* viewport = presetList.getViewport();

    if (viewport == nullptr)
        return;

    const auto selected = presetList.getLastRowSelected();
    const auto count = presetModel.getNumRows();
    // Example: row 5 of 11 gives 5 / 10 = 0.5. No selection (-1) gives a negative value, which is
    // clamped to 0. A single row gives 0 / 0, a NaN, which is also mapped to 0.
    auto proportion = (double) selected / (double) (count - 1);
    proportion = std::isnan (proportion) ? 0.0 : juce::jlimit (0.0, 1.0, proportion);

    const auto contentHeight = count * presetList.getRowHeight();
    // Scrolls by that proportion of the overflow. For example, 30 rows of 27 px in a 356 px view
    // overflow by 454 px, so 0.5 scrolls to y 227. Content shorter than the view keeps y at 0.
    const auto y = juce::jmax (0, juce::roundToInt (proportion * (contentHeight - viewport->getViewHeight())));
    viewport->setViewPosition (viewport->getViewPositionX(), y);
}

//==============================================================================
void PresetWindow::presetListChanged()
{
    // A changed list may drop or move the current preset, so everything is recomputed from the
    // store.
    showPreset (presetManager.getCurrentPreset());
}

void PresetWindow::presetChanged (const PresetManager::Preset& current)
{
    showPreset (current);
}

void PresetWindow::showPreset (const PresetManager::Preset& current)
{
    categoryModel.updateCategories();
    categoryList.updateContent();

    const auto& categories = categoryModel.getShownCategories();
    // This is -1 when the current preset's file is not among its category's presets.
    const auto presetRow = indexOfPresetFile (presetManager.getPresetsInCategory (current.category), current.file);
    // A preset that is not listed falls back to the first category. A category missing from the
    // shown ones also falls back to row 0 through jmax.
    const auto categoryRow = presetRow >= 0 ? juce::jmax (0, categories.indexOf (current.category.toString())) : 0;

    // The category model shows a category only when its row's selection changes; this runs always.
    presetModel.setCategory (categories.isEmpty() ? juce::Identifier() : juce::Identifier (categories[categoryRow]));
    // Must follow setCategory, so the list box takes the new row count before any row is selected.
    presetList.updateContent();

    // Scrolls each selected row into view: a step with next or previous may land off screen.
    categoryList.selectRow (categoryRow, false, true);

    if (presetRow >= 0)
        presetList.selectRow (presetRow, false, true);
    else
        presetList.deselectAllRows();

    categoryList.repaint();
    presetList.repaint();
}
} // namespace orlune
