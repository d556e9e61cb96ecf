#pragma once
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <string>

class HelpWindow;
class QWidget;

// Carries out help requests: finds the collection a help file name stands for, keeps one
// help window and turns the commands into what that window shows.
class HelpDesk {
public:
    static HelpDesk& instance();

    uint32_t request(QWidget* owner, const std::string& helpFile, uint32_t command, uintptr_t data);

    // Folders searched for collections, in order: beside the program, then the installed
    // data folder relative to it. Tests point it elsewhere.
    QStringList collectionFolders() const;
    void setCollectionFolders(const QStringList& folders);
    // The collection file for a help file name, or an empty string when there is none.
    QString findCollection(const std::string& helpFile) const;

    HelpWindow* window() const;

private:
    void closeWindow();
    HelpWindow* ensureWindow(QWidget* owner, const std::string& helpFile);

    QStringList folders_;
    QPointer<HelpWindow> window_;
    std::string windowFile_;
};
