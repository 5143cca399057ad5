// Renders the window on the home page, the rules viewer and both exercise menu
// screens into PNG files. Run it with the run directory as the current
// directory, so the window finds its picture files and lessons.
#include "app/form.h"
#include "content/contenttable.h"
#include "navigation/navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

// The 256 most frequent colours (at 5 bits a channel) carry a window shot
// without visible loss and keep the files small.
QImage withSmallPalette(const QImage &shot)
{
    const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] & 0xfff8f8f8];
    }
    QList<QPair<int, QRgb>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QRgb> table;
    for (int i = 0; i < ranked.size() && i < 256; ++i)
        table.append(ranked[i].second | 0xff040404);
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

bool save(TForm1 &form, const QDir &out, const QString &name)
{
    QApplication::processEvents();
    const QImage shot = withSmallPalette(form.grab().toImage());
    if (!shot.save(out.filePath(name))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        return false;
    }
    return true;
}

void clickTopic(TForm1 &form, const char *button)
{
    if (auto *b = form.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kazgram_screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    kazgram::setContentFilePath(QDir::current().filePath(QStringLiteral("kaz.ini")));

    TForm1 form;
    form.show();
    while (form.fadeTimer())
        form.Timer1Timer();
    bool ok = save(form, out, QStringLiteral("home.png"));

    form.navigation()->openLesson(9, 8);
    ok = save(form, out, QStringLiteral("rules.png")) && ok;

    form.navigation()->openMenuScreen(1);
    clickTopic(form, "sSpeedButton48");
    ok = save(form, out, QStringLiteral("menu-screen1.png")) && ok;

    form.navigation()->openMenuScreen(2);
    clickTopic(form, "sSpeedButton559");
    ok = save(form, out, QStringLiteral("menu-screen2.png")) && ok;
    return ok ? 0 : 1;
}
