// Pictures of the drop-down pages for review: each page at its start and
// after a check with most items right and two wrong (some pages also half
// way through, with a list open). With KAZGRAM_WRITE_SCREENSHOTS set they are
// written to docs/screenshots.
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;

namespace {
// Pages pictured half way through with the list of one drop-down open.
const QHash<QString, QString> kOpenLists{{QStringLiteral("Z2"), QStringLiteral("sComboBox4")}};
} // namespace

// Data-driven test: pages_data gives one row per page and pages runs once for each row. Every row
// writes a start picture and a checked picture. Rows listed in kOpenLists also write an open-list
// picture between the two.
class DropdownScreens : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
};

void DropdownScreens::pages_data()
{
    // The page name is the row name, the key given to showPage and exercisePages()->page, and the
    // prefix of every picture's file name.
    QTest::addColumn<QString>("page");
    // These indices are matched against the engine's item indices, which count from 0. So {2, 6}
    // answers items 2 and 6 wrongly and every other item rightly.
    QTest::addColumn<QList<int>>("wrong"); // items answered wrongly
    QTest::newRow("Z7") << "Z7" << QList<int>{2, 6};
    // Z2 is also in kOpenLists, so this row writes an open-list picture. Item 3 is answered
    // wrongly before the list opens only if it comes before the item whose first gap is
    // sComboBox4.
    QTest::newRow("Z2") << "Z2" << QList<int>{3, 17};
    QTest::newRow("Z41") << "Z41" << QList<int>{1, 4};
    QTest::newRow("Z42") << "Z42" << QList<int>{2, 7};
    QTest::newRow("Z43") << "Z43" << QList<int>{3, 6};
    QTest::newRow("Z45") << "Z45" << QList<int>{2, 8};
    QTest::newRow("Z47") << "Z47" << QList<int>{1, 5};
    QTest::newRow("Z49") << "Z49" << QList<int>{2};
    QTest::newRow("Z52") << "Z52" << QList<int>{1, 6};
    QTest::newRow("Z53") << "Z53" << QList<int>{3};
    QTest::newRow("Z57") << "Z57" << QList<int>{1};
    QTest::newRow("Z61") << "Z61" << QList<int>{1};
    QTest::newRow("Z62") << "Z62" << QList<int>{2, 9};
    QTest::newRow("Z63") << "Z63" << QList<int>{1, 8};
    QTest::newRow("Z66") << "Z66" << QList<int>{2, 4};
    QTest::newRow("Z69") << "Z69" << QList<int>{1};
    QTest::newRow("Z71") << "Z71" << QList<int>{1, 3};
    QTest::newRow("Z73") << "Z73" << QList<int>{3, 8};
    QTest::newRow("Z75") << "Z75" << QList<int>{2, 5};
    QTest::newRow("Z77") << "Z77" << QList<int>{1};
    QTest::newRow("Z79") << "Z79" << QList<int>{2};
    QTest::newRow("Z80") << "Z80" << QList<int>{1, 6};
    QTest::newRow("Z82") << "Z82" << QList<int>{2, 5};
    QTest::newRow("Z83") << "Z83" << QList<int>{1, 3};
    QTest::newRow("Z84") << "Z84" << QList<int>{1, 4};
    QTest::newRow("Z86") << "Z86" << QList<int>{1};
    QTest::newRow("Z87") << "Z87" << QList<int>{1, 5};
    QTest::newRow("Z88") << "Z88" << QList<int>{2, 5};
    QTest::newRow("Z91") << "Z91" << QList<int>{2};
    QTest::newRow("Z93") << "Z93" << QList<int>{1, 6};
    QTest::newRow("Z94") << "Z94" << QList<int>{2, 4};
}

void DropdownScreens::pages()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, wrong);
    // The working directory is set to runDir before the form is made.
    QDir::setCurrent(testsupport::runDir());
    auto form = testsupport::makeForm();
    form->showPage(page);
    ExercisePage *p = form->exercisePages()->page(page);
    QVERIFY(p);
    // Pictures written here without the variable set are lost when tmp goes out of scope at the
    // end of the row.
    QTemporaryDir tmp;
    const bool publish = qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS");
    // KAZGRAM_SOURCE_DIR is a string literal, so it joins the relative path at compile time.
    const QDir out(publish ? QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots") : tmp.path());
    QDir().mkpath(out.path());
    // Grabs only the page widget. Each picture must be exactly 833 by 635 pixels and under 250 KiB
    // on disk.
    auto save = [&](const QString &suffix) {
        const QImage shot = p->widget()->grab().toImage();
        QCOMPARE(shot.size(), QSize(833, 635));
        const QString file = out.filePath(page + suffix);
        QVERIFY(shot.save(file));
        QVERIFY(QFileInfo(file).size() < 250 * 1024);
    };
    save(QStringLiteral("-start.png"));
    // Only the page's first engine is driven. Its config supplies the item count and each gap's
    // combo name.
    auto *engine = qobject_cast<dropdown::DropdownEngine *>(p->engines().value(0));
    QVERIFY(engine);
    int answered = 0;
    // value() returns an empty QString for pages not in kOpenLists, so those rows skip straight to
    // answering every item.
    if (const QString open = kOpenLists.value(page); !open.isEmpty()) {
        // The items before the open drop-down's item answered, its list open:
        // the list is a window of its own, drawn onto the page where it shows.
        QComboBox *b = p->controlAs<QComboBox>(open);
        // Stops at the first item whose first gap uses the open drop-down, leaving answered at
        // that item's index. If no item matches, it stops at the item count.
        for (; answered < engine->config().items.size() && engine->config().items.at(answered).gaps.first().combo != open; ++answered)
            testsupport::answerItem(*p, *engine, answered, !wrong.contains(answered));
        testsupport::clickInto(b);
        QTRY_VERIFY(b->view()->isVisible());
        QImage shot = p->widget()->grab().toImage();
        QWidget *list = b->view()->window();
        QPainter painter(&shot);
        // The list's top-left corner is mapped to global coordinates and back into the page's, so
        // its grab is painted where it shows over the page.
        painter.drawPixmap(p->widget()->mapFromGlobal(list->mapToGlobal(QPoint(0, 0))), list->grab());
        painter.end();
        QVERIFY(shot.save(out.filePath(page + QStringLiteral("-open.png"))));
        // Escape closes the list without picking. The wait makes sure the remaining answers do not
        // go to the still-open popup.
        QTest::keyClick(b->view(), Qt::Key_Escape);
        QTRY_VERIFY(!b->view()->isVisible());
    }
    // Starts at answered, so items answered before the list opened are not answered twice. For
    // rows without an open list, answered is 0.
    for (int i = answered; i < engine->config().items.size(); ++i)
        testsupport::answerItem(*p, *engine, i, !wrong.contains(i));
    QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton);
    save(QStringLiteral("-checked.png"));
}

// Generates main, which creates the application object the widgets need and runs each private
// slot, the data functions feeding their tests.
QTEST_MAIN(DropdownScreens)
#include "test_dropdown_screens.moc"
