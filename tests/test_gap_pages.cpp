// The gap-filling pages (Z8, Z18, Z32, Z68, Z85, Z97) and the word-bank pages
// (Z48, Z55): what each page does with real drags of its own tiles and boxes:
// dotted boxes crossed when untouched, worked examples, the unjudged answer
// of Z32, tiles used up and given back by the reset, words moved out of the
// bank and back, the tile hints, and the content strings the keys follow.
#include "common/colours.h"
#include "common/hints.h"
#include "content/contenttable.h"
#include "exercises/dragdrop/dragcontroller.h"
#include "exercises/dragdrop/dragdropengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solvers.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;

namespace testsupport {
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1));
}
using testsupport::dragTo;

class GapPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkBeforeAnyDrop_data();
    void checkBeforeAnyDrop();
    void tileHints_data();
    void tileHints();
    void oneTileServesSeveralBoxes_data();
    void oneTileServesSeveralBoxes();
    void z8DropsWriteTheTilesContentStrings();
    void z8BoxesAreRaisedAndTurnBlue();
    void z18ExamplesTakeDropsAndComeBackAtTheReset();
    void z32FirstAnswerIsNeverMarked();
    void usedTilesComeBackAtTheReset_data();
    void usedTilesComeBackAtTheReset();
    void wordsLeaveTheBankAndComeBack_data();
    void wordsLeaveTheBankAndComeBack();
    void z55ExampleWordStaysInTheBank();

private:
    ExercisePage *show(const QString &page);
    void useIniWith(const QStringList &lines, const QStringList &replacements);
    QWidget *c(const QString &name) const { return m_page->control(name); }
    QString text(const QString &name) const { return dragdrop::Engine::boxText(c(name)); }
    // The picture file a mark shows, or an empty text while it is hidden.
    QString markFile(const QString &name) const
    {
        auto *m = m_page->controlAs<PictureBox>(name);
        return m->isVisible() ? m->pictureFile() : QString();
    }
    void press(CommandButton::Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }

    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

void GapPagesTest::init()
{
    HintController::instance().resetToDefaults();
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

void GapPagesTest::cleanup()
{
    QVERIFY(!DragController::instance().isDragging());
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *GapPagesTest::show(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

void GapPagesTest::useIniWith(const QStringList &lines, const QStringList &replacements)
{
    QTemporaryDir dir;
    QFile ini(testsupport::shippedIni());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QString all = QString::fromUtf8(ini.readAll());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(all.contains(lines.at(i)), qPrintable(lines.at(i)));
        all.replace(lines.at(i), replacements.at(i));
    }
    m_form = testsupport::makeForm(testsupport::writeIni(dir, all));
}

// Boxes that start with dots are not empty: a check before any drop crosses
// them. Empty boxes get no mark.
void GapPagesTest::checkBeforeAnyDrop_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<bool>("crossed");
    QTest::newRow("Z8") << "Z8" << QStringList{"Image69", "Image70", "Image71", "Image72", "Image73"} << true;
    QTest::newRow("Z68") << "Z68" << QStringList{"Image439", "Image440", "Image441"} << true;
    QTest::newRow("Z18") << "Z18" << QStringList{"Image127", "Image128", "Image129", "Image130", "Image131"} << false;
    QTest::newRow("Z32") << "Z32" << QStringList{"Image192", "Image193", "Image194", "Image195", "Image196"} << false;
    QTest::newRow("Z85") << "Z85" << QStringList{"Image539", "Image540", "Image541"} << false;
    QTest::newRow("Z97") << "Z97" << QStringList{"Image631", "Image632", "Image633", "Image634", "Image635"} << false;
    QTest::newRow("Z48") << "Z48" << QStringList{"Image312", "Image313", "Image314", "Image315", "Image316"} << false;
    QTest::newRow("Z55") << "Z55" << QStringList{"Image347", "Image348", "Image349", "Image350", "Image351", "Image352"}
                         << false;
}

void GapPagesTest::checkBeforeAnyDrop()
{
    QFETCH(QString, page);
    QFETCH(QStringList, marks);
    QFETCH(bool, crossed);
    QVERIFY(show(page));
    press(CommandButton::Role::Check);
    for (const QString &m : std::as_const(marks))
        QCOMPARE(markFile(m), crossed ? ExercisePage::crossFile() : QString());
    press(CommandButton::Role::Reset);
    for (const QString &m : std::as_const(marks))
        QCOMPARE(markFile(m), QString());
}

// Pointing at a tile shows the drag hint with the page's hide pause; the pages
// without tile hints leave the hint settings alone.
void GapPagesTest::tileHints_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("hidePause"); // 0: no tile hint
    QTest::newRow("Z8") << "Z8" << "Label367" << 3000;
    QTest::newRow("Z18") << "Z18" << "Label461" << 3000;
    QTest::newRow("Z32") << "Z32" << "Label562" << 3000;
    QTest::newRow("Z68") << "Z68" << "Label907" << 10000;
    QTest::newRow("Z85") << "Z85" << "Label1063" << 0;
    QTest::newRow("Z97") << "Z97" << "Label1115" << 0;
}

