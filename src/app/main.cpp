/*
 * Starts the trainer. It sets up the application and the toolkit translations, parses the command
 * line, finds the content file, builds the main window on the asked-for page and runs the event
 * loop. With --self-check the run ends on its own once the fade-in timer is deleted: it prints
 * what it found and exits with a status that says whether the caption and pictures were there.
 */
#include "app/commandline.h"
#include "app/form.h"
#include "app/toolkitlanguage.h"
#include "app/version.h"
#include "content/contenttable.h"
#include "exercises/frame/exercisepage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// kaz.ini lies beside the program; an installed program (bin/) finds it in
// its folder of run-time files, where its launcher starts it.
void findContentFile()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    // A kaz.ini beside the program wins, and the content file path is left unchanged.
    if (QFileInfo::exists(programDir.filePath(QStringLiteral("kaz.ini"))))
        return;
    const QString installed = programDir.filePath(QStringLiteral(KAZGRAM_INSTALLED_FILES "/kaz.ini"));
    if (QFileInfo::exists(installed))
        kazgram::setContentFilePath(QDir::cleanPath(installed));
}

// Once the window has faded in: reports what the run found and ends it.
void reportAndQuit(const TForm1 &form)
{
    // These picture paths are relative, so they are looked up in the current folder, which the
    // report prints as well.
    const QStringList pictures{kazgram::ExercisePage::tickFile(), kazgram::ExercisePage::crossFile(),
                               QStringLiteral("glav1.bmp"), QStringLiteral("page1.jpg")};
    QStringList missing;
    for (const QString &file : pictures) {
        if (!QFileInfo(file).isFile())
            missing.append(file);
    }
    std::printf("caption: %s\npage: %s\ncontent: %s\nfolder: %s\nmissing pictures: %s\n",
                qPrintable(form.windowTitle()), qPrintable(form.currentPageName()),
                qPrintable(kazgram::contentFilePath()), qPrintable(QDir::currentPath()),
                missing.isEmpty() ? "none" : qPrintable(missing.join(u' ')));
    std::fflush(stdout);
    // The exit status is 1 when the caption is empty or any picture is missing, otherwise 0.
    QCoreApplication::exit(form.windowTitle().isEmpty() || !missing.isEmpty() ? 1 : 0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kazgram"));
    QApplication::setApplicationVersion(kazgram::programVersion());
    kazgram::installToolkitTranslations();

    QCommandLineParser parser;
    kazgram::describeOptions(parser);
    parser.process(app); // --help, --version and unknown options end the run here
    kazgram::StartOptions options;
    QString error;
    // A bad --page ends the run with status 1, before any window is built.
    if (!kazgram::readStartOptions(parser, &options, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    findContentFile();
    TForm1 form;
    // Switching before show() builds the page before the first frame.
    if (!options.page.isEmpty())
        form.showPage(options.page);
    if (options.selfCheck) {
        // The fade timer is still alive here, since the constructor started it. Timer1Timer
        // deletes it once the window is opaque, and the report is queued one more pass so that it
        // runs after that tick has returned.
        QObject::connect(form.fadeTimer(), &QObject::destroyed, &form, [&form] {
            QTimer::singleShot(0, &form, [&form] { reportAndQuit(form); });
        });
    }
    form.show();
    return app.exec();
}
