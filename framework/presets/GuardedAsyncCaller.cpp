#include "presets/GuardedAsyncCaller.h"

namespace orlune
{
GuardedAsyncCaller::~GuardedAsyncCaller()
{
    alive->store (false);
}

void GuardedAsyncCaller::post (std::function<void()> task) const
{
    juce::MessageManager::callAsync (bind (std::move (task)));
}
} // namespace orlune
