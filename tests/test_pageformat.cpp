// The page description loader: every malformed description is rejected with a
// message naming the file, the line and column and the field path.
#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/pagedescription.h"
#include "exercises/frame/exercisepages.h"
#include "support/probeengine.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include <tuple>

using namespace kazgram;

namespace {
// A valid description of page Z21 with one control and a probe engine; the
// test rows break it in one place each.
QByteArray validPage()
{
    return R"({
  "version": 1,
  "page": "Z21",
  "background": {"name": "Image900"},
  "frame": {
    "previous": "sSpeedButton900", "check": "sSpeedButton901", "reset": "sSpeedButton902",
    "fifth": "sSpeedButton903", "next": "sSpeedButton904", "ruleLink": "Panel900"
  },
  "controls": [
    {"name": "Label900", "class": "label", "rect": [10, 20, 30, 40], "font": {"px": 21}, "fontColour": "clBlue"},
    {"name": "Image901", "class": "mark", "rect": [1, 2, 24, 24]}
  ],
  "engines": [{"kind": "probe", "marks": ["Image901"]}]
})";
}
// Two numbered sentence lines whose gaps take the six accusative endings from
// drop-downs; the test rows break it in one place each.
QByteArray sentencePage()
{
    return R"({
  "version": 1, "page": "Z21", "background": {"name": "Image900"},
  "frame": {"previous": "b1", "check": "b2", "reset": "b3", "fifth": "b4", "next": "b5", "ruleLink": "p1"},
  "styles": {"answer": {"class": "label", "font": {"px": 21, "style": ["italic"]}, "fontColour": "clBlue"}},
  "sentences": [{
    "left": 60, "top": 150, "step": 40, "numbered": true, "font": {"px": 22},
    "answer": {"style": "answer"}, "dropdown": {"size": [53, 31]}, "mark": {"left": 30},
    "lines": [
      ["Ол Әсет", {"gap": "Label901", "combo": "ComboBox901", "mark": "Image901"}, " жақсы көреді."],
      ["Сен қалам", {"gap": "Label902", "combo": "ComboBox902", "mark": "Image902"}, " іздедің бе?"]
    ]
  }],
  "engines": [{"kind": "dropdown",
    "lists": [{"combos": ["ComboBox901", "ComboBox902"], "entries": ["-ны", "-ні", "-ды", "-ді", "-ты", "-ті"]}],
    "items": [{"marks": ["Image901", "Image902"], "labels": ["Label901", "Label902"],
               "combos": ["ComboBox901", "ComboBox902"], "keys": ["ті", "ды"]}]}]
})";
}

// Builds the font the layout assertions measure with: 22 px upright for sentence text and 21 px
// italic for answers, matching the fixture's "answer" style. The tests recompute positions from
// these metrics and compare them with what the loader placed.
QFont timesPx(int px, bool italic = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(px);
    f.setItalic(italic);
    return f;
}

// The printed word `text` of a description's sheet, or null.
const ArtOp *printed(const PageDescription &d, const QString &text)
{
    // Scans the sheet's art in order and returns the first text item whose text matches exactly. A
    // word printed twice yields only its first occurrence. The pointer points into
    // d.background.art, so it lives as long as the description.
    for (const ArtOp &op : d.background.art) {
        if (op.type == ArtOp::Type::Text && op.text == text)
            return &op;
    }
    // Callers use the null result to assert that a word is not printed on the sheet, for example
    // when a label carries it as its trail.
    return nullptr;
}
// A window showing page Z21 as `text` describes it.
struct BuiltPage
{
    // Shared with the page through setDescriptionOverride, and kept here so that ArtOp pointers
    // from printed() stay valid for the whole test.
    std::shared_ptr<const PageDescription> desc;
    std::unique_ptr<TForm1> form;
    // Stays null when loading fails, which is why every caller checks QVERIFY(b.page) first.
    ExercisePage *page = nullptr;

    TLabel *label(const QString &name) const { return page->controlAs<TLabel>(name); }
    QWidget *control(const QString &name) const { return page->control(name); }
};

// Loads the text, installs it as page Z21's description on a fresh form, shows that page and
// returns the pieces. On a load failure it records a test failure and returns with form and page
// unset. QTest::qFail does not end the calling test, so the caller's own check has to stop it.
BuiltPage buildPage(const QByteArray &text)
{
    BuiltPage b;
    QStringList errors;
    b.desc = loadPageDescription(QStringLiteral("Z21.json"), text, &errors);
    if (!b.desc) {
        // Reports every loader message, joined by newlines, so a broken fixture shows its
        // file:line:column messages in the test log.
        QTest::qFail(qPrintable(errors.join(u'\n')), __FILE__, __LINE__);
        return b;
    }
    b.form = testsupport::makeForm();
    // The override is installed before showPage, so that showing Z21 builds the page from this
    // description.
    b.form->exercisePages()->setDescriptionOverride(QStringLiteral("Z21"), b.desc);
    b.form->showPage(QStringLiteral("Z21"));
    // Fetched only after showPage, so the page exists and holds its controls.
    b.page = b.form->exercisePages()->page(QStringLiteral("Z21"));
    return b;
}

// The baseline of a label's caption (it is centred vertically).
qreal baselineOf(const QLabel *l)
{
    // Works out the caption's baseline from the label's geometry: the text block is centred, so
    // its top is y + (height − lineHeight)/2, and the baseline lies one ascent below that. For
    // example, y = 140, height = 31, lineHeight = 25 and ascent = 20 give 140 + 3 + 20 = 163.
    const QFontMetricsF fm(l->font());
    return l->y() + (l->height() - fm.height()) / 2.0 + fm.ascent();
}

// Loads `text` with `from` replaced by `to` and expects it rejected with a
// message that holds `expected`.
void expectRejected(QByteArray text, const QByteArray &from, const QByteArray &to, const QString &expected)
{
    // Fails here if the fixture no longer holds `from`. Without this check the replace would do
    // nothing and the test would load unchanged text.
    QVERIFY2(text.contains(from), from.constData());
    // Replaces only the first occurrence of `from`, found by indexOf. An empty `to` deletes it,
    // and `to` equal to `from` leaves the text as it is.
    text.replace(text.indexOf(from), from.size(), to);
    QStringList errors;
    // Rejection means both a null description and at least one message. The messages are joined so
    // that `expected` may match any one of them.
    auto d = loadPageDescription(QStringLiteral("Z21.json"), text, &errors);
    QVERIFY(!d);
    QVERIFY(!errors.isEmpty());
    const QString all = errors.join(u'\n');
    QVERIFY2(all.contains(expected), qPrintable(QStringLiteral("expected \"%1\" in:\n%2").arg(expected, all)));
    // Every joined message set must begin with the file name given to the loader, the "Z21.json:"
    // prefix of its location.
    QVERIFY2(all.startsWith(QLatin1String("Z21.json:")), qPrintable(all));
}
} // namespace

// Each private slot is one QtTest case. The slots ending in _data supply the rows that their
// namesakes run once per row.
class PageFormatTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every case. validPage's engine has kind "probe", so the kind must be
    // registered before any fixture load.
    void initTestCase() { testsupport::registerProbeKind(); }
    void validDescriptionLoads();
    void brokenDescriptions_data();
    void brokenDescriptions();
    void rowsFitWidthsToTheirWords();
    void lettersAreLaidOutFromALine();
    void seriesExpandNamesAndPlaces();
    void catalogueIsComplete();
    void dropDownsAreEditableUnlessSaid();
    void brokenSentenceLines_data();
    void brokenSentenceLines();
    void answersStandAgainstTheirStems();
    void aWordClosesUpAroundItsAnswer();
    void theRestOfTheLineFollowsItsAnswer();
    void statedPlacesAreMetByTheText();
    void longLinesWrapUnderTheirText();
    void marksStandInTheTextByTheirWord();
    void roomForDropDownsKeepsTheTextClear();
    void twoPartDropDownsStandAfterTheirAnswer();
    void marksStandOverTheirGaps();
    void answerBoxesKeepTheBlanksAroundThem();
    void marksOfControlsAndColumnsOfTheirOwn();
    void bracketedValuesKeepTheirBrackets();
};

