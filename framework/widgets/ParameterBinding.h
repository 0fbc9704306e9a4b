#pragma once

#include "parameters/ParameterManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** Makes a control's attachment (a SliderAttachment or a ButtonAttachment) for `paramId`, or
    none for an empty id, which leaves the control unbound.

    With `exposeToHost` the control also carries the id in its component property
    ParameterManager::COMPONENT_PARAM_ID, through which the host maps a click on it to the
    parameter. Throws std::out_of_range for a non-empty id that names no parameter.
    Message thread only; call it once the control's other members exist, since an attachment
    pushes the current value into the control while it is made.
*/
template <typename Attachment, typename Control>
std::unique_ptr<Attachment> bindToParameter (ParameterManager& manager,
                                             const juce::String& paramId,
                                             Control& control,
                                             bool exposeToHost)
{
    if (paramId.isEmpty())
        return {};

    auto attachment = std::make_unique<Attachment> (manager, paramId, control);

    if (exposeToHost)
        control.getProperties().set (ParameterManager::COMPONENT_PARAM_ID, paramId);

    return attachment;
}
} // namespace orlune
