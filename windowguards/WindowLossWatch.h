#pragma once
#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

// Ends the run when the window system destroys the main window under the program, as another
// client can on X11: without a window the program would otherwise run on, unseen.
class WindowLossWatch : public QAbstractNativeEventFilter {
public:
    WindowLossWatch(QWidget& window, std::function<void()> lost);
    ~WindowLossWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window_;
    std::function<void()> lost_;
};
