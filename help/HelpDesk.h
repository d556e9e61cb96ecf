#pragma once
#include "PrivateCollection.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <string>

class HelpWindow;
class QWidget;

// Carries out help requests: finds the collection a help file name stands for, keeps one
// help window and shows in it what was asked for. The window opens a private copy of the
// collection, and only of the one the program was built with (PrivateCollection). Each request
// answers whether the collection could be opened.
class HelpDesk {
public:
    bool showContents(QWidget* owner, const std::string& helpFile);
    bool showKeywordSearch(QWidget* owner, const std::string& helpFile, const QString& keyword);
    bool showHelpOnHelp(QWidget* owner, const std::string& helpFile);

    // Folders searched for collections, in order: beside the program, then the installed
    // data folder relative to it. Tests point it elsewhere.
    QStringList collectionFolders() const;
    void setCollectionFolders(const QStringList& folders);
    // The collection file for a help file name, or an empty string when there is none.
    QString findCollection(const std::string& helpFile) const;

    HelpWindow* window() const;
    // The collection the help window may open; the game's own unless a test says otherwise.
    void setDigests(const PrivateCollection::Digests& digests) { digests_ = digests; }

private:
    void closeWindow();
    HelpWindow* ensureWindow(QWidget* owner, const std::string& helpFile);
    bool bringForward(HelpWindow* window);

    QStringList folders_;
    PrivateCollection::Digests digests_ = PrivateCollection::built();
    QPointer<HelpWindow> window_;
    std::string windowFile_;
};
