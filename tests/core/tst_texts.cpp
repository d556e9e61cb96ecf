/*
 * Reads the texts shipped with the game and holds the counts and sizes they state against
 * TargetPatterns::Count, MinSize and MaxSize. The data function pairs a file with a regular
 * expression and the value its first group must capture, and the test function runs once for a
 * row. A wrong number fails, and so does a phrase no longer found, so text, constant and row have
 * to change together.
 */
#include "core/GameState.h"
#include "core/TargetPatterns.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The shipped texts that name how many target pictures there are, or the sizes, say what the
// game holds: a pattern or a size added shows here as the texts to change.
class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void shippedTextsNameTheGamesCounts_data();
    void shippedTextsNameTheGamesCounts();
};

namespace {
// The count as the English texts write it: 7 gives "seven", 9 gives "nine", and from 10 on digits,
// since the table ends at nine. The rows' \w+ captures either form.
QString patternsInWords()
{
    static const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    return TargetPatterns::Count < 10 ? QString(words[TargetPatterns::Count]) : QString::number(TargetPatterns::Count);
}

// Fills `form` once for each size, both ends included. arg() replaces all the %1 in it, so sizes 3
// to 5 with "%1×%1" and "、" give "3×3、4×4、5×5".
QString sizesJoined(const QString& form, const QString& separator)
{
    QStringList sizes;
    for (int size = MinSize; size <= MaxSize; ++size)
        sizes << form.arg(size);
    return sizes.join(separator);
}
} // namespace

void TextsTest::shippedTextsNameTheGamesCounts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("expected");
    const QString count = QString::number(TargetPatterns::Count);
    const QString words = patternsInWords();
    const QString sizes = sizesJoined("%1", ", ");
    const QString squares = sizesJoined("%1×%1", "、");
    // The spaces in a phrase match plain spaces, not a line break, so the phrase has to stand on
    // one line of the file.
    QTest::newRow("README: the patterns") << "README.md" << R"(one of (\w+) target pictures)" << words;
    QTest::newRow("README: the keys' patterns") << "README.md" << R"(pattern \(1–(\d+)\))" << count;
    QTest::newRow("README: the keys' sizes") << "README.md" << R"(size \(([\d, ]+)\))" << sizes;
    QTest::newRow("package description") << "CMakeLists.txt" << R"(one of (\w+) target pictures)" << words;
    QTest::newRow("metainfo: the patterns") << "packaging/org.tumblet.tumblet.metainfo.xml" << R"(one of (\w+) target pictures)" << words;
    QTest::newRow("metainfo: the feature") << "packaging/org.tumblet.tumblet.metainfo.xml" << R"(with (\w+) target pictures)" << words;
    QTest::newRow("metainfo: 種類") << "packaging/org.tumblet.tumblet.metainfo.xml" << R"((\d+) 種類の完成図)" << count;
    QTest::newRow("metainfo: the sizes") << "packaging/org.tumblet.tumblet.metainfo.xml" << R"((\d×\d(?:、\d×\d)+) の盤)" << squares;
    QTest::newRow("man page: the patterns") << "packaging/tumblet.6" << R"(one of (\w+) target pictures)" << words;
    QTest::newRow("man page: the keys' patterns") << "packaging/tumblet.6" << R"(pattern \(1 to (\d+)\))" << count;
    QTest::newRow("man page: the keys' sizes") << "packaging/tumblet.6" << R"(size \(([\d, ]+)\))" << sizes;
    QTest::newRow("settings page: 種類") << "help/text/settings.html" << R"(までの (\d+) 種類の絵)" << count;
    QTest::newRow("settings page: the last pattern") << "help/text/settings.html" << R"(「Pattern1」から「Pattern(\d+)」まで)" << count;
}

void TextsTest::shippedTextsNameTheGamesCounts()
{
    QFETCH(QString, file);
    QFETCH(QString, phrase);
    QFETCH(QString, expected);
    QFile text(QStringLiteral(TUMBLET_SOURCE_DIR "/") + file);
    QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(text.fileName()));
    // The phrases hold Japanese, × and –, so the bytes must be decoded as UTF-8 before matching.
    const QString whole = QString::fromUtf8(text.readAll());
    int seen = 0;
    // A file may say the phrase several times, and all of them are compared. `seen` counts them
    // for the check below, without which a reworded text would pass unread.
    for (auto match = QRegularExpression(phrase).globalMatch(whole); match.hasNext(); ++seen) {
        const QString said = match.next().captured(1);
        QVERIFY2(said == expected, qPrintable(QString("%1 says \"%2\" where the game has %3").arg(file, said, expected)));
    }
    QVERIFY2(seen > 0, qPrintable(QString("%1 no longer says /%2/: change the row with the text").arg(file, phrase)));
}

QTEST_APPLESS_MAIN(TextsTest)
#include "tst_texts.moc"
