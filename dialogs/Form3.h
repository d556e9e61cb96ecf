#pragma once
#include <QDialog>
#include <array>

class Form1;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The settings dialog: board size and target pattern. Every choice applies at once to the
// main window behind it; there is no cancel.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(Form1& mainWindow);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 5> Option2{};

private:
    void buildSizeFrame();
    void buildPatternFrame();
    // An option of an exclusive group, in the group's frame.
    QRadioButton* addOption(QButtonGroup* group, const QString& text, const char* name, int index, const QFont& font,
                            void (Form3::*click)(int));
    void Load();
    void Option1Click(int k);
    void Option2Click(int k);

    Form1& main_;
};
