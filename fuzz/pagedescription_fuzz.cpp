// Feeds arbitrary text to the page-description loader, as an author's broken
// page would reach it. It must never crash or hang: it either accepts the
// description or rejects it with errors that each name the field at fault. An accepted description is built into a page and its
// check and reset are run, as the program would on a first visit.
#include "app/form.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagedescription.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kazgram;

namespace {
void check(bool ok, const QStringList &errors = {})
{
    if (ok)
        return;
    for (const QString &e : errors)
        std::fprintf(stderr, "error: %s\n", qPrintable(e));
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Word widths come from font metrics: the loader needs the font system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QApplication(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    // The file is named after the page it declares, as the build names them,
    // so that a mutated seed goes past the name check into the rest.
    static const QRegularExpression pageField(QStringLiteral("\"page\"\\s*:\\s*\"(Z\\d{1,3})\""));
    const QRegularExpressionMatch m = pageField.match(QString::fromUtf8(text.left(4096)));
    const QString fileName = (m.hasMatch() ? m.captured(1) : QStringLiteral("Z21")) + QStringLiteral(".json");

    QStringList errors;
    const std::shared_ptr<const PageDescription> desc = loadPageDescription(fileName, text, &errors);
    if (!desc) {
        // Every error has the form "where: field path: what is wrong", or
        // "file:line:column: what is wrong" when the text is no JSON at all.
        check(!errors.isEmpty());
        for (const QString &e : std::as_const(errors)) {
            const QStringList parts = e.split(QStringLiteral(": "));
            const bool namesField = parts.size() >= 3 && !parts.at(1).isEmpty();
            const bool syntax = parts.size() == 2 && parts.at(0).startsWith(fileName + u':');
            check((namesField || syntax) && !parts.last().isEmpty(), errors);
        }
        return 0;
    }
    check(errors.isEmpty());

    // Build the page in a window of its own, as a first visit does, and run
    // what its buttons run. Message boxes (a mark picture that cannot be read)
    // are closed at once.
    static TForm1 *form = [] {
        auto *f = new TForm1;
        f->setBuildPagesWhenIdle(false);
        return f;
    }();
    QWidget pageWidget(form);
    auto *page = new ExercisePage(form, &pageWidget, desc); // owned by the page widget
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(0);
    page->check();
    page->reset();
    page->refresh();
    return 0;
}