void PageFormatTest::validDescriptionLoads()
{
    QStringList errors;
    auto d = loadPageDescription(QStringLiteral("Z21.json"), validPage(), &errors);
    QVERIFY2(d, qPrintable(errors.join(u'\n')));
    QCOMPARE(d->page, QStringLiteral("Z21"));
    // Only the two entries under "controls" are counted: the six frame names, though they share
    // the control namespace, are not in d->controls.
    QCOMPARE(d->controls.size(), 2);
    const ControlSpec *label = d->control(QStringLiteral("Label900"));
    QVERIFY(label);
    QCOMPARE(label->rect, QRect(10, 20, 30, 40));
    QCOMPARE(label->font->pixelSize, 21);
    // The named colour "clBlue" resolves to pure blue, (0, 0, 255).
    QCOMPARE(label->fontColour, QColor(0, 0, 255));
    QVERIFY(!d->control(QStringLiteral("Image901"))->visible); // marks start hidden
    QCOMPARE(d->frame.checkLeft, 236);                          // five-button layout
    QCOMPARE(d->engines.size(), 1);
}

void PageFormatTest::brokenDescriptions_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("expected"); // a part of the message: location and field

    // A JSON syntax error is located only as far as the line, because the column the parser
    // reports is not pinned down here.
    QTest::newRow("not JSON") << QByteArray("\"version\": 1,") << QByteArray("\"version\" 1,") << "Z21.json:2:";
    // Column 14 is the value: in `  "version": 2` the quote opens at 3 and the digit stands at 14.
    // Errors about a value point at the value.
    QTest::newRow("wrong version") << QByteArray("\"version\": 1") << QByteArray("\"version\": 2") << "Z21.json:2:14: version: unsupported version 2";
    QTest::newRow("version as text") << QByteArray("\"version\": 1") << QByteArray("\"version\": \"1\"") << "version: expected a whole number";
    // Column 17 is the opening quote of the inserted key "colour", just after `1, `. Unknown-field
    // errors point at the key.
    QTest::newRow("unknown top-level key") << QByteArray("\"version\": 1,") << QByteArray("\"version\": 1, \"colour\": 3,") << "Z21.json:2:17: colour: unknown field \"colour\"";
    QTest::newRow("misspelt control field") << QByteArray("\"fontColour\": \"clBlue\"") << QByteArray("\"fontColor\": \"clBlue\"") << "Z21.json:10:90: controls[0].fontColor: unknown field";
    QTest::newRow("unknown colour") << QByteArray("\"clBlue\"") << QByteArray("\"clBlu\"") << "Z21.json:10:104: controls[0].fontColour: unknown colour \"clBlu\"";
    QTest::newRow("bad hex colour") << QByteArray("\"clBlue\"") << QByteArray("\"#12\"") << "controls[0].fontColour: \"#12\" is not a colour";
    QTest::newRow("rect with three numbers") << QByteArray("[10, 20, 30, 40]") << QByteArray("[10, 20, 30]") << "controls[0].rect: expected [left, top, width, height]";
    QTest::newRow("font size as text") << QByteArray("\"px\": 21") << QByteArray("\"px\": \"21\"") << "controls[0].font.px: expected a whole number";
    // 6e64 is valid JSON but far outside the accepted whole-number range; the message states the
    // bounds and goes on to the found value.
    QTest::newRow("font size past a million") << QByteArray("\"px\": 21") << QByteArray("\"px\": 6e64") << "controls[0].font.px: expected a whole number from -1000000 to 1000000, found";
    QTest::newRow("unknown class") << QByteArray("\"class\": \"label\"") << QByteArray("\"class\": \"lable\"") << "controls[0].class: \"lable\" is not one of";
    // Renaming the second control to the first one's name blames the later entry, controls[1]. The
    // substring includes `"class"`, so the engine's "Image901" reference is left alone.
    QTest::newRow("duplicate control name") << QByteArray("\"Image901\", \"class\"") << QByteArray("\"Label900\", \"class\"") << "controls[1]: duplicate control name \"Label900\"";
    // A control named like a frame button clashes, and the clash is reported at the frame entry
    // frame.check.
    QTest::newRow("control clashes with a button") << QByteArray("\"name\": \"Label900\"") << QByteArray("\"name\": \"sSpeedButton901\"") << "frame.check: duplicate control name \"sSpeedButton901\"";
    // The empty replacement deletes the whole `"reset": …,` pair, comma included, so the JSON
    // stays well formed.
    QTest::newRow("missing frame button") << QByteArray("\"reset\": \"sSpeedButton902\",") << QByteArray() << "frame: missing field \"reset\"";
    // The page name is checked against the catalogue: Z20 exists but has no fifth button, so a
    // "fifth" frame entry is an error there.
    QTest::newRow("fifth button on a page without one") << QByteArray("\"page\": \"Z21\"") << QByteArray("\"page\": \"Z20\"") << "frame.fifth: Z20 has no fifth button";
    // Z12 is absent from the catalogue, which catalogueIsComplete also asserts.
    QTest::newRow("no such page") << QByteArray("\"page\": \"Z21\"") << QByteArray("\"page\": \"Z12\"") << "page: \"Z12\" is no exercise page";
    // Engine references are resolved against the page's controls by name and, in the next row, by
    // class as well.
    QTest::newRow("reference to a missing control") << QByteArray("\"marks\": [\"Image901\"]") << QByteArray("\"marks\": [\"Image999\"]") << "engines[0].marks[0]: no control \"Image999\" on page Z21";
    QTest::newRow("reference to a control of another class") << QByteArray("\"marks\": [\"Image901\"]") << QByteArray("\"marks\": [\"Label900\"]") << "engines[0].marks[0]: \"Label900\" is a label, expected mark";
    QTest::newRow("unknown kind") << QByteArray("\"kind\": \"probe\"") << QByteArray("\"kind\": \"dragging\"") << "engines[0].kind: unknown exercise kind \"dragging\"";
    // Replaces the fontColour pair with a "feed" whose value must name a known content string.
    QTest::newRow("unknown content string") << QByteArray("\"fontColour\": \"clBlue\"") << QByteArray("\"feed\": \"z21_1\"") << "controls[0].feed: \"z21_1\" names no content string";
    // validPage defines no "styles" at all, so any style reference fails.
    QTest::newRow("unknown style") << QByteArray("\"class\": \"label\"") << QByteArray("\"style\": \"tile\", \"class\": \"label\"") << "controls[0].style: no style \"tile\"";
    // Art items that name a drawing are checked against the known drawings.
    QTest::newRow("unknown drawing") << QByteArray("\"background\": {\"name\": \"Image900\"}") << QByteArray("\"background\": {\"name\": \"Image900\", \"art\": [{\"drawing\": \"unicorn\", \"rect\": [0, 0, 9, 9]}]}") << "background.art[0].drawing: no drawing named \"unicorn\"";
    // An art item with both "text" and "line" is rejected as being of two kinds.
    QTest::newRow("art item of two kinds") << QByteArray("\"background\": {\"name\": \"Image900\"}") << QByteArray("\"background\": {\"name\": \"Image900\", \"art\": [{\"text\": \"a\", \"line\": [0, 0, 1, 1]}]}") << "background.art[0]: an art item is exactly one of";
    QTest::newRow("bad refresh") << QByteArray("\"background\": {\"name\": \"Image900\"}") << QByteArray("\"background\": {\"name\": \"Image900\", \"refresh\": \"hover\"}") << "background.refresh: \"hover\" is not one of";
}

// Every row edits a fresh copy of validPage, so the rows are independent.
void PageFormatTest::brokenDescriptions()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, expected);
    expectRejected(validPage(), from, to, expected);
}

