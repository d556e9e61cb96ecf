#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The help collection the program was built with, read once and opened from a copy of the
// program's own. The index (.qhc) and its pages file (.qch, beside it under the same name) are
// read whole, each within a bound, and held to the digests the build recorded; only when both
// match are they written into a private folder, which Qt Help then opens. A collection
// changed, damaged or swapped, before or while it is read or open, is never what Qt Help reads.
// Given to the window that opens it as a child made after the window's help engine, the copy
// goes after the engine, whose threads read the files by name while they run.
class PrivateCollection : public QObject {
public:
    // The digests (SHA-256, in hex) a collection must have.
    struct Digests {
        QByteArray index;
        QByteArray pages;
    };
    // The ones the build recorded for the game's own help.
    static Digests built();

    // Reads the collection at `indexFile` and, where it is the one with these digests, copies
    // it; the copy's index is path() (empty when refused), kept while this object lives.
    // Made with no parent: it is given to the window once the window is made.
    PrivateCollection(const QString& indexFile, const Digests& digests);
    QString path() const { return path_; }

    // No file of the collection is read past this size: the game's own are a few hundred KB.
    static constexpr qint64 MaxFileBytes = qint64(16) << 20;

private:
    // The whole of a regular file, read without following a link and without waiting on a
    // pipe; empty when it is none or larger than the bound.
    static QByteArray readWhole(const QString& file);
    static bool holds(const QByteArray& bytes, const QByteArray& digest);

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};
