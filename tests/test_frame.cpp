// The exercise page frame: command buttons, hints, rule link, result marks,
// background refresh and page state, on a small fixture page.
#include "common/hints.h"
#include "content/contenttable.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/probeengine.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using testsupport::ProbeEngine;

// Qt Test runs each private slot as one test case and calls init before and cleanup after every
// one. The _data slots feed rows to the slot of the same name through QFETCH. The two fields carry
// the form and the working directory from init to cleanup.
class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsStandWhereTheFrameSays_data();
    void buttonsStandWhereTheFrameSays();
    void previousAndNextSwitchByName();
    void ruleLinkOpensTheRulesViewer();
    void hintsOfButtonsAndRuleLink();
    void hintFollowsThePointer_data();
    void hintFollowsThePointer();
    void checkLoadsTheMarkFilesEveryTime();
    void missingMarkFileStopsTheCheck();
    void backgroundMoveRunsTheRefresh();
    void pageKeepsItsStateWhenLeft();
    void contentTextsAreShownAsPlainText();
    void commandButtonsStandOnBarePaper_data();
    void commandButtonsStandOnBarePaper();

private:
    ExercisePage *buildFixture();
    // qobject_cast yields null when the page's first engine is not a ProbeEngine, so every caller
    // that reads its counters relies on the fixture page installing one.
    ProbeEngine *probe(ExercisePage *page) { return qobject_cast<ProbeEngine *>(page->engines().value(0)); }

    // Owns the form for a single test; tests that need their own content file replace it, which
    // destroys the form built in init.
    std::unique_ptr<TForm1> m_form;
    // Directory current before init, restored in cleanup so that tests switching to a temporary
    // directory leave no trace for the next test.
    QString m_oldCwd;
};

void FrameTest::init()
{
    // The hint controller is one shared instance, so pauses set by an earlier test (such as the 10
    // ms hint pause after the rule link) would leak; hintsOfButtonsAndRuleLink checks the 500 and
    // 2500 defaults right after this.
    HintController::instance().resetToDefaults();
    m_oldCwd = QDir::currentPath();
    // Relative files such as the tick and cross pictures are looked up in the current directory,
    // so it is set before the form is built.
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

void FrameTest::cleanup()
{
    // The form is destroyed before the directory is restored, while the directory it was built in
    // is still current.
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

// Loads frame_fixture.json and registers it as the description of Z21, then shows Z21. On a load
// error it prints the collected errors and returns null, which each caller's QVERIFY(page) turns
// into a failure.
ExercisePage *FrameTest::buildFixture()
{
    QStringList errors;
    auto desc = testsupport::loadTestDescription(QStringLiteral("frame_fixture.json"), &errors);
    if (!desc) {
        qWarning("%s", qPrintable(errors.join(u'\n')));
        return nullptr;
    }
    // Set before showPage so that the Z21 page that comes up is the fixture rather than the
    // catalogue's own description.
    m_form->exercisePages()->setDescriptionOverride(QStringLiteral("Z21"), desc);
    m_form->showPage(QStringLiteral("Z21"));
    return m_form->exercisePages()->page(QStringLiteral("Z21"));
}

// All five command buttons share y 577 and height 38; the background is 833 by 635 from the origin
// and so covers the whole page.
void FrameTest::buttonsStandWhereTheFrameSays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("previous") << "sSpeedButton900" << QRect(68, 577, 100, 38);
    QTest::newRow("check") << "sSpeedButton901" << QRect(236, 577, 110, 38);
    QTest::newRow("reset") << "sSpeedButton902" << QRect(360, 577, 110, 38);
    QTest::newRow("fifth") << "sSpeedButton903" << QRect(484, 577, 110, 38);
    QTest::newRow("next") << "sSpeedButton904" << QRect(662, 577, 100, 38);
    QTest::newRow("rule link") << "Panel900" << QRect(8, 8, 137, 112);
    QTest::newRow("background") << "Image900" << QRect(0, 0, 833, 635);
}

void FrameTest::buttonsStandWhereTheFrameSays()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    QWidget *w = page->widget()->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), geometry);
    QVERIFY(w->isVisible());
    // Every control except the background must show a pointing-hand cursor.
    if (name != QLatin1String("Image900"))
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
}

