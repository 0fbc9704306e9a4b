/*
 * Takes the message manager lock at most once, except on the message thread or without a message
 * manager; release drops it.
 */
#include "MessageThreadHold.h"

MessageThreadHold::MessageThreadHold()
{
    hold();
}

void MessageThreadHold::hold()
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    if (lock.has_value() || messageManager == nullptr || messageManager->isThisTheMessageThread())
        return;

    lock.emplace();
}

void MessageThreadHold::release()
{
    lock.reset();
}
