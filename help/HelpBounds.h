#pragma once
#include <QByteArray>
#include <QSize>

// How large a help collection and its parts may be, in bytes and in shape. The game's own
// pages are a few kilobytes, nest a table or list two deep, and its pictures are 32 pixels
// square; anything far beyond that is no help of ours, and is refused before it is unpacked,
// decoded or laid out whole, so a crafted collection can neither fill the memory nor keep the
// viewer busy: every page within these bounds lays out in a small fraction of a second.
class HelpBounds {
public:
    // Each stored file, unpacked.
    static constexpr qint64 FileBytes = qint64(2) << 20;
    // All stored files of one pages file together, unpacked.
    static constexpr qint64 CollectionBytes = qint64(16) << 20;
    // A picture's pixels, decoded.
    static constexpr qint64 PicturePixels = qint64(1024) * 1024;
    // The decoded pixels of all pictures of one page, and of all pictures a collection holds.
    static constexpr qint64 PagePicturePixels = qint64(4) << 20;
    static constexpr qint64 CollectionPicturePixels = qint64(16) << 20;
    // A table of contents: how deep it goes below its top entries, and how many entries.
    static constexpr int ContentsDepth = 8;
    static constexpr int ContentsEntries = 4096;
    // A page's shape: tables within tables, lists within lists, blocks of any kind within each
    // other, and the characters of its longest paragraph.
    static constexpr int TableNesting = 4;
    static constexpr int ListNesting = 8;
    static constexpr int BlockNesting = 32;
    static constexpr int ParagraphCharacters = 16384;

    // The size of a file as Qt Help stores it (a 4-byte length, then a zlib stream), counted
    // by unpacking it a piece at a time into one small buffer; -1 once it passes `limit`, or
    // when the length it claims passes `limit`. A stream that is damaged counts what it gave.
    static qint64 unpackedSize(const QByteArray& stored, qint64 limit);
    // True when a picture of this size may be decoded.
    static bool pictureFits(const QSize& size);
    // The pixels of a picture of this size, in 64 bits: 0 for no size.
    static qint64 pixels(const QSize& size);
    // True when an HTML page keeps within the nesting and paragraph bounds.
    static bool pageShapeFits(const QByteArray& html);
};