// The row cells take names counting up from "first" (Edit229, Edit230) unless a cell names itself,
// as Edit300 does. Each width is the word's advance plus twice "pad", and each cell starts "gap"
// pixels after the previous one. Height and cursor come from the "word" style unless a cell
// overrides them.
void PageFormatTest::rowsFitWidthsToTheirWords()
{
    const QByteArray text = R"({
  "version": 1, "page": "Z21", "background": {"name": "Image900"},
  "frame": {"previous": "b1", "check": "b2", "reset": "b3", "fifth": "b4", "next": "b5", "ruleLink": "p1"},
  "styles": {"word": {"class": "edit", "font": {"px": 24}, "height": 28, "cursor": "crHandPoint"}},
  "rows": [{"style": "word", "top": 149, "left": 124, "gap": 2, "pad": 3, "first": "Edit229",
            "cells": ["Біз", {"text": "үйімізге", "cursor": "crNo"}, {"name": "Edit300", "text": "кетеміз.", "width": 90}]}]
})";
    QStringList errors;
    auto d = loadPageDescription(QStringLiteral("Z21.json"), text, &errors);
    QVERIFY2(d, qPrintable(errors.join(u'\n')));
    const ControlSpec *a = d->control(QStringLiteral("Edit229"));
    const ControlSpec *b = d->control(QStringLiteral("Edit230"));
    const ControlSpec *c = d->control(QStringLiteral("Edit300"));
    QVERIFY(a && b && c);
    // Uses the 24 px of the "word" style, the font the loader measures the cells with.
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(24);
    const QFontMetrics fm(f);
    // A width of advance + 6 is twice the pad of 3. The height 28 is the style's, and the top and
    // left are the row's.
    QCOMPARE(a->rect, QRect(124, 149, fm.horizontalAdvance(QStringLiteral("Біз")) + 6, 28));
    // QRect::right() is left + width − 1, so the next cell starts at right + 1 plus the gap of 2.
    // For example, a at 124 with width 50 has right 173, and b starts at 176.
    QCOMPARE(b->rect.left(), a->rect.right() + 1 + 2);
    QCOMPARE(b->rect.width(), fm.horizontalAdvance(QStringLiteral("үйімізге")) + 6);
    QCOMPARE(b->cursor, QStringLiteral("crNo"));
    QCOMPARE(a->cursor, QStringLiteral("crHandPoint"));
    // An explicit width of 90 replaces the measured one, and the name Edit300 is taken as written.
    QCOMPARE(c->rect, QRect(b->rect.right() + 1 + 2, 149, 90, 28));
}

// "letters" splits the line into one label per non-blank character, numbered from Label600. A
// blank makes no label but moves the next one on by a space's width. "feeds" are keyed by the
// letter and "overrides" by the zero-based index among the labels.
void PageFormatTest::lettersAreLaidOutFromALine()
{
    const QByteArray text = R"({
  "version": 1, "page": "Z21", "background": {"name": "Image900"},
  "frame": {"previous": "b1", "check": "b2", "reset": "b3", "fifth": "b4", "next": "b5", "ruleLink": "p1"},
  "controls": [{"name": "Panel3", "class": "panel", "rect": [29, 184, 380, 297]}],
  "rows": [{"class": "label", "parent": "Panel3", "font": {"pt": 18}, "top": 32, "left": 5, "first": "Label600",
            "letters": "Мен қ,", "feeds": {"қ": "z3_1"}, "overrides": {"4": {"cursor": "crNo"}}}]
})";
    QStringList errors;
    auto d = loadPageDescription(QStringLiteral("Z21.json"), text, &errors);
    QVERIFY2(d, qPrintable(errors.join(u'\n')));
    // The row states 18 pt, and the test measures with 24 px: 18 × 96 / 72 = 24.
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(24);
    const QFontMetrics fm(f);
    const QStringList letters{QStringLiteral("М"), QStringLiteral("е"), QStringLiteral("н"), QStringLiteral("қ"), QStringLiteral(",")};
    // Starts at the row's "left" of 5, a position inside the parent Panel3.
    int x = 5;
    for (int i = 0; i < letters.size(); ++i) {
        const ControlSpec *c = d->control(QStringLiteral("Label%1").arg(600 + i));
        QVERIFY(c);
        QCOMPARE(c->text, letters.at(i));
        QCOMPARE(c->parent, QStringLiteral("Panel3"));
        QCOMPARE(c->rect.left(), x);
        QCOMPARE(c->rect.width(), fm.horizontalAdvance(letters.at(i)));
        x += fm.horizontalAdvance(letters.at(i));
        // Index 2 is "н", the last letter before the blank in "Мен қ,", so the blank's advance
        // comes after it.
        if (i == 2)
            x += fm.horizontalAdvance(u' ');
    }
    // "қ" is the fourth label, Label603, and gets the feed. Override key "4" is the fifth label,
    // the comma Label604.
    QCOMPARE(d->control(QStringLiteral("Label603"))->feed, QStringLiteral("z3_1"));
    QCOMPARE(d->control(QStringLiteral("Label604"))->cursor, QStringLiteral("crNo"));
    // Five letters give five labels, Label600 to Label604, and nothing more.
    QVERIFY(!d->control(QStringLiteral("Label605")));
}

void PageFormatTest::seriesExpandNamesAndPlaces()
{
    // "Image816..Image818" expands to three controls that share "left" and "size" and take one top
    // each from "tops".
    const QByteArray text = R"({
  "version": 1, "page": "Z21", "background": {"name": "Image900"},
  "frame": {"previous": "b1", "check": "b2", "reset": "b3", "fifth": "b4", "next": "b5", "ruleLink": "p1"},
  "controls": [{"names": "Image816..Image818", "class": "mark", "left": 39, "tops": [269, 289, 310], "size": [18, 19]}]
})";
    QStringList errors;
    auto d = loadPageDescription(QStringLiteral("Z21.json"), text, &errors);
    QVERIFY2(d, qPrintable(errors.join(u'\n')));
    QCOMPARE(d->control(QStringLiteral("Image817"))->rect, QRect(39, 289, 18, 19));
    QCOMPARE(d->controls.size(), 3);

    // The same series with two tops for three names must fail, and the message states the count
    // expected.
    QByteArray wrong = text;
    wrong.replace("[269, 289, 310]", "[269, 289]");
    // errors is reused from the successful load; the check only needs the new message to be among
    // the joined messages.
    QVERIFY(!loadPageDescription(QStringLiteral("Z21.json"), wrong, &errors));
    QVERIFY(errors.join(u'\n').contains(QStringLiteral("controls[0].tops: expected 3 values")));
}

void PageFormatTest::catalogueIsComplete()
{
    // These totals and links are asserted against the built-in catalogue, so editing its data
    // changes them.
    const Catalogue &c = Catalogue::instance();
    QCOMPARE(c.entries().size(), 117);
    QCOMPARE(c.topicCount(), 74);
    int fifth = 0;
    for (const CatalogueEntry &e : c.entries())
        fifth += e.fifth ? 1 : 0;
    QCOMPARE(fifth, 43);
    // Z12 is absent, the same gap the "no such page" row of brokenDescriptions relies on.
    QVERIFY(!c.entry(QStringLiteral("Z12")));
    QCOMPARE(c.entry(QStringLiteral("Z1"))->previous, QStringLiteral("titul"));
    QCOMPARE(c.entry(QStringLiteral("Z11"))->next, QStringLiteral("Z13"));
    QCOMPARE(c.entry(QStringLiteral("Z118"))->next, QStringLiteral("zhat"));
    QCOMPARE(c.entry(QStringLiteral("Z3"))->node, -1);
    QCOMPARE(c.entry(QStringLiteral("Z63"))->node, 42);
    QCOMPARE(c.entry(QStringLiteral("Z76"))->lesson, 51);
    QCOMPARE(c.entry(QStringLiteral("Z76"))->node, 49);

    QStringList errors;
    // The result is discarded; only the messages are checked. Column 43 is the `{` that opens the
    // page object, so a missing field is reported at the object that lacks it.
    Catalogue::fromJson(QStringLiteral("catalogue.json"), R"({"version": 1, "topics": ["a"], "pages": [{"page": "Z1"}]})", &errors);
    QVERIFY2(errors.join(u'\n').contains(QStringLiteral("catalogue.json:1:43: pages[0]: missing field \"topic\"")), qPrintable(errors.join(u'\n')));
}

