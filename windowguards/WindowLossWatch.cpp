#include "WindowLossWatch.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>

namespace {
// The X11 protocol's DestroyNotify event as it arrives on the wire; the high bit of the type
// marks an event another client sent.
constexpr uint8_t DestroyNotify = 17;
struct DestroyNotifyEvent {
    uint8_t responseType;
    uint8_t pad0;
    uint16_t sequence;
    uint32_t event;
    uint32_t window;
};
} // namespace

WindowLossWatch::WindowLossWatch(QWidget& window, std::function<void()> lost)
    : window_(window), lost_(std::move(lost))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const DestroyNotifyEvent*>(message);
    if ((event->responseType & 0x7f) != DestroyNotify)
        return false;
    const WId own = window_.internalWinId();
    if (own != 0 && event->window == own)
        lost_();
    return false;
}
