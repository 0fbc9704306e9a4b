#include "presets/PresetManager.h"

#include <gtest/gtest.h>

namespace
{
// Read during this unit's static initialisation: the store's names must already exist then.
const juce::String namesSeenAtStartup = orlune::PresetManager::UserCat.toString() + "|" + orlune::PresetManager::CurrentPresetTreeId.toString();
} // namespace

TEST (PresetIdentifiers, AreReadyForOtherUnitsStaticInitialisers)
{
    EXPECT_EQ (namesSeenAtStartup, "User|Curr_Preset");
}
