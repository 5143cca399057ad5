// Page Z67, stem by dragging and suffix by choice, driven as a learner drives
// it on offscreen: a verb stem dragged onto a sentence's box shows that box's
// suffix drop-down, the chosen suffix joins the stem in the box, and the check
// judges the whole word. Also: no mark before any drop, a cross for a stem
// left without its suffix, a new stem that asks for its suffix again, the
// reset, and the two engines of the page giving the same page in either order.
// With KAZGRAM_WRITE_SCREENSHOTS set the page after a check goes to docs/screenshots.
#include "exercises/dragdrop/dragcontroller.h"
#include "exercises/dragdrop/dragdropengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solver_dropdown.h"
#include "support/solvers.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using Role = CommandButton::Role;

namespace testsupport {
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1));
}
using testsupport::dragTo;

namespace {

const QString kDots = QString(25, u'.');

// Boxes, their drop-downs and marks, sentence 2 to sentence 10.
const QStringList kBoxes{"Edit831", "Edit832", "Edit833", "Edit834", "Edit835", "Edit836", "Edit837", "Edit838", "Edit839"};
const QStringList kCombos{"ComboBox189", "ComboBox190", "ComboBox191", "ComboBox192", "ComboBox193",
                          "ComboBox194", "ComboBox195", "ComboBox196", "ComboBox197"};
const QStringList kMarks{"Image429", "Image430", "Image431", "Image432", "Image433",
                         "Image434", "Image435", "Image436", "Image437"};
const QStringList kTiles{"Label895", "Label896", "Label904", "Label897", "Label898",
                         "Label899", "Label900", "Label901", "Label903"};

// Entries of every suffix drop-down, counted from 0: "-ды", "-ді", "-ты", "-ті",
// "-дым", "-дім", "-тым", "-тім".
enum Suffix { Dy, Di, Ty, Ti, Dym, Dim, Tym, Tim };

// The Latin letter i that the values of the front suffixes hold.
QString latin(QString s)
{
    return s.replace(u'і', u'i');
}

// What a learner sees of the page's answers: box texts, which drop-downs show
// (and what their field shows), the marks, the tiles' state.
QStringList seen(ExercisePage &p)
{
    QStringList out;
    for (int i = 0; i < kBoxes.size(); ++i) {
        const auto *combo = p.controlAs<QComboBox>(kCombos.at(i));
        const auto *mark = p.controlAs<PictureBox>(kMarks.at(i));
        out << QStringLiteral("%1 \"%2\" %3 %4")
                   .arg(kBoxes.at(i), dragdrop::Engine::boxText(p.control(kBoxes.at(i))),
                        combo->isVisible() ? QStringLiteral("[%1]").arg(combo->currentText()) : QStringLiteral("-"),
                        mark->isVisible() ? QFileInfo(mark->pictureFile()).fileName() : QStringLiteral("none"));
    }
    for (const QString &t : kTiles) {
        const QWidget *tile = p.control(t);
        out << QStringLiteral("%1 %2%3").arg(t, tile->isEnabled() ? QStringLiteral("on") : QStringLiteral("used"),
                                             tile->font().strikeOut() ? QStringLiteral(" struck") : QString());
    }
    return out;
}

} // namespace

class StemAndSuffixTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startLookAndCheckBeforeAnyDrop();
    void stemThenSuffixMakesTheWord_data();
    void stemThenSuffixMakesTheWord();
    void wrongWordsAreCrossed_data();
    void wrongWordsAreCrossed();
    void newStemReplacesTheWordAndAsksForItsSuffix();
    void resetBringsBackDotsTilesAndHiddenDropDowns();
    void engineOrderShowsNothing();
    void screenshotAfterCheck();

private:
    ExercisePage *show(std::shared_ptr<const PageDescription> desc = nullptr);
    QWidget *c(const QString &name) const { return m_page->control(name); }
    QComboBox *combo(const QString &name) const { return m_page->controlAs<QComboBox>(name); }
    QString text(const QString &name) const { return dragdrop::Engine::boxText(c(name)); }
    QString markFile(const QString &name) const
    {
        auto *m = m_page->controlAs<PictureBox>(name);
        return m->isVisible() ? m->pictureFile() : QString();
    }
    void press(Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }
    // A stem dragged onto a box, then entry `suffix` of the box's drop-down chosen
    // (with the mouse, or with the keyboard when `keyboard`).
    void build(const QString &tile, int box, int suffix, bool keyboard = false);
    void verifyStart();

    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

void StemAndSuffixTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
    QVERIFY(show());
}

