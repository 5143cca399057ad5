// Feeds arbitrary bytes to the kaz.ini reader, both from memory and through
// the path the program takes: a file on disk, opened only as a regular file,
// read with its cap, and skimmed for the keys the content table wants. It must
// never crash or hang, never return a value longer than 2,047 characters, and
// find in the file exactly what it finds in the same bytes in memory.
#include "content/profilereader.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace kazgram;

namespace {
QString &iniPath()
{
    static QString path = QDir(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")))
                              .filePath(QStringLiteral("kazgram-fuzz-%1.ini").arg(::getpid()));
    return path;
}

void check(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "failed: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::atexit([] { QFile::remove(iniPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ProfileSection inMemory = ProfileSection::fromBytes(bytes, u"Main");
    for (auto it = inMemory.values().cbegin(); it != inMemory.values().cend(); ++it) {
        check(it.value().size() <= ProfileSection::kMaxValueLength, "a value longer than 2,047 characters");
        check(it.key() == it.key().toLower() && !it.key().isEmpty(), "a key that is empty or not lower case");
    }

    QFile file(iniPath());
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the scratch file");
    check(file.write(bytes) == bytes.size(), "cannot write the scratch file");
    file.close();

    // Read back from disk keeping only some keys: they, and only they, are
    // kept, each with the value it has in the whole read from memory.
    static const QSet<QString> wanted{QStringLiteral("ga"), QStringLiteral("tit1"), QStringLiteral("z24_1"),
                                      QStringLiteral("z3_1"), QStringLiteral("z44_12"), QStringLiteral("but7")};
    const ProfileSection kept = ProfileSection::fromFile(iniPath(), u"Main", &wanted);
    for (auto it = kept.values().cbegin(); it != kept.values().cend(); ++it) {
        check(wanted.contains(it.key()), "a key kept that was not wanted");
        check(inMemory.values().value(it.key()) == it.value(), "a kept key reads otherwise");
    }
    for (const QString &key : wanted)
        check(kept.contains(key) == inMemory.contains(key), "a wanted key lost or found");
    return 0;
}
