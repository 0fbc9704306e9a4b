#pragma once

#include "look/OrluneLookAndFeel.h"

/** The plug-in window's palette: every framework colour id in the blue scale, each at the same
    step and alpha as its grey default. The window installs it on itself and as the default
    look-and-feel; widgets reach it through their parents.
*/
class PluginLookAndFeel final : public orlune::OrluneLookAndFeel
{
public:
    PluginLookAndFeel();

    /** The blue scale, lightest first. */
    static const orlune::ShadeScale& getBlueShades();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginLookAndFeel)
};
