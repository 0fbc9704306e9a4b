#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

namespace orlune
{

/** Sets an atomic flag for a scope and then gives it back its previous value, also on exceptions,
    so that nested scopes leave the flag set until the outermost one ends.
*/
class ScopedFlag final
{
public:
    explicit ScopedFlag (std::atomic<bool>& flagToSet)
        : flag (flagToSet),
          previous (flagToSet.exchange (true))
    {
    }

    ~ScopedFlag() { flag = previous; }

private:
    std::atomic<bool>& flag;
    const bool previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedFlag)
};

} // namespace orlune
