// The suffix choice pages Z5, Z6, Z10 and Z35: every option writes its own
// suffix into the gap and exactly one per sentence is right; the worked
// examples never change; Z6 shows the cross for a sentence left open and fits
// its answers to their text; a move over the Z35 sheet clears the chosen
// markers but keeps the answers. All driven by real clicks on offscreen.
// With KAZGRAM_WRITE_SCREENSHOTS set the pages after a check go to docs/screenshots.
#include "common/colours.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/marking/markingengine.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using Role = CommandButton::Role;

class SuffixChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyOptionWritesItsSuffixAndOnlyTheKeyIsRight_data();
    void everyOptionWritesItsSuffixAndOnlyTheKeyIsRight();
    void workedExampleNeverChanges_data();
    void workedExampleNeverChanges();
    void z6OpenSentencesShowTheCross();
    void z6AnswersFitTheirTextInTheirRoom();
    void z6RefreshGivesTheExampleItsLookBack();
    void z35RefreshClearsChosenMarkersButKeepsAnswers();

    void screenshots_data();
    void screenshots();

private:
    ExercisePage *show(const QString &page);
    const MarkingConfig &config() const
    {
        return qobject_cast<MarkingEngine *>(m_page->engines().constFirst())->config();
    }
    TLabel *label(const QString &name) const { return m_page->controlAs<TLabel>(name); }
    PictureBox *mark(const QString &name) const { return m_page->controlAs<PictureBox>(name); }
    QString markFile(const QString &name) const { return mark(name)->isVisible() ? mark(name)->pictureFile() : QString(); }
    void click(const QString &name)
    {
        QWidget *w = m_page->control(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void press(Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }
    // Two moves: a move to where the pointer already is sends no event.
    void moveOverPicture()
    {
        QTest::mouseMove(m_page->background(), QPoint(805, 555));
        QTest::mouseMove(m_page->background(), QPoint(815, 560));
    }

    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

void SuffixChoiceTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

void SuffixChoiceTest::cleanup()
{
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *SuffixChoiceTest::show(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

void SuffixChoiceTest::everyOptionWritesItsSuffixAndOnlyTheKeyIsRight_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("items");
    QTest::newRow("Z5") << "Z5" << 9;
    QTest::newRow("Z6") << "Z6" << 4;
    QTest::newRow("Z10") << "Z10" << 10;
    QTest::newRow("Z35") << "Z35" << 13;
}

// The texts come partly from kaz.ini: an option fed from a content string
// must still show what it showed, and write that suffix, not another one.
void SuffixChoiceTest::everyOptionWritesItsSuffixAndOnlyTheKeyIsRight()
{
    QFETCH(QString, page);
    QFETCH(int, items);
    QVERIFY(show(page));
    QCOMPARE(config().items.size(), items);
    QHash<QString, QString> designed;
    for (const MarkingOptionItem &item : config().items) {
        for (const MarkingOption &o : item.options)
            designed.insert(o.label, label(o.label)->text());
    }
    moveOverPicture(); // captions fed from content strings are written now
    for (const MarkingOptionItem &item : config().items) {
        int right = 0;
        for (const MarkingOption &o : item.options) {
            const QString caption = label(o.label)->text();
            QCOMPARE(caption, designed.value(o.label));
            QVERIFY2(!caption.isEmpty(), qPrintable(o.label));
            click(o.label);
            const QString written = label(item.answer)->text();
            QCOMPARE(written, caption.startsWith(u'-') ? caption.mid(1) : caption);
            QCOMPARE(fontColour(label(item.answer)), colours::clBlue);
            for (const MarkingOption &other : item.options)
                QCOMPARE(label(other.label)->font().strikeOut(), other.label == o.label);
            press(Role::Check);
            const bool isKey = written == item.key.resolve();
            right += isKey;
            QCOMPARE(markFile(item.mark), isKey ? ExercisePage::tickFile() : ExercisePage::crossFile());
        }
        QVERIFY2(right == 1, qPrintable(QStringLiteral("%1: %2 options are right").arg(item.answer).arg(right)));
    }
    press(Role::Reset);
    for (const MarkingOptionItem &item : config().items) {
        QVERIFY(!mark(item.mark)->isVisible());
        QCOMPARE(label(item.answer)->text(), QString());
        for (const MarkingOption &o : item.options) {
            QVERIFY(!label(o.label)->font().strikeOut());
            QVERIFY(label(o.label)->font().italic());
        }
    }
}

void SuffixChoiceTest::workedExampleNeverChanges_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("struckOut"); // the option shown chosen, if any
    QTest::newRow("Z5") << "Z5" << "Label307" << "ды" << QStringList{"Label308", "Label309"} << "Label308";
    QTest::newRow("Z6") << "Z6" << "Label337" << "де" << QStringList{"Label338", "Label339"} << "Label339";
    QTest::newRow("Z10") << "Z10" << "Label364" << "тар" << QStringList{"Label365", "Label366"} << "Label365";
    QTest::newRow("Z35") << "Z35" << "Label574" << "да" << QStringList{"Label572", "Label573"} << "";
}

void SuffixChoiceTest::workedExampleNeverChanges()
{
    QFETCH(QString, page);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(QStringList, options);
    QFETCH(QString, struckOut);
    QVERIFY(show(page));
    auto verifyUnchanged = [&] {
        QCOMPARE(label(answer)->text(), text);
        for (const QString &o : options)
            QCOMPARE(label(o)->font().strikeOut(), o == struckOut);
    };
    verifyUnchanged();
    for (const QString &o : options) {
        click(o);
        QTest::mouseDClick(label(o), Qt::LeftButton, {}, label(o)->rect().center());
        verifyUnchanged();
    }
    press(Role::Check);
    verifyUnchanged();
    press(Role::Reset);
    verifyUnchanged();
    if (m_page->button(Role::Fifth)) {
        press(Role::Fifth);
        verifyUnchanged();
    }
    // Z6 shows the not-allowed cursor over its example's options.
    if (page == QLatin1String("Z6")) {
        for (const QString &o : options)
            QCOMPARE(label(o)->cursor().shape(), Qt::ForbiddenCursor);
    }
}

void SuffixChoiceTest::z6OpenSentencesShowTheCross()
{
    QVERIFY(show(QStringLiteral("Z6")));
    press(Role::Check);
    for (const MarkingOptionItem &item : config().items)
        QCOMPARE(markFile(item.mark), ExercisePage::crossFile());
    click(QStringLiteral("Label340")); // -дың in "Бұл — қыз… кітабы.": right
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image53")), ExercisePage::tickFile());
    for (const char *open : {"Image54", "Image55", "Image56"})
        QCOMPARE(markFile(QString::fromLatin1(open)), ExercisePage::crossFile());
    press(Role::Reset);
    for (const MarkingOptionItem &item : config().items)
        QVERIFY(!mark(item.mark)->isVisible());
}

// An answer label sizes itself to the suffix it shows, and to the rest of the
// word it closes (the "!" of "айтпа!") where there is one: it starts where its
// stem ends, stays on the line and never reaches past the room the sentence
// keeps for its widest suffix, where the next word starts.
void SuffixChoiceTest::z6AnswersFitTheirTextInTheirRoom()
{
    QVERIFY(show(QStringLiteral("Z6")));
    QCOMPARE(label(QStringLiteral("Label350"))->trail(), QStringLiteral("!"));
    for (const MarkingOptionItem &item : config().items) {
        TLabel *answer = label(item.answer);
        const ControlSpec *ctl = m_page->description().control(item.answer);
        QVERIFY(ctl);
        const QRect room = ctl->rect;
        QVERIFY(answer->autoSize());
        const qreal trailWidth = ctl->trail.isEmpty() ? 0 : QFontMetricsF(toQFont(ctl->trailFont)).horizontalAdvance(ctl->trail);
        // While empty, the rest of the word stands at the end of the room, in view.
        QVERIFY2(answer->trailLeft() + trailWidth <= answer->width(), qPrintable(item.answer));
        for (const MarkingOption &o : item.options) {
            click(o.label);
            const QString text = answer->text();
            QVERIFY(!text.isEmpty());
            const qreal inkWidth = QFontMetricsF(answer->font()).horizontalAdvance(text) + trailWidth;
            QCOMPARE(answer->x(), room.x());
            QVERIFY2(answer->width() >= inkWidth && answer->width() <= inkWidth + 4, qPrintable(text));
            QVERIFY2(answer->geometry().right() <= room.right() + 1, qPrintable(text));
            QVERIFY2(qAbs(answer->geometry().center().y() - room.center().y()) <= 1, qPrintable(text));
        }
    }
}

void SuffixChoiceTest::z6RefreshGivesTheExampleItsLookBack()
{
    QVERIFY(show(QStringLiteral("Z6")));
    TLabel *chosen = label(QStringLiteral("Label339"));
    QFont plain = chosen->font();
    plain.setStrikeOut(false);
    plain.setItalic(false);
    chosen->setFont(plain);
    setFontColour(chosen, colours::clBlack);
    setFontColour(label(QStringLiteral("Label338")), colours::clBlack);
    moveOverPicture();
    QVERIFY(chosen->font().strikeOut());
    QVERIFY(chosen->font().italic());
    QCOMPARE(fontColour(chosen), colours::clRed);
    QCOMPARE(fontColour(label(QStringLiteral("Label338"))), colours::clFuchsia);
    QCOMPARE(fontColour(label(QStringLiteral("Label340"))), colours::clFuchsia);
    QCOMPARE(fontColour(label(QStringLiteral("Label347"))), colours::clRed);
}

void SuffixChoiceTest::z35RefreshClearsChosenMarkersButKeepsAnswers()
{
    QVERIFY(show(QStringLiteral("Z35")));
    click(QStringLiteral("Label576")); // "Біз сабақ…": -та, right
    click(QStringLiteral("Label578")); // "Мына көше…": -нде, wrong
    QVERIFY(label(QStringLiteral("Label576"))->font().strikeOut());
    moveOverPicture();
    for (const MarkingOptionItem &item : config().items) {
        for (const MarkingOption &o : item.options) {
            QVERIFY2(!label(o.label)->font().strikeOut(), qPrintable(o.label));
            QVERIFY(label(o.label)->font().italic());
        }
    }
    QCOMPARE(label(QStringLiteral("Label601"))->text(), QStringLiteral("та"));
    QCOMPARE(label(QStringLiteral("Label602"))->text(), QStringLiteral("нде"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image206")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image207")), ExercisePage::crossFile());
    QCOMPARE(markFile(QStringLiteral("Image208")), QString()); // open: no mark
    // The fifth button clears the wrong sentence only.
    press(Role::Fifth);
    QCOMPARE(label(QStringLiteral("Label601"))->text(), QStringLiteral("та"));
    QCOMPARE(markFile(QStringLiteral("Image206")), ExercisePage::tickFile());
    QCOMPARE(label(QStringLiteral("Label602"))->text(), QString());
    QVERIFY(!mark(QStringLiteral("Image207"))->isVisible());
}

// ---------------------------------------------------------------- screenshots

void SuffixChoiceTest::screenshots_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("wrong"); // items answered wrongly; the last item is left open
    QTest::newRow("Z5") << "Z5" << QList<int>{2, 6};
    QTest::newRow("Z6") << "Z6" << QList<int>{1};
    QTest::newRow("Z10") << "Z10" << QList<int>{3, 7};
    QTest::newRow("Z35") << "Z35" << QList<int>{2, 9};
}

