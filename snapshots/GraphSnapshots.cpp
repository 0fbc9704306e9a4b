/*
 * Renders the frequency graph on its own, 600 by 200 and drawn at scale 2, once per range, after
 * 1.5 s of test signal through a fresh processor. Each render has its own preset root and
 * processor.
 */
#include "GraphSnapshots.h"

#include "graph/GraphComponent.h"
#include "support/ComponentRenderer.h"
#include "support/ScopedPresetRoot.h"
#include "support/TestSignalPlayer.h"

namespace
{
juce::Image renderLiveGraph (bool extended)
{
    ScopedPresetRoot presetRoot;
    OrluneAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    GraphComponent graph (processor);
    graph.setSize (600, 200);
    // The range is applied directly through the update handler before the signal plays, so the
    // views gather their averages in the chosen range.
    graph.extended = extended;
    graph.handleAsyncUpdate();

    // Long enough for the views' averages (500 ms) to settle.
    orlune::test::playTestSignalInRealTime (processor, 1.5);
    return orlune::test::renderComponent (graph, 2.0f);
}
} // namespace

SnapshotList makeGraphSnapshots()
{
    return { { "graph-low-end.png", []
               { return renderLiveGraph (false); } },
             { "graph-full-range.png", []
               { return renderLiveGraph (true); } } };
}
