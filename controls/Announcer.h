#pragma once
#include <QString>
#include <QWidget>

// Says short messages to a screen reader: an object of the notification role that is shown
// anew for each message, which readers speak even when nothing takes the focus. It draws
// nothing and takes no input, so the window looks as it did. Messages said while its window
// is hidden are dropped.
class Announcer : public QWidget {
    Q_OBJECT
    // What assistive tools read as the notification's name.
    Q_PROPERTY(QString message READ message)
public:
    explicit Announcer(QWidget* parent);

    void say(const QString& message);
    QString message() const { return message_; }

signals:
    // Each message as it goes out.
    void said(const QString& message);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    void showMessage();

    QString message_;
    bool pending_ = false;
};