// Each page at its start and after a check with most sentences right, one or
// two wrong and the last one left open.
void SuffixChoiceTest::screenshots()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, wrong);
    QVERIFY(show(page));
    QTemporaryDir tmp;
    const bool publish = qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS");
    const QDir out(publish ? QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots") : tmp.path());
    auto save = [&](const QString &suffix) {
        testsupport::settle();
        const QImage shot = m_page->widget()->grab().toImage();
        QCOMPARE(shot.size(), QSize(833, 635));
        const QString file = out.filePath(page + suffix);
        QVERIFY(shot.save(file));
        QVERIFY(QFileInfo(file).size() < 250 * 1024);
    };
    moveOverPicture();
    save(QStringLiteral("-start.png"));
    const QList<MarkingOptionItem> &items = config().items;
    for (int i = 0; i + 1 < items.size(); ++i) {
        const MarkingOptionItem &item = items.at(i);
        const bool right = !wrong.contains(i);
        for (const MarkingOption &o : item.options) {
            if ((o.writes.resolve(label(o.label)) == item.key.resolve()) == right) {
                click(o.label);
                break;
            }
        }
    }
    press(Role::Check);
    save(QStringLiteral("-checked.png"));
}

QTEST_MAIN(SuffixChoiceTest)
#include "test_suffix_choice.moc"
