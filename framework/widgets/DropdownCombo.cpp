/*
 * Keeps a choice parameter's selector in step with the parameter. Parameter changes from any
 * thread and clicks both end in handleAsyncUpdate, which resizes the component to its open or
 * closed height. resized then lays out rows from that height, and paint draws those rows. The row
 * height is taken from the first non-empty size and never changes after that. The header row and
 * one row per choice share itemRects, so hit-testing and drawing use the same rectangles.
 */
#include "widgets/DropdownCombo.h"

#include "OrluneData.h"
#include "look/Artwork.h"
#include "widgets/WidgetDrawing.h"

namespace orlune
{
namespace
{
    constexpr int margin = 5;

    /** Rows contain a point on their top and left edges, not on their bottom and right ones. */
    bool rowContains (juce::Rectangle<float> row, juce::Point<float> p)
    {
        // Half-open bounds put a point on the edge shared by two stacked rows in the lower row
        // only.
        return row.getX() <= p.x && p.x < row.getRight() && row.getY() <= p.y && p.y < row.getBottom();
    }
} // namespace

DropdownCombo::DropdownCombo (ParameterManager& manager, const juce::String& id)
    : paramManager (&manager)
    , paramId (id)
{
    // An unbound combo registers no listener and sets no property, and the destructor applies the
    // same test.
    if (paramId.isNotEmpty())
    {
        paramManager->apvts->addParameterListener (paramId, this);
        // Tags the component with its parameter id under the manager's key.
        getProperties().set (ParameterManager::COMPONENT_PARAM_ID, paramId);
    }

    arrowIcon = Artwork::fromData (OrluneData::arrow_icon_svg, OrluneData::arrow_icon_svgSize);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

DropdownCombo::~DropdownCombo()
{
    if (paramId.isNotEmpty())
        paramManager->apvts->removeParameterListener (paramId, this);

    // Cancelled after the listener is removed, so no new parameter change can queue another
    // update.
    cancelPendingUpdate();
}

//==============================================================================
const ParameterManager::ParamData* DropdownCombo::findRecord() const
{
    if (paramId.isEmpty())
        return nullptr;

    // find rather than at, so an unknown id yields null instead of throwing.
    const auto found = paramManager->params.find (paramId);
    return found != paramManager->params.end() ? &found->second : nullptr;
}

int DropdownCombo::getNumChoices() const
{
    const auto* record = findRecord();
    return record != nullptr ? record->choices.size() : 0;
}

int DropdownCombo::getNumRows() const
{
    return getNumChoices() + 1; // the header, then one row per choice
}

int DropdownCombo::getSelectedIndex() const
{
    // The parameter value is read as a choice index, so 1.0 selects choice 1.
    return findRecord() != nullptr ? (int) paramManager->getValue (paramId) : -1;
}

juce::Rectangle<float> DropdownCombo::getArea() const
{
    // A margin of 5 on each side: bounds of 100 by 40 give an area of 90 by 30.
    return getLocalBounds().reduced (margin).toFloat();
}

//==============================================================================
void DropdownCombo::resized()
{
    auto area = getArea();

    // Fixed only once, because later sizes come from the list growing and would otherwise make one
    // row as tall as the whole list.
    if (! itemHeightSet && area.getHeight() > 0.0f)
    {
        itemHeight = (int) area.getHeight();
        itemHeightSet = true;
    }

    itemRects.clear();

    // removeFromTop takes at most what is left. While the combo is collapsed, only the header gets
    // height and the choice rows are empty and cannot be hit. When it is open with 3 choices and a
    // row height of 30, the rows start at y 5, 35, 65 and 95.
    for (int row = 0; row < getNumRows(); ++row)
        itemRects.add (area.removeFromTop ((float) itemHeight));
}

void DropdownCombo::parameterChanged (const juce::String&, float)
{
    // The update runs on the message thread and keeps the current expanded state, so a change made
    // elsewhere leaves an open list open.
    updateFromAnyThread();
}

void DropdownCombo::handleAsyncUpdate()
{
    const auto rows = expanded ? getNumRows() : 1;
    // Only the height changes. With 3 choices and a row height of 30, the open height is 4 * 30 +
    // 10 = 130 and the closed height is 30 + 10 = 40.
    const auto target = getBounds().withHeight (rows * itemHeight + 2 * margin);
    animator.animateComponent (this, target, 1.0f, 0, false, 1.0, 1.0);
    repaint();
}

//==============================================================================
void DropdownCombo::mouseMove (const juce::MouseEvent&)
{
    // Repaints so that the row highlight follows the pointer.
    repaint();
}

void DropdownCombo::mouseExit (const juce::MouseEvent&)
{
    // Repaints so that the hover halo and row highlight clear when the pointer leaves.
    repaint();
}

void DropdownCombo::mouseDown (const juce::MouseEvent& e)
{
    const auto position = e.position;
    bool hitAnyRow = false;

    // A click on the header toggles the list.
    if (! itemRects.isEmpty() && rowContains (itemRects.getRectangle (0), position))
    {
        hitAnyRow = true;
        expanded = ! expanded;
        handleAsyncUpdate();
    }

    // Collapsed choice rows have zero height, so this loop only matches while the list is open.
    for (int row = 1; row < itemRects.getNumRectangles(); ++row)
    {
        if (rowContains (itemRects.getRectangle (row), position))
        {
            hitAnyRow = true;
            expanded = false;

            if (findRecord() != nullptr)
                paramManager->setValue (paramId, (float) (row - 1), true);

            handleAsyncUpdate();
            break;
        }
    }

    // A click in the margin, or outside every row, closes the list.
    if (! hitAnyRow)
    {
        expanded = false;
        handleAsyncUpdate();
    }
}

//==============================================================================
void DropdownCombo::paint (juce::Graphics& g)
{
    drawList (g, isMouseOverOrDragging(), getMouseXYRelative());
}

void DropdownCombo::drawArrow (juce::Graphics& g, juce::Rectangle<float> header, int colourId) const
{
    // The arrow is a 10 by 6 box centred in the rightmost 28 pixels of the header. With a header
    // right edge of 200, the box starts at x 181.
    const auto boxWidth = juce::jmin (header.getWidth(), 28.0f);
    const juce::Rectangle<float> box (header.getRight() - boxWidth + (boxWidth - 10.0f) / 2.0f,
                                      header.getY() + (header.getHeight() - 6.0f) / 2.0f,
                                      10.0f,
                                      6.0f);
    Artwork::drawRecoloured (g, arrowIcon.get(), findColour (colourId, true), box, juce::RectanglePlacement::centred);
}

void DropdownCombo::drawList (juce::Graphics& g, bool underMouse, juce::Point<int> pointer)
{
    const auto* record = findRecord();
    const auto selected = getSelectedIndex();
    // Text is shown in capitals; an unbound combo draws no text.
    const auto currentText = record != nullptr ? record->choices[selected].toUpperCase() : juce::String();

    g.setFont (WidgetDrawing::captionFont());

    const auto header = itemRects.isEmpty() ? juce::Rectangle<float>() : itemRects.getRectangle (0);
    const auto headerTextBox = header.toNearestInt().withTrimmedLeft (8);
    const auto area = getArea();

    if (! expanded)
    {
        juce::Path pill;
        pill.addRoundedRectangle (area, 12.0f);

        if (underMouse)
            WidgetDrawing::drawHoverHighlight (g, pill, area, 14.0f);

        g.setColour (findColour (outlineColourId, true));
        g.strokePath (pill, juce::PathStrokeType (1.0f));

        g.setColour (findColour (textColourId, true));
        g.drawFittedText (currentText, headerTextBox, juce::Justification::centredLeft, 1);
        drawArrow (g, header, arrowColourId);
        return;
    }

    const auto numChoices = getNumChoices();
    g.setColour (findColour (listBackgroundColourId, true));
    // The background covers the header and every choice row, plus 2 pixels below.
    g.fillRoundedRectangle (header.withHeight ((float) ((numChoices + 1) * itemHeight + 2)), 8.0f);

    g.setColour (findColour (textColourId, true));
    g.drawFittedText (currentText, headerTextBox, juce::Justification::centredLeft, 1);
    drawArrow (g, header, openArrowColourId);

    for (int row = 1; row < itemRects.getNumRectangles() && record != nullptr; ++row)
    {
        const auto rowArea = itemRects.getRectangle (row);
        const auto choiceIndex = row - 1;

        // The selected choice gets the same fill as the row under the pointer.
        if (choiceIndex == selected || rowContains (rowArea, pointer.toFloat()))
        {
            g.setColour (findColour (hoverColourId, true));
            g.fillRoundedRectangle (rowArea.reduced (4.0f, 2.0f), 4.0f);
        }

        g.setColour (findColour (textColourId, true));
        g.drawFittedText (record->choices[choiceIndex].toUpperCase(),
                          rowArea.toNearestInt().withTrimmedLeft (12),
                          juce::Justification::centredLeft,
                          1);
    }
}
} // namespace orlune