void FrameTest::previousAndNextSwitchByName()
{
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    QTest::mouseClick(page->button(CommandButton::Role::Next), Qt::LeftButton);
    QCOMPARE(m_form->currentPageName(), QStringLiteral("Z22"));
    // Clicking Next left Z22 shown; Z21 is shown again, and page still points at its page object,
    // so Previous is pressed from Z21.
    m_form->showPage(QStringLiteral("Z21"));
    QTest::mouseClick(page->button(CommandButton::Role::Previous), Qt::LeftButton);
    QCOMPARE(m_form->currentPageName(), QStringLiteral("Z20"));
}

void FrameTest::ruleLinkOpensTheRulesViewer()
{
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    // (60, 50) lies inside the 137 by 112 rule link panel.
    QTest::mouseClick(page->ruleLink(), Qt::LeftButton, {}, QPoint(60, 50));
    QCOMPARE(m_form->currentPageName(), QStringLiteral("erezhe"));
}

void FrameTest::hintsOfButtonsAndRuleLink()
{
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    HintController &hints = HintController::instance();
    QCOMPARE(hints.hintPause(), 500);
    QCOMPARE(hints.hidePause(), 2500);

    CommandButton *check = page->button(CommandButton::Role::Check);
    QTest::mouseMove(check, QPoint(20, 10));
    // Pointing at the check button raises only the hide pause; the hint itself appears after the
    // hint pause, so the shown control is polled with QTRY_COMPARE.
    QCOMPARE(hints.hidePause(), 15000);
    QCOMPARE(hints.hintPause(), 500);
    QCOMPARE(hints.formHint(), cs(QStringLiteral("in1")));
    QTRY_COMPARE(hints.shownFor(), check);
    QCOMPARE(testsupport::shownHint(), cs(QStringLiteral("in1")));

    QTest::mouseMove(page->ruleLink(), QPoint(30, 30));
    // The rule link sets its own pauses: the hint pause drops to 10 and the hide pause becomes
    // 10000.
    QCOMPARE(hints.hidePause(), 10000);
    QCOMPARE(hints.hintPause(), 10);
    QCOMPARE(hints.formHint(), cs(QStringLiteral("in6")));

    // The short pause stays for the rest of the run; each button shows its own text.
    CommandButton *reset = page->button(CommandButton::Role::Reset);
    QTest::mouseMove(reset, QPoint(20, 10));
    QCOMPARE(hints.hintPause(), 10);
    // The reset button sets the hide pause back to 15000 but leaves the 10 ms hint pause from the
    // rule link.
    QCOMPARE(hints.hidePause(), 15000);
    QTRY_COMPARE(hints.shownFor(), reset);
    QCOMPARE(hints.shownText(), cs(QStringLiteral("in2")));
    QTest::mouseMove(page->button(CommandButton::Role::Fifth), QPoint(20, 10));
    QCOMPARE(hints.formHint(), cs(QStringLiteral("in5")));
}

void FrameTest::hintFollowsThePointer_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("hint"); // content string of the hint of `to`, "" for none
    QTest::newRow("check to reset") << "sSpeedButton901" << "sSpeedButton902" << "in2";
    QTest::newRow("reset to fifth") << "sSpeedButton902" << "sSpeedButton903" << "in5";
    QTest::newRow("next to previous") << "sSpeedButton904" << "sSpeedButton900" << "in3";
    QTest::newRow("check to rule link") << "sSpeedButton901" << "Panel900" << "in6";
    QTest::newRow("check to the sheet") << "sSpeedButton901" << "Image900" << "";
}

// Moving from one control to another never leaves the first one's hint on
// the screen: at every moment the hint shown, if any, is that of the control
// under the pointer.
void FrameTest::hintFollowsThePointer()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, hint);
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    QWidget *first = page->widget()->findChild<QWidget *>(from);
    QWidget *second = page->widget()->findChild<QWidget *>(to);
    QVERIFY(first && second);
    QTest::mouseMove(first, QPoint(20, 10));
    const QString firstHint = HintController::instance().formHint();
    QVERIFY(!firstHint.isEmpty());
    QTRY_COMPARE(testsupport::shownHint(), firstHint);

    QTest::mouseMove(second, QPoint(30, 20));
    // An empty hint column becomes a null QString, the value shownHint is compared with when no
    // hint is up.
    const QString expected = hint.isEmpty() ? QString() : cs(hint);
    // Guards each row: if both controls had the same hint text, the checks below could not tell a
    // stale hint from a new one.
    QVERIFY(expected != firstHint);
    const QString now = testsupport::shownHint();
    // Read at once, with no waiting: the old hint must already be gone, and only nothing or the
    // new text may be shown.
    QVERIFY2(now.isNull() || now == expected, qPrintable(QStringLiteral("still showing \"%1\"").arg(now)));
    if (!expected.isEmpty())
        QTRY_COMPARE(testsupport::shownHint(), expected);
    // Resting there changes nothing.
    QTest::mouseMove(second, QPoint(31, 21));
    // For the background row the hint must stay absent even after resting on the sheet.
    QCOMPARE(testsupport::shownHint(), hint.isEmpty() ? QString() : expected);
}

