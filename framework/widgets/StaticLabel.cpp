/*
 * Only sets the caption font; everything else stays juce::Label's.
 */
#include "widgets/StaticLabel.h"

#include "widgets/WidgetDrawing.h"

namespace orlune
{
StaticLabel::StaticLabel()
{
    setFont (WidgetDrawing::captionFont());
}

StaticLabel::~StaticLabel() = default;
} // namespace orlune