void PageFormatTest::dropDownsAreEditableUnlessSaid()
{
    const QByteArray text = R"({
  "version": 1, "page": "Z21", "background": {"name": "Image900"},
  "frame": {"previous": "b1", "check": "b2", "reset": "b3", "fifth": "b4", "next": "b5", "ruleLink": "p1"},
  "controls": [{"name": "ComboBox900", "class": "combo", "rect": [10, 10, 60, 27], "items": ["-ым", "-ім"]},
               {"name": "ComboBox901", "class": "combo", "rect": [10, 50, 60, 27], "items": ["-ым"], "editable": false}]
})";
    QStringList errors;
    auto d = loadPageDescription(QStringLiteral("Z21.json"), text, &errors);
    QVERIFY2(d, qPrintable(errors.join(u'\n')));
    auto form = testsupport::makeForm();
    form->exercisePages()->setDescriptionOverride(QStringLiteral("Z21"), d);
    form->showPage(QStringLiteral("Z21"));
    // findChild matches the objectName, which is the control's name from the description.
    auto *editable = form->page(QStringLiteral("Z21"))->findChild<QComboBox *>(QStringLiteral("ComboBox900"));
    auto *plain = form->page(QStringLiteral("Z21"))->findChild<QComboBox *>(QStringLiteral("ComboBox901"));
    QVERIFY(editable && plain);
    // Without "editable" a combo is editable; "editable": false turns that off.
    QVERIFY(editable->isEditable());
    QVERIFY(!plain->isEditable());
    // Neither drop-down starts with an item chosen.
    QCOMPARE(editable->currentIndex(), -1);
    QCOMPARE(plain->currentIndex(), -1);
    QCOMPARE(editable->count(), 2);
}


