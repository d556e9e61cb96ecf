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
    if (!modal || !modal->isVisible() || modal == lastHandled_)
        return;
    if (pending_.empty()) {
        closeUnexpected(modal);
        return;
    }
    lastHandled_ = modal;
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    next.expectation->came = true;
    next.action(modal);
    closeIfOpen(modal);
}

void ModalDriver::closeUnexpected(QWidget* modal)
{
    if (modal != unexpected_) {
        unexpected_ = modal;
        unexpectedFor_.start();
        return;
    }
    if (unexpectedFor_.elapsed() < 1000)
        return;
    if (unexpectedReport_.isEmpty()) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        unexpectedReport_ = QString("an unexpected %1 opened%2").arg(modal->metaObject()->className(),
                                                                     box ? ": " + box->text() : QString());
    }
    lastHandled_ = modal;
    closeIfOpen(modal);
}

QString ModalDriver::cancelAll()
{
    QString report = unexpectedReport_;
    if (report.isEmpty() && !pending_.empty())
        report = QString("expected %1 that never came").arg(pending_.front().expectation->what);
    pending_.clear();
    lastHandled_ = nullptr;
    unexpected_ = nullptr;
    unexpectedReport_.clear();
    return report;
}
