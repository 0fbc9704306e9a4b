#include "presets/GuardedAsyncCaller.h"

namespace orlune
{
GuardedAsyncCaller::~GuardedAsyncCaller()
{
    alive->store (false);
}

void GuardedAsyncCaller::post (std::function<void()> task) const
{
    juce::MessageManager::callAsync ([stillAlive = alive, task = std::move (task)]
                                     {
                                             if (stillAlive->load())
                                                 task(); });
}
} // namespace orlune
