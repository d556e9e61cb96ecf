/*
 * Measures help content against fixed limits before it is unpacked whole, decoded or laid out.
 * Packed data is inflated piece by piece merely to count its bytes, and pictures are judged by
 * their dimensions alone. Pages are scanned once, tag by tag, with running counts of nesting and
 * of text since the last break, and are turned down as soon as a count passes its limit.
 */
#include "HelpBounds.h"

#include <QByteArrayList>
#include <cctype>
#include <zlib.h>

// Gives the unpacked size in bytes, or -1 when it passes the limit or inflating cannot start. Data
// too short for the four-byte length counts as 0.
qint64 HelpBounds::unpackedSize(const QByteArray& stored, qint64 limit)
{
    if (stored.size() < 4)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(stored.constData());
    // The length is stored high byte first: 0, 0, 1, 0 gives 256. Widening before the shift keeps
    // a first byte of 128 or more from turning the value negative.
    const qint64 claimed = (qint64(bytes[0]) << 24) | (qint64(bytes[1]) << 16) | (qint64(bytes[2]) << 8) | bytes[3];
    // Qt sets aside what the length claims before it unpacks anything.
    if (claimed > limit)
        return -1;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return -1;
    stream.next_in = const_cast<unsigned char*>(bytes + 4);
    stream.avail_in = uInt(stored.size() - 4);
    unsigned char piece[16384];
    qint64 total = 0;
    int status = Z_OK;
    // The claimed length may be too low, so the real output is counted too. Each pass overwrites
    // the same buffer, and the loop stops at most one piece past the limit.
    while (status == Z_OK && total <= limit) {
        stream.next_out = piece;
        stream.avail_out = sizeof piece;
        status = inflate(&stream, Z_NO_FLUSH);
        total += qint64(sizeof piece - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    return total > limit ? -1 : total;
}

qint64 HelpBounds::pixels(const QSize& size)
{
    // Widened before multiplying: 50000 by 50000 is 2500000000, too large for a 32-bit int.
    return size.isValid() ? qint64(size.width()) * qint64(size.height()) : 0;
}

bool HelpBounds::pictureFits(const QSize& size)
{
    // An invalid size counts as 0 pixels above, so it has to be refused separately here.
    return size.isValid() && pixels(size) <= PicturePixels;
}

namespace {
enum class TagKind { Other, Table, List, Block, Break };

// What an element does to the page's shape: its name, in lower case, decides.
TagKind kindOf(const QByteArray& name)
{
    static const QByteArrayList lists{"ul", "ol", "dl", "menu", "dir"};
    static const QByteArrayList blocks{"div", "blockquote", "center", "li", "dd", "dt", "td", "th", "tr",
                                       "thead", "tbody", "tfoot", "pre", "body", "html", "section", "article"};
    static const QByteArrayList breaks{"p", "br", "hr", "h1", "h2", "h3", "h4", "h5", "h6", "img"};
    if (name == "table")
        return TagKind::Table;
    if (lists.contains(name))
        return TagKind::List;
    if (blocks.contains(name))
        return TagKind::Block;
    return breaks.contains(name) ? TagKind::Break : TagKind::Other;
}

// Nesting counted by opening and closing tags; a closing tag without its opening one counts
// nothing, so a page cannot go below none.
struct ShapeCount {
    int tables = 0, lists = 0, blocks = 0;
    bool withinBounds() const
    {
        return tables <= HelpBounds::TableNesting && lists <= HelpBounds::ListNesting && blocks <= HelpBounds::BlockNesting;
    }
    void open(TagKind kind)
    {
        tables += kind == TagKind::Table;
        lists += kind == TagKind::List;
        // Tables and lists count as blocks as well: a table, tr and td opened in turn make one
        // table and three blocks. close() must mirror this.
        blocks += kind == TagKind::Table || kind == TagKind::List || kind == TagKind::Block;
    }
    void close(TagKind kind)
    {
        if (kind == TagKind::Table && tables > 0)
            --tables;
        if (kind == TagKind::List && lists > 0)
            --lists;
        if ((kind == TagKind::Table || kind == TagKind::List || kind == TagKind::Block) && blocks > 0)
            --blocks;
    }
};
} // namespace

bool HelpBounds::pageShapeFits(const QByteArray& html)
{
    ShapeCount nesting;
    qint64 paragraph = 0;
    qsizetype at = 0;
    while (at < html.size()) {
        if (QByteArrayView(html).sliced(at).startsWith("<!--")) {
            // Tags and text inside a comment count for nothing; a comment left open runs to the
            // end of the page.
            const qsizetype end = html.indexOf("-->", at + 4);
            at = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (html[at] != '<') {
            // A character of text: bytes that continue a UTF-8 character do not count again.
            if ((uchar(html[at]) & 0xC0) != 0x80 && ++paragraph > ParagraphCharacters)
                return false;
            ++at;
            continue;
        }
        const qsizetype end = html.indexOf('>', at);
        if (end < 0)
            return true;
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        qsizetype nameStart = at + (closing ? 2 : 1), nameEnd = nameStart;
        // The name ends at the first character that is not a letter or digit, so attributes and a
        // closing slash stay out of it.
        while (nameEnd < end && (std::isalnum(uchar(html[nameEnd]))))
            ++nameEnd;
        const bool selfClosing = html[end - 1] == '/';
        const TagKind kind = kindOf(html.mid(nameStart, nameEnd - nameStart).toLower());
        // Opening and closing tags both end the run of text, but an inline tag such as b does not,
        // so text split by inline tags still adds up.
        if (kind != TagKind::Other)
            paragraph = 0;
        if (closing)
            nesting.close(kind);
        else if (!selfClosing)
            nesting.open(kind);
        // Tested after each tag, since deep nesting may be closed again before the page ends.
        if (!nesting.withinBounds())
            return false;
        at = end + 1;
    }
    return true;
}