void GapPagesTest::tileHints()
{
    QFETCH(QString, page);
    QFETCH(QString, tile);
    QFETCH(int, hidePause);
    QVERIFY(show(page));
    HintController &hints = HintController::instance();
    QTest::mouseMove(c(tile), QPoint(6, 6));
    QTest::mouseMove(c(tile), QPoint(8, 7));
    if (hidePause == 0) {
        QCOMPARE(hints.hidePause(), HintController::kDefaultHidePause);
        QCOMPARE(hints.hintPause(), HintController::kDefaultHintPause);
        return;
    }
    QCOMPARE(hints.hidePause(), hidePause);
    QCOMPARE(hints.hintPause(), 10);
    QTRY_COMPARE(hints.shownFor(), c(tile));
    QCOMPARE(testsupport::shownHint(), cs(QStringLiteral("in7")));
}

// A copied word leaves its tile usable: the same tile answers two boxes.
void GapPagesTest::oneTileServesSeveralBoxes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("Z97 байланысты") << "Z97" << "Label1114" << QStringList{"Edit1029", "Edit1030"}
                                    << QStringList{"Image631", "Image632"};
    QTest::newRow("Z97 сәйкес") << "Z97" << "Label1115" << QStringList{"Edit1031", "Edit1033"}
                                << QStringList{"Image633", "Image635"};
    QTest::newRow("Z8 шаңғышы") << "Z8" << "Label370" << QStringList{"sEdit3", "sEdit4"}
                                << QStringList{"Image71", "Image72"};
}

void GapPagesTest::oneTileServesSeveralBoxes()
{
    QFETCH(QString, page);
    QFETCH(QString, tile);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, marks);
    QVERIFY(show(page));
    for (const QString &box : std::as_const(boxes))
        dragTo(c(tile), c(box));
    QVERIFY(c(tile)->isEnabled() && c(tile)->isVisible());
    QVERIFY(!c(tile)->font().strikeOut());
    press(CommandButton::Role::Check);
    // The first box is the tile's own place; the second is someone else's.
    QCOMPARE(markFile(marks.at(0)), ExercisePage::tickFile());
    QCOMPARE(markFile(marks.at(1)), page == QLatin1String("Z97") ? ExercisePage::tickFile() : ExercisePage::crossFile());
}

