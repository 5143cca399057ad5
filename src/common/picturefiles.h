#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace kazgram {

// Picture files are read from the current directory at the moment of use, on
// every use, and never cached.
//
// Only regular files are read (a pipe or a device is a file that cannot be
// read), and a picture whose decoded size passes kMaxPicturePixels is refused
// before it is decoded: it would cost far more time and memory than anything
// the window can show is worth.
constexpr qint64 kMaxPicturePixels = qint64(8) * 1024 * 1024;

// Reads the picture file at `path`. When it cannot be read, returns false and
// sets `reason` to the error (the platform's text, the decoder's, or the size).
bool readPictureFile(const QString &path, QImage *image, QString *reason);

// Reads `fileName` (a bare name such as "galochka.bmp") from the current
// directory. When the file cannot be read, shows the standard error message
// box with the file-open error (file name and reason) over the window of
// `requester`, the control that needed the picture, and returns false: the
// caller stops its handler there and the program goes on.
bool loadPictureFile(const QString &fileName, QImage *image, QWidget *requester);

// Error text shown for a file that cannot be read.
QString pictureFileError(const QString &fileName, const QString &reason);
// Shows that text in the standard error message box over the window of
// `requester`, the control whose handler needed the file.
void showFileError(const QString &fileName, const QString &reason, QWidget *requester);

// A bitmap drawn with transparency: the colour of its bottom-left pixel is not drawn.
QPixmap transparentBitmap(const QImage &image);

// Loads a picture file into a picture control (transparent or not). Returns
// false, after the error box over the control's window, when the file cannot
// be read; the control then keeps its current picture.
bool loadPictureInto(QLabel *picture, const QString &fileName, bool transparent = false);

} // namespace kazgram
