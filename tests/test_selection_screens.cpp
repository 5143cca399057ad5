// Pictures of word selection pages for review: each page at its start and
// after a check with a learner's answer (most of it right, some of it wrong).
// With KAZGRAM_WRITE_SCREENSHOTS set they are written to docs/screenshots.
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;

class SelectionScreens : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
};

void SelectionScreens::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("clicks"); // boxes clicked before the check, in order
    // Three groups right (one chosen by its last box), one group missed, one single wrong.
    QTest::newRow("Z92") << "Z92" << QStringList{"Edit1016", "Edit1021", "Edit1018", "Edit1014"};
    // Three questions answered, two of them right; the last one left open.
    QTest::newRow("Z105") << "Z105" << QStringList{"Edit1034", "Edit1035", "Edit1036", "Edit1039"};
    // Seven subjects underlined, two missed, two wrong words (one of them the object дастарқан).
    QTest::newRow("Z112") << "Z112"
                          << QStringList{"Edit1091", "Edit1093", "Edit1096", "Edit1099", "Edit1102", "Edit1107",
                                         "Edit1112", "Edit1095", "Edit1115"};
}

void SelectionScreens::pages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, clicks);
    QDir::setCurrent(testsupport::runDir());
    auto form = testsupport::makeForm();
    form->showPage(page);
    ExercisePage *p = form->exercisePages()->page(page);
    QVERIFY(p);
    QTemporaryDir tmp;
    const bool publish = qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS");
    const QDir out(publish ? QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots") : tmp.path());
    QDir().mkpath(out.path());
    auto save = [&](const QString &suffix) {
        testsupport::settle();
        const QImage shot = p->widget()->grab().toImage();
        QCOMPARE(shot.size(), QSize(833, 635));
        const QString file = out.filePath(page + suffix);
        QVERIFY(shot.save(file));
        QVERIFY(QFileInfo(file).size() < 250 * 1024);
    };
    save(QStringLiteral("-start.png"));
    for (const QString &name : clicks) {
        QWidget *w = p->control(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton);
    save(QStringLiteral("-checked.png"));
}

QTEST_MAIN(SelectionScreens)
#include "test_selection_screens.moc"
