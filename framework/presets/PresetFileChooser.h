#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orlune
{
/** One file dialog of the preset store, described once and launched on demand.

    The dialog opens through a replaceable launcher: by default JUCE's native chooser, launched
    asynchronously; a host without a display, or a test, installs its own to see the request and
    answer it. Message thread only. Destroying the chooser closes a native dialog without calling
    back.
*/
class PresetFileChooser final
{
public:
    /** What the dialog shows and allows. */
    struct Request
    {
        juce::String title;
        juce::File initialFileOrDirectory;
        juce::String filePattern;
        int flags = 0; ///< juce::FileBrowserComponent::FileChooserFlags
    };

    /** Receives the chosen file, or the empty file when the user cancelled. */
    using Callback = std::function<void (const juce::File& chosen)>;

    /** Opens a dialog for the request and later hands the answer to the callback on the message thread. */
    using Launcher = std::function<void (const Request& request, Callback callback)>;

    explicit PresetFileChooser (Request request);

    const Request& getRequest() const noexcept { return request; }

    /** Opens the dialog through `launcher`, or the native dialog when it is empty; returns at once. */
    void launch (const Launcher& launcher, Callback callback);

private:
    void launchNativeDialog (Callback callback);

    Request request;
    std::unique_ptr<juce::FileChooser> nativeDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetFileChooser)
};
} // namespace orlune
