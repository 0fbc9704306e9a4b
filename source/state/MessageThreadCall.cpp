#include "MessageThreadCall.h"

#include <mutex>

namespace
{
/** Decides who runs the work: the message thread claims it, or the caller abandons the post. */
struct Handover
{
    std::mutex mutex;
    bool claimed = false;
    bool abandoned = false;
    juce::WaitableEvent finished{true};
};
} // namespace

void MessageThreadCall::run (const std::function<void()>& work, int claimTimeoutMs)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    if (messageManager == nullptr || messageManager->isThisTheMessageThread() || messageManager->currentThreadHasLockedMessageManager())
    {
        work();
        return;
    }

    auto handover = std::make_shared<Handover>();

    // The posted task only touches `work` after claiming it, and then the caller waits until it
    // has finished, so the reference stays valid.
    const auto posted = juce::MessageManager::callAsync ([handover, &work]
                                                         {
                                                             {
                                                                 const std::lock_guard<std::mutex> lock (handover->mutex);

                                                                 if (handover->abandoned)
                                                                     return;

                                                                 handover->claimed = true;
                                                             }

                                                             work();
                                                             handover->finished.signal(); });

    if (posted)
    {
        if (handover->finished.wait (claimTimeoutMs))
            return;

        std::unique_lock<std::mutex> lock (handover->mutex);

        if (handover->claimed)
        {
            lock.unlock();
            handover->finished.wait();
            return;
        }

        handover->abandoned = true;
    }

    work();
}
