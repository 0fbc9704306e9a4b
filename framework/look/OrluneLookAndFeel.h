#pragma once

#include "look/ShadeScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The base of every look-and-feel in the framework's family.

    It draws nothing of its own: it registers every framework colour id (see colourRoles) with
    a grey default, so any subclass, including a widget's private look-and-feel, answers every
    id. Because a widget's own look-and-feel answers with grey, widgets read their colours on a
    component above it (see findColourAbove). A plug-in re-tints every widget by installing on
    its window a subclass whose constructor calls registerPalette with its own shades.

    Message thread only.
*/
class OrluneLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Starts from LookAndFeel_V4's default scheme, then registers the grey palette; this
        also replaces juce::Label::textColourId.
    */
    OrluneLookAndFeel();
    ~OrluneLookAndFeel() override;

    /** The grey scale of the default palette, lightest first. */
    static const ShadeScale& getGreyShades();

protected:
    /** Gives every colour role the shade at its step of the scale, with the role's alpha.
        An id registered before is replaced, never added twice.
    */
    void registerPalette (const ShadeScale& shades);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrluneLookAndFeel)
};
} // namespace orlune
