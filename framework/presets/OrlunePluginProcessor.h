#pragma once

#include <juce_core/juce_core.h>

namespace orlune
{
/** What the framework's preset user interface needs of a plug-in's processor.

    The save dialog holds the processor only through this interface, so the framework does not
    depend on the plug-in's own processor class.
*/
class OrlunePluginProcessor
{
public:
    virtual ~OrlunePluginProcessor() = default;

    /** Saves the current state as a user preset under the typed name.

        Message thread. The name is turned into one file name inside the user folder. Returns
        true when the preset file now holds the state, false when it could not be written.
    */
    virtual bool savePreset (juce::String name) = 0;
};
} // namespace orlune
