/*
 * Draws a boolean-parameter button as one of two SVG icons. The constructor parses both icons
 * once, and paintButton picks one by toggle state and draws it recoloured into a 20 by 20 box
 * centred in the bounds.
 */
#include "widgets/ZoomToggleButton.h"

#include "OrluneData.h"
#include "look/Artwork.h"

namespace orlune
{
ZoomToggleButton::ZoomToggleButton (ParameterManager& manager, juce::String id)
    : ParameterToggleButton (manager, std::move (id), false)
{
    offIcon = Artwork::fromData (OrluneData::graph_extension_off_svg, OrluneData::graph_extension_off_svgSize);
    onIcon = Artwork::fromData (OrluneData::graph_extension_on_svg, OrluneData::graph_extension_on_svgSize);
}

ZoomToggleButton::~ZoomToggleButton() = default;

void ZoomToggleButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto iconArea = juce::Rectangle<float> (20.0f, 20.0f).withCentre (getLocalBounds().toFloat().getCentre());
    // The colour lookup passes inheritance on, so a colour set on any ancestor or on the
    // look-and-feel applies.
    Artwork::drawRecoloured (g,
                             getToggleState() ? onIcon.get() : offIcon.get(),
                             findColour (iconColourId, true),
                             iconArea,
                             juce::RectanglePlacement::centred);
}
} // namespace orlune
