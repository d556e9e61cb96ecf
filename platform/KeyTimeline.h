#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

// The keys held down on the keyboard, one bit a key code.
using HeldKeys = std::bitset<256>;

// What the keyboard did, by the window system's own clock, as far as the program has been
// told: which keys were held at a moment, whether any of some keys was let go between two
// moments, and when the window system last asked for each window to close (the moment of the
// key or click that asked). The window system tells it in the order things happened, so a
// question about a moment already passed is answered whole however late it is asked.
class KeyTimeline {
public:
    void keyChanged(uint32_t time, uint8_t key, bool pressed);
    void closeAsked(uintptr_t window, uint32_t time);

    HeldKeys heldAt(uint32_t time) const;
    // True when any of `keys` was let go after `after` and no later than `upTo`.
    bool releasedBetween(const HeldKeys& keys, uint32_t after, uint32_t upTo) const;
    // When the window system last asked for this window (its native id) to close; 0 when it
    // never has.
    uint32_t lastCloseRequest(uintptr_t window) const;
    // The moment of the last key event told.
    uint32_t latest() const { return latest_; }

private:
    struct KeyEvent {
        uint32_t time;
        uint8_t key;
        bool pressed;
    };
    // Enough to reach back past any key held and repeating.
    static constexpr size_t Kept = 512;

    std::deque<KeyEvent> events_;
    std::map<uintptr_t, uint32_t> closeRequests_;
    uint32_t latest_ = 0;
};
