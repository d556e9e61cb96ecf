#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class QWidget;

// Acts on the modal windows that open (a message box, the settings dialog) from inside their
// own event loop, as a player would. A test fixture owns one; every expectation it takes is
// answered in order, and whatever the action leaves open is closed after it, so a check that
// fails inside an action cannot leave a window waiting for QtTest's watchdog. A modal window
// that nothing expected is closed as it shows, and reported.
class ModalDriver : public QObject {
public:
    // What a test learns of one expectation.
    struct Expectation {
        QString what; // "a message box", "the settings dialog"
        bool came = false;
    };
    using Action = std::function<void(QWidget*)>;

    ModalDriver();

    // Runs `action` on the next modal window that shows.
    std::shared_ptr<const Expectation> onNextModal(const QString& what, Action action);
    // Drops every expectation still waiting. Returns an empty string when each one came and
    // nothing unexpected opened, else what went wrong ("expected <what> that never came");
    // for a fixture's cleanup().
    QString cancelAll();
    // A modal window the test shows and looks at itself, left alone.
    void leaveAlone(QWidget* shownByTheTest);

private:
    void poll();

    struct Pending {
        std::shared_ptr<Expectation> expectation;
        Action action;
    };
    void closeUnexpected(QWidget* modal);

    QTimer timer_;
    std::deque<Pending> pending_;
    // Modal windows already acted on or closed, which may linger a moment as the active one.
    QList<QPointer<QWidget>> handled_;
    QString unexpectedReport_;
};