void FrameTest::checkLoadsTheMarkFilesEveryTime()
{
    // The tick and cross pictures are copied into a temporary directory that is then made current,
    // so the tick file can be overwritten without touching the run directory; cleanup restores the
    // old directory.
    QTemporaryDir m_dir;
    QVERIFY(m_dir.isValid());
    for (const QString &f : {ExercisePage::tickFile(), ExercisePage::crossFile()})
        QVERIFY(QFile::copy(QDir(testsupport::runDir()).filePath(f), m_dir.filePath(f)));
    QDir::setCurrent(m_dir.path());
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    auto *first = page->controlAs<PictureBox>(QStringLiteral("Image902"));
    auto *second = page->controlAs<PictureBox>(QStringLiteral("Image903"));
    QVERIFY(first->isHidden());
    QTest::mouseClick(page->button(CommandButton::Role::Check), Qt::LeftButton);
    QVERIFY(first->isVisible());
    QCOMPARE(first->pictureFile(), ExercisePage::tickFile());
    QCOMPARE(second->pictureFile(), ExercisePage::crossFile());

    // The file on disk changes: the next check shows the new picture.
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::white);
    blue.setPixelColor(4, 4, Qt::blue);
    QFile::remove(m_dir.filePath(ExercisePage::tickFile()));
    QVERIFY(blue.save(m_dir.filePath(ExercisePage::tickFile()), "BMP"));
    const QImage before = first->pixmap().toImage();
    QVERIFY(before.pixelColor(4, 4) != QColor(Qt::blue));
    QTest::mouseClick(page->button(CommandButton::Role::Check), Qt::LeftButton);
    QCOMPARE(first->pixmap().toImage().pixelColor(4, 4), QColor(Qt::blue));

    // The reset hides both marks again.
    QTest::mouseClick(page->button(CommandButton::Role::Reset), Qt::LeftButton);
    QVERIFY(first->isHidden());
    QVERIFY(second->isHidden());
}

void FrameTest::missingMarkFileStopsTheCheck()
{
    // Only the tick file is copied, so the check finds the tick but not the cross.
    QTemporaryDir m_dir;
    QVERIFY(QFile::copy(QDir(testsupport::runDir()).filePath(ExercisePage::tickFile()),
                        m_dir.filePath(ExercisePage::tickFile())));
    QDir::setCurrent(m_dir.path()); // no krestik.bmp here
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    testsupport::MessageBoxCatcher boxes;
    QTest::mouseClick(page->button(CommandButton::Role::Check), Qt::LeftButton);
    // Exactly one message box is shown, and it names the missing cross file. The cross mark stays
    // hidden with no picture, while the tick mark has already taken its file.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.texts().constFirst().contains(ExercisePage::crossFile()));
    auto *second = page->controlAs<PictureBox>(QStringLiteral("Image903"));
    QVERIFY(second->isHidden());
    QCOMPARE(second->pictureFile(), QString());
    QCOMPARE(page->controlAs<PictureBox>(QStringLiteral("Image902"))->pictureFile(), ExercisePage::tickFile());
    // The program goes on: the reset still works.
    QTest::mouseClick(page->button(CommandButton::Role::Reset), Qt::LeftButton);
    // The reset still reaches the engine after the failed check: its reset count is 1.
    QCOMPARE(probe(page)->resets, 1);
}

void FrameTest::backgroundMoveRunsTheRefresh()
{
    QTemporaryDir dir;
    // The form is rebuilt from a content file whose only entry is Z20_1. The fixture's Label901
    // stays empty until a refresh writes that text into it.
    m_form = testsupport::makeForm(testsupport::writeIni(dir, QStringLiteral("[Main]\nZ20_1=мен\n")));
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    auto *fed = page->controlAs<TLabel>(QStringLiteral("Label901"));
    QCOMPARE(fed->text(), QString());
    QCOMPARE(probe(page)->shown, 1);
    // Each move over the background counts one refresh: the move to (400, 300) gives 1 and the
    // move to (410, 300) gives 2.
    QTest::mouseMove(page->background(), QPoint(400, 300));
    QCOMPARE(probe(page)->refreshes, 1);
    QCOMPARE(fed->text(), QStringLiteral("мен"));
    QTest::mouseMove(page->background(), QPoint(410, 300));
    QCOMPARE(probe(page)->refreshes, 2);
    // Moving over a control is no move over the background.
    QTest::mouseMove(fed, QPoint(5, 5));
    QCOMPARE(probe(page)->refreshes, 2);
}

