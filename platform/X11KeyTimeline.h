#pragma once
#include "KeyTimeline.h"

#include <QAbstractNativeEventFilter>
#include <memory>

// Tells a KeyTimeline what the X server says: its raw key events (XInput 2), which reach the
// program whatever window or grab holds the keyboard, and the close requests the window
// manager sends (WM_DELETE_WINDOW carries the moment of the key or click that asked).
class X11KeyTimeline : public QAbstractNativeEventFilter {
public:
    // One for the application's X11 connection; nullptr where there is none or the server
    // has no XInput 2.1.
    static std::unique_ptr<X11KeyTimeline> forApplication();
    ~X11KeyTimeline() override;

    const KeyTimeline& timeline() const { return timeline_; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11KeyTimeline(uint8_t inputOpcode, uint32_t protocols, uint32_t deleteWindow);

    uint8_t inputOpcode_;
    uint32_t protocols_, deleteWindow_;
    KeyTimeline timeline_;
};
