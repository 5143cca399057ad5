// Start-up: the command line, the toolkit's own texts in the learner's
// language, and the caption from the first frame on.
#include "app/commandline.h"
#include "app/form.h"
#include "app/toolkitlanguage.h"
#include "content/contenttable.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QCommandLineParser>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace kazgram;

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void pageOption_data();
    void pageOption();
    void withoutOptionsTheHomePageOpens();
    void unknownOptionsAreRefused();
    void toolkitTextsInTheLearnersLanguage_data();
    void toolkitTextsInTheLearnersLanguage();
    void captionIsThereFromTheFirstFrame();
};

// Runs once after the last test. The language test installs the toolkit catalogues row by row, so
// this puts back those for the system locale rather than leaving the last row's language
// installed.
void StartupTest::cleanupTestCase()
{
    installToolkitTranslations(QLocale::system());
}

void StartupTest::pageOption_data()
{
    QTest::addColumn<QString>("given");
    // An empty expected page means that readStartOptions must refuse the given value.
    QTest::addColumn<QString>("page"); // empty: refused
    QTest::newRow("exercise page") << "Z24" << "Z24";
    // Exercise pages take any letter case and come out upper case, as "z118" gives "Z118". Named
    // pages come out lower case, as "Erezhe" gives "erezhe".
    QTest::newRow("any letter case") << "z118" << "Z118";
    QTest::newRow("exercise menu") << "zhat" << "zhat";
    QTest::newRow("rules viewer") << "Erezhe" << "erezhe";
    QTest::newRow("home page") << "glav" << "glav";
    // Z12 is refused even though Z24 and Z118 are accepted. Z0, Z119, a bare number, an empty
    // value and an unknown name are refused as well.
    QTest::newRow("the empty page Z12") << "Z12" << "";
    QTest::newRow("Z0") << "Z0" << "";
    QTest::newRow("Z119") << "Z119" << "";
    QTest::newRow("number alone") << "24" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("unknown name") << "titul" << "";
}

void StartupTest::pageOption()
{
    QFETCH(QString, given);
    QFETCH(QString, page);
    QCommandLineParser parser;
    describeOptions(parser);
    // The parser itself accepts every row, the empty value included, so any refusal has to come
    // from readStartOptions.
    QVERIFY(parser.parse({QStringLiteral("kazgram"), QStringLiteral("--page"), given}));
    StartOptions options;
    QString error;
    // readStartOptions returns true exactly when a page is expected. On a refusal, options.page
    // stays empty.
    QCOMPARE(readStartOptions(parser, &options, &error), !page.isEmpty());
    QCOMPARE(options.page, page);
    // A refusal names what was given, in both languages of the program.
    if (page.isEmpty()) {
        QVERIFY2(error.contains(u'"' + given + u'"'), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Нет такой страницы")), qPrintable(error));
    }
}

void StartupTest::withoutOptionsTheHomePageOpens()
{
    QCommandLineParser parser;
    describeOptions(parser);
    QVERIFY(parser.parse({QStringLiteral("kazgram")}));
    StartOptions options;
    QString error;
    QVERIFY(readStartOptions(parser, &options, &error));
    // With no --page, the page stays empty and the flag for the hidden self-check option stays
    // off.
    QCOMPARE(options.page, QString());
    QVERIFY(!options.selfCheck);
    // --help and --version are there; the test-only option is not in the help.
    QVERIFY(parser.parse({QStringLiteral("kazgram"), QStringLiteral("--version")}));
    QVERIFY(parser.isSet(QStringLiteral("version")));
    QVERIFY(parser.parse({QStringLiteral("kazgram"), QStringLiteral("--help")}));
    QVERIFY(parser.isSet(QStringLiteral("help")));
    QVERIFY(parser.helpText().contains(QStringLiteral("--page <Z24>")));
    QVERIFY(!parser.helpText().contains(QStringLiteral("self-check")));
}

void StartupTest::unknownOptionsAreRefused()
{
    QCommandLineParser parser;
    describeOptions(parser);
    // parse fails on an option that describeOptions never declared, and on --page when no value
    // follows it.
    QVERIFY(!parser.parse({QStringLiteral("kazgram"), QStringLiteral("--colour")}));
    QVERIFY(!parser.parse({QStringLiteral("kazgram"), QStringLiteral("--page")})); // the page is missing
}

void StartupTest::toolkitTextsInTheLearnersLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel"); // the Cancel button of a message box
    QTest::addColumn<QString>("print");  // the caption of the print dialog
    // The Kazakh row is added only when the installed toolkit has no Kazakh qtbase catalogue. The
    // row then expects the Russian fallback.
    const bool qtHasKazakh = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_kk.qm"));
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "ru" << "Отмена" << "Печать";
    if (!qtHasKazakh) // Russian stands in for it
        QTest::newRow("Kazakh") << QLocale(QLocale::Kazakh, QLocale::Kazakhstan) << "ru" << "Отмена" << "Печать";
    QTest::newRow("no language (C)") << QLocale::c() << "ru" << "Отмена" << "Печать";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de" << "Abbrechen" << "Drucken";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "en" << "Cancel" << "Print";
}

void StartupTest::toolkitTextsInTheLearnersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, print);
    // The returned code names the catalogue actually installed. The C locale falls back to "ru",
    // as the rows show.
    QCOMPARE(installToolkitTranslations(locale), language);
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok | QMessageBox::Cancel);
    // The button text may carry an ampersand mnemonic, so it is dropped before the text is
    // compared.
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), cancel);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // The print dialog's caption checks that the catalogue covering the print dialog was loaded
    // too, not only the message box texts.
    QCOMPARE(dialog.windowTitle(), print);
}

void StartupTest::captionIsThereFromTheFirstFrame()
{
    QTemporaryDir dir;
    // The content file's [Main] section has a ga key, and its value is the caption the form is
    // expected to take.
    setContentFilePath(testsupport::writeIni(dir, QStringLiteral("[Main]\nga=Қазақ грамматикасы\n")));
    TForm1 form;
    // Idle page building is switched off, so only the caption setup runs between construction and
    // show.
    form.setBuildPagesWhenIdle(false);
    // The caption is still empty after construction and appears only once show() is called.
    QCOMPARE(form.windowTitle(), QString());
    form.show();
    // Before any event runs (the activation comes later), the window system has the caption.
    QVERIFY(form.windowHandle());
    QCOMPARE(form.windowHandle()->title(), QStringLiteral("Қазақ грамматикасы"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Қазақ грамматикасы"));
}

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
