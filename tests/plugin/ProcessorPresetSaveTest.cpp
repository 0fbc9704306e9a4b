#include "ProcessorTestRig.h"

TEST_F (ProcessorTest, SavingAPresetReportsWhetherItsFileWasWritten)
{
    orlune::OrlunePluginProcessor& framework = create();

    EXPECT_TRUE (framework.savePreset ("Warm"));
    EXPECT_TRUE (presetRoot.user().getChildFile ("Warm.olp").existsAsFile());

    // A plain file where the "User" folder belongs: nothing can be written below it.
    presetRoot.user().deleteRecursively();
    presetRoot.user().replaceWithText ("in the way");

    EXPECT_FALSE (framework.savePreset ("Cold"));
    EXPECT_EQ (processor->presetManager->getCurrentPreset().name.toString(), "Warm") << "the last saved preset stays current";
}