void PageFormatTest::brokenSentenceLines_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("expected"); // a part of the message: location and field

    // The long line is reported at 9:7, the `[` that opens the first sentence line after six
    // blanks of indent.
    QTest::newRow("runs past the right edge")
        << QByteArray(" жақсы көреді.") << QByteArray(" жақсы көреді, өйткені ол оны бала кезінен бері жақсы біледі және сыйлайды.")
        << "Z21.json:9:7: sentences[0].lines[0]: the line does not fit: it ends at";
    QTest::newRow("stated width too small")
        << QByteArray(R"("mark": "Image901"})") << QByteArray(R"("mark": "Image901", "width": 12})")
        << "Z21.json:9:25: sentences[0].lines[0][1]: Label901 is 12 px wide, but its answer \"ты\" needs 30";
    QTest::newRow("answers nobody writes")
        << QByteArray(R"(" іздедің бе?"])") << QByteArray(R"(" іздедің", {"gap": "Label903"}, " бе?"])")
        << "sentences[0].lines[1][3]: no answer of Label903 is known to the page";
    QTest::newRow("stated left behind the text")
        << QByteArray(R"("mark": "Image901"})") << QByteArray(R"("mark": "Image901", "left": 120})")
        << "sentences[0].lines[0][1]: the text before Label901 needs";
    // A tab to x = 200 cannot stand before text that already reaches past 200.
    QTest::newRow("tab behind the text")
        << QByteArray(R"(" жақсы көреді."])") << QByteArray(R"(" жақсы көреді.", {"tab": 200}, "[", "]"])")
        << "sentences[0].lines[0][3]: the text before the tab to 200 needs";
    // With top 520 and step 40 the second line starts at 560, and the message puts its bottom at
    // 589, below the command buttons' top of 577.
    QTest::newRow("into the command buttons")
        << QByteArray(R"("top": 150, "step": 40)") << QByteArray(R"("top": 520, "step": 40)")
        << "Z21.json:10:7: sentences[0].lines[1]: the line reaches down to 589, into the command buttons (top 577)";
    // The short " ж" leaves the new drop-down, sized for "ты", starting inside the 53 px span of
    // ComboBox901.
    QTest::newRow("drop-downs of one line overlap")
        << QByteArray(R"(" жақсы көреді."])") << QByteArray(R"(" ж", {"gap": "Label903", "combo": "ComboBox903", "widest": "ты"}])")
        << "sentences[0].lines[0][3]: the drop-down ComboBox903 lies over the drop-down ComboBox901";
    // The block's answer look may not state a size, because every gap's control gets its place
    // from the line.
    QTest::newRow("answer look with a place")
        << QByteArray(R"({"style": "answer"})") << QByteArray(R"({"style": "answer", "size": [30, 20]})")
        << "sentences[0].answer.size: the line places this control";
    // Deleting "top" leaves the block without a vertical start.
    QTest::newRow("no top")
        << QByteArray(R"("top": 150, )") << QByteArray()
        << "sentences[0].lines[0]: the line has no top";
    // Stated places and wrapping exclude each other, and the error is given on the gap.
    QTest::newRow("stated place in a line that wraps")
        << QByteArray(R"("lines": [
      ["Ол Әсет", {"gap": "Label901")")
        << QByteArray(R"("wrap": true, "lines": [
      ["Ол Әсет", {"gap": "Label901", "left": 200)")
        << "sentences[0].lines[0][1]: a gap with a stated place needs a line that does not wrap";
    // With "right" at 150 a word together with its gap is wider than a wrapped row can hold.
    QTest::newRow("word wider than a wrapping line")
        << QByteArray(R"("step": 40,)") << QByteArray(R"("step": 40, "wrap": true, "right": 150,)")
        << "sentences[0].lines[0][0]: a word with its gaps is";
    QTest::newRow("gap names a control twice")
        << QByteArray(R"("gap": "Label902")") << QByteArray(R"("gap": "Label901")")
        << "sentences[0].lines[1][1].gap: duplicate control name \"Label901\"";
    QTest::newRow("unknown gap field")
        << QByteArray(R"("mark": "Image902"})") << QByteArray(R"("mark": "Image902", "key": "ды"})")
        << "sentences[0].lines[1][1].key: unknown field";
    QTest::newRow("part of no kind")
        << QByteArray(R"(" іздедің бе?"])") << QByteArray(R"(" іздедің бе?", 5])")
        << "sentences[0].lines[1][3]: a part is a text";
    QTest::newRow("mark in no known place")
        << QByteArray(R"("mark": "Image902"})") << QByteArray(R"("mark": "Image902", "markAt": "under"})")
        << "sentences[0].lines[1][1].markAt";
    // "restFollows" makes the answer label show the rest of the line, so a tab inside that rest is
    // rejected.
    QTest::newRow("rest that follows its gap holds a tab")
        << QByteArray(R"("mark": "Image901"}, " жақсы көреді."])")
        << QByteArray(R"("mark": "Image901", "restFollows": true}, " жақсы", {"tab": 400}, "көреді."])")
        << "sentences[0].lines[0][3]: the rest of the line after Label901 is shown by its answer";
    QTest::newRow("rest that follows its gap in a line that wraps")
        << QByteArray(R"("step": 40,)") << QByteArray(R"("step": 40, "wrap": true, "restFollows": true,)")
        << "sentences[0].lines[0][1]: a gap whose rest follows it needs a line that does not wrap";
    // A {"text": …} part is printed text, not a control, so control fields such as "cursor" are
    // unknown fields on it.
    QTest::newRow("printed run with a control field")
        << QByteArray(R"(" іздедің бе?"])") << QByteArray(R"({"text": " іздедің бе?", "cursor": "crNo"}])")
        << "sentences[0].lines[1][2].cursor: unknown field";
    QTest::newRow("separator without a second drop-down")
        << QByteArray(R"("mark": "Image902"})") << QByteArray(R"("mark": "Image902", "separator": "Label905"})")
        << "sentences[0].lines[1][1].separator: a separator stands between two drop-downs";
    QTest::newRow("drop-down of another class")
        << QByteArray(R"("combo": "ComboBox902")") << QByteArray(R"("combo": {"name": "ComboBox902", "class": "label"})")
        << "sentences[0].lines[1][1].combo: a drop-down is of class combo";
    QTest::newRow("drop-downs after the answer run past the right edge")
        << QByteArray(R"("step": 40,)") << QByteArray(R"("step": 40, "dropdownPlace": "after", "right": 300,)")
        << "sentences[0].lines[0]: the line does not fit";
    QTest::newRow("mark with a field of no mark")
        << QByteArray(R"("mark": "Image902"})") << QByteArray(R"("mark": {"name": "Image902", "top": 5}})")
        << "sentences[0].lines[1][1].mark.top: unknown field";
    QTest::newRow("unknown drop-down place")
        << QByteArray(R"("step": 40,)") << QByteArray(R"("step": 40, "dropdownPlace": "under",)")
        << "sentences[0].dropdownPlace";
}

// Loading the untouched fixture first means a failing row points at its own edit, not at a broken
// fixture.
void PageFormatTest::brokenSentenceLines()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, expected);
    QVERIFY2(loadPageDescription(QStringLiteral("Z21.json"), sentencePage(), nullptr), "the fixture itself loads");
    expectRejected(sentencePage(), from, to, expected);
}

void PageFormatTest::answersStandAgainstTheirStems()
{
    // The layout expected: the number at the block's left (60), the text starting at 88, rows
    // "step" apart, and each answer label starting where its stem's printed text ends.
    const BuiltPage b = buildPage(sentencePage());
    QVERIFY(b.page);
    const QFontMetricsF text(timesPx(22));
    const QFontMetricsF answer(timesPx(21, true));
    // The gap's room is the widest of the six answers in the 21 px italic answer font, measured
    // without their leading "-".
    qreal widest = 0;
    for (const char *ending : {"ны", "ні", "ды", "ді", "ты", "ті"})
        widest = std::max(widest, answer.horizontalAdvance(QString::fromUtf8(ending)));

    // Numbers at the left edge, the text after the indent, one row per step.
    QCOMPARE(printed(*b.desc, QStringLiteral("1."))->origin, QPointF(60, 150 + text.ascent()));
    QCOMPARE(printed(*b.desc, QStringLiteral("2."))->origin, QPointF(60, 190 + text.ascent()));
    // "Ол Әсет" is printed word by word, so "Ол" is its own art item.
    QCOMPARE(printed(*b.desc, QStringLiteral("Ол"))->origin.x(), 88.0);

    TLabel *label = b.label(QStringLiteral("Label901"));
    const qreal stemEnd = 88 + text.horizontalAdvance(QStringLiteral("Ол Әсет"));
    // The label's x is the stem end rounded to whole pixels; it is left-aligned so the answer
    // touches the stem.
    QCOMPARE(label->x(), qRound(stemEnd));
    QVERIFY(label->alignment() & Qt::AlignLeft);
    // Rounding the label's position allows up to 1 px between its baseline and the text's.
    QVERIFY(qAbs(baselineOf(label) - printed(*b.desc, QStringLiteral("Әсет"))->origin.y()) <= 1);
    // The next word waits behind the widest ending.
    const ArtOp *next = printed(*b.desc, QStringLiteral("жақсы"));
    // The next word waits for the room rounded up plus one blank: stemEnd + ceil(widest) + space.
    QCOMPARE(next->origin.x(), stemEnd + std::ceil(widest) + text.horizontalAdvance(QStringLiteral(" ")));

    // The drop-down lies over the gap, the mark stands in its column beside the row.
    auto *combo = qobject_cast<QComboBox *>(b.control(QStringLiteral("ComboBox901")));
    QCOMPARE(combo->x(), label->x());
    // 53 × 31 is the block's "dropdown" size.
    QCOMPARE(combo->size(), QSize(53, 31));
    QVERIFY(qAbs(combo->geometry().center().y() - label->geometry().center().y()) <= 1);
    QWidget *mark = b.control(QStringLiteral("Image902"));
    QCOMPARE(mark->x(), 30);
    // Centred on row 2, whose text spans from 190 to 190 plus the line height.
    QVERIFY(qAbs(mark->y() + mark->height() / 2.0 - (190 + text.height() / 2)) <= 1);

    // A chosen ending reads as one word with its stem and stops before the next word.
    testsupport::chooseByMouse(combo, 5);
    QCOMPARE(label->text(), QStringLiteral("ті"));
    // The drop-down hides once a choice is made.
    QVERIFY(!combo->isVisible());
    QVERIFY(label->x() + answer.horizontalAdvance(label->text()) <= next->origin.x());
    QCOMPARE(b.label(QStringLiteral("Label902"))->x(), qRound(88 + text.horizontalAdvance(QStringLiteral("Сен қалам"))));
}

void PageFormatTest::aWordClosesUpAroundItsAnswer()
{
    QByteArray text = sentencePage();
    // "к" follows the gap with no blank, so it continues the word "көл…к" and becomes the answer
    // label's trail. "бар." after the blank is printed.
    text.replace(R"(["Ол Әсет", {"gap": "Label901", "combo": "ComboBox901", "mark": "Image901"}, " жақсы көреді."])",
                 R"(["көл", {"gap": "Label901", "combo": "ComboBox901", "mark": "Image901"}, "к бар."])");
    // The entries carry no "-" here, and the keys are changed to the same answers, "і" and "ы".
    text.replace(R"("entries": ["-ны", "-ні", "-ды", "-ді", "-ты", "-ті"])", R"("entries": ["ы", "і"])");
    text.replace(R"("keys": ["ті", "ды"])", R"("keys": ["і", "ы"])");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF answer(timesPx(21, true));
    TLabel *label = b.label(QStringLiteral("Label901"));
    // The rest of the word is shown by the answer label, not printed on the sheet.
    QCOMPARE(label->trail(), QStringLiteral("к"));
    QVERIFY(!printed(*b.desc, QStringLiteral("к")));
    QVERIFY(printed(*b.desc, QStringLiteral("бар.")));
    const int room = int(std::ceil(std::max(answer.horizontalAdvance(QStringLiteral("ы")), answer.horizontalAdvance(QStringLiteral("і")))));
    // While the gap is empty the trail waits behind the full room, the wider of "ы" and "і"
    // rounded up.
    QCOMPARE(label->trailLeft(), room);
    testsupport::chooseByMouse(qobject_cast<QComboBox *>(b.control(QStringLiteral("ComboBox901"))), 1);
    QCOMPARE(label->text(), QStringLiteral("і")); // the caption holds the answer alone
    // Once answered, the trail starts right after the answer's own width, so it closes up to less
    // than the room.
    QCOMPARE(label->trailLeft(), qRound(answer.horizontalAdvance(QStringLiteral("і"))));
    QVERIFY(label->trailLeft() < room);
}

void PageFormatTest::theRestOfTheLineFollowsItsAnswer()
{
    // A gap kept wider than its answers: once answered, the rest of the line
    // closes up behind the answer instead of waiting behind the room.
    QByteArray text = sentencePage();
    // "restFollows" on the block makes every gap carry the rest of its line as a trail. "width":
    // 60 on the first gap keeps that room wider than its answers.
    text.replace(R"("mark": {"left": 30},)", R"("mark": {"left": 30}, "restFollows": true,)");
    text.replace(R"("mark": "Image901"})", R"("mark": "Image901", "width": 60})");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    const QFontMetricsF answer(timesPx(21, true));
    TLabel *label = b.label(QStringLiteral("Label901"));
    QCOMPARE(label->trail(), QStringLiteral(" жақсы көреді."));
    QVERIFY(!printed(*b.desc, QStringLiteral("жақсы")));
    QVERIFY(!printed(*b.desc, QStringLiteral("көреді.")));
    // Unanswered, the rest stands behind the room, where the line put it.
    QCOMPARE(label->trailLeft(), 60);
    // The label is at least wide enough for the 60 px room plus the trail measured in the 22 px
    // text font.
    QVERIFY(label->width() >= 60 + font.horizontalAdvance(label->trail()));
    auto *combo = qobject_cast<QComboBox *>(b.control(QStringLiteral("ComboBox901")));
    // The drop-down ends before the point where the trail's first blank would end, so it does not
    // cover the rest of the line.
    QVERIFY(combo->geometry().right() < label->x() + 60 + font.horizontalAdvance(QStringLiteral(" ")));
    testsupport::chooseByMouse(combo, 5);
    QCOMPARE(label->text(), QStringLiteral("ті"));
    // After the choice the trail moves up to the rounded width of "ті".
    QCOMPARE(label->trailLeft(), qRound(answer.horizontalAdvance(QStringLiteral("ті"))));
    // Every gap of the block carries its rest.
    QCOMPARE(b.label(QStringLiteral("Label902"))->trail(), QStringLiteral(" іздедің бе?"));
}

void PageFormatTest::statedPlacesAreMetByTheText()
{
    QByteArray text = sentencePage();
    // Without numbering the text starts at the block's left of 60, not at 88.
    text.replace(R"("numbered": true, )", "");
    text.replace(R"({"gap": "Label901", "combo": "ComboBox901", "mark": "Image901"})",
                 R"({"gap": "Label901", "combo": "ComboBox901", "mark": "Image901", "left": 300, "top": 140})");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    TLabel *label = b.label(QStringLiteral("Label901"));
    // A stated "left" and "top" place the answer label exactly, overriding the line's own flow.
    QCOMPARE(label->pos(), QPoint(300, 140));
    // The first word keeps the line's left edge; the blank before the stem
    // grows so that the stem ends at the answer.
    QCOMPARE(printed(*b.desc, QStringLiteral("Ол"))->origin.x(), 60.0);
    const ArtOp *stem = printed(*b.desc, QStringLiteral("Әсет"));
    // The blank before the stem widens so that "Әсет" ends exactly at the answer's left of 300.
    QCOMPARE(stem->origin.x() + font.horizontalAdvance(stem->text), 300.0);
    QVERIFY(qAbs(baselineOf(label) - stem->origin.y()) <= 1);
    // The next line follows one step below the line the answer placed.
    QCOMPARE(printed(*b.desc, QStringLiteral("Сен"))->origin.y(), stem->origin.y() + 40);
}

void PageFormatTest::longLinesWrapUnderTheirText()
{
    QByteArray text = sentencePage();
    // "wrap" with "right": 300 breaks the line into rows that end by x = 300; the longer first
    // part forces a break.
    text.replace(R"("step": 40,)", R"("step": 40, "wrap": true, "right": 300,)");
    text.replace(R"("Ол Әсет")", R"("Ол көршісінің үлкен ұлы Әсет")");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    // "Әсет" with its gap no longer fits the first row: the row breaks before
    // it, and the second row starts under the start of the text.
    const ArtOp *stem = printed(*b.desc, QStringLiteral("Әсет"));
    // The wrapped row lies one step (40) below the first, on the baseline 190 + ascent.
    QCOMPARE(stem->origin.y(), 190 + font.ascent());
    // Starts at 1000, larger than any x on this page, and is lowered to the leftmost text on that
    // baseline.
    qreal secondRowStart = 1000;
    for (const ArtOp &op : b.desc->background.art) {
        if (op.type == ArtOp::Type::Text && op.onBaseline && op.origin.y() == stem->origin.y())
            secondRowStart = std::min(secondRowStart, op.origin.x());
    }
    // The continuation row starts under the text start, 88, not under the number at 60.
    QCOMPARE(secondRowStart, 88.0);
    QCOMPARE(b.label(QStringLiteral("Label901"))->x(), qRound(stem->origin.x() + font.horizontalAdvance(stem->text)));
    QWidget *mark = b.control(QStringLiteral("Image901"));
    // The mark follows its gap to the row where the gap now stands.
    QVERIFY(qAbs(mark->y() + mark->height() / 2.0 - (190 + font.height() / 2)) <= 1);
    for (const ArtOp &op : b.desc->background.art) {
        if (op.type == ArtOp::Type::Text && op.onBaseline)
            QVERIFY2(op.origin.x() + font.horizontalAdvance(op.text) <= 300.5, qPrintable(op.text));
    }
    // The next line starts on the row after the last row of this one.
    QCOMPARE(printed(*b.desc, QStringLiteral("2."))->origin.y(), printed(*b.desc, QStringLiteral("көреді."))->origin.y() + 40);
}

void PageFormatTest::marksStandInTheTextByTheirWord()
{
    QByteArray text = sentencePage();
    // Line 1: the mark after the word that holds the gap ("Әсет…"); line 2:
    // before the word ("қалам…"), which a bare stem joins.
    text.replace(R"("mark": "Image901"})", R"("mark": "Image901", "markAt": "after"})");
    text.replace(R"(["Сен қалам", {"gap": "Label902", "combo": "ComboBox902", "mark": "Image902"}, " іздедің бе?"])",
                 R"(["Сен ", "қалам", {"gap": "Label902", "combo": "ComboBox902", "mark": "Image902", "markAt": "before"}, "ды іздедің бе?"])");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    TLabel *first = b.label(QStringLiteral("Label901"));
    QWidget *afterMark = b.control(QStringLiteral("Image901"));
    const qreal blank = font.horizontalAdvance(QStringLiteral(" "));
    // After: beyond the gap's room (the widest ending), then the next word
    // after the mark and a blank.
    const QFontMetricsF answer(timesPx(21, true));
    qreal widest = 0;
    for (const char *ending : {"ны", "ні", "ды", "ді", "ты", "ті"})
        widest = std::max(widest, answer.horizontalAdvance(QString::fromUtf8(ending)));
    // "after" puts the mark 3 px beyond the gap's room, the widest ending rounded up.
    QCOMPARE(afterMark->x(), first->x() + int(std::ceil(widest)) + 3);
    const ArtOp *next = printed(*b.desc, QStringLiteral("жақсы"));
    // The next word follows 3 px after the mark, plus a blank.
    QVERIFY(qAbs(next->origin.x() - (afterMark->x() + afterMark->width() + 3 + blank)) <= 1);
    QVERIFY(qAbs(afterMark->y() + afterMark->height() / 2.0 - (150 + font.height() / 2)) <= 1);
    // Before: the stem moves right to make room; its gap still joins it, and the
    // rest of the word follows the answer.
    QWidget *beforeMark = b.control(QStringLiteral("Image902"));
    const ArtOp *sen = printed(*b.desc, QStringLiteral("Сен"));
    const ArtOp *stem = printed(*b.desc, QStringLiteral("қалам"));
    // "before" puts the mark 3 px after "Сен " and moves the stem "қалам" a further 3 px past the
    // mark.
    QVERIFY(qAbs(beforeMark->x() - 3 - (sen->origin.x() + font.horizontalAdvance(QStringLiteral("Сен ")))) <= 1);
    QVERIFY(qAbs(stem->origin.x() - (beforeMark->x() + beforeMark->width() + 3)) <= 1);
    TLabel *second = b.label(QStringLiteral("Label902"));
    QCOMPARE(second->x(), qRound(stem->origin.x() + font.horizontalAdvance(stem->text)));
    // "ды" follows the gap with no blank, so it becomes the label's trail, as in
    // aWordClosesUpAroundItsAnswer.
    QCOMPARE(second->trail(), QStringLiteral("ды"));
    QVERIFY(qAbs(beforeMark->y() + beforeMark->height() / 2.0 - (190 + font.height() / 2)) <= 1);

    // After a check the marks show there, and the answers stay joined to their stems.
    testsupport::chooseByMouse(qobject_cast<QComboBox *>(b.control(QStringLiteral("ComboBox901"))), 5);
    // Clicking Check shows the marks. The assertions below use the mark's and the answer's places
    // after that click.
    QTest::mouseClick(b.page->button(CommandButton::Role::Check), Qt::LeftButton);
    QVERIFY(afterMark->isVisible());
    QCOMPARE(first->text(), QStringLiteral("ті"));
    QVERIFY(first->x() + QFontMetricsF(first->font()).horizontalAdvance(first->text()) <= afterMark->x());
}

void PageFormatTest::roomForDropDownsKeepsTheTextClear()
{
    QByteArray text = sentencePage();
    text.replace(R"("step": 40,)", R"("step": 40, "roomForDropdowns": true,)");
    text.replace(R"(" жақсы көреді."])", R"("ні жақсы көреді."])");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    // The 53-pixel drop-downs, standing at their answers' left edges, reach 53
    // pixels into the gap: wider than any ending, so the room is theirs.
    TLabel *label = b.label(QStringLiteral("Label902"));
    QWidget *combo = b.control(QStringLiteral("ComboBox902"));
    const ArtOp *next = printed(*b.desc, QStringLiteral("іздедің"));
    QCOMPARE(qRound(next->origin.x()), qRound(label->x() + 53 + font.horizontalAdvance(QStringLiteral(" "))));
    // QRect::right() is x + 52 for the 53 px combo, which lies before the next word's start.
    QVERIFY(combo->geometry().right() < next->origin.x());
    // While the gap is empty, the rest of a word waits behind the drop-down too;
    // an answer closes it up.
    TLabel *first = b.label(QStringLiteral("Label901"));
    QCOMPARE(first->trailLeft(), 53);
    testsupport::chooseByMouse(qobject_cast<QComboBox *>(b.control(QStringLiteral("ComboBox901"))), 4);
    // Index 4 is "-ты"; the trail then starts after the width of "ты".
    QCOMPARE(first->trailLeft(), qRound(QFontMetricsF(first->font()).horizontalAdvance(QStringLiteral("ты"))));
}

// An answer built from two parts: its drop-downs stand after it with a "+"
// between them, each with its own look, and the text goes on after them.
void PageFormatTest::twoPartDropDownsStandAfterTheirAnswer()
{
    QByteArray text = sentencePage();
    // "after" places the drop-downs behind the answer's room; the shift [6, 0] moves them 6 px
    // right and 0 px down.
    text.replace(R"("step": 40,)", R"("step": 40, "dropdownPlace": "after", "dropdownShift": [6, 0],)");
    text.replace(R"({"gap": "Label901", "combo": "ComboBox901", "mark": "Image901"})",
                 R"({"gap": "Label901", "combo": ["ComboBox901", {"name": "ComboBox903", "colour": "clSkyBlue", "width": 64}],
                     "separator": "Label904", "mark": "Image901"})");
    // The second drop-down gets its own list; the two-part item keyed "тіма" is added to the
    // engine.
    text.replace(R"("lists": [)", R"("lists": [{"combos": ["ComboBox903"], "entries": ["-ма", "---"]},)");
    text.replace(R"("items": [)", R"("items": [{"mark": "Image901", "label": "Label901", "combo": "ComboBox901",
                                               "second": "ComboBox903", "separator": "Label904", "key": "тіма"},)");
    // This search text has to match the fixture byte for byte, including its line break and
    // indentation, or replace() silently leaves the engine unchanged.
    text.replace(R"("marks": ["Image901", "Image902"], "labels": ["Label901", "Label902"],
               "combos": ["ComboBox901", "ComboBox902"], "keys": ["ті", "ды"])",
                 R"("marks": ["Image902"], "labels": ["Label902"], "combos": ["ComboBox902"], "keys": ["ды"])");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    const QFontMetricsF answer(timesPx(21, true));
    TLabel *label = b.label(QStringLiteral("Label901"));
    auto *first = qobject_cast<QComboBox *>(b.control(QStringLiteral("ComboBox901")));
    auto *second = qobject_cast<QComboBox *>(b.control(QStringLiteral("ComboBox903")));
    TLabel *plus = b.label(QStringLiteral("Label904"));
    // The room holds the widest answer the two parts can build.
    qreal widest = 0;
    for (const char *ending : {"ны", "ні", "ды", "ді", "ты", "ті"})
        widest = std::max(widest, answer.horizontalAdvance(QString::fromUtf8(ending) + QStringLiteral("ма")));
    const qreal room = std::ceil(widest);
    QCOMPARE(first->x(), label->x() + int(room) + 6);
    QCOMPARE(first->size(), QSize(53, 31));
    QCOMPARE(plus->text(), QStringLiteral("+"));
    // The "+" separator stands 3 px after the first drop-down's right edge, and the second
    // drop-down 3 px after the "+".
    QCOMPARE(plus->x(), first->geometry().right() + 3);
    QCOMPARE(second->x(), plus->geometry().right() + 3);
    QCOMPARE(second->size(), QSize(64, 31));
    QCOMPARE(second->palette().color(QPalette::Base), colours::clSkyBlue);
    // Without its own "colour" a drop-down gets clInfoBk; the second one's "clSkyBlue" is applied.
    QCOMPARE(first->palette().color(QPalette::Base), colours::clInfoBk);
    QVERIFY(qAbs(plus->geometry().center().y() - first->geometry().center().y()) <= 1);
    // The text after the gap waits behind the drop-downs.
    const ArtOp *next = printed(*b.desc, QStringLiteral("жақсы"));
    QVERIFY(next->origin.x() >= second->geometry().right() + font.horizontalAdvance(QStringLiteral(" ")));

    testsupport::chooseByMouse(first, 5);
    testsupport::chooseByMouse(second, 0);
    // Index 5 ("-ті") and index 0 ("-ма") make "тіма", the two-part item's key.
    QCOMPARE(label->text(), QStringLiteral("тіма"));
    // The "+" hides once the answer is built, and the answer fits in front of the drop-downs.
    QVERIFY(!plus->isVisible());
    QVERIFY(label->x() + answer.horizontalAdvance(label->text()) <= first->x());
}