// A tile fed from a content string writes that string, whatever it shows, and
// the box it belongs to is keyed on the same string: another text in the
// content file still gives a tick.
void GapPagesTest::z8DropsWriteTheTilesContentStrings()
{
    useIniWith({QStringLiteral("Z8_1=жүргізуші"), QStringLiteral("Z8_2=шаңғышы")},
               {QStringLiteral("Z8_1=жүргізуші-шофер"), QStringLiteral("Z8_2=шаңғы шебері")});
    QVERIFY(show(QStringLiteral("Z8")));
    // Before the sheet's refresh the tiles still show their design words.
    QCOMPARE(text(QStringLiteral("Label370")), QStringLiteral("шаңғышы"));
    dragTo(c(QStringLiteral("Label370")), c(QStringLiteral("sEdit3")));
    QCOMPARE(text(QStringLiteral("sEdit3")), QStringLiteral("шаңғы шебері"));
    testsupport::pointAtSheet(*m_page);
    QCOMPARE(text(QStringLiteral("Label368")), QStringLiteral("жүргізуші-шофер"));
    dragTo(c(QStringLiteral("Label368")), c(QStringLiteral("sEdit4")));
    QCOMPARE(text(QStringLiteral("sEdit4")), QStringLiteral("жүргізуші-шофер"));
    // A literal tile writes its design word; the worked example starts no drag.
    dragTo(c(QStringLiteral("Label369")), c(QStringLiteral("sEdit5")));
    dragTo(c(QStringLiteral("Label361")), c(QStringLiteral("sEdit1")));
    QCOMPARE(text(QStringLiteral("sEdit5")), QStringLiteral("даяшы"));
    QCOMPARE(text(QStringLiteral("sEdit1")), QString(24, u'.'));
    press(CommandButton::Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image71")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image72")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image73")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image69")), ExercisePage::crossFile()); // still its dots
    press(CommandButton::Role::Reset);
    QCOMPARE(text(QStringLiteral("sEdit3")), QString(29, u'.'));
    QCOMPARE(text(QStringLiteral("sEdit5")), QString(30, u'.'));
}

