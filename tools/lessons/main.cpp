// Checks and renders the lesson texts of data/lessons into the lesson pictures
// of the rules viewer: data/lessons/lesson07.html becomes page7.jpg.
//
// usage: kazgram_lessons SOURCE_DIR OUTPUT_DIR COUNT [BEING_WRITTEN...]
//
// Every lesson from 1 to COUNT needs its source lessonNN.html in SOURCE_DIR,
// except the lessons of the ranges BEING_WRITTEN ("46-69"), whose sources are
// checked and rendered when they are there. The look of every lesson is
// SOURCE_DIR/lesson.css. Each source must be well-formed (see lessoncheck.h),
// lay out within the picture's width and give a picture that reads back; every
// fault is reported with the file (and line) and the run fails, so the build
// does.
#include "lessoncheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

#include <cstdio>

namespace {

constexpr int kWidth = lessons::kPageWidth;
constexpr int kJpegQuality = 92;
const QColor kPaper(255, 252, 243);

void report(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Lays the checked text out as the viewer shows it and writes page<number>.jpg.
bool render(const QString &source, int number, const QString &html, const QString &style, const QDir &out)
{
    QTextDocument doc;
    lessons::layOut(&doc, html, style);

    const QSizeF size = doc.size();
    const QStringList broken = lessons::brokenWords(doc);
    if (!broken.isEmpty()) {
        report(QStringLiteral("%1: broken across lines, the text or a table is too wide for the picture: \"%2\"")
                   .arg(source, broken.mid(0, 3).join(QStringLiteral("\", \""))));
        return false;
    }
    QImage page(kWidth, qCeil(size.height()), QImage::Format_RGB32);
    page.fill(kPaper);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    doc.drawContents(&painter);
    painter.end();

    const QString target = out.filePath(QStringLiteral("page%1.jpg").arg(number));
    QImageWriter writer(target, "jpg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(page)) {
        report(QStringLiteral("%1: cannot write %2: %3").arg(source, target, writer.errorString()));
        return false;
    }
    QImageReader reader(target);
    if (reader.size() != page.size() || reader.read().isNull()) {
        report(QStringLiteral("%1: the picture %2 does not read back").arg(source, target));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool countOk = false;
    const int count = args.size() >= 4 ? args.at(3).toInt(&countOk) : 0;
    if (!countOk || count < 1) {
        report(QStringLiteral("usage: kazgram_lessons SOURCE_DIR OUTPUT_DIR COUNT [BEING_WRITTEN...]"));
        return 2;
    }
    const QDir sources(args.at(1));
    const QDir out(args.at(2));
    QStringList faults;

    QList<lessons::Range> beingWritten;
    for (int i = 4; i < args.size(); ++i) {
        const lessons::Range range = lessons::Range::parse(args.at(i));
        if (!range.isValid() || range.last > count)
            faults << QStringLiteral("lessons being written: \"%1\" is not a range like 46-69 within 1-%2")
                          .arg(args.at(i)).arg(count);
        else
            beingWritten << range;
    }

    const QString stylePath = sources.filePath(QStringLiteral("lesson.css"));
    QFile styleFile(stylePath);
    const QString style = styleFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(styleFile.readAll()) : QString();
    if (style.isEmpty())
        faults << QStringLiteral("%1: the lesson style cannot be read").arg(stylePath);
    const QSet<QString> classes = lessons::styleClasses(style);

    faults << lessons::strayFiles(sources, count);
    if (!QDir().mkpath(out.path()))
        faults << QStringLiteral("cannot make the folder %1").arg(out.path());

    int rendered = 0;
    for (int number = 1; number <= count; ++number) {
        const QString path = sources.filePath(lessons::sourceName(number));
        QFile file(path);
        if (!file.exists()) {
            if (!lessons::Range::anyContains(beingWritten, number))
                faults << QStringLiteral("lesson %1 is missing: %2 does not exist (every lesson from 1 to %3 "
                                         "needs its source)").arg(number).arg(path).arg(count);
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            faults << QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
            continue;
        }
        QString html;
        const QStringList found = lessons::checkSource(path, number, file.readAll(), classes, &html);
        if (!found.isEmpty()) {
            faults << found;
            continue;
        }
        if (style.isEmpty() || !out.exists())
            continue;
        if (render(path, number, html, style, out))
            ++rendered;
        else
            faults << QString(); // reported by render()
    }

    for (const lessons::Range &range : std::as_const(beingWritten)) {
        bool all = true;
        for (int number = range.first; number <= range.last && all; ++number)
            all = QFileInfo::exists(sources.filePath(lessons::sourceName(number)));
        if (all)
            faults << QStringLiteral("lessons %1 are all written now: take \"%1\" off the lessons being "
                                     "written (KAZGRAM_LESSONS_BEING_WRITTEN in tools/lessons/CMakeLists.txt)")
                          .arg(range.text());
    }

    for (const QString &fault : std::as_const(faults)) {
        if (!fault.isEmpty())
            report(fault);
    }
    if (!faults.isEmpty()) {
        report(QStringLiteral("lesson check failed (%1 lesson pictures made)").arg(rendered));
        return 1;
    }
    return 0;
}
