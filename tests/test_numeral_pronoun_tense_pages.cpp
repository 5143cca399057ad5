// The word selection pages of the numerals (Z44, Z46), the pronouns (Z51, Z54,
// Z56, Z58) and the verb tenses (Z65, Z70, Z74, Z76, Z78): what the learner
// sees after a check and after clicking a judged word on each page, the words
// whose answer key was mended, the texts the background refresh writes, and
// the layout of the sentence rows. Every action is a real click or a real
// pointer move over the sheet.
#include "common/colours.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/selection/selectionengine.h"
#include "support/solvers.h"
#include "support/testsupport.h"
#include "support/wordlook.h"

#include <QDir>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using namespace kazgram::colours;

using testsupport::Look;
using testsupport::lookOf;

namespace {

const char *const kPages[] = {"Z44", "Z46", "Z51", "Z54", "Z56", "Z58", "Z65", "Z70", "Z74", "Z76", "Z78"};

void addAllPages()
{
    QTest::addColumn<QString>("page");
    for (const char *p : kPages)
        QTest::newRow(p) << QString::fromLatin1(p);
}

} // namespace

class NumeralPronounTensePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkThenClickAJudgedWord_data();
    void checkThenClickAJudgedWord();
    void answerKeys_data();
    void answerKeys();
    void workedExampleAtCheckAndReset_data();
    void workedExampleAtCheckAndReset();
    void z46SecondTwinIsAnsweredAfterTheRefresh();
    void z44ExampleNumeralsAtCheckAndReset();

    void refreshKeepsTheDesignTexts_data();
    void refreshKeepsTheDesignTexts();
    void pagesWithoutContentStringsIgnoreTheContentFile_data();
    void pagesWithoutContentStringsIgnoreTheContentFile();
    void rowsReadWholeAndClearOfThePictures_data();
    void rowsReadWholeAndClearOfThePictures();

private:
    ExercisePage *show(const QString &page);
    WordBox *box(const QString &name) const { return m_page->controlAs<WordBox>(name); }
    void click(const QString &name);
    void pressCheck() { QTest::mouseClick(m_page->button(CommandButton::Role::Check), Qt::LeftButton); }
    void pressReset() { QTest::mouseClick(m_page->button(CommandButton::Role::Reset), Qt::LeftButton); }
    void moveOverBackground() { testsupport::pointAtSheet(*m_page); }

    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

void NumeralPronounTensePagesTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
    m_page = nullptr;
}

