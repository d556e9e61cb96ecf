#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Writes `bytes` as the whole of the file at `path`; a file that cannot be written fails the test.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
