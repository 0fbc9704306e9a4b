/*
 * Draws its own copy of the given artwork, centred in the bounds and recoloured with the logo
 * colour, which is looked up through parents.
 */
#include "widgets/LogoComponent.h"

#include "look/Artwork.h"

namespace orlune
{
LogoComponent::LogoComponent() = default;

LogoComponent::~LogoComponent() = default;

void LogoComponent::setDrawable (const juce::Drawable* artwork)
{
    // The copy means the caller's drawable need not outlive the logo; null clears it.
    drawable = artwork != nullptr ? artwork->createCopy() : nullptr;
    repaint();
}

void LogoComponent::paint (juce::Graphics& g)
{
    Artwork::drawRecoloured (g,
                             drawable.get(),
                             findColour (logoColourId, true),
                             getLocalBounds().toFloat(),
                             juce::RectanglePlacement::centred);
}
} // namespace orlune
