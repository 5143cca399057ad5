/*
 * Reads picture files for the trainer's controls and reports a failure in a message box.
 * readPictureFile opens only a regular file, asks the decoder for the size, refuses anything over
 * kMaxPicturePixels before decoding, and then decodes. loadPictureFile looks the bare name up in
 * the current directory and shows showFileError's box on failure. loadPictureInto puts the result
 * into a label, optionally through transparentBitmap.
 */
#include "common/picturefiles.h"

#include "common/outsidefiles.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>

namespace kazgram {

QString pictureFileError(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
}

bool readPictureFile(const QString &path, QImage *image, QString *reason)
{
    // The decoders' own allocation limit backs up the size check below for a
    // format that cannot tell its size before decoding.
    static const bool limited = [] {
        // The limit is in megabytes, 8 bytes for each of kMaxPicturePixels: 8·1024·1024·8 /
        // (1024·1024) = 64. It applies to the whole process, and the static lambda sets it only
        // once, on the first read.
        QImageReader::setAllocationLimit(int(kMaxPicturePixels * 8 / (1024 * 1024)));
        return true;
    }();
    Q_UNUSED(limited);

    QFile file;
    if (!openRegularFile(file, path, reason))
        return false;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // A format that cannot tell its size gives an invalid size and goes straight to decoding. 4000
    // × 3000 = 12,000,000 pixels is over 8,388,608 and is refused; the product is taken in 64
    // bits.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels) {
        *reason = QStringLiteral("The picture is too large (%1 × %2 pixels).").arg(size.width()).arg(size.height());
        return false;
    }
    QImage loaded = reader.read();
    if (loaded.isNull()) {
        *reason = reader.errorString();
        return false;
    }
    *image = std::move(loaded);
    return true;
}

bool loadPictureFile(const QString &fileName, QImage *image, QWidget *requester)
{
    QString reason;
    if (readPictureFile(QDir::current().filePath(fileName), image, &reason))
        return true;
    showFileError(fileName, reason, requester);
    return false;
}

void showFileError(const QString &fileName, const QString &reason, QWidget *requester)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), pictureFileError(fileName, reason),
                    QMessageBox::Ok, requester ? requester->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QPixmap transparentBitmap(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The key is the bottom-left pixel. Masking off the alpha byte makes every pixel with the same
    // RGB transparent, whatever its alpha.
    const QRgb key = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == (key & 0x00FFFFFF))
                line[x] = 0;
        }
    }
    return QPixmap::fromImage(argb);
}

bool loadPictureInto(QLabel *picture, const QString &fileName, bool transparent)
{
    QImage image;
    if (!loadPictureFile(fileName, &image, picture))
        return false;
    // On failure the return above comes before setPixmap, so the label keeps its old picture.
    picture->setPixmap(transparent ? transparentBitmap(image) : QPixmap::fromImage(image));
    return true;
}

} // namespace kazgram
