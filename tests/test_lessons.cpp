// The lesson tool that checks the lesson sources and renders the lesson
// pictures: the faults it stops the build for, the pictures it makes, and the
// look it gives them (readable table headers, suffixes kept on one line).
#include "lessoncheck.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

namespace {

// Lesson sources and lesson.css in the source tree; the fault tests copy from here into a
// temporary directory, the other tests read or list it directly.
const QString kLessonDir = QStringLiteral(KAZGRAM_SOURCE_DIR "/data/lessons");

// Gives an empty byte array when the file cannot be opened, so a missing lesson.css lays out
// lessons with an empty style rather than failing here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes a second write replace the old text, as when lesson03.html is rewritten. A
// QVERIFY inside a helper returns only from the helper, so the calling test carries on after
// recording the failure.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A lesson source of the house style for lesson `number`, with `body` after its title.
QByteArray lessonSource(int number, const QByteArray &body = QByteArray())
{
    return QStringLiteral("<p class=\"num\">%1-сабақ · Урок %1</p>\n<h1>Сабақ</h1>\n"
                          "<p class=\"ru\">Урок</p>\n<p class=\"ex\">Бала<span class=\"ending\">лар</span> ойнайды.</p>\n")
               .arg(number).toUtf8() + body;
}

// exitCode stays -1 when the tool times out or crashes, and errors stays empty on a timeout, so
// neither case can pass as success.
struct Run {
    int exitCode = -1;
    QString errors;
};

// Runs the lesson tool on `sources` for `count` lessons; the pictures go to `out`.
Run runTool(const QString &sources, const QString &out, int count, const QStringList &beingWritten = {})
{
    // The offscreen platform lets the tool render pictures without a display. The arguments are
    // the sources, the output directory, the lesson count and then any ranges being written; the
    // wait is capped at 120000 ms, two minutes.
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(KAZGRAM_LESSON_TOOL), QStringList{sources, out, QString::number(count)} + beingWritten);
    Run run;
    if (!tool.waitForFinished(120000))
        return run;
    // A crash maps to -1 so it is never read as exit code 0 or 1.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.errors = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

// WCAG relative luminance: each sRGB channel is linearised, then weighted. White gives 1.0 and
// black 0.0.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

// WCAG contrast ratio, the same whichever colour is passed first; white on black gives (1 + 0.05)
// / (0 + 0.05) = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class LessonsTest : public QObject
{
    Q_OBJECT
private slots:
    void faultsStopTheBuild_data();
    void faultsStopTheBuild();
    void lessonsBeingWrittenMayBeMissing();
    void everyLessonSourceHasItsPicture();
    void headerGlossesAreReadable();
    void suffixesStayOnOneLine();
};

void LessonsTest::faultsStopTheBuild_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("message");

    // An empty message means the tool must succeed and render page2.jpg.
    QTest::newRow("well-formed") << "lesson02.html" << lessonSource(2) << QString();
    // An empty file name means lesson 2 is never written. Only this start of the message is
    // matched because the check uses contains().
    QTest::newRow("missing lesson") << QString() << QByteArray()
                                    << "lesson 2 is missing: ";
    QTest::newRow("unclosed tag") << "lesson02.html" << lessonSource(2, "<p>Бала <b>кітап</p>\n")
                                  << "lesson02.html:5:20: not well-formed";
    QTest::newRow("unknown class") << "lesson02.html" << lessonSource(2, "<p class=\"endng\">лар</p>\n")
                                   << "lesson02.html:5: class \"endng\" is not in the lesson style";
    QTest::newRow("unknown entity") << "lesson02.html" << lessonSource(2, "<p>a &hellip; b &nbps; c</p>\n")
                                    << "lesson02.html:5: unknown entity &nbps;";
    QTest::newRow("another lesson's number") << "lesson02.html" << lessonSource(3)
                                             << "the number line reads \"3-сабақ · Урок 3\"";
    QTest::newRow("no title") << "lesson02.html" << QByteArray("<p class=\"num\">2-сабақ · Урок 2</p><p>x</p>")
                              << "a lesson has one title <h1>, this one has 0";
    QTest::newRow("wrongly named file") << "lesson2.html" << lessonSource(2)
                                        << "lesson2.html: not a lesson source";
    // Twelve cells of one long word cannot fit the page width, so the tool reports the word as it
    // broke, with "|" at the break.
    QTest::newRow("too wide") << "lesson02.html"
                              << lessonSource(2, "<table border=\"1\"><tr>" + QByteArray("<td>жазушылардың</td>").repeated(12)
                                                     + "</tr></table>\n")
                              << "broken across lines, the text or a table is too wide for the picture: \"жазу|шылардың\"";
    // 0xD0 opens a two-byte UTF-8 sequence, but the next byte '<' is not a continuation byte.
    QTest::newRow("not UTF-8") << "lesson02.html" << lessonSource(2, "<p>\xd0</p>\n") << "not UTF-8 text";
}

