#pragma once
#include <QRadioButton>

// An option button whose whole rectangle takes the click, so what it is given in twips is
// what is drawn, what is clicked and what assistive tools report.
class OptionButton : public QRadioButton {
public:
    OptionButton(const QString& text, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
};