void StemAndSuffixTest::cleanup()
{
    QVERIFY(!DragController::instance().isDragging());
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *StemAndSuffixTest::show(std::shared_ptr<const PageDescription> desc)
{
    if (desc)
        m_form->exercisePages()->setDescriptionOverride(QStringLiteral("Z67"), desc);
    m_form->showPage(QStringLiteral("Z67"));
    m_page = m_form->exercisePages()->page(QStringLiteral("Z67"));
    if (m_page)
        testsupport::pointAtSheet(*m_page);
    return m_page;
}

void StemAndSuffixTest::build(const QString &tile, int box, int suffix, bool keyboard)
{
    dragTo(c(tile), c(kBoxes.at(box)));
    QVERIFY2(combo(kCombos.at(box))->isVisible(), qPrintable(kCombos.at(box)));
    if (keyboard)
        testsupport::chooseByKeyboard(combo(kCombos.at(box)), suffix);
    else
        testsupport::chooseByMouse(combo(kCombos.at(box)), suffix);
}

// Dotted boxes, hidden drop-downs and marks, every stem usable; the worked
// example stays as it is.
void StemAndSuffixTest::verifyStart()
{
    for (int i = 0; i < kBoxes.size(); ++i) {
        QCOMPARE(text(kBoxes.at(i)), kDots);
        QVERIFY2(combo(kCombos.at(i))->isHidden(), qPrintable(kCombos.at(i)));
        QCOMPARE(combo(kCombos.at(i))->currentIndex(), -1);
        QCOMPARE(markFile(kMarks.at(i)), QString());
    }
    for (const QString &t : kTiles) {
        QVERIFY2(c(t)->isEnabled() && c(t)->isVisible(), qPrintable(t));
        QVERIFY2(!c(t)->font().strikeOut(), qPrintable(t));
    }
    QCOMPARE(text(QStringLiteral("Edit830")), QStringLiteral("болды"));
    QVERIFY(!c(QStringLiteral("Label902"))->isEnabled());
    QVERIFY(c(QStringLiteral("Label902"))->font().strikeOut());
}

// The page opens with dotted boxes and no drop-down; a check before any drop
// shows no mark at all (the dots are no answer).
void StemAndSuffixTest::startLookAndCheckBeforeAnyDrop()
{
    verifyStart();
    QCOMPARE(combo(kCombos.first())->count(), 8);
    QStringList entries;
    for (int i = 0; i < 8; ++i)
        entries << combo(kCombos.first())->itemText(i);
    QCOMPARE(entries, (QStringList{"-ды", "-ді", "-ты", "-ті", "-дым", "-дім", "-тым", "-тім"}));
    press(Role::Check);
    verifyStart();
    // The example's stem starts no drag, and the example box takes no drop.
    dragTo(c(QStringLiteral("Label902")), c(kBoxes.first()));
    dragTo(c(QStringLiteral("Label895")), c(QStringLiteral("Edit830")));
    verifyStart();
}

// Every sentence takes its own stem and suffix and gets the tick; the word
// reads whole in its box, with the Latin i where the suffix has it.
void StemAndSuffixTest::stemThenSuffixMakesTheWord_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("suffix");
    QTest::addColumn<QString>("word");
    QTest::newRow("2 арманда") << "Label899" << 0 << int(Dym) << "армандадым";
    QTest::newRow("3 жауап бер") << "Label898" << 1 << int(Di) << latin("жауап берді");
    QTest::newRow("4 тағайында") << "Label900" << 2 << int(Dy) << "тағайындады";
    QTest::newRow("5 айт") << "Label904" << 3 << int(Ty) << "айтты";
    QTest::newRow("6 аш") << "Label896" << 4 << int(Tym) << "аштым";
    QTest::newRow("7 талқыла") << "Label897" << 5 << int(Dy) << "талқылады";
    QTest::newRow("8 қатыс") << "Label903" << 6 << int(Ty) << "қатысты";
    QTest::newRow("9 өткіз") << "Label901" << 7 << int(Di) << QStringLiteral("өткіздi");
    QTest::newRow("10 көр") << "Label895" << 8 << int(Dim) << latin("көрдім");
}

