#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

namespace {
// Closes a modal window whatever state the action left it in.
void closeIfOpen(QWidget* modal)
{
    if (!modal || !modal->isVisible())
        return;
    modal->close();
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
        dialog->done(QDialog::Rejected);
}
} // namespace

ModalDriver::ModalDriver()
{
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
    timer_.start();
}

std::shared_ptr<const ModalDriver::Expectation> ModalDriver::onNextModal(const QString& what, Action action)
{
    auto expectation = std::make_shared<Expectation>();
    expectation->what = what;
    pending_.push_back({expectation, std::move(action)});
    return expectation;
}

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || handled_.contains(modal))
        return;
    if (pending_.empty()) {
        closeUnexpected(modal);
        return;
    }
    handled_.append(modal);
    auto next = std::make_shared<Pending>(std::move(pending_.front()));
    pending_.pop_front();
    next->expectation->came = true;
    // The action runs from a timer of its own: a box it opens by mistake runs a loop inside
    // it, and a timer does not fire again until its handler returns, so this poll, which closes
    // that box, must not be the one waiting.
    QTimer::singleShot(0, this, [next, target = QPointer<QWidget>(modal)] {
        if (target)
            next->action(target);
        closeIfOpen(target);
    });
}

void ModalDriver::closeUnexpected(QWidget* modal)
{
    if (unexpectedReport_.isEmpty()) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        unexpectedReport_ = QString("an unexpected %1 opened%2").arg(modal->metaObject()->className(),
                                                                     box ? ": " + box->text() : QString());
    }
    handled_.append(modal);
    closeIfOpen(modal);
}

void ModalDriver::leaveAlone(QWidget* shownByTheTest)
{
    handled_.append(shownByTheTest);
}

QString ModalDriver::cancelAll()
{
    QString report = unexpectedReport_;
    if (report.isEmpty() && !pending_.empty())
        report = QString("expected %1 that never came").arg(pending_.front().expectation->what);
    pending_.clear();
    handled_.clear();
    unexpectedReport_.clear();
    return report;
}
