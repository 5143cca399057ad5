// kazgram_preview PAGE... OUTPUT_DIR
//   Renders each page (Z24, glav, erezhe, zhat, or "all" for every exercise
//   page) as the learner sees it in the window, into OUTPUT_DIR/<page>.png.
//   Options: --window (the whole window, navigation bar included),
//            --scale N (device pixel ratio, default 1), --ini PATH (content file),
//            --move (move the pointer over the background first, as a learner would).
#include "app/form.h"
#include "content/contenttable.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Offscreen is only a default so the tool runs without a display; a platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool whole = false;
    bool move = false;
    qreal scale = 1.0;
    QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../run/kaz.ini"));
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--window")) {
            whole = true;
            // Removing an option shifts the later arguments down, so the index steps back to look
            // at the same slot again. An option with no value after it stays in the list and
            // counts as a page or the output directory.
            args.removeAt(i--);
        } else if (args[i] == QLatin1String("--move")) {
            move = true;
            args.removeAt(i--);
        } else if (args[i] == QLatin1String("--scale") && i + 1 < args.size()) {
            scale = args[i + 1].toDouble();
            args.remove(i, 2);
            --i;
        } else if (args[i] == QLatin1String("--ini") && i + 1 < args.size()) {
            ini = args[i + 1];
            args.remove(i, 2);
            --i;
        }
    }
    // After the options are stripped, at least one page and the output directory must remain.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: kazgram_preview [--window] [--move] [--scale N] [--ini PATH] PAGE... OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(args.takeLast());
    QDir().mkpath(out.path());
    QStringList pages;
    for (const QString &a : std::as_const(args)) {
        // "all" adds every catalogue entry's page in catalogue order, and duplicates are kept, so
        // "all Z24" renders Z24 twice.
        if (a == QLatin1String("all")) {
            for (const kazgram::CatalogueEntry &e : kazgram::Catalogue::instance().entries())
                pages.append(e.page);
        } else {
            pages.append(a);
        }
    }

    kazgram::setContentFilePath(ini);
    TForm1 form;
    form.show();
    // Timer1Timer is called by hand while fadeTimer() is true, so the captures show the window
    // after the fade rather than part way through it.
    while (form.fadeTimer())
        form.Timer1Timer();
    int failures = 0;
    for (const QString &name : std::as_const(pages)) {
        form.showPage(name);
        // A page counts as shown only when the current page name matches the request; otherwise it
        // is reported, skipped, and makes the exit status 1.
        if (form.currentPageName() != name) {
            std::fprintf(stderr, "no page %s\n", qPrintable(name));
            ++failures;
            continue;
        }
        if (move) {
            if (kazgram::ExercisePage *p = form.exercisePages()->page(name)) {
                QMouseEvent ev(QEvent::MouseMove, QPointF(820, 560), p->background()->mapToGlobal(QPointF(820, 560)),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(p->background(), &ev);
            }
        }
        // Without --window, only the notebook's current page is captured, without the navigation
        // bar.
        QWidget *target = whole ? static_cast<QWidget *>(&form) : form.notebook()->currentWidget();
        // The image is sized in device pixels: an 800x600 target at --scale 2 gives 1600x1200. The
        // device pixel ratio lets the painter keep drawing in widget coordinates.
        QImage image(target->size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        target->render(&painter);
        painter.end();
        if (!image.save(out.filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name + QStringLiteral(".png"))));
            ++failures;
        }
    }
    // Returns 0 only when every page was shown and saved, 1 otherwise, and 2 for a usage error.
    return failures == 0 ? 0 : 1;
}
