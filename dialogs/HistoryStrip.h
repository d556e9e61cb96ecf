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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Assistive tools read the numbers while the strip is shown, and nothing while it hides.
    void updateAccessibleName();

    QString text_;
};