void NumeralPronounTensePagesTest::cleanup()
{
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *NumeralPronounTensePagesTest::show(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

void NumeralPronounTensePagesTest::click(const QString &name)
{
    WordBox *b = box(name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
}

// ---------------------------------------------------------------- verdicts

void NumeralPronounTensePagesTest::checkThenClickAJudgedWord_data()
{
    // A wrong and a right word are highlighted and checked; then each judged
    // word is clicked once. Every page clears the highlight at the check; Z46,
    // Z70 and Z76 do not strike out; from Z51 on a click also blackens the text.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("strikeOut");
    QTest::addColumn<bool>("clickClearsVerdict");
    QTest::newRow("Z44 айда / жеті") << "Z44" << "Edit514" << "Edit520" << true << false;
    QTest::newRow("Z46 шақырып / алтыншы") << "Z46" << "Edit548" << "Edit552" << false << false;
    QTest::newRow("Z51 бәрінің / Мына") << "Z51" << "Edit593" << "Edit600" << true << true;
    QTest::newRow("Z54 сұрама. / Кейбір") << "Z54" << "Edit631" << "Edit651" << true << true;
    QTest::newRow("Z56 Үстелге / еш   нәрсе") << "Z56" << "Edit671" << "Edit672" << true << true;
    QTest::newRow("Z58 қазақстандықтарды / Барша") << "Z58" << "Edit724" << "Edit723" << true << true;
    QTest::newRow("Z65 диванда / жатыр.") << "Z65" << "Edit815" << "Edit816" << true << true;
    QTest::newRow("Z70 ешуақытта of the example row / табылмады.") << "Z70" << "Edit845" << "Edit868" << false << true;
    QTest::newRow("Z74 жатырмын. / жүрген жоқсыз.") << "Z74" << "Edit890" << "Edit879" << true << true;
    QTest::newRow("Z76 отыр. / тұрады.") << "Z76" << "Edit918" << "Edit923" << false << true;
    QTest::newRow("Z78 күнде of row 2 / тыңдамаймыз.") << "Z78" << "Edit951" << "Edit953" << true << true;
}

void NumeralPronounTensePagesTest::checkThenClickAJudgedWord()
{
    QFETCH(QString, page);
    QFETCH(QString, wrong);
    QFETCH(QString, right);
    QFETCH(bool, strikeOut);
    QFETCH(bool, clickClearsVerdict);
    QVERIFY(show(page));
    moveOverBackground();
    const QString wrongText = box(wrong)->text();
    const QString rightText = box(right)->text();
    click(wrong);
    click(right);
    QCOMPARE(lookOf(box(wrong)), (Look{wrongText, clYellow, clBlack, false}));
    pressCheck();
    QCOMPARE(lookOf(box(wrong)), (Look{wrongText, clWindow, clRed, strikeOut}));
    QCOMPARE(lookOf(box(right)), (Look{rightText, clWindow, clGreen, false}));

    click(wrong);
    click(right);
    QCOMPARE(lookOf(box(wrong)), (Look{wrongText, clYellow, clickClearsVerdict ? clBlack : clRed, strikeOut}));
    QCOMPARE(lookOf(box(right)), (Look{rightText, clYellow, clickClearsVerdict ? clBlack : clGreen, false}));
    // Checked again: the verdicts come back on the window colour.
    pressCheck();
    QCOMPARE(lookOf(box(wrong)), (Look{wrongText, clWindow, clRed, strikeOut}));
    QCOMPARE(lookOf(box(right)), (Look{rightText, clWindow, clGreen, false}));
    // A click on a judged word then a second one leaves it unselected; the strike-out stays until the reset.
    click(wrong);
    click(wrong);
    QCOMPARE(lookOf(box(wrong)), (Look{wrongText, clWindow, clickClearsVerdict ? clBlack : clRed, strikeOut}));
    pressReset();
    QCOMPARE(lookOf(box(wrong)), (Look{wrongText, clWindow, clBlack, false}));
    QCOMPARE(lookOf(box(right)), (Look{rightText, clWindow, clBlack, false}));
}

void NumeralPronounTensePagesTest::answerKeys_data()
{
    // Words whose verdict a learner who knows the rule may doubt: the mended
    // keys and the words they are set against.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::newRow("Z54 бірнеше: an indefinite pronoun") << "Z54" << "Edit658" << "бірнеше" << true;
    QTest::newRow("Z54 Әр: a generalising one") << "Z54" << "Edit632" << "Әр" << false;
    QTest::newRow("Z54 бәрі: a generalising one") << "Z54" << "Edit645" << "бәрі" << false;
    QTest::newRow("Z65 жүрсің?: жүр with a personal ending") << "Z65" << "Edit810" << "жүрсің?" << true;
    QTest::newRow("Z65 жүрмін.") << "Z65" << "Edit807" << "жүрмін." << true;
    QTest::newRow("Z65 барасыз?: present-future") << "Z65" << "Edit813" << "барасыз?" << false;
    QTest::newRow("Z70 таппадым.: negative past") << "Z70" << "Edit863" << "таппадым." << true;
    QTest::newRow("Z70 табылмады.: negative past") << "Z70" << "Edit868" << "табылмады." << true;
    QTest::newRow("Z70 кешікпеймін.: negative present-future") << "Z70" << "Edit851" << "кешікпеймін." << false;
    QTest::newRow("Z70 жұмылмайды.: negative present-future") << "Z70" << "Edit857" << "жұмылмайды." << false;
    QTest::newRow("Z70 таптым да,: positive past") << "Z70" << "Edit860" << "таптым да," << false;
    QTest::newRow("Z74 жатқан жоқсың.: the mended spelling") << "Z74" << "Edit898" << "жатқан жоқсың." << true;
    QTest::newRow("Z46 біреуі: not among the keys") << "Z46" << "Edit566" << "біреуі" << false;
}

void NumeralPronounTensePagesTest::answerKeys()
{
    QFETCH(QString, page);
    QFETCH(QString, word);
    QFETCH(QString, text);
    QFETCH(bool, right);
    QVERIFY(show(page));
    moveOverBackground();
    QCOMPARE(box(word)->text(), text);
    click(word);
    pressCheck();
    QCOMPARE(fontColour(box(word)), right ? clGreen : clRed);
}

void NumeralPronounTensePagesTest::workedExampleAtCheckAndReset_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("text");
    QTest::newRow("Z46") << "Z46" << "Edit546" << "Екеуін";
    QTest::newRow("Z51") << "Z51" << "Edit591" << "Бұл";
    QTest::newRow("Z54") << "Z54" << "Edit630" << "Әркімнен";
    QTest::newRow("Z56") << "Z56" << "Edit669" << "ешқайда";
    QTest::newRow("Z58") << "Z58" << "Edit697" << "бәрі";
    QTest::newRow("Z65") << "Z65" << "Edit796" << "отырмын.";
    QTest::newRow("Z70: a negative past like the answers") << "Z70" << "Edit847" << "шықпады.";
    QTest::newRow("Z74") << "Z74" << "Edit872" << "отырған жоқпын.";
    QTest::newRow("Z76") << "Z76" << "Edit911" << "жауады.";
    QTest::newRow("Z78") << "Z78" << "Edit949" << "бармайды?";
}

void NumeralPronounTensePagesTest::workedExampleAtCheckAndReset()
{
    // The pre-selected example word has no click; every check shows it green
    // on the window colour and the reset gives it back its yellow.
    QFETCH(QString, page);
    QFETCH(QString, example);
    QFETCH(QString, text);
    QVERIFY(show(page));
    moveOverBackground();
    QCOMPARE(lookOf(box(example)), (Look{text, clYellow, clBlack, false}));
    click(example);
    QCOMPARE(lookOf(box(example)), (Look{text, clYellow, clBlack, false}));
    pressCheck();
    QCOMPARE(lookOf(box(example)), (Look{text, clWindow, clGreen, false}));
    click(example);
    pressCheck();
    QCOMPARE(lookOf(box(example)), (Look{text, clWindow, clGreen, false}));
    pressReset();
    QCOMPARE(lookOf(box(example)), (Look{text, clYellow, clBlack, false}));
}

void NumeralPronounTensePagesTest::z46SecondTwinIsAnsweredAfterTheRefresh()
{
    // Row 5 names one twin and the second; each box keeps its own word after
    // the pointer crosses the sheet, so "екіншісі" can be found and is right.
    QVERIFY(show(QStringLiteral("Z46")));
    moveOverBackground();
    moveOverBackground();
    const QStringList row{QStringLiteral("Edit565"), QStringLiteral("Edit566"), QStringLiteral("Edit567"),
                          QStringLiteral("Edit568"), QStringLiteral("Edit562")};
    QStringList texts;
    for (const QString &name : row)
        texts << box(name)->text();
    QCOMPARE(texts, (QStringList{"Мыналардың", "біреуі", "- Асқар,", "екіншісі", "- Асқат."}));
    click(QStringLiteral("Edit568"));
    click(QStringLiteral("Edit567"));
    pressCheck();
    QCOMPARE(lookOf(box(QStringLiteral("Edit568"))), (Look{"екіншісі", clWindow, clGreen, false}));
    QCOMPARE(lookOf(box(QStringLiteral("Edit567"))), (Look{"- Асқар,", clWindow, clRed, false}));
}

void NumeralPronounTensePagesTest::z44ExampleNumeralsAtCheckAndReset()
{
    // The two example numerals of row 1 keep a click of their own, are never
    // judged, turn green on the window colour at every check and black on
    // yellow at the reset; row 6 keeps "мезгілі" beside "төрт".
    QVERIFY(show(QStringLiteral("Z44")));
    moveOverBackground();
    QCOMPARE(box(QStringLiteral("Edit543"))->text(), QStringLiteral("төрт"));
    QCOMPARE(box(QStringLiteral("Edit545"))->text(), QStringLiteral("мезгілі"));
    const QString one = QStringLiteral("Edit513"), four = QStringLiteral("Edit515");
    pressCheck();
    QCOMPARE(lookOf(box(one)), (Look{"Бір", clWindow, clGreen, false}));
    QCOMPARE(lookOf(box(four)), (Look{"төрт", clWindow, clGreen, false}));
    pressReset();
    QCOMPARE(lookOf(box(one)), (Look{"Бір", clYellow, clBlack, false}));
    click(one);
    QCOMPARE(lookOf(box(one)), (Look{"Бір", clWindow, clBlack, false}));
    QCOMPARE(lookOf(box(four)), (Look{"төрт", clYellow, clBlack, false}));
    click(four);
    click(four);
    QCOMPARE(backgroundColour(box(four)), clYellow);
    pressCheck();
    QCOMPARE(lookOf(box(one)), (Look{"Бір", clWindow, clGreen, false}));
    QCOMPARE(lookOf(box(four)), (Look{"төрт", clWindow, clGreen, false}));
}

// ---------------------------------------------------------------- texts

void NumeralPronounTensePagesTest::refreshKeepsTheDesignTexts_data()
{
    addAllPages();
}

void NumeralPronounTensePagesTest::refreshKeepsTheDesignTexts()
{
    // The shipped content strings hold the words each page is designed with,
    // the mended spelling included, and no string feeds a box of another word:
    // crossing the sheet changes no text.
    QFETCH(QString, page);
    QVERIFY(show(page));
    QHash<QString, QString> before;
    const QList<WordBox *> boxes = m_page->widget()->findChildren<WordBox *>();
    QVERIFY(boxes.size() > 15);
    for (const WordBox *b : boxes)
        before.insert(b->objectName(), b->text());
    moveOverBackground();
    moveOverBackground();
    for (const WordBox *b : boxes)
        QVERIFY2(b->text() == before.value(b->objectName()), qPrintable(b->objectName() + u' ' + b->text()));
}

void NumeralPronounTensePagesTest::pagesWithoutContentStringsIgnoreTheContentFile_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts");
    // The runs of blanks inside the words are shown as they are.
    QTest::newRow("Z56") << "Z56" << 18
                         << QStringList{"Edit669", "Edit672", "Edit677", "Edit682", "Edit695"}
                         << QStringList{"ешқайда", "еш   нәрсе", "бос   уақыты", "істемедің  бе?", "болған  емес."};
    QTest::newRow("Z78") << "Z78" << 16 << QStringList{"Edit946", "Edit951", "Edit953", "Edit972"}
                         << QStringList{"күнде", "күнде", "тыңдамаймыз.", "дайындалмайсыңдар ма?"};

}

void NumeralPronounTensePagesTest::pagesWithoutContentStringsIgnoreTheContentFile()
{
    // These pages read no content string: even a content file with keys of
    // their names leaves every word as designed.
    QFETCH(QString, page);
    QFETCH(int, keys);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    QString ini = QStringLiteral("[Main]\n");
    for (int k = 1; k <= keys; ++k)
        ini += QStringLiteral("%1_%2=бөтен%2\n").arg(page).arg(k);
    m_form.reset(); // one window at a time: the pointer moves over this one
    m_form = testsupport::makeForm(testsupport::writeIni(dir, ini));
    QVERIFY(show(page));
    moveOverBackground();
    moveOverBackground();
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(box(boxes.at(i))->text(), texts.at(i));
    for (const WordBox *b : m_page->widget()->findChildren<WordBox *>())
        QVERIFY2(!b->text().startsWith(QStringLiteral("бөтен")), qPrintable(b->objectName()));
}

// ---------------------------------------------------------------- layout

void NumeralPronounTensePagesTest::rowsReadWholeAndClearOfThePictures_data()
{
    addAllPages();
}

void NumeralPronounTensePagesTest::rowsReadWholeAndClearOfThePictures()
{
    // Every word reads whole inside its box; no box lies over another, over
    // a picture or caption of the sheet, or over the band of the command
    // buttons. Row numbers stand left of their row's first box.
    QFETCH(QString, page);
    QVERIFY(show(page));
    moveOverBackground();
    const int buttonsTop = m_page->button(CommandButton::Role::Check)->y();
    const QList<WordBox *> boxes = m_page->widget()->findChildren<WordBox *>();
    QList<QRect> art;
    for (const ArtOp &op : m_page->description().background.art) {
        if (op.hasRect && op.type != ArtOp::Type::Line && op.type != ArtOp::Type::Polygon)
            art.append(op.rect);
    }
    for (const WordBox *b : boxes) {
        const QRect g = b->geometry();
        QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width(), qPrintable(b->text()));
        QVERIFY2(g.bottom() < buttonsTop, qPrintable(b->text()));
        QVERIFY2(m_page->widget()->rect().contains(g), qPrintable(b->text()));
        for (const WordBox *other : boxes)
            QVERIFY2(other == b || !g.intersects(other->geometry()), qPrintable(b->text() + u'/' + other->text()));
        for (const QRect &r : std::as_const(art))
            QVERIFY2(!g.intersects(r), qPrintable(b->text()));
    }
}

QTEST_MAIN(NumeralPronounTensePagesTest)
#include "test_numeral_pronoun_tense_pages.moc"
