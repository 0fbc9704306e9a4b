/*
 * Builds reference sheets of the look: palette, icons, logo, resize corner and fonts. Each render
 * function makes its own canvas with SnapshotSheet and lays out rows with one column per palette
 * sample, grey default first and plug-in second. Each call of makePaletteSamples creates new
 * look-and-feels, so the sheets share no state. makeLookSnapshots pairs each file name with its
 * render function.
 */
#include "LookSnapshots.h"

#include "BinaryData.h"
#include "OrluneData.h"
#include "PluginLookAndFeel.h"
#include "SnapshotSheet.h"
#include "look/Artwork.h"
#include "look/ColourRoles.h"
#include "look/Fonts.h"
#include "support/ComponentRenderer.h"
#include "support/LookAndFeelParent.h"
#include "widgets/LogoComponent.h"
#include "widgets/ResizeCorner.h"

#include <iterator>

namespace
{
/** The two palettes side by side, with the panel colours the editor paints behind widgets. */
struct PaletteSample
{
    const char* title;
    std::unique_ptr<orlune::OrluneLookAndFeel> lookAndFeel;
    // Bound to what the shade getter returns, so that object must outlive the sample.
    const orlune::ShadeScale& shades;
    // panel is painted behind icons and resize corners, header behind the logo.
    juce::Colour panel, header;
};

// The push order fixes the column order on every sheet.
std::vector<PaletteSample> makePaletteSamples()
{
    std::vector<PaletteSample> samples;
    samples.push_back ({"grey default",
                        std::make_unique<orlune::OrluneLookAndFeel>(),
                        orlune::OrluneLookAndFeel::getGreyShades(),
                        juce::Colour (0xFF3F3F46),
                        juce::Colour (0xFF27272A)});
    samples.push_back ({"plug-in palette",
                        std::make_unique<PluginLookAndFeel>(),
                        PluginLookAndFeel::getBlueShades(),
                        juce::Colour (0xFF0369A1),
                        juce::Colour (0xFF075985)});
    return samples;
}

const juce::Colour sheetBackground{0xFF1E1E22};
const juce::Colour captionColour{0xFFE8E8E8};

juce::Image renderPalette()
{
    constexpr int rowHeight = 22, nameWidth = 330, swatchWidth = 190, margin = 12;
    const auto samples = makePaletteSamples();
    // With two samples the width is 24 + 330 + 2 * 202 = 758. The 2 in the height counts the title
    // row and the blank row between shades and roles.
    const int width = margin * 2 + nameWidth + (int)samples.size() * (swatchWidth + margin);
    const int height = margin + rowHeight * (2 + (int)orlune::numShadeSteps + (int)orlune::colourRoles.size()) + margin * 2;

    auto image = SnapshotSheet::makeCanvas (width, height, sheetBackground);
    juce::Graphics g (image);
    int y = margin;

    // Each swatch is inset 2 px at the top and bottom of its row, so it is 18 px high.
    auto swatchArea = [&] (size_t column, int top)
    { return juce::Rectangle<int> (margin + nameWidth + (int)column * (swatchWidth + margin), top + 2, swatchWidth, rowHeight - 4); };

    for (size_t column = 0; column < samples.size(); ++column)
        SnapshotSheet::drawCaption (g, samples[column].title, swatchArea (column, y), captionColour, 13.0f);
    // The title row comes first.
    y += rowHeight;

    for (size_t step = 0; step < orlune::numShadeSteps; ++step, y += rowHeight)
    {
        SnapshotSheet::drawCaption (g, "shade " + juce::String ((int)step), {margin, y, nameWidth, rowHeight}, captionColour);
        for (size_t column = 0; column < samples.size(); ++column)
            SnapshotSheet::drawLabelledSwatch (g, swatchArea (column, y), samples[column].shades[step], captionColour);
    }
    // A blank row separates the shades from the colour roles.
    y += rowHeight;

    for (const auto& role : orlune::colourRoles)
    {
        SnapshotSheet::drawCaption (g, role.name, {margin, y, nameWidth, rowHeight}, captionColour);
        for (size_t column = 0; column < samples.size(); ++column)
            SnapshotSheet::drawLabelledSwatch (g, swatchArea (column, y), samples[column].lookAndFeel->findColour (role.colourId), captionColour);
        y += rowHeight;
    }

    return image;
}

struct IconSample
{
    const char* name;
    const char* data;
    int size;
    // Each icon is drawn in the colour the look-and-feel gives this id, as the widget would show
    // it.
    int colourId; // the id of the widget that draws it
};

const IconSample icons[] = {
    {"arrow_icon", OrluneData::arrow_icon_svg, OrluneData::arrow_icon_svgSize, orlune::DropdownComboColourIds::openArrowColourId},
    {"graph_extension_off", OrluneData::graph_extension_off_svg, OrluneData::graph_extension_off_svgSize, orlune::ZoomToggleButtonColourIds::iconColourId},
    {"graph_extension_on", OrluneData::graph_extension_on_svg, OrluneData::graph_extension_on_svgSize, orlune::ZoomToggleButtonColourIds::iconColourId},
    {"help_icon", OrluneData::help_icon_svg, OrluneData::help_icon_svgSize, orlune::HelpToggleButtonColourIds::iconColourId},
    {"preset_burger_icon", OrluneData::preset_burger_icon_svg, OrluneData::preset_burger_icon_svgSize, orlune::PresetComboColourIds::iconColourId},
    {"preset_close_icon", OrluneData::preset_close_icon_svg, OrluneData::preset_close_icon_svgSize, orlune::PresetWindowColourIds::iconColourId},
    {"preset_next_icon", OrluneData::preset_next_icon_svg, OrluneData::preset_next_icon_svgSize, orlune::PresetWindowColourIds::iconColourId},
    {"preset_prev_icon", OrluneData::preset_prev_icon_svg, OrluneData::preset_prev_icon_svgSize, orlune::PresetWindowColourIds::iconColourId},
    {"preset_save_icon", OrluneData::preset_save_icon_svg, OrluneData::preset_save_icon_svgSize, orlune::PresetWindowColourIds::iconColourId},
    {"resize_icon", OrluneData::resize_icon_svg, OrluneData::resize_icon_svgSize, orlune::ResizeCornerColourIds::iconColourId},
};

juce::Image renderIcons()
{
    // Each icon at its own size (the ink fitted to its view box) and four times larger.
    constexpr int small = 32, large = 112, nameWidth = 180, margin = 12;
    const auto samples = makePaletteSamples();
    // A cell is 32 + 112 + 36 = 180 wide. With the ten icons listed the height is 12 + 20 + 10 *
    // 124 + 12 = 1284.
    const int cellWidth = small + large + margin * 3;
    const int width = margin + nameWidth + (int)samples.size() * (cellWidth + margin);
    const int height = margin + 20 + (int)std::size (icons) * (large + margin) + margin;

    auto image = SnapshotSheet::makeCanvas (width, height, sheetBackground);
    juce::Graphics g (image);

    for (size_t column = 0; column < samples.size(); ++column)
        SnapshotSheet::drawCaption (g, samples[column].title, {margin + nameWidth + (int)column * (cellWidth + margin), margin, cellWidth, 20}, captionColour, 13.0f);

    int y = margin + 20;
    for (const auto& icon : icons)
    {
        SnapshotSheet::drawCaption (g, icon.name, {margin, y, nameWidth, large}, captionColour);
        // Parsed once per icon and shared by both columns. If parsing fails, the ink bounds become
        // an empty rectangle.
        const auto drawable = orlune::Artwork::fromData (icon.data, icon.size);
        const auto inkBounds = drawable != nullptr ? drawable->getDrawableBounds() : juce::Rectangle<float>();

        for (size_t column = 0; column < samples.size(); ++column)
        {
            const auto& sample = samples[column];
            const juce::Rectangle<int> cell (margin + nameWidth + (int)column * (cellWidth + margin), y, cellWidth, large);
            // The panel colour fills each cell, so the icon is seen on the background it gets in
            // the editor.
            g.setColour (sample.panel);
            g.fillRect (cell);

            const auto colour = sample.lookAndFeel->findColour (icon.colourId);
            // The small copy is centred in the left 56 px of the cell; the large copy, with four
            // times the ink size, is centred in the remaining 124 px.
            const auto smallArea = inkBounds.withCentre (cell.withWidth (small + margin * 2).getCentre().toFloat());
            const auto largeArea = juce::Rectangle<float> (inkBounds.getWidth() * 4.0f, inkBounds.getHeight() * 4.0f)
                                       .withCentre (cell.withTrimmedLeft (small + margin * 2).getCentre().toFloat());
            orlune::Artwork::drawRecoloured (g, drawable.get(), colour, smallArea, juce::RectanglePlacement::centred);
            orlune::Artwork::drawRecoloured (g, drawable.get(), colour, largeArea, juce::RectanglePlacement::centred);
        }

        y += large + margin;
    }

    return image;
}

/** Renders `widget` at `scale` inside a parent carrying `lookAndFeel` and draws it at `origin`. */
void drawWidget (juce::Graphics& g,
                 juce::Component& widget,
                 juce::LookAndFeel& lookAndFeel,
                 juce::Rectangle<int> widgetBounds,
                 juce::Point<int> origin,
                 float scale)
{
    // The parent exists only within this call, so the widget is rendered while it carries the
    // sample's look-and-feel.
    orlune::test::LookAndFeelParent parent (lookAndFeel, widget, widgetBounds);
    g.drawImageAt (orlune::test::renderComponent (widget, scale), origin.x, origin.y);
}

juce::Image renderLogo()
{
    constexpr int margin = 16;
    constexpr float scales[] = {1.0f, 3.0f};
    const auto samples = makePaletteSamples();
    const juce::Rectangle<int> bounds (0, 0, 182, 32);
    const auto artwork = orlune::Artwork::fromData (BinaryData::plugin_logo_svg, BinaryData::plugin_logo_svgSize);

    // Each sample takes two rows, 32 and 96 high, each followed by a margin. The canvas is 182 * 3
    // + 32 = 578 wide.
    const int height = margin + (int)samples.size() * (32 + 96 + margin * 2);
    auto image = SnapshotSheet::makeCanvas (182 * 3 + margin * 2, height, sheetBackground);
    juce::Graphics g (image);

    int y = margin;
    for (const auto& sample : samples)
    {
        for (auto scale : scales)
        {
            // At scale 1 the header band is 182 by 32; at scale 3 it is 546 by 96.
            const auto h = juce::roundToInt (32 * scale), w = juce::roundToInt (182 * scale);
            g.setColour (sample.header);
            g.fillRect (margin, y, w, h);

            // A fresh logo for each pass. The artwork is owned by this function and outlives every
            // logo.
            orlune::LogoComponent logo;
            logo.setDrawable (artwork.get());
            // The logo keeps its 182 by 32 bounds; only the render scale grows.
            drawWidget (g, logo, *sample.lookAndFeel, bounds, {margin, y}, scale);
            y += h + margin;
        }
    }

    return image;
}

juce::Image renderResizeCorner()
{
    constexpr int margin = 16, scale = 4;
    const auto samples = makePaletteSamples();
    const int sizes[] = {24, 36};
    // Cells are sized for the larger corner: 36 * 4 = 144. The 24 px corner fills 96 by 96 of its
    // cell.
    const int cell = 36 * scale;

    auto image = SnapshotSheet::makeCanvas (margin + (int)std::size (sizes) * (cell + margin), margin + (int)samples.size() * (cell + margin), sheetBackground);
    juce::Graphics g (image);

    for (size_t row = 0; row < samples.size(); ++row)
    {
        for (size_t column = 0; column < std::size (sizes); ++column)
        {
            const auto size = sizes[column];
            const juce::Point<int> origin (margin + (int)column * (cell + margin), margin + (int)row * (cell + margin));
            g.setColour (samples[row].panel);
            // The panel colour covers only the corner's scaled area, not the whole cell.
            g.fillRect (origin.x, origin.y, size * scale, size * scale);

            // An empty component serves as the corner's first argument and lives only for this
            // cell.
            juce::Component window;
            orlune::ResizeCorner corner (&window, nullptr);
            drawWidget (g, corner, *samples[row].lookAndFeel, {0, 0, size, size}, origin, (float)scale);
        }
    }

    return image;
}

juce::Image renderFonts()
{
    struct FontSample
    {
        const char* name;
        // Bound to the font the getter returns, which must outlive the array.
        const juce::Font& font;
    };

    const FontSample fonts[] = {{"OpenSansBold", orlune::OpenSansBold()},
                                {"GeneralSansRegular", orlune::GeneralSansRegular()},
                                {"GeneralSansSemiBold", orlune::GeneralSansSemiBold()}};

    constexpr int margin = 16, rowHeight = 64;
    // The height is 2 * 16 + 3 * 64 = 224.
    auto image = SnapshotSheet::makeCanvas (760, margin * 2 + (int)std::size (fonts) * rowHeight, sheetBackground);
    juce::Graphics g (image);

    int y = margin;
    for (const auto& sample : fonts)
    {
        SnapshotSheet::drawCaption (g, sample.name, {margin, y, 180, rowHeight}, captionColour);
        g.setFont (sample.font.withPointHeight (22.0f));
        // One line per face at 22 points, fitted into the row beside the caption.
        g.drawFittedText ("RUMBLIX Default Preset 0.5 dB", {margin + 190, y, 560, rowHeight}, juce::Justification::centredLeft, 1);
        y += rowHeight;
    }

    return image;
}
} // namespace

SnapshotList makeLookSnapshots()
{
    // Each entry pairs an output file name with the function that draws it.
    return {{"palette.png", renderPalette},
            {"icons.png", renderIcons},
            {"logo.png", renderLogo},
            {"resize_corner.png", renderResizeCorner},
            {"fonts.png", renderFonts}};
}