void FrameTest::pageKeepsItsStateWhenLeft()
{
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    QTest::mouseClick(page->button(CommandButton::Role::Check), Qt::LeftButton);
    auto *first = page->controlAs<PictureBox>(QStringLiteral("Image902"));
    QVERIFY(first->isVisible());
    // Z22, then glav, then back to Z21. The registry hands back the same page object, the tick
    // stays visible, and the engine's reset count of 0 shows that leaving never reset the page.
    m_form->showPage(QStringLiteral("Z22"));
    m_form->showPage(QStringLiteral("glav"));
    m_form->showPage(QStringLiteral("Z21"));
    QCOMPARE(m_form->exercisePages()->page(QStringLiteral("Z21")), page);
    QVERIFY(first->isVisible());
    QCOMPARE(first->pictureFile(), ExercisePage::tickFile());
    QCOMPARE(probe(page)->resets, 0);
}

void FrameTest::contentTextsAreShownAsPlainText()
{
    QTemporaryDir dir;
    // The content text holds markup; the label must show it literally and be set to PlainText.
    m_form = testsupport::makeForm(testsupport::writeIni(dir, QStringLiteral("[Main]\nZ20_1=<b>x</b><img src=y>\n")));
    ExercisePage *page = buildFixture();
    QVERIFY(page);
    QTest::mouseMove(page->background(), QPoint(400, 300));
    auto *fed = page->controlAs<TLabel>(QStringLiteral("Label901"));
    QCOMPARE(fed->text(), QStringLiteral("<b>x</b><img src=y>"));
    QCOMPARE(fed->textFormat(), Qt::PlainText);
}

// One row for each page the catalogue lists.
void FrameTest::commandButtonsStandOnBarePaper_data()
{
    QTest::addColumn<QString>("page");
    for (const CatalogueEntry &e : Catalogue::instance().entries())
        QTest::newRow(qPrintable(e.page)) << e.page;
}

// Around every command button lies bare paper: no line, frame, text or
// picture of the sheet comes within two pixels of it, and no control of
// the page does either (also one that only shows after a check, a legend).
void FrameTest::commandButtonsStandOnBarePaper()
{
    QFETCH(QString, page);
    m_form->showPage(page);
    ExercisePage *p = m_form->exercisePages()->page(page);
    QVERIFY(p);
    // Converted to RGB32 so that every pixel() value compares in one format against the paper
    // colour.
    const QImage sheet = p->background()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Every pixel of each button's band must equal the colour read at (416, 624).
    const QRgb paper = sheet.pixel(416, 624); // the sheet under the buttons
    const QList<CommandButton *> buttons = p->widget()->findChildren<CommandButton *>();
    QVERIFY(!buttons.isEmpty());
    for (const CommandButton *b : buttons) {
        // Grows the button by 2 pixels on every side: a button at (236, 577, 110, 38) gives a band
        // from (234, 575) to (347, 616) inclusive.
        const QRect band = b->geometry().adjusted(-2, -2, 2, 2);
        // Both loops include the end value because the right and bottom of a QRect are inclusive.
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                QVERIFY2(sheet.pixel(x, y) == paper,
                         qPrintable(QStringLiteral("%1: the sheet is drawn at (%2, %3)").arg(b->objectName()).arg(x).arg(y)));
        }
        // The test checks geometry, not visibility, so controls that are still hidden, such as
        // marks or a legend, are tested too; controls the page lacks and the background itself are
        // skipped.
        for (const ControlSpec &c : p->description().controls) {
            const QWidget *w = p->control(c.name);
            if (!w || w == p->background())
                continue;
            // Maps the control's position from its parent into page coordinates, since a control
            // may sit inside another widget such as a panel.
            const QRect r(w->parentWidget()->mapTo(p->widget(), w->pos()), w->size());
            QVERIFY2(!r.intersects(band), qPrintable(b->objectName() + u'/' + c.name));
        }
    }
}

// QTEST_MAIN builds the application object and runs every test slot of FrameTest.
QTEST_MAIN(FrameTest)
#include "test_frame.moc"