// Two lessons: lesson 1 is the real first lesson, the second is the row's file.
void LessonsTest::faultsStopTheBuild()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, source);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sources = dir.filePath(QStringLiteral("src"));
    const QString out = dir.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(sources));
    QVERIFY(QFile::copy(kLessonDir + QStringLiteral("/lesson.css"), sources + QStringLiteral("/lesson.css")));
    QVERIFY(QFile::copy(kLessonDir + QStringLiteral("/lesson01.html"), sources + QStringLiteral("/lesson01.html")));
    // Skipped for the "missing lesson" row, so only lesson01.html is there.
    if (!file.isEmpty())
        writeFile(sources + QLatin1Char('/') + file, source);

    const Run run = runTool(sources, out, 2);
    // Checked on every row: lesson 1 is still rendered even when lesson 2 stops the build.
    QVERIFY2(QImage(out + QStringLiteral("/page1.jpg")).width() == lessons::kPageWidth, qPrintable(run.errors));
    if (message.isEmpty()) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QImage page(out + QStringLiteral("/page2.jpg"));
        QCOMPARE(page.width(), lessons::kPageWidth);
        QVERIFY(page.height() > 100);
        return;
    }
    // A fault gives exit code 1, the row's message, the common "lesson check failed" line and no
    // picture for the faulty lesson.
    QVERIFY2(run.exitCode == 1, qPrintable(run.errors));
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QStringLiteral("lesson check failed")), qPrintable(run.errors));
    QVERIFY(!QFile::exists(out + QStringLiteral("/page2.jpg")));
}

