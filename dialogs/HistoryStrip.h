#pragma once
#include <QString>
#include <QWidget>

// A one-line yellow strip that keeps the number items printed on it and redraws them itself.
// Items follow one another on the line, so a whole deal reads left to right.
class HistoryStrip : public QWidget {
public:
    explicit HistoryStrip(QWidget* parent);

    void clear();
    void print(const QString& item);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
