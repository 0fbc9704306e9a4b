#include "presets/PresetFileChooser.h"

namespace orlune
{
PresetFileChooser::PresetFileChooser (Request chooserRequest)
    : request (std::move (chooserRequest))
{
}

void PresetFileChooser::launch (const Launcher& launcher, Callback callback)
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (launcher)
        launcher (request, std::move (callback));
    else
        launchNativeDialog (std::move (callback));
}

void PresetFileChooser::launchNativeDialog (Callback callback)
{
    // Made on first use: building a native chooser probes the desktop for its dialog programs.
    if (nativeDialog == nullptr)
        nativeDialog = std::make_unique<juce::FileChooser> (request.title, request.initialFileOrDirectory, request.filePattern);

    nativeDialog->launchAsync (request.flags, [callback = std::move (callback)] (const juce::FileChooser& dialog)
                               { callback (dialog.getResult()); });
}
} // namespace orlune
