/*
 * Constructs the shared toggle base: it binds the button to its parameter, with host exposure as
 * asked, and gives it the pointing-hand cursor.
 */
#include "widgets/ParameterToggleButton.h"

#include "widgets/ParameterBinding.h"

namespace orlune
{
ParameterToggleButton::ParameterToggleButton (ParameterManager& manager, juce::String id, bool exposeToHost)
    : paramId (std::move (id))
    , attachment (bindToParameter<ButtonAttachment> (manager, paramId, *this, exposeToHost))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

ParameterToggleButton::~ParameterToggleButton() = default;
} // namespace orlune
