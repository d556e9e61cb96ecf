#pragma once
#include <QRadioButton>

// An option button whose whole rectangle takes the click (its style says so, which is also
// what QRadioButton's own hit test and assistive tools ask), so what it is given in twips is
// what is drawn, what is clicked and what is reported.
class OptionButton : public QRadioButton {
public:
    OptionButton(const QString& text, QWidget* parent);
};
