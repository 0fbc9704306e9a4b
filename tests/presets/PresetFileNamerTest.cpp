/*
 * Checks how a typed preset name becomes a file name directly inside the temporary root's User
 * folder. Every result goes through fileNameFor(), which also checks that the file's parent is
 * User. The cases cover trimming, replacing characters that could form a path, cutting long names,
 * and numbering names that are already taken.
 */
#include <gtest/gtest.h>

#include "presets/PresetFileNamer.h"
#include "support/ScopedPresetRoot.h"

namespace
{
class PresetFileNamerTest : public ::testing::Test
{
protected:
    juce::String fileNameFor (const juce::String& typed) const
    {
        const auto file = PresetFileNamer::fileFor (root.user(), typed, ".olp");
        // Every case, not just the path-like ones, is checked for staying in User.
        EXPECT_EQ (file.getParentDirectory(), root.user()) << "'" << typed << "' must stay directly inside User/";
        return file.getFileName();
    }

    struct TypedName
    {
        const char* typed;
        const char* file;
    };

    void expectFileNames (std::initializer_list<TypedName> cases) const
    {
        for (const auto& c : cases)
            EXPECT_EQ (fileNameFor (c.typed), juce::String (c.file)) << "typed '" << c.typed << "'";
    }

    ScopedPresetRoot root;
};
} // namespace

TEST_F (PresetFileNamerTest, PlainNamesGetTheExtension)
{
    EXPECT_EQ (fileNameFor ("Warm Sub"), "Warm Sub.olp");
    // Text after the last dot is dropped like an extension, so "Warm 1.5" becomes "Warm 1".
    EXPECT_EQ (fileNameFor ("Warm 1.5"), "Warm 1.olp");
    EXPECT_EQ (fileNameFor ("  Padded  "), "Padded.olp");
}

TEST_F (PresetFileNamerTest, NamesNeverBecomePaths)
{
    // Separators and reserved characters become "_", leading dots go, and a name left blank or as
    // ".." becomes "New Preset".
    expectFileNames ({
        { "../../etc/passwd", "_.olp" },
        { "..", "New Preset.olp" },
        { "~/evil", "_evil.olp" },
        { "/absolute/path", "_absolute_path.olp" },
        { "a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.olp" },
        { ".hidden", "hidden.olp" },
        { "   ", "New Preset.olp" },
        { ".olp", "olp.olp" },
        { "tab\there", "tab_here.olp" },
    });
}

TEST_F (PresetFileNamerTest, OverlongNamesAreCut)
{
    const auto name = fileNameFor (juce::String::repeatedString ("x", 400));
    // 255 bytes is the longest file name the usual file systems accept, and the extension is kept
    // after cutting.
    EXPECT_LE (name.getNumBytesAsUTF8(), (size_t)255);
    EXPECT_TRUE (name.endsWith (".olp"));
}

TEST_F (PresetFileNamerTest, TakenNamesGetTheFirstFreeNumber)
{
    root.touch ("User/Warm.olp");
    root.touch ("User/Warm2.olp");
    root.touch ("User/Warm 1.olp");
    root.touch ("User/Bass_Sub.olp");
    root.touch ("User/Take (2).olp");
    root.user().getChildFile ("Dir.olp").createDirectory();
    root.user().getChildFile ("Sub").createDirectory();

    // A taken name gets the first free number from 2: directly after the name, after "_" when the
    // name ends in a digit, or inside the existing brackets. A folder with the preset extension
    // counts as taken; the folder "Sub", which has no extension, does not.
    expectFileNames ({
        { "Warm", "Warm3.olp" },
        { "Warm 1.5", "Warm 1_2.olp" },
        { "Warm 1.olp", "Warm 1_2.olp" },
        { "Bass/Sub", "Bass_Sub2.olp" },
        { "Take (2)", "Take (3).olp" },
        { "Dir", "Dir2.olp" },
        { "Sub", "Sub.olp" },
    });
}
