/*
 * Checks where the preset root directory lives and how scoped overrides redirect it. The default
 * root sits under HOME's ".config/Orlune Audio/presets/Rumblix" and is created when missing.
 * Overrides nest, and each one puts the previous root back when it leaves scope.
 */
#include <gtest/gtest.h>

#include "support/ScopedPresetRoot.h"

#include <cstdlib>

TEST (PresetRootDirectory, LivesInTheUsersConfigFolder)
{
    // A throwaway home keeps the user's real folder untouched.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("RumblixHome-" + juce::Uuid().toString());
    home.createDirectory();
    // HOME is saved first, so it can be put back right after the lookup and before any expectation
    // runs.
    const juce::String previousHome (std::getenv ("HOME"));
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    // The root is read while HOME points at the throwaway folder, so the real user folder is never
    // touched.
    const auto root = PresetRootDirectory::get();

    ::setenv ("HOME", previousHome.toRawUTF8(), 1);

    EXPECT_EQ (root, home.getChildFile (".config/Orlune Audio/presets/Rumblix"));
    EXPECT_TRUE (root.isDirectory()) << "the root is created when missing";
    home.deleteRecursively();
}

TEST (PresetRootDirectory, OverrideRedirectsAndNests)
{
    const ScopedPresetRoot outer;

    {
        const auto nested = outer.get().getChildFile ("nested/root");
        // This override is nested inside the outer one. When it leaves scope, the outer root must
        // come back, as checked below.
        const PresetRootDirectory::ScopedOverride inner (nested);

        EXPECT_EQ (PresetRootDirectory::get(), nested);
        EXPECT_TRUE (nested.isDirectory()) << "the root is created when missing";
    }

    EXPECT_EQ (PresetRootDirectory::get(), outer.get()) << "the previous override comes back";
}