void StemAndSuffixTest::stemThenSuffixMakesTheWord()
{
    QFETCH(QString, tile);
    QFETCH(int, box);
    QFETCH(int, suffix);
    QFETCH(QString, word);
    const QString stem = text(tile);
    dragTo(c(tile), c(kBoxes.at(box)));
    // The drop writes the stem, uses the tile up and shows this box's drop-down only.
    QCOMPARE(text(kBoxes.at(box)), stem);
    QVERIFY(!c(tile)->isEnabled());
    QVERIFY(c(tile)->font().strikeOut());
    for (int i = 0; i < kCombos.size(); ++i)
        QVERIFY2(combo(kCombos.at(i))->isVisible() == (i == box), qPrintable(kCombos.at(i)));
    QCOMPARE(combo(kCombos.at(box))->currentIndex(), -1);
    testsupport::chooseByMouse(combo(kCombos.at(box)), suffix);
    QCOMPARE(text(kBoxes.at(box)), word);
    QVERIFY(combo(kCombos.at(box))->isHidden());
    // The word stands whole in its box (inside the frame and the text margins).
    auto *edit = qobject_cast<QLineEdit *>(c(kBoxes.at(box)));
    QVERIFY2(QFontMetricsF(edit->font()).horizontalAdvance(word) <= edit->width() - 8, qPrintable(word));
    press(Role::Check);
    for (int i = 0; i < kMarks.size(); ++i)
        QCOMPARE(markFile(kMarks.at(i)), i == box ? ExercisePage::tickFile() : QString());
}

// Only the whole right word gets the tick: a stem alone, a wrong suffix, a
// stem from another sentence, the Kazakh і typed where the key has the Latin i
// (which no entry writes, so only a stem can be left: crossed too).
void StemAndSuffixTest::wrongWordsAreCrossed_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("suffix"); // -1: no suffix chosen
    QTest::addColumn<QString>("word");
    QTest::newRow("stem alone") << "Label895" << 8 << -1 << "көр";
    QTest::newRow("stem alone, two words") << "Label898" << 1 << -1 << "жауап бер";
    QTest::newRow("third person for first") << "Label895" << 8 << int(Di) << latin("көрді");
    QTest::newRow("voiceless after a vowel") << "Label899" << 0 << int(Tym) << "армандатым";
    QTest::newRow("first person for third") << "Label904" << 3 << int(Tym) << "айттым";
    QTest::newRow("stem of another sentence") << "Label896" << 8 << int(Tym) << "аштым";
}

void StemAndSuffixTest::wrongWordsAreCrossed()
{
    QFETCH(QString, tile);
    QFETCH(int, box);
    QFETCH(int, suffix);
    QFETCH(QString, word);
    dragTo(c(tile), c(kBoxes.at(box)));
    if (suffix >= 0)
        testsupport::chooseByKeyboard(combo(kCombos.at(box)), suffix);
    QCOMPARE(text(kBoxes.at(box)), word);
    QCOMPARE(combo(kCombos.at(box))->isVisible(), suffix < 0);
    press(Role::Check);
    QCOMPARE(markFile(kMarks.at(box)), ExercisePage::crossFile());
    // The check changes nothing on the page.
    QCOMPARE(text(kBoxes.at(box)), word);
    QCOMPARE(combo(kCombos.at(box))->isVisible(), suffix < 0);
}

// A box that holds a word takes a new stem as long as a stem is left: the
// stem replaces the whole word, the drop-down shows again with no entry
// chosen, and the new suffix joins the new stem.
void StemAndSuffixTest::newStemReplacesTheWordAndAsksForItsSuffix()
{
    build(QStringLiteral("Label896"), 8, Tym); // "аштым" in sentence 10
    QCOMPARE(text(kBoxes.at(8)), QStringLiteral("аштым"));
    press(Role::Check);
    QCOMPARE(markFile(kMarks.at(8)), ExercisePage::crossFile());

    dragTo(c(QStringLiteral("Label895")), c(kBoxes.at(8)));
    QCOMPARE(text(kBoxes.at(8)), QStringLiteral("көр"));
    QVERIFY(combo(kCombos.at(8))->isVisible());
    QCOMPARE(combo(kCombos.at(8))->currentIndex(), -1);
    QCOMPARE(combo(kCombos.at(8))->currentText(), QString());
    // The first stem stays used up; the mark keeps the last check's cross.
    QVERIFY(!c(QStringLiteral("Label896"))->isEnabled());
    QCOMPARE(markFile(kMarks.at(8)), ExercisePage::crossFile());
    testsupport::chooseByKeyboard(combo(kCombos.at(8)), Dim);
    QCOMPARE(text(kBoxes.at(8)), latin("көрдім"));
    press(Role::Check);
    QCOMPARE(markFile(kMarks.at(8)), ExercisePage::tickFile());

    // A used stem starts no drag: the word stays.
    dragTo(c(QStringLiteral("Label896")), c(kBoxes.at(8)));
    QCOMPARE(text(kBoxes.at(8)), latin("көрдім"));
    QVERIFY(combo(kCombos.at(8))->isHidden());
}

