#pragma once
#include <QByteArray>
#include <QSize>

// How large a file of a help collection may be. The game's own pages are a few kilobytes and
// its pictures 32 pixels square; anything far beyond that is no help of ours, and is refused
// before it is unpacked or decoded whole, so a crafted collection cannot fill the memory.
class HelpBounds {
public:
    // Each stored file, unpacked.
    static constexpr qint64 FileBytes = qint64(2) << 20;
    // All stored files of one pages file together, unpacked.
    static constexpr qint64 CollectionBytes = qint64(16) << 20;
    // A picture's pixels, decoded.
    static constexpr qint64 PicturePixels = qint64(1024) * 1024;

    // The size of a file as Qt Help stores it (a 4-byte length, then a zlib stream), counted
    // by unpacking it a piece at a time into one small buffer; -1 once it passes `limit`, or
    // when the length it claims passes `limit`. A stream that is damaged counts what it gave.
    static qint64 unpackedSize(const QByteArray& stored, qint64 limit);
    // True when a picture of this size may be decoded.
    static bool pictureFits(const QSize& size);
};