void GapPagesTest::z8BoxesAreRaisedAndTurnBlue()
{
    QVERIFY(show(QStringLiteral("Z8")));
    auto *first = m_page->controlAs<WordBox>(QStringLiteral("sEdit1"));
    auto *second = m_page->controlAs<WordBox>(QStringLiteral("sEdit2"));
    QVERIFY(first->raised() && second->raised());
    QCOMPARE(first->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(second->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(fontColour(first), colours::clBlack);
    QCOMPARE(fontColour(second), colours::clBlue);
    // The raised edge shows: the top left edge is lighter than the bottom right one.
    const QImage shot = first->grab().toImage();
    QVERIFY(qGray(shot.pixel(1, 1)) > qGray(shot.pixel(shot.width() - 2, shot.height() - 2)));
    testsupport::pointAtSheet(*m_page);
    QCOMPARE(fontColour(first), colours::clBlue);
}

// The worked example's boxes take drops like the others and are never judged;
// the reset brings the example back.
void GapPagesTest::z18ExamplesTakeDropsAndComeBackAtTheReset()
{
    QVERIFY(show(QStringLiteral("Z18")));
    dragTo(c(QStringLiteral("Label458")), c(QStringLiteral("Edit135")));
    dragTo(c(QStringLiteral("Label463")), c(QStringLiteral("Edit134")));
    QCOMPARE(text(QStringLiteral("Edit135")), QStringLiteral("қымыз"));
    QCOMPARE(text(QStringLiteral("Edit134")), QStringLiteral("Айман"));
    // The example tiles are spent: they start no drag.
    dragTo(c(QStringLiteral("Label457")), c(QStringLiteral("Edit136")));
    QCOMPARE(text(QStringLiteral("Edit136")), QString());
    dragTo(c(QStringLiteral("Label463")), c(QStringLiteral("Edit141")));
    press(CommandButton::Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image131")), ExercisePage::tickFile());
    for (const char *m : {"Image127", "Image128", "Image129", "Image130"})
        QCOMPARE(markFile(QString::fromLatin1(m)), QString());
    QCOMPARE(text(QStringLiteral("Edit135")), QStringLiteral("қымыз")); // the check changes no box
    press(CommandButton::Role::Reset);
    QCOMPARE(text(QStringLiteral("Edit134")), QStringLiteral("Анам"));
    QCOMPARE(text(QStringLiteral("Edit135")), QStringLiteral("домбыра"));
    QCOMPARE(text(QStringLiteral("Edit141")), QString());
}

void GapPagesTest::z32FirstAnswerIsNeverMarked()
{
    QVERIFY(show(QStringLiteral("Z32")));
    dragTo(c(QStringLiteral("Label562")), c(QStringLiteral("Edit396")));
    dragTo(c(QStringLiteral("Label564")), c(QStringLiteral("Edit394")));
    QCOMPARE(text(QStringLiteral("Edit396")), QStringLiteral("Мамырда"));
    press(CommandButton::Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image193")), ExercisePage::tickFile());
    // No mark of the page stands on the first question's row.
    const QRect row = c(QStringLiteral("Edit396"))->geometry();
    for (const char *m : {"Image192", "Image194", "Image195", "Image196"}) {
        QCOMPARE(markFile(QString::fromLatin1(m)), QString());
        QVERIFY(c(QString::fromLatin1(m))->geometry().bottom() < row.top()
                || c(QString::fromLatin1(m))->geometry().top() > row.bottom());
    }
    press(CommandButton::Role::Reset);
    QCOMPARE(text(QStringLiteral("Edit396")), QString());
    QCOMPARE(markFile(QStringLiteral("Image193")), QString());
}

// Use-up pages: every drop spends its tile, an overwritten box spends the
// second tile too, a spent tile starts no drag, and the reset gives every
// tile back with its regular style.
void GapPagesTest::usedTilesComeBackAtTheReset_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("tiles");   // the three active tiles
    QTest::addColumn<QStringList>("boxes");   // the three judged boxes
    QTest::addColumn<QString>("example");     // the pre-filled example box
    QTest::newRow("Z68") << "Z68" << QStringList{"Label905", "Label907", "Label908"}
                         << QStringList{"Edit841", "Edit842", "Edit843"} << "Edit840";
    QTest::newRow("Z85") << "Z85" << QStringList{"Label1061", "Label1063", "Label1064"}
                         << QStringList{"Edit982", "Edit983", "Edit984"} << "Edit981";
}

void GapPagesTest::usedTilesComeBackAtTheReset()
{
    QFETCH(QString, page);
    QFETCH(QStringList, tiles);
    QFETCH(QStringList, boxes);
    QFETCH(QString, example);
    QVERIFY(show(page));
    const QString startText = text(boxes.at(2));
    const QString exampleText = text(example);
    // The example box takes no drops: the tile stays unused.
    dragTo(c(tiles.at(0)), c(example));
    QCOMPARE(text(example), exampleText);
    QVERIFY(c(tiles.at(0))->isEnabled());

    dragTo(c(tiles.at(0)), c(boxes.at(0)));
    dragTo(c(tiles.at(1)), c(boxes.at(0))); // overwrites, and spends the second tile too
    QCOMPARE(text(boxes.at(0)), text(tiles.at(1)));
    dragTo(c(tiles.at(2)), c(boxes.at(1)));
    for (const QString &t : std::as_const(tiles)) {
        QVERIFY2(!c(t)->isEnabled(), qPrintable(t));
        QVERIFY2(c(t)->font().strikeOut(), qPrintable(t));
    }
    dragTo(c(tiles.at(0)), c(boxes.at(2)));
    QCOMPARE(text(boxes.at(2)), startText);

    press(CommandButton::Role::Reset);
    for (const QString &t : std::as_const(tiles)) {
        QVERIFY2(c(t)->isEnabled(), qPrintable(t));
        QVERIFY2(!c(t)->font().strikeOut(), qPrintable(t));
    }
    for (const QString &b : std::as_const(boxes))
        QCOMPARE(text(b), startText);
    QCOMPARE(text(example), exampleText);
    dragTo(c(tiles.at(0)), c(boxes.at(2)));
    QCOMPARE(text(boxes.at(2)), text(tiles.at(0)));
}

// Word-bank pages: a word moves into an empty box only; a filled box dragged
// onto the bank gives its word back to its own place; boxes refuse boxes and
// the bank refuses tiles; the reset puts every word back into the bank.
void GapPagesTest::wordsLeaveTheBankAndComeBack_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QStringList>("tiles"); // two words of the bank
    QTest::addColumn<QStringList>("boxes"); // two answer boxes
    QTest::addColumn<QString>("example");
    QTest::newRow("Z48") << "Z48" << "Panel8" << QStringList{"Label741", "Label742"}
                         << QStringList{"Edit571", "Edit574"} << "Edit569";
    QTest::newRow("Z55") << "Z55" << "Panel7" << QStringList{"Label785", "Label787"}
                         << QStringList{"Edit661", "Edit664"} << "Edit660";
}

void GapPagesTest::wordsLeaveTheBankAndComeBack()
{
    QFETCH(QString, page);
    QFETCH(QString, bank);
    QFETCH(QStringList, tiles);
    QFETCH(QStringList, boxes);
    QFETCH(QString, example);
    QVERIFY(show(page));
    testsupport::pointAtSheet(*m_page);
    QWidget *first = c(tiles.at(0));
    QWidget *second = c(tiles.at(1));
    const QPoint home = first->pos();
    const QString word = text(tiles.at(0));

    dragTo(first, c(boxes.at(0)));
    QCOMPARE(text(boxes.at(0)), word);
    QVERIFY(first->isHidden());
    // A filled box takes no second word; the word stays in the bank.
    dragTo(second, c(boxes.at(0)));
    QCOMPARE(text(boxes.at(0)), word);
    QVERIFY(second->isVisible());
    // The example box takes no word.
    dragTo(second, c(example));
    QVERIFY(second->isVisible());
    // The bank takes no tile, an empty box gives nothing back, a box takes no box.
    dragTo(second, c(bank));
    QVERIFY(second->isVisible());
    dragTo(c(boxes.at(1)), c(bank));
    QCOMPARE(text(boxes.at(1)), QString());
    dragTo(c(boxes.at(0)), c(boxes.at(1)));
    QCOMPARE(text(boxes.at(0)), word);
    QCOMPARE(text(boxes.at(1)), QString());

    // Back to the bank: the word stands at its own place again, the box is free.
    dragTo(c(boxes.at(0)), c(bank));
    QCOMPARE(text(boxes.at(0)), QString());
    QVERIFY(first->isVisible());
    QCOMPARE(first->pos(), home);
    QCOMPARE(text(tiles.at(0)), word);
    dragTo(second, c(boxes.at(0)));
    dragTo(first, c(boxes.at(1)));
    QVERIFY(first->isHidden() && second->isHidden());

    press(CommandButton::Role::Reset);
    QVERIFY(first->isVisible() && second->isVisible());
    QCOMPARE(first->pos(), home);
    for (const QString &b : std::as_const(boxes))
        QCOMPARE(text(b), QString());
}

// Z55's worked example stands struck out in the bank: it starts no drag, and
// the sheet's refresh shows the bank's words blue on yellow.
void GapPagesTest::z55ExampleWordStaysInTheBank()
{
    QVERIFY(show(QStringLiteral("Z55")));
    QWidget *example = c(QStringLiteral("Label784"));
    QVERIFY(example->font().strikeOut());
    dragTo(example, c(QStringLiteral("Edit661")));
    QCOMPARE(text(QStringLiteral("Edit661")), QString());
    QVERIFY(example->isVisible());
    testsupport::pointAtSheet(*m_page);
    for (const char *t : {"Label781", "Label784", "Label787"}) {
        QCOMPARE(fontColour(c(QString::fromLatin1(t))), colours::clBlue);
        QCOMPARE(backgroundColour(c(QString::fromLatin1(t))), colours::clInfoBk);
    }
}

QTEST_MAIN(GapPagesTest)
#include "test_gap_pages.moc"
