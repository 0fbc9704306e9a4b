#include "widgets/ZoomToggleButton.h"

#include "OrluneData.h"
#include "look/Artwork.h"
#include "widgets/ParameterBinding.h"

namespace orlune
{
ZoomToggleButton::ZoomToggleButton (ParameterManager& manager, juce::String id)
    : paramManager (manager)
    , paramId (std::move (id))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);

    attachment = bindToParameter<ButtonAttachment> (paramManager, paramId, *this, false);

    offIcon = Artwork::fromData (OrluneData::graph_extension_off_svg, OrluneData::graph_extension_off_svgSize);
    onIcon = Artwork::fromData (OrluneData::graph_extension_on_svg, OrluneData::graph_extension_on_svgSize);
}

ZoomToggleButton::~ZoomToggleButton() = default;

void ZoomToggleButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto iconArea = juce::Rectangle<float> (20.0f, 20.0f).withCentre (getLocalBounds().toFloat().getCentre());
    Artwork::drawRecoloured (g,
                             getToggleState() ? onIcon.get() : offIcon.get(),
                             findColour (iconColourId, true),
                             iconArea,
                             juce::RectanglePlacement::centred);
}
} // namespace orlune
