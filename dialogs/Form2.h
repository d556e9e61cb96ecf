#pragma once
#include "controls/Announcer.h"

#include <QDialog>
#include <QPointer>
#include <array>

class HistoryStrip;
class QLabel;
class QPushButton;
class ShapeControl;

// The about box. It also carries the hidden history strip, which a left press with exactly
// Ctrl and Alt held on any of its text lines shows or hides, and so does the H key; by the
// key a listener hears the strip's numbers, or that it is hidden again.
class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent);
    ~Form2() override;

    void clearStrip();
    void printOnStrip(const QString& item);

    QPushButton* Command1 = nullptr;
    HistoryStrip* Picture2 = nullptr;
    ShapeControl* Shape1 = nullptr;
    std::array<QLabel*, 4> Label1{};
    // What the box says aloud comes from the main window: a message from inside a dialog has
    // the reader say the whole dialog again before it.
    Announcer* announcer() const { return announcer_; }

signals:
    // The box has been closed and is going away; its strip goes with it.
    void unloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Escape and the close box both end here.
    void reject() override;

private:
    void unload();
    void toggleStrip();

    bool unloading_ = false;
    QPointer<Announcer> announcer_;
};
