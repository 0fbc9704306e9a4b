/*
 * Builds the ten-step blue scale once, on first use, and registers it as the palette the inherited
 * look-and-feel draws colours from.
 */
#include "PluginLookAndFeel.h"

PluginLookAndFeel::PluginLookAndFeel()
{
    registerPalette (getBlueShades());
}

const orlune::ShadeScale& PluginLookAndFeel::getBlueShades()
{
    static const orlune::ShadeScale blues = orlune::parseShadeScale ({"#FFF0F9FF", "#FFE0F2FE", "#FFBAE6FD", "#FF38BDF8", "#FF0EA5E9",
                                                                      "#FF0284C7", "#FF0369A1", "#FF075985", "#FF0C4A6E", "#FF083956"});
    return blues;
}