// Two judged gaps on one line: each mark stands over its own gap, clear of the
// text, instead of both in the mark column.
void PageFormatTest::marksStandOverTheirGaps()
{
    QByteArray text = sentencePage();
    // "above" lifts each mark over its gap; the step of 60 leaves room for it between rows.
    text.replace(R"("step": 40,)", R"("step": 60, "markAt": "above",)");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    // Each tuple gives a gap, its mark and its row, so one loop checks both lines.
    for (const auto &[gap, markName, row] : {std::tuple{"Label901", "Image901", 0}, std::tuple{"Label902", "Image902", 1}}) {
        TLabel *label = b.label(QString::fromLatin1(gap));
        QWidget *mark = b.control(QString::fromLatin1(markName));
        const qreal roomCentre = label->x() + (label->width() - 5) / 2.0; // the label is its room plus the italic overhang
        QVERIFY2(qAbs(mark->geometry().center().x() - roomCentre) <= 3, markName);
        const int rowTop = 150 + row * 60;
        // The mark's bottom stays above the row's capital letters, whose top lies at rowTop +
        // ascent − capHeight.
        QVERIFY2(mark->geometry().bottom() < rowTop + font.ascent() - font.capHeight(), markName);
        // The mark's top stays below the text of the row above, which ends at rowTop − 60 + the
        // line height.
        QVERIFY2(mark->y() > rowTop - 60 + font.height(), markName);
    }
}

