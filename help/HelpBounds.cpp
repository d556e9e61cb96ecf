#include "HelpBounds.h"

#include <zlib.h>

qint64 HelpBounds::unpackedSize(const QByteArray& stored, qint64 limit)
{
    if (stored.size() < 4)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(stored.constData());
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

bool HelpBounds::pictureFits(const QSize& size)
{
    return size.isValid() && qint64(size.width()) * size.height() <= PicturePixels;
}
