#pragma once
#include <QString>

// Every word the help viewer shows or says of its own, in one place: its captions, the pages
// it makes itself (a page missing, a link refused, a collection that cannot be opened) and what
// a reader hears as the keys move through it.
class HelpWords {
public:
    // Captions.
    static QString windowTitle();
    static QString back();
    static QString forward();
    static QString contents();
    static QString keywords();
    static QString keywordList();
    static QString keywordPrompt();

    // Pages of its own; each address is shown as given (the pages escape it).
    static QString missingPage(const QString& address);
    static QString webLinkPage(const QString& address, const QString& openInBrowser);
    static QString refusedLinkPage(const QString& address);
    // The way back to the page a link was on.
    static QString backTo(const QString& page);
    static QString cannotOpenPage(const QString& helpName);

    // What a reader hears.
    static QString link(const QString& text);
    static QString page(const QString& title);
    static QString keywordsFound(int count, const QString& first);
    static QString keyword(const QString& entry);
    static QString keywordTab();
    static QString contentsTab(const QString& entry);
};