// Lessons of a range being written are checked when present and may be
// missing; once the whole range is written the tool asks for it to be taken off.
void LessonsTest::lessonsBeingWrittenMayBeMissing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sources = dir.filePath(QStringLiteral("src"));
    const QString out = dir.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(sources));
    QVERIFY(QFile::copy(kLessonDir + QStringLiteral("/lesson.css"), sources + QStringLiteral("/lesson.css")));
    writeFile(sources + QStringLiteral("/lesson01.html"), lessonSource(1));
    writeFile(sources + QStringLiteral("/lesson03.html"), lessonSource(3));

    // With lessons 2 to 4 marked as being written, lesson 3 is checked and rendered to page3.jpg,
    // while the missing lesson 2 is allowed and gets no picture.
    Run run = runTool(sources, out, 4, {QStringLiteral("2-4")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY(QFile::exists(out + QStringLiteral("/page3.jpg")));
    QVERIFY(!QFile::exists(out + QStringLiteral("/page2.jpg")));

    // An unclosed <br> is not well-formed, and a lesson inside the range is still checked once it
    // exists.
    writeFile(sources + QStringLiteral("/lesson03.html"), lessonSource(3, "<p>x<br></p>\n"));
    run = runTool(sources, out, 4, {QStringLiteral("2-4")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("lesson03.html:5")), qPrintable(run.errors));

    // With 2, 3 and 4 all present, keeping the range is itself a fault.
    writeFile(sources + QStringLiteral("/lesson02.html"), lessonSource(2));
    writeFile(sources + QStringLiteral("/lesson03.html"), lessonSource(3));
    writeFile(sources + QStringLiteral("/lesson04.html"), lessonSource(4));
    run = runTool(sources, out, 4, {QStringLiteral("2-4")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("lessons 2-4 are all written now: take \"2-4\" off")),
             qPrintable(run.errors));
    // The same sources pass once the range is dropped.
    run = runTool(sources, out, 4);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    // 3-9 runs past the 4 lessons of this run and is refused with exit code 1.
    run = runTool(sources, out, 4, {QStringLiteral("3-9")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("\"3-9\" is not a range")), qPrintable(run.errors));
}

// The build made a picture of every lesson source, from that source; all 93
// lessons of the course are there.
void LessonsTest::everyLessonSourceHasItsPicture()
{
    // The listing is sorted by name; each number from 1 to 93 must map through sourceName to a
    // listed file.
    const QStringList sources = QDir(kLessonDir).entryList({QStringLiteral("lesson*.html")}, QDir::Files, QDir::Name);
    QCOMPARE(sources.size(), 93);
    for (int number = 1; number <= 93; ++number)
        QVERIFY2(sources.contains(lessons::sourceName(number)), qPrintable(lessons::sourceName(number)));
    const QString style = QString::fromUtf8(readFile(kLessonDir + QStringLiteral("/lesson.css")));
    for (const QString &name : sources) {
        // "lesson" is 6 characters, so "lesson07.html" gives "07" and then 7; this relies on
        // two-digit names.
        const int number = name.mid(6, 2).toInt();
        // Pictures are looked up in the working directory, so the test must run where the build
        // wrote page<N>.jpg.
        const QImage page(QDir::currentPath() + QStringLiteral("/page%1.jpg").arg(number));
        QVERIFY2(!page.isNull(), qPrintable(name));
        QTextDocument doc;
        lessons::layOut(&doc, QString::fromUtf8(readFile(kLessonDir + QLatin1Char('/') + name)), style);
        // Font fallback can move a line by a pixel between two processes, so
        // the height is compared within a few pixels: a picture of another
        // source differs by whole lines.
        QCOMPARE(page.width(), lessons::kPageWidth);
        // The document height is fractional and is rounded up before the 3-pixel tolerance is
        // applied.
        const int height = qCeil(doc.size().height());
        QVERIFY2(qAbs(page.height() - height) <= 3,
                 qPrintable(QStringLiteral("%1: picture %2 px high, the source lays out at %3 px").arg(name).arg(page.height()).arg(height)));
    }
}

// A Russian gloss inside a table's header row stands out from the header's colour.
void LessonsTest::headerGlossesAreReadable()
{
    const QString style = QString::fromUtf8(readFile(kLessonDir + QStringLiteral("/lesson.css")));
    QTextDocument doc;
    lessons::layOut(&doc,
                    QStringLiteral("<table class=\"t\"><tr><th>Иесі <span class=\"gloss\">(чей?)</span></th></tr>"
                                   "<tr><td>менікі <span class=\"gloss\">(мой)</span></td></tr></table>"),
                    style);
    // One gloss sits in the header cell and one in a body cell, so both cell formats are checked.
    for (const QString &gloss : {QStringLiteral("(чей?)"), QStringLiteral("(мой)")}) {
        const QTextCursor found = doc.find(gloss);
        QVERIFY(!found.isNull());
        QTextTable *table = found.currentTable();
        QVERIFY(table);
        const QTextTableCell cell = table->cellAt(found);
        QColor background = cell.format().background().color();
        // A cell with no background of its own shows the paper colour.
        if (cell.format().background().style() == Qt::NoBrush)
            background = QColor(255, 252, 243); // the paper
        // find() returns a selection; setPosition clears it, and charFormat then gives the format
        // of the character just before the cursor, the gloss's closing bracket.
        QTextCursor inside(found);
        inside.setPosition(found.selectionEnd());
        const QColor text = inside.charFormat().foreground().color();
        // 4.5 is the WCAG AA minimum for normal text.
        QVERIFY2(contrast(text, background) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3").arg(gloss, text.name(), background.name())));
    }
}

// "-дар/-дер" and its like never break after a hyphen or a slash, whatever
// the width of the line; a line may still break between two suffix pairs.
void LessonsTest::suffixesStayOnOneLine()
{
    const QString style = QString::fromUtf8(readFile(kLessonDir + QStringLiteral("/lesson.css")));
    const QString text = QStringLiteral("Ол алты түрлі: <b>-лар/-лер, -дар/-дер, -тар/-тер</b>, ал (-ның/-нің) "
                                        "мен <span class=\"ending\">-ыңыздар/-іңіздер</span>.");
    // The widths are 200, 207, ... 599, 58 in all, so line breaks land at many different points in
    // the text.
    for (int width = 200; width <= 600; width += 7) {
        QTextDocument doc;
        // A fresh document for each width keeps one width's layout from carrying into the next.
        lessons::layOut(&doc, QStringLiteral("<p>%1</p>").arg(text), style);
        doc.setTextWidth(width);
        // Forces the layout, so the block's lines exist before they are read.
        doc.size();
        const QTextBlock block = doc.findBlock(0);
        QTextLayout *layout = block.layout();
        // The last line is skipped because nothing follows it; only a break before another line
        // matters.
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Any U+2060 word joiner is removed and spaces trimmed, so the check sees the last
            // visible character of the line.
            const QString shown = block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
            QVERIFY2(!shown.endsWith(QLatin1Char('-')) && !shown.endsWith(QLatin1Char('/')),
                     qPrintable(QStringLiteral("width %1: line \"%2\"").arg(width).arg(shown)));
        }
    }
}

QTEST_MAIN(LessonsTest)
#include "test_lessons.moc"
