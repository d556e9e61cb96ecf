#pragma once
#include "core/TargetPatterns.h"

#include <QDialog>
#include <QList>
#include <array>

class CaptionFrame;
class OptionButton;
class QButtonGroup;
class QLabel;
class QPushButton;

// The settings dialog: board size and target pattern. Every choice is written into the game's
// record at once and told by chosen(), for the main window behind it to lay itself out anew;
// there is no cancel. Opening it chooses nothing: the options show what is set.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget* mainWindow);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    CaptionFrame* Frame1 = nullptr;
    std::array<OptionButton*, SizeCount> Option1{};
    CaptionFrame* Frame2 = nullptr;
    std::array<OptionButton*, TargetPatterns::Count> Option2{};

signals:
    // A size or pattern chosen by the player.
    void chosen();

protected:
    void showEvent(QShowEvent* event) override;
    // In a group, a digit chooses the option of that number: 3, 4 or 5 a size, 1 to 5 a pattern.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildSizeFrame();
    void buildPatternFrame();
    // An option of an exclusive group, in the group's frame.
    static OptionButton* addOption(QButtonGroup* group, QWidget* frame, const QString& text, const char* name,
                                   int index, const QFont& font);
    CaptionFrame* makeFrame(const QString& caption, const char* name);
    void Load();
    void Option1Click(int k);
    void Option2Click(int k);
    void describeForReaders();
    // The options of each group, in their order.
    QList<QWidget*> sizeOptions() const;
    QList<QWidget*> patternOptions() const;
    static void tabToTheChosen(QButtonGroup* group);
    // The option a digit names in the group that has the focus; null when it names none.
    OptionButton* optionNumbered(int digit) const;
    // The pattern of that number, whichever group has the keys; nullptr for none.
    OptionButton* patternNumbered(int digit) const;
    void choiceMade();
    // Gives each option, for readers, the target choosing it gives.
    void describeTargets();

    // Choices made before this are the dialog's own setting up, not the player's.
    bool loaded_ = false;
};
