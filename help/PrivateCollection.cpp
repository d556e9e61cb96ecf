#include "PrivateCollection.h"

#include "help/CollectionDigest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PrivateCollection::Digests PrivateCollection::built()
{
    return {QByteArray(CollectionDigest::Index), QByteArray(CollectionDigest::Pages)};
}

PrivateCollection::PrivateCollection(const QString& indexFile, const Digests& digests)
{
    if (indexFile.isEmpty())
        return;
    const QFileInfo index(indexFile);
    const QString pagesFile = index.absoluteDir().filePath(index.completeBaseName() + ".qch");
    const QByteArray indexBytes = readWhole(indexFile);
    const QByteArray pagesBytes = readWhole(pagesFile);
    if (!holds(indexBytes, digests.index) || !holds(pagesBytes, digests.pages))
        return;
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return;
    for (const auto& [name, bytes] : {std::pair{index.fileName(), &indexBytes},
                                      std::pair{QFileInfo(pagesFile).fileName(), &pagesBytes}}) {
        QFile copy(folder->filePath(name));
        if (!copy.open(QIODevice::WriteOnly) || copy.write(*bytes) != bytes->size() || !copy.flush())
            return;
    }
    path_ = folder->filePath(index.fileName());
    folder_ = std::move(folder);
}

QByteArray PrivateCollection::readWhole(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MaxFileBytes) {
        // Room for one byte more than it holds: a file that grows or shrinks while read is refused.
        bytes.resize(qsizetype(status.st_size) + 1);
        qint64 got = 0;
        for (ssize_t n; got < bytes.size() && (n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got))) > 0;)
            got += n;
        bytes.resize(got == status.st_size ? qsizetype(got) : 0);
    }
    ::close(fd);
    return bytes;
}

bool PrivateCollection::holds(const QByteArray& bytes, const QByteArray& digest)
{
    return !bytes.isEmpty() && !digest.isEmpty()
        && QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == digest.toLower();
}