// A gap answered in a box (a bordered edit): the box's edges take room in the
// line, so the blanks before and after it stay clear and the box's text
// stands where the line keeps its room.
void PageFormatTest::answerBoxesKeepTheBlanksAroundThem()
{
    // This page has no engines. Each box gets its measure from "text" or "widest", both "кітапты",
    // and the three lines try flow, a stated left and a tab.
    QByteArray text = R"({
  "version": 1, "page": "Z21", "background": {"name": "Image900"},
  "frame": {"previous": "b1", "check": "b2", "reset": "b3", "fifth": "b4", "next": "b5", "ruleLink": "p1"},
  "sentences": [{
    "left": 60, "top": 150, "font": {"px": 22},
    "answer": {"class": "edit", "border": true, "font": {"px": 21, "style": ["italic"]}, "height": 31},
    "lines": [
      ["Ол ", {"gap": "Edit901", "text": "кітапты"}, " оқыды."],
      ["Мен ", {"gap": "Edit902", "widest": "кітапты", "left": 200}, " оқыдым."],
      ["Сен ", {"tab": 150}, {"gap": "Edit903", "widest": "кітапты"}, "."]
    ]
  }]
})";
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    const QFontMetricsF answer(timesPx(21, true));
    const qreal blank = font.horizontalAdvance(QStringLiteral(" "));
    // The room is "кітапты" in the answer font, rounded up.
    const qreal room = std::ceil(answer.horizontalAdvance(QStringLiteral("кітапты")));
    auto *box = b.control(QStringLiteral("Edit901"));
    const qreal wordEnd = 60 + font.horizontalAdvance(QStringLiteral("Ол"));
    // "Ол " ends with a blank, so the box must start at least one blank after "Ол", with half a
    // pixel of tolerance.
    QVERIFY2(box->x() >= wordEnd + blank - 0.5, qPrintable(QString::number(box->x())));
    const ArtOp *next = printed(*b.desc, QStringLiteral("оқыды."));
    // The box's last pixel plus one must still leave a blank before "оқыды.".
    QVERIFY2(box->geometry().right() + 1 <= next->origin.x() - blank + 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(box->geometry().right()).arg(next->origin.x())));
    QCOMPARE(box->width(), int(room) + 8); // the room and the frame's insets on both sides
    // A stated place is the box's own left edge; a tab is where the box begins.
    QCOMPARE(b.control(QStringLiteral("Edit902"))->x(), 200);
    // The text after the box at 200 clears the box (room + 8) and a blank.
    QVERIFY(printed(*b.desc, QStringLiteral("оқыдым."))->origin.x() >= 200 + room + 8 + blank - 0.5);
    QCOMPARE(b.control(QStringLiteral("Edit903"))->x(), 150);
}