// The reset gives every box its 25 dots, every stem back, hides the drop-downs
// with no entry chosen and the marks; the next drop asks for a suffix afresh.
void StemAndSuffixTest::resetBringsBackDotsTilesAndHiddenDropDowns()
{
    build(QStringLiteral("Label899"), 0, Dym);
    build(QStringLiteral("Label898"), 1, Ti, true);
    dragTo(c(QStringLiteral("Label904")), c(kBoxes.at(3))); // its drop-down left open
    press(Role::Check);
    QCOMPARE(markFile(kMarks.at(0)), ExercisePage::tickFile());
    QCOMPARE(markFile(kMarks.at(1)), ExercisePage::crossFile());
    QCOMPARE(markFile(kMarks.at(3)), ExercisePage::crossFile());
    press(Role::Reset);
    verifyStart();
    dragTo(c(QStringLiteral("Label898")), c(kBoxes.at(1)));
    QVERIFY(combo(kCombos.at(1))->isVisible());
    QCOMPARE(combo(kCombos.at(1))->currentText(), QString());
    QCOMPARE(text(kBoxes.at(1)), QStringLiteral("жауап бер"));
}

// The page with its two engines in the other order: the same drops and
// choices, checks and resets show the learner the same page at every step.
void StemAndSuffixTest::engineOrderShowsNothing()
{
    QFile file(QStringLiteral(":/pages/Z67.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject page = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray engines = page.value(QStringLiteral("engines")).toArray();
    QCOMPARE(engines.size(), 2);
    page.insert(QStringLiteral("engines"), QJsonArray{engines.at(1), engines.at(0)});
    QStringList errors;
    auto reversed = loadPageDescription(QStringLiteral("Z67.json"), QJsonDocument(page).toJson(), &errors);
    QVERIFY2(reversed, qPrintable(errors.join(u'\n')));
    QCOMPARE(reversed->engines.first().kind, QStringLiteral("dropdown"));

    QList<QStringList> views[2];
    for (int order = 0; order < 2; ++order) {
        if (order == 1) {
            m_page = nullptr;
            m_form = testsupport::makeForm();
            QVERIFY(show(reversed));
        }
        QList<QStringList> &view = views[order];
        build(QStringLiteral("Label895"), 8, Dim);
        build(QStringLiteral("Label896"), 4, Ty);
        dragTo(c(QStringLiteral("Label904")), c(kBoxes.at(3)));
        view << seen(*m_page);
        press(Role::Check);
        view << seen(*m_page);
        press(Role::Reset);
        view << seen(*m_page);
        press(Role::Check);
        view << seen(*m_page);
        build(QStringLiteral("Label901"), 7, Di, true);
        press(Role::Check);
        view << seen(*m_page);
    }
    QCOMPARE(views[1], views[0]);
    QCOMPARE(views[0].at(2), views[0].at(3)); // after the reset nothing is marked
    QVERIFY(views[0].at(1).contains(QStringLiteral("Edit839 \"%1\" - galochka.bmp").arg(latin("көрдім"))));
}

// The page after a check: most sentences right, one word with the wrong
// suffix, one stem waiting for its suffix, one box untouched.
void StemAndSuffixTest::screenshotAfterCheck()
{
    build(QStringLiteral("Label899"), 0, Dym);
    build(QStringLiteral("Label898"), 1, Di);
    build(QStringLiteral("Label900"), 2, Dy);
    build(QStringLiteral("Label904"), 3, Ty);
    build(QStringLiteral("Label896"), 4, Tym);
    build(QStringLiteral("Label897"), 5, Di); // wrong suffix
    dragTo(c(QStringLiteral("Label903")), c(kBoxes.at(6))); // the stem alone
    build(QStringLiteral("Label895"), 8, Dim);
    press(Role::Check);
    QCOMPARE(markFile(kMarks.at(5)), ExercisePage::crossFile());
    QCOMPARE(markFile(kMarks.at(6)), ExercisePage::crossFile());
    QCOMPARE(markFile(kMarks.at(7)), QString());
    QCOMPARE(markFile(kMarks.at(8)), ExercisePage::tickFile());
    testsupport::settle();
    const QImage shot = m_page->widget()->grab().toImage();
    QCOMPARE(shot.size(), QSize(833, 635));
    QTemporaryDir tmp;
    const bool publish = qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS");
    const QDir out(publish ? QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots") : tmp.path());
    const QString name = out.filePath(QStringLiteral("Z67-checked.png"));
    QVERIFY(shot.save(name));
    QVERIFY(QFileInfo(name).size() < 250 * 1024);
}

QTEST_MAIN(StemAndSuffixTest)
#include "test_stem_and_suffix.moc"
