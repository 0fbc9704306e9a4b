/*
 * Checks the generated resource namespace against the expected table, entry for entry and in
 * order: its name list, its filename list and its lookups must agree. Each resource must be
 * non-empty and followed by a zero byte. Unknown or null names must find nothing and set the size
 * to zero. The logo must be found only through its own BinaryData namespace.
 */
#include "BinaryData.h"
#include "OrluneData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct ResourceEntry
{
    const char* name;
    const char* originalFilename;
    const char* data;
    int size;
};

// Three fonts, then ten SVG icons, in the order the generated lists must hold them.
const std::vector<ResourceEntry> resources{
    {"GeneralSansRegular_otf", "GeneralSans-Regular.otf", OrluneData::GeneralSansRegular_otf, OrluneData::GeneralSansRegular_otfSize},
    {"GeneralSansSemibold_otf", "GeneralSans-Semibold.otf", OrluneData::GeneralSansSemibold_otf, OrluneData::GeneralSansSemibold_otfSize},
    {"OpenSansBold_ttf", "OpenSans-Bold.ttf", OrluneData::OpenSansBold_ttf, OrluneData::OpenSansBold_ttfSize},
    {"arrow_icon_svg", "arrow_icon.svg", OrluneData::arrow_icon_svg, OrluneData::arrow_icon_svgSize},
    {"graph_extension_off_svg", "graph_extension_off.svg", OrluneData::graph_extension_off_svg, OrluneData::graph_extension_off_svgSize},
    {"graph_extension_on_svg", "graph_extension_on.svg", OrluneData::graph_extension_on_svg, OrluneData::graph_extension_on_svgSize},
    {"help_icon_svg", "help_icon.svg", OrluneData::help_icon_svg, OrluneData::help_icon_svgSize},
    {"preset_burger_icon_svg", "preset_burger_icon.svg", OrluneData::preset_burger_icon_svg, OrluneData::preset_burger_icon_svgSize},
    {"preset_close_icon_svg", "preset_close_icon.svg", OrluneData::preset_close_icon_svg, OrluneData::preset_close_icon_svgSize},
    {"preset_next_icon_svg", "preset_next_icon.svg", OrluneData::preset_next_icon_svg, OrluneData::preset_next_icon_svgSize},
    {"preset_prev_icon_svg", "preset_prev_icon.svg", OrluneData::preset_prev_icon_svg, OrluneData::preset_prev_icon_svgSize},
    {"preset_save_icon_svg", "preset_save_icon.svg", OrluneData::preset_save_icon_svg, OrluneData::preset_save_icon_svgSize},
    {"resize_icon_svg", "resize_icon.svg", OrluneData::resize_icon_svg, OrluneData::resize_icon_svgSize},
};
} // namespace

TEST (EmbeddedResources, EveryResourceIsListedInOrderAndFoundByName)
{
    // ASSERT stops here if the counts differ, before the loop indexes past the end of the shorter
    // list.
    ASSERT_EQ ((size_t)OrluneData::namedResourceListSize, resources.size());

    for (size_t i = 0; i < resources.size(); ++i)
    {
        const auto& entry = resources[i];
        SCOPED_TRACE (entry.name);

        EXPECT_STREQ (OrluneData::namedResourceList[i], entry.name);
        EXPECT_STREQ (OrluneData::originalFilenames[i], entry.originalFilename);
        EXPECT_STREQ (OrluneData::getNamedResourceOriginalFilename (entry.name), entry.originalFilename);

        // Starting at -1 shows that the lookup writes the size rather than leaving it untouched.
        int size = -1;
        EXPECT_EQ (OrluneData::getNamedResource (entry.name, size), entry.data);
        EXPECT_EQ (size, entry.size);
        EXPECT_GT (size, 0);
        // The byte at index size lies outside the counted bytes, yet it must be zero.
        EXPECT_EQ (entry.data[size], 0) << "a terminating zero follows the counted bytes";
    }
}

TEST (EmbeddedResources, UnknownNamesFindNothing)
{
    // An original filename, the empty name, a name that exists only in BinaryData and an unknown
    // word must all fail.
    for (const char* name : {"help_icon.svg", "", "plugin_logo_svg", "nothing"})
    {
        SCOPED_TRACE (name);
        int size = -1;
        EXPECT_EQ (OrluneData::getNamedResource (name, size), nullptr);
        // A failed lookup sets the size to 0 rather than leaving it at -1.
        EXPECT_EQ (size, 0);
        EXPECT_EQ (OrluneData::getNamedResourceOriginalFilename (name), nullptr);
    }

    int size = -1;
    // A null name behaves the same as an unknown one.
    EXPECT_EQ (OrluneData::getNamedResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);
}

TEST (EmbeddedResources, PluginLogoIsItsOwnResource)
{
    int size = -1;
    // The logo is looked up through BinaryData, not through the namespace above, which the
    // unknown-names test shows does not contain it.
    EXPECT_EQ (BinaryData::getNamedResource ("plugin_logo_svg", size), BinaryData::plugin_logo_svg);
    EXPECT_EQ (size, BinaryData::plugin_logo_svgSize);
    EXPECT_EQ (BinaryData::plugin_logo_svg[size], 0);
    EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename ("plugin_logo_svg"), "plugin_logo.svg");
}
