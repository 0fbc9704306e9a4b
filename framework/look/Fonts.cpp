/*
 * Builds the three embedded faces lazily: each getter holds a function-local static Font made from
 * its font data. C++ runs that initialisation once, thread-safely, on the first call.
 */
#include "look/Fonts.h"

#include "OrluneData.h"

namespace orlune
{
namespace
{
    juce::Font makeEmbeddedFont (const char* data, int sizeInBytes)
    {
        return juce::Font (juce::Typeface::createSystemTypefaceFor (data, (size_t)sizeInBytes));
    }
} // namespace

const juce::Font& OpenSansBold()
{
    static const juce::Font font = makeEmbeddedFont (OrluneData::OpenSansBold_ttf, OrluneData::OpenSansBold_ttfSize);
    return font;
}

const juce::Font& GeneralSansRegular()
{
    static const juce::Font font = makeEmbeddedFont (OrluneData::GeneralSansRegular_otf, OrluneData::GeneralSansRegular_otfSize);
    return font;
}

const juce::Font& GeneralSansSemiBold()
{
    static const juce::Font font = makeEmbeddedFont (OrluneData::GeneralSansSemibold_otf, OrluneData::GeneralSansSemibold_otfSize);
    return font;
}
} // namespace orlune
