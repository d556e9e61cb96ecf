/*
 * Builds the captions, spoken phrases and small HTML pages on each call and keeps no state. Text
 * put into a page is escaped on the way in, while the spoken phrases take theirs as it stands, so
 * those are not fit for use as HTML.
 */
#include "HelpWords.h"

QString HelpWords::windowTitle()
{
    return QStringLiteral("Tumblet ヘルプ");
}

QString HelpWords::back()
{
    return QStringLiteral("◀ 戻る");
}

QString HelpWords::forward()
{
    return QStringLiteral("進む ▶");
}

QString HelpWords::contents()
{
    return QStringLiteral("目次");
}

QString HelpWords::keywords()
{
    return QStringLiteral("キーワード");
}

QString HelpWords::keywordList()
{
    return QStringLiteral("キーワードの一覧");
}

QString HelpWords::keywordPrompt()
{
    return QStringLiteral("調べたい言葉を入力してください：");
}

QString HelpWords::missingPage(const QString& address)
{
    return QString("<h2>ページが見つかりません</h2>"
                   "<p>このヘルプには、リンク先のページがありません。</p><p><code>%1</code></p>")
        .arg(address.toHtmlEscaped());
}

QString HelpWords::webLinkPage(const QString& address, const QString& openInBrowser)
{
    // Both values go in with one arg() call: an address holding "%2" keeps it, where two chained
    // calls would replace it. Escaping also turns double quotes into entities, so the link cannot
    // end its href early.
    return QString("<h2>ヘルプの外へのリンクです</h2>"
                   "<p>このリンクはインターネット上のページを指しています。</p>"
                   "<p><code>%1</code></p>"
                   "<p>ヘルプの画面では開きません。<a href=\"%2\">ブラウザーで開く</a></p>")
        .arg(address.toHtmlEscaped(), openInBrowser.toHtmlEscaped());
}

QString HelpWords::refusedLinkPage(const QString& address)
{
    return QString("<h2>このリンクは開けません</h2>"
                   "<p>ヘルプの画面で表示できるのは、このヘルプのページだけです。</p>"
                   "<p><code>%1</code></p>")
        .arg(address.isEmpty() ? QStringLiteral("（アドレスなし）") : address.toHtmlEscaped());
}

QString HelpWords::backTo(const QString& page)
{
    return QString("<p><a href=\"%1\">元のページに戻る</a></p>").arg(page.toHtmlEscaped());
}

QString HelpWords::cannotOpenPage(const QString& helpName)
{
    return QString("<h2>ヘルプを開けません</h2>"
                   "<p>ヘルプ ファイル「%1」が見つからないか、壊れています。</p>"
                   "<p>Tumblet をインストールし直すと、ヘルプも元に戻ります。</p>")
        .arg(helpName.toHtmlEscaped());
}

QString HelpWords::link(const QString& text)
{
    return QStringLiteral("リンク ") + text;
}

QString HelpWords::page(const QString& title)
{
    return QStringLiteral("ページ ") + title;
}

QString HelpWords::keywordsFound(int count, const QString& first)
{
    // The entry goes in last, so a "%1" within it is left alone. With 3 and "設定" this gives "キーワード
    // 3件 設定"; with 0 the entry is ignored.
    return count == 0 ? QStringLiteral("キーワード 該当なし") : QString("キーワード %1件 %2").arg(count).arg(first);
}

QString HelpWords::keyword(const QString& entry)
{
    return QStringLiteral("キーワード ") + entry;
}

QString HelpWords::keywordTab()
{
    return QStringLiteral("キーワード タブ");
}

QString HelpWords::contentsTab(const QString& entry)
{
    // The space belongs to the entry, so none trails when no entry is current.
    return entry.isEmpty() ? QStringLiteral("目次 タブ") : QStringLiteral("目次 タブ ") + entry;
}
