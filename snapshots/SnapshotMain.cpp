// Writes PNG pictures of what the user interface draws, for a person to look at:
//     RumblixSnapshots [output folder]     (default: ./snapshots)
// Runs without a display. Exits with 1 when a picture cannot be drawn or written.

#include "EditorSnapshots.h"
#include "GraphSnapshots.h"
#include "LookSnapshots.h"
#include "PresetSnapshots.h"
#include "WidgetSnapshots.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    return stream.openedOk() && png.writeImageToStream (image, stream);
}

/** Writes every picture of the list into `folder`; returns how many failed. */
int writeSnapshots (const SnapshotList& snapshots, const juce::File& folder)
{
    int failures = 0;

    for (const auto& snapshot : snapshots)
    {
        const auto file = folder.getChildFile (snapshot.fileName);
        const auto image = snapshot.render();

        if (image.isValid() && writePng (image, file))
        {
            std::cout << file.getFullPathName() << "\n";
        }
        else
        {
            std::cerr << "Failed: " << file.getFullPathName() << "\n";
            ++failures;
        }
    }

    return failures;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    const auto folder = argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                 : juce::File::getCurrentWorkingDirectory().getChildFile ("snapshots");

    if (! folder.createDirectory())
    {
        std::cerr << "Cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    int failures = 0;

    failures += writeSnapshots (makeLookSnapshots(), folder);
    failures += writeSnapshots (makeWidgetSnapshots(), folder);
    failures += writeSnapshots (makePresetSnapshots(), folder);
    failures += writeSnapshots (makeGraphSnapshots(), folder);
    failures += writeSnapshots (makeEditorSnapshots(), folder);

    return failures == 0 ? 0 : 1;
}
