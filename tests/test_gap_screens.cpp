// Pictures of the gap-filling and word-bank pages for review: each page after
// a check with most answers right and one or two wrong or left open (on the
// word-bank pages one word also goes back to the bank first). With
// KAZGRAM_WRITE_SCREENSHOTS set they are written to docs/screenshots.
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solvers.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;

namespace testsupport {
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1));
}

class GapScreens : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
};

void GapScreens::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("drags"); // source>target, in order
    // The fourth box gets a wrong word, the fifth keeps its dots.
    QTest::newRow("Z8") << "Z8"
                        << QStringList{"Label362>sEdit1", "Label367>sEdit2", "Label370>sEdit3", "Label369>sEdit4"};
    QTest::newRow("Z18") << "Z18"
                         << QStringList{"Label458>Edit136", "Label460>Edit137", "Label459>Edit139", "Label463>Edit140",
                                        "Label463>Edit141"};
    QTest::newRow("Z32") << "Z32"
                         << QStringList{"Label562>Edit396", "Label564>Edit394", "Label559>Edit395", "Label561>Edit393",
                                        "Label563>Edit397", "Label563>Edit398"};
    // Two tiles used up, the last box left with its dots.
    QTest::newRow("Z68") << "Z68" << QStringList{"Label908>Edit841", "Label907>Edit842"};
    QTest::newRow("Z85") << "Z85" << QStringList{"Label1063>Edit982", "Label1061>Edit983"};
    QTest::newRow("Z97") << "Z97"
                         << QStringList{"Label1114>Edit1029", "Label1114>Edit1030", "Label1115>Edit1031",
                                        "Label1115>Edit1032", "Label1115>Edit1033"};
    QTest::newRow("Z48") << "Z48"
                         << QStringList{"Label741>Edit570", "Edit570>Panel8", "Label740>Edit570", "Label741>Edit571",
                                        "Label739>Edit572", "Label742>Edit573", "Label743>Edit574"};
    QTest::newRow("Z55") << "Z55"
                         << QStringList{"Label785>Edit661", "Label786>Edit662", "Label783>Edit663", "Label781>Edit664",
                                        "Edit664>Panel7", "Label787>Edit664", "Label782>Edit665"};
}

void GapScreens::pages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, drags);
    QDir::setCurrent(testsupport::runDir());
    auto form = testsupport::makeForm();
    form->showPage(page);
    ExercisePage *p = form->exercisePages()->page(page);
    QVERIFY(p);
    testsupport::pointAtSheet(*p);
    for (const QString &d : std::as_const(drags)) {
        const QStringList pair = d.split(u'>');
        QWidget *source = p->control(pair.first());
        QWidget *target = p->control(pair.last());
        QVERIFY2(source && target, qPrintable(d));
        testsupport::dragTo(source, target);
    }
    QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton);
    QTemporaryDir tmp;
    const bool publish = qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS");
    const QDir out(publish ? QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots") : tmp.path());
    testsupport::settle();
    const QImage shot = p->widget()->grab().toImage();
    QCOMPARE(shot.size(), QSize(833, 635));
    const QString file = out.filePath(page + QStringLiteral("-checked.png"));
    QVERIFY(shot.save(file));
    QVERIFY(QFileInfo(file).size() < 250 * 1024);
}

QTEST_MAIN(GapScreens)
#include "test_gap_screens.moc"
