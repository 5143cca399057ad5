#include "common/picturefiles.h"

#include "app/form.h"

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

bool loadPictureFile(const QString &fileName, QImage *image)
{
    const QString path = QDir::current().filePath(fileName);
    QString reason;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        QImageReader reader(&file);
        reader.setDecideFormatFromContent(true);
        QImage loaded = reader.read();
        if (loaded.isNull())
            reason = reader.errorString();
        else
            *image = std::move(loaded);
    }
    if (reason.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), pictureFileError(fileName, reason),
                    QMessageBox::Ok, Form1.data());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

QPixmap transparentBitmap(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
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
    if (!loadPictureFile(fileName, &image))
        return false;
    picture->setPixmap(transparent ? transparentBitmap(image) : QPixmap::fromImage(image));
    return true;
}

} // namespace kazgram
