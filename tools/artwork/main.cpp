// Writes every registered picture into the directory given as the argument,
// as Windows bitmaps (or whatever format the file name's suffix names).
#include "artwork.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

namespace artwork {
std::vector<Picture> &registry()
{
    static std::vector<Picture> pictures;
    return pictures;
}
} // namespace artwork

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kazgram_artwork OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const artwork::Picture &p : artwork::registry()) {
        const QImage image = p.draw();
        QImageWriter writer(out.filePath(p.fileName));
        if (!writer.write(image)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(p.fileName), qPrintable(writer.errorString()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
