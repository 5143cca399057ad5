/*
 * Turns the command line into StartOptions. describeOptions declares the options on a parser, and
 * the caller runs the parser. readStartOptions then reads the result and resolves a --page name
 * through pageForOption against the window's page list. Names match without regard to case, so
 * StartOptions always holds the spelling of pageNames().
 */
#include "app/commandline.h"

#include "app/form.h"

#include <QCommandLineParser>

namespace kazgram {

namespace {
// Both option names serve the declaration and the reading, so one string keeps the two in step.
const QString kPageOption = QStringLiteral("page");
const QString kSelfCheckOption = QStringLiteral("self-check");
} // namespace

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Қазақ тілінің грамматикасы: ережелер мен жаттығулар.\n"
                                                    "Грамматика казахского языка: правила и упражнения."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kPageOption,
        QStringLiteral("Бағдарламаны осы беттен ашу: Z1 … Z118 (жаттығулар), zhat (жаттығулар тізімі),"
                       " erezhe (ережелер), glav (басты бет).\n"
                       "Открыть программу на этой странице: Z1 … Z118 (упражнения), zhat (список упражнений),"
                       " erezhe (правила), glav (главная страница)."),
        QStringLiteral("Z24")));
    // --self-check takes no value and does not show in --help.
    QCommandLineOption selfCheck(kSelfCheckOption, QStringLiteral("Start, show the window once and quit."));
    selfCheck.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(selfCheck);
}

QString pageForOption(const QString &name)
{
    // Returns the entry of pageNames() rather than the name given, so "ZHAT" gives "zhat" and
    // "z24" gives "Z24".
    for (const QString &page : TForm1::pageNames()) {
        // Z12 is an empty page that nothing leads to or away from.
        if (page.compare(name, Qt::CaseInsensitive) == 0 && page != QLatin1String("Z12"))
            return page;
    }
    return QString();
}

bool readStartOptions(const QCommandLineParser &parser, StartOptions *options, QString *error)
{
    *options = StartOptions{};
    options->selfCheck = parser.isSet(kSelfCheckOption);
    if (parser.isSet(kPageOption)) {
        const QString name = parser.value(kPageOption);
        options->page = pageForOption(name);
        // An empty result here means no page matched. When --page is absent, the reset above
        // leaves page empty, which is the home page.
        if (options->page.isEmpty()) {
            *error = QStringLiteral("Мұндай бет жоқ / Нет такой страницы: \"%1\" (Z1 … Z118, zhat, erezhe, glav)").arg(name);
            return false;
        }
    }
    return true;
}

} // namespace kazgram
