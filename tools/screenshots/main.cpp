// Renders the window on the home page, the info panel, the rules viewer and the
// exercise menu (both screens, and topic 44) into PNG files. Run it with the
// run directory as the current directory, so the window finds its picture
// files and lessons.
#include "app/form.h"
#include "content/contenttable.h"
#include "navigation/navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMouseEvent>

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
    // Colours close to one already taken are left out, so that rare but
    // distinct colours (a red label) find a place.
    QList<QRgb> table;
    for (const auto &entry : std::as_const(ranked)) {
        const QRgb c = entry.second | 0xff040404;
        const bool near = std::any_of(table.cbegin(), table.cend(), [c](QRgb t) {
            return std::abs(qRed(t) - qRed(c)) + std::abs(qGreen(t) - qGreen(c)) + std::abs(qBlue(t) - qBlue(c)) < 24;
        });
        if (!near)
            table.append(c);
        if (table.size() == 256)
            break;
    }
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

    // The rules entry pointed at: lit picture, large red label, home variant.
    if (QWidget *rules = form.findChild<QWidget *>(QStringLiteral("Image5"))) {
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), rules->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(rules, &move);
    }
    // The info panel opens as the info entry's click opens it.
    if (QWidget *info = form.findChild<QWidget *>(QStringLiteral("Image92"))) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, QPointF(25, 25), info->mapToGlobal(QPointF(25, 25)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(info, &click);
        }
    }
    ok = save(form, out, QStringLiteral("info-panel.png")) && ok;
    if (QWidget *panel = form.findChild<QWidget *>(QStringLiteral("Panel6")))
        panel->hide();
    if (QWidget *rules = form.findChild<QWidget *>(QStringLiteral("Image5"))) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(rules, &leave);
    }

    form.navigation()->openLesson(9, 8);
    ok = save(form, out, QStringLiteral("rules.png")) && ok;

    form.navigation()->openMenuScreen(1);
    clickTopic(form, "sSpeedButton48");
    ok = save(form, out, QStringLiteral("menu-screen1.png")) && ok;

    form.navigation()->openMenuScreen(2);
    clickTopic(form, "sSpeedButton559");
    ok = save(form, out, QStringLiteral("menu-screen2.png")) && ok;

    // Topic 44: a caption without a number and a heading of three lines.
    form.navigation()->openMenuScreen(2);
    clickTopic(form, "sSpeedButton558");
    ok = save(form, out, QStringLiteral("menu-topic44.png")) && ok;
    return ok ? 0 : 1;
}
