#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

/** One picture for a person to look at: a file name (without folder) and how to draw it. */
struct Snapshot
{
    juce::String fileName;
    std::function<juce::Image()> render;
};

using SnapshotList = std::vector<Snapshot>;
