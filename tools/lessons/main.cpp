// Renders lesson texts (HTML as Qt's rich text understands it) into the lesson
// pictures of the rules viewer: data/lessons/lesson07.html becomes page7.jpg.
//
// usage: kazgram_lessons OUTPUT_DIR STYLE.css lessonNN.html...
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int kWidth = 650;
constexpr int kMargin = 26;
constexpr int kJpegQuality = 92;
const QColor kPaper(255, 252, 243);

QString readText(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

bool render(const QString &source, const QString &style, const QDir &out)
{
    static const QRegularExpression number(QStringLiteral("^lesson0*(\\d+)\\.html$"));
    const QRegularExpressionMatch m = number.match(QFileInfo(source).fileName());
    bool ok = m.hasMatch();
    const QString html = ok ? readText(source, &ok) : QString();
    if (!ok) {
        std::fprintf(stderr, "cannot read lesson %s\n", qPrintable(source));
        return false;
    }
    QTextDocument doc;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(17);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(style);
    doc.setDocumentMargin(kMargin);
    doc.setHtml(html);
    doc.setTextWidth(kWidth);

    QImage page(kWidth, qCeil(doc.size().height()), QImage::Format_RGB32);
    page.fill(kPaper);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    doc.drawContents(&painter);
    painter.end();

    const QString target = out.filePath(QStringLiteral("page%1.jpg").arg(m.captured(1).toInt()));
    QImageWriter writer(target, "jpg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(page)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(target), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kazgram_lessons OUTPUT_DIR STYLE.css lessonNN.html...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = QDir().mkpath(out.path());
    const QString style = readText(QString::fromLocal8Bit(argv[2]), &ok);
    int failures = ok ? 0 : 1;
    for (int i = 3; i < argc; ++i)
        failures += render(QString::fromLocal8Bit(argv[i]), style, out) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
