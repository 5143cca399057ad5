// Pictures of the word and line selection pages for review: each page at its
// start and after a check with most answers right, one or two wrong and one
// missed. With KAZGRAM_WRITE_SCREENSHOTS set they are written to docs/screenshots.
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/selection/selectionengine.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QCursor>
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
    QTest::addColumn<QStringList>("clicks");    // word boxes or lines the learner clicks, in order
    QTest::addColumn<QList<int>>("wrongItems"); // question items answered wrongly (the others right)
    QTest::newRow("Z60") << "Z60"
                         << QStringList{"Edit759", "Edit761", "Edit758", "Edit764", "Edit766", "Edit771",
                                        "Edit777", "Edit783", "Edit785", "Edit780", "Edit791", "Edit793"}
                         << QList<int>{1, 8};
    // Three groups right (one chosen by its last box), one group missed, one single wrong.
    QTest::newRow("Z92") << "Z92" << QStringList{"Edit1016", "Edit1021", "Edit1018", "Edit1014"} << QList<int>{};
    // Three questions answered, two of them right; the last one left open.
    QTest::newRow("Z105") << "Z105" << QStringList{"Edit1034", "Edit1035", "Edit1036", "Edit1039"} << QList<int>{};
    // Seven subjects underlined, two missed, two wrong words (one of them the object дастарқан).
    QTest::newRow("Z112") << "Z112"
                          << QStringList{"Edit1091", "Edit1093", "Edit1096", "Edit1099", "Edit1102", "Edit1107",
                                         "Edit1112", "Edit1095", "Edit1115"}
                          << QList<int>{};
    QTest::newRow("Z81") << "Z81" << QStringList{"Edit976", "Edit977", "Edit980"} << QList<int>{};
    QTest::newRow("Z89") << "Z89" << QStringList{"Edit986", "Edit989", "Edit992", "Edit996"} << QList<int>{};
    QTest::newRow("Z90") << "Z90" << QStringList{"Edit1004", "Edit1005", "Edit1006", "Edit1002", "Edit1009"}
                         << QList<int>{};
    QTest::newRow("Z106") << "Z106" << QStringList{"Edit1045", "Edit1046", "Edit1047", "Edit1049", "Edit1050"}
                          << QList<int>{};
    QTest::newRow("Z108") << "Z108" << QStringList{"Edit1078", "Edit1080", "Edit1083", "Edit1082"} << QList<int>{};
    // The noun pages: most right words, one missed, two wrong.
    QTest::newRow("Z9") << "Z9" << QStringList{"Edit11", "Edit13", "Edit22", "Edit29", "Edit37", "Edit16", "Edit27"}
                        << QList<int>{};
    QTest::newRow("Z15") << "Z15"
                         << QStringList{"Edit105", "Edit102", "Edit99", "Edit87", "Edit75", "Edit81", "Edit98", "Edit106"}
                         << QList<int>{};
    QTest::newRow("Z19") << "Z19"
                         << QStringList{"Edit146", "Edit150", "Edit155", "Edit159", "Edit163", "Edit180", "Edit147", "Edit170"}
                         << QList<int>{};
    QTest::newRow("Z22") << "Z22" << QStringList{"Edit199", "Edit205", "Edit208", "Edit212", "Edit216", "Edit202", "Edit220"}
                         << QList<int>{};
    QTest::newRow("Z26") << "Z26"
                         << QStringList{"Edit273", "Edit280", "Edit288", "Edit293", "Edit298", "Edit302", "Edit290", "Edit269"}
                         << QList<int>{};
    QTest::newRow("Z29") << "Z29" << QStringList{"Edit341", "Edit350", "Edit336"} << QList<int>{};
    QTest::newRow("Z31") << "Z31"
                         << QStringList{"Edit358", "Edit361", "Edit364", "Edit369", "Edit370", "Edit375", "Edit377",
                                        "Edit379", "Edit382", "Edit388", "Edit359", "Edit381"}
                         << QList<int>{};
    QTest::newRow("Z34") << "Z34" << QStringList{"Edit406", "Edit411", "Edit423", "Edit427", "Edit435", "Edit414", "Edit403"}
                         << QList<int>{};
    QTest::newRow("Z36") << "Z36"
                         << QStringList{"Edit439", "Edit441", "Edit443", "Edit448", "Edit453", "Edit457", "Edit438", "Edit472"}
                         << QList<int>{};
    QTest::newRow("Z39") << "Z39" << QStringList{"Edit483", "Edit486", "Edit491", "Edit499", "Edit502", "Edit506", "Edit492", "Edit505"}
                         << QList<int>{};
    // The numeral and pronoun pages: most right words, one missed, one or two wrong.
    QTest::newRow("Z44") << "Z44"
                         << QStringList{"Edit518", "Edit520", "Edit523", "Edit526", "Edit528", "Edit530", "Edit533",
                                        "Edit535", "Edit539", "Edit541", "Edit521", "Edit544"}
                         << QList<int>{};
    QTest::newRow("Z46") << "Z46" << QStringList{"Edit552", "Edit554", "Edit561", "Edit566"} << QList<int>{};
    QTest::newRow("Z51") << "Z51" << QStringList{"Edit600", "Edit605", "Edit620", "Edit597"} << QList<int>{};
    QTest::newRow("Z54") << "Z54" << QStringList{"Edit636", "Edit642", "Edit658", "Edit632", "Edit645"} << QList<int>{};
    QTest::newRow("Z56") << "Z56" << QStringList{"Edit672", "Edit676", "Edit681", "Edit689"} << QList<int>{};
    QTest::newRow("Z58") << "Z58"
                         << QStringList{"Edit703", "Edit705", "Edit710", "Edit716", "Edit719", "Edit723", "Edit729"}
                         << QList<int>{};
    // The verb tense pages: most right words, one missed, one or two wrong.
    QTest::newRow("Z65") << "Z65"
                         << QStringList{"Edit801", "Edit807", "Edit810", "Edit816", "Edit826", "Edit813", "Edit823"}
                         << QList<int>{};
    QTest::newRow("Z70") << "Z70" << QStringList{"Edit863", "Edit851", "Edit860"} << QList<int>{};
    QTest::newRow("Z74") << "Z74"
                         << QStringList{"Edit879", "Edit887", "Edit894", "Edit898", "Edit902", "Edit890", "Edit875"}
                         << QList<int>{};
    QTest::newRow("Z76") << "Z76" << QStringList{"Edit914", "Edit923", "Edit928", "Edit934", "Edit918", "Edit944"}
                         << QList<int>{};
    QTest::newRow("Z78") << "Z78" << QStringList{"Edit953", "Edit965", "Edit972", "Edit956", "Edit959"}
                         << QList<int>{};
}

void SelectionScreens::pages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, wrongItems);
    QDir::setCurrent(testsupport::runDir());
    auto form = testsupport::makeForm();
    form->showPage(page);
    ExercisePage *p = form->exercisePages()->page(page);
    QVERIFY(p);
    // The sheet's refresh has run once, as it does when the learner's pointer enters the page.
    QTest::mouseMove(p->background(), QPoint(540, 100));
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
    for (const QString &name : std::as_const(clicks)) {
        auto *box = p->controlAs<WordBox>(name);
        QVERIFY2(box, qPrintable(name));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    }
    // The questions the clicks opened.
    for (PageEngine *e : p->engines()) {
        auto *questions = qobject_cast<dropdown::DropdownEngine *>(e);
        for (int i = 0; questions && i < questions->config().items.size(); ++i) {
            if (p->control(questions->config().items.at(i).gaps.first().combo)->isVisible())
                testsupport::answerItem(*p, *questions, i, !wrongItems.contains(i));
        }
    }
    QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton);
    save(QStringLiteral("-checked.png"));
}

QTEST_MAIN(SelectionScreens)
#include "test_selection_screens.moc"