// A control standing in the text (one word of a pair) brings its mark into the
// block's column on its row; a mark given a left edge of its own stands in
// that column instead (a second item on the same row).
void PageFormatTest::marksOfControlsAndColumnsOfTheirOwn()
{
    QByteArray text = sentencePage();
    // The first gap's mark states its own left of 700, so it leaves the block's mark column at 30.
    text.replace(R"({"gap": "Label901", "combo": "ComboBox901", "mark": "Image901"})",
                 R"({"gap": "Label901", "combo": "ComboBox901", "mark": {"name": "Image901", "left": 700}})");
    // A third line, row 2, holds a pair of named labels, Label910 and Label911, standing in the
    // text; the first carries the mark.
    text.replace(R"(" іздедің бе?"])",
                 R"(" іздедің бе?"], ["Оның ", {"name": "Label910", "text": "бару", "mark": "Image910"}, " / ",
                                     {"name": "Label911", "text": "баруы"}, " керек."])");
    // A "marking" engine judges the pair with "fits": "right" and shows its verdict on Image910.
    text.replace(R"("engines": [)",
                 R"("engines": [{"kind": "marking", "pairs": [{"labels": ["Label910", "Label911"], "fits": "right", "mark": "Image910"}]}, )");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    const QFontMetricsF font(timesPx(22));
    // Checks whether a mark is centred, within 1 px, on the text of row `row`, which starts 40 px
    // per row below 150.
    auto centredOnRow = [&](const QWidget *mark, int row) {
        return qAbs(mark->y() + mark->height() / 2.0 - (150 + row * 40 + font.height() / 2)) <= 1;
    };
    QWidget *own = b.control(QStringLiteral("Image901"));
    QCOMPARE(own->x(), 700);
    QVERIFY(centredOnRow(own, 0));
    QCOMPARE(b.control(QStringLiteral("Image902"))->x(), 30);
    QWidget *pairMark = b.control(QStringLiteral("Image910"));
    QCOMPARE(pairMark->x(), 30);
    QVERIFY(centredOnRow(pairMark, 2));
    // The pair's mark starts hidden like any other mark.
    QVERIFY(!pairMark->isVisible());
    // The pair's words stand in the text, and the mark is the pair's.
    TLabel *left = b.label(QStringLiteral("Label910"));
    TLabel *right = b.label(QStringLiteral("Label911"));
    // The left word starts after "Оның " from the text start of 88, as printed text would.
    QCOMPARE(left->x(), qRound(88 + font.horizontalAdvance(QStringLiteral("Оның "))));
    QVERIFY(right->x() > left->geometry().right());
    // Clicks the right-hand word, the one "fits" names, before Check.
    QTest::mouseClick(right, Qt::LeftButton, {}, right->rect().center());
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir()); // where the mark pictures are
    QTest::mouseClick(b.page->button(CommandButton::Role::Check), Qt::LeftButton);
    // The old directory is restored right after the check so that the change does not reach later
    // tests.
    QDir::setCurrent(cwd);
    QVERIFY(pairMark->isVisible());
    // The pair judged right shows the tick picture.
    QCOMPARE(b.page->controlAs<PictureBox>(QStringLiteral("Image910"))->pictureFile(), ExercisePage::tickFile());
    QVERIFY(!own->isVisible()); // its gap is open
}

// A value joined from literals and a content string ("(" + z7_1 + ")") needs
// the room of its list text in its brackets, not of the list text alone.
void PageFormatTest::bracketedValuesKeepTheirBrackets()
{
    QByteArray text = sentencePage();
    // The raw string uses the x delimiter because the text contains `)"`, which would end a plain
    // R"( literal. The entry keeps "-ны" as its list text, and its value joins "(", a content
    // string and ")".
    text.replace(R"("entries": ["-ны", "-ні")", R"x("entries": [{"text": "-ны", "value": ["(", {"cs": "z7_1"}, ")"]}, "-ні")x");
    const BuiltPage b = buildPage(text);
    QVERIFY(b.page);
    // Named text22 because `text` is already the description's bytes.
    const QFontMetricsF text22(timesPx(22));
    const QFontMetricsF answer(timesPx(21, true));
    const qreal stemEnd = 88 + text22.horizontalAdvance(QStringLiteral("Ол Әсет"));
    const qreal room = std::ceil(answer.horizontalAdvance(QStringLiteral("(ны)")));
    // The room comes from "(ны)", the value with its brackets, not from "ны".
    QCOMPARE(printed(*b.desc, QStringLiteral("жақсы"))->origin.x(), stemEnd + room + text22.horizontalAdvance(QStringLiteral(" ")));
    // A stated width that holds "ты" but not "(ны)" is too small.
    const int width = int(std::ceil(answer.horizontalAdvance(QStringLiteral("ты")))) + 1;
    QVERIFY(width < room);
    // The width is formatted into a QString and converted back to UTF-8 bytes for the QByteArray
    // replace.
    text.replace(R"("mark": "Image901"})", QStringLiteral(R"("mark": "Image901", "width": %1})").arg(width).toUtf8());
    // Replacing "entries" with itself leaves the text unchanged and reuses expectRejected's load
    // and message checks.
    expectRejected(text, "\"entries\"", "\"entries\"", QStringLiteral("but its answer \"(ны)\" needs"));
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PageFormatTest)
#include "test_pageformat.moc"
