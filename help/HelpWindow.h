#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>

class Announcer;
class HelpBrowser;
class QHelpEngine;
class QLineEdit;
class QModelIndex;
class QTabWidget;
class QTreeView;

// The help viewer: contents and keyword index beside the page view. (Qt Help's full-text
// search finds whole space-separated words only, which Japanese text does not have, so the
// keyword index is the way to search.)
class HelpWindow : public QWidget {
public:
    // An empty collection path means the help file was not found. With a namespace given,
    // the collection must hold that one and no other.
    HelpWindow(const QString& collectionFile, const QString& helpName, QWidget* owner,
               const QString& nameSpace = QString());
    ~HelpWindow() override;

    void showContents();
    void showKeywordSearch(const QString& keyword);
    void showHelpOnHelp();
    void bringForward();
    bool isUsable() const { return usable_; }

    HelpBrowser* browser() const { return browser_; }
    QTabWidget* tabs() const { return tabs_; }
    QLineEdit* keywordField() const { return keywordField_; }
    Announcer* announcer() const { return announcer_; }
    QHelpEngine& engine() const { return *engine_; }
    // The page registered under an identifier ("contents", "helponhelp", ...).
    QUrl pageFor(const QString& identifier) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The contents entry of the page shown becomes the tree's current one. The page's address
    // is given: while the page changes, the browser still answers the last one.
    void markPageShown(const QUrl& source);

    // What a listener hears: the contents tab with its current entry; the keyword list as the
    // typing narrows it.
    void sayContentsEntry();
    void sayKeywords();
    // "目次 タブ 遊び方" or "キーワード タブ"; " ページ 設定" for the page shown, or nothing.
    QString whereTheKeysAre() const;
    QString pageTitle() const;
    void buildContentsTab();
    void tellOpening();
    static void expandBranches(QTreeView* tree, const QModelIndex& parent);
    void buildIndexTab();
    void buildKeys();
    void buildReaderAccess();
    void focusContents();
    void placeBesideOwner();
    void showProblem();
    bool contentsReadable() const;

    QString helpName_;
    QHelpEngine* engine_ = nullptr;
    bool usable_ = false;
    // The window opened and has not yet said where the keys are (tellOpening).
    bool openingUntold_ = false;
    bool placed_ = false;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* keywordField_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    Announcer* announcer_ = nullptr;
};
