#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // No display, even where one is set: the windows that carry the tests' mouse events
    // (support/MouseDriver.h) have no native window for a display to show a cursor in.
    unsetenv ("DISPLAY");

    // Gives the tests a message thread (this one) and the GUI singletons.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
