/*
 * Keeps a bounded queue of key events and the last close request for each window, and answers
 * questions about past moments by going through that queue in the order told.
 */
#include "KeyTimeline.h"

void KeyTimeline::keyChanged(uint32_t time, uint8_t key, bool pressed)
{
    events_.push_back({time, key, pressed});
    // Dropping the oldest event forgets its key, which heldAt() then reports as up unless a later
    // event names it.
    if (events_.size() > Kept)
        events_.pop_front();
    latest_ = time;
}

void KeyTimeline::closeAsked(uintptr_t window, uint32_t time)
{
    closeRequests_[window] = time;
}

HeldKeys KeyTimeline::heldAt(uint32_t time) const
{
    HeldKeys held;
    // Later events overwrite earlier ones: a key pressed at 10 and released at 20 is held at 15
    // and up at 20.
    for (const KeyEvent& event : events_)
        if (event.time <= time)
            held[event.key] = event.pressed;
    return held;
}

bool KeyTimeline::releasedBetween(const HeldKeys& keys, uint32_t after, uint32_t upTo) const
{
    for (const KeyEvent& event : events_)
        if (!event.pressed && keys[event.key] && event.time > after && event.time <= upTo)
            return true;
    return false;
}

uint32_t KeyTimeline::lastCloseRequest(uintptr_t window) const
{
    const auto asked = closeRequests_.find(window);
    return asked == closeRequests_.end() ? 0 : asked->second;
}
