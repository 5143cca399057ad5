// The page description loader: every malformed description is rejected with a
// message naming the file, the line and column and the field path.
#include "content/contenttable.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/pagedescription.h"
#include "exercises/frame/exercisepages.h"
#include "support/probeengine.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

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
} // namespace

class PageFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::registerProbeKind(); }
    void validDescriptionLoads();
    void brokenDescriptions_data();
    void brokenDescriptions();
    void rowsFitWidthsToTheirWords();
    void lettersAreLaidOutFromALine();
    void seriesExpandNamesAndPlaces();
    void catalogueIsComplete();
    void dropDownsAreEditableUnlessSaid();
};

void PageFormatTest::validDescriptionLoads()
{
    QStringList errors;
    auto d = loadPageDescription(QStringLiteral("Z21.json"), validPage(), &errors);
    QVERIFY2(d, qPrintable(errors.join(u'\n')));
    QCOMPARE(d->page, QStringLiteral("Z21"));
    QCOMPARE(d->controls.size(), 2);
    const ControlSpec *label = d->control(QStringLiteral("Label900"));
    QVERIFY(label);
    QCOMPARE(label->rect, QRect(10, 20, 30, 40));
    QCOMPARE(label->font->pixelSize, 21);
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

    QTest::newRow("not JSON") << QByteArray("\"version\": 1,") << QByteArray("\"version\" 1,") << "Z21.json:2:";
    QTest::newRow("wrong version") << QByteArray("\"version\": 1") << QByteArray("\"version\": 2") << "Z21.json:2:14: version: unsupported version 2";
    QTest::newRow("version as text") << QByteArray("\"version\": 1") << QByteArray("\"version\": \"1\"") << "version: expected a whole number";
    QTest::newRow("unknown top-level key") << QByteArray("\"version\": 1,") << QByteArray("\"version\": 1, \"colour\": 3,") << "Z21.json:2:17: colour: unknown field \"colour\"";
    QTest::newRow("misspelt control field") << QByteArray("\"fontColour\": \"clBlue\"") << QByteArray("\"fontColor\": \"clBlue\"") << "Z21.json:10:90: controls[0].fontColor: unknown field";
    QTest::newRow("unknown colour") << QByteArray("\"clBlue\"") << QByteArray("\"clBlu\"") << "Z21.json:10:104: controls[0].fontColour: unknown colour \"clBlu\"";
    QTest::newRow("bad hex colour") << QByteArray("\"clBlue\"") << QByteArray("\"#12\"") << "controls[0].fontColour: \"#12\" is not a colour";
    QTest::newRow("rect with three numbers") << QByteArray("[10, 20, 30, 40]") << QByteArray("[10, 20, 30]") << "controls[0].rect: expected [left, top, width, height]";
    QTest::newRow("font size as text") << QByteArray("\"px\": 21") << QByteArray("\"px\": \"21\"") << "controls[0].font.px: expected a whole number";
    QTest::newRow("unknown class") << QByteArray("\"class\": \"label\"") << QByteArray("\"class\": \"lable\"") << "controls[0].class: \"lable\" is not one of";
    QTest::newRow("duplicate control name") << QByteArray("\"Image901\", \"class\"") << QByteArray("\"Label900\", \"class\"") << "controls[1]: duplicate control name \"Label900\"";
    QTest::newRow("control clashes with a button") << QByteArray("\"name\": \"Label900\"") << QByteArray("\"name\": \"sSpeedButton901\"") << "frame.check: duplicate control name \"sSpeedButton901\"";
    QTest::newRow("missing frame button") << QByteArray("\"reset\": \"sSpeedButton902\",") << QByteArray() << "frame: missing field \"reset\"";
    QTest::newRow("fifth button on a page without one") << QByteArray("\"page\": \"Z21\"") << QByteArray("\"page\": \"Z20\"") << "frame.fifth: Z20 has no fifth button";
    QTest::newRow("no such page") << QByteArray("\"page\": \"Z21\"") << QByteArray("\"page\": \"Z12\"") << "page: \"Z12\" is no exercise page";
    QTest::newRow("reference to a missing control") << QByteArray("\"marks\": [\"Image901\"]") << QByteArray("\"marks\": [\"Image999\"]") << "engines[0].marks[0]: no control \"Image999\" on page Z21";
    QTest::newRow("reference to a control of another class") << QByteArray("\"marks\": [\"Image901\"]") << QByteArray("\"marks\": [\"Label900\"]") << "engines[0].marks[0]: \"Label900\" is a label, expected mark";
    QTest::newRow("unknown kind") << QByteArray("\"kind\": \"probe\"") << QByteArray("\"kind\": \"dragging\"") << "engines[0].kind: unknown exercise kind \"dragging\"";
    QTest::newRow("unknown content string") << QByteArray("\"fontColour\": \"clBlue\"") << QByteArray("\"feed\": \"z21_1\"") << "controls[0].feed: \"z21_1\" names no content string";
    QTest::newRow("unknown style") << QByteArray("\"class\": \"label\"") << QByteArray("\"style\": \"tile\", \"class\": \"label\"") << "controls[0].style: no style \"tile\"";
    QTest::newRow("unknown drawing") << QByteArray("\"background\": {\"name\": \"Image900\"}") << QByteArray("\"background\": {\"name\": \"Image900\", \"art\": [{\"drawing\": \"unicorn\", \"rect\": [0, 0, 9, 9]}]}") << "background.art[0].drawing: no drawing named \"unicorn\"";
    QTest::newRow("art item of two kinds") << QByteArray("\"background\": {\"name\": \"Image900\"}") << QByteArray("\"background\": {\"name\": \"Image900\", \"art\": [{\"text\": \"a\", \"line\": [0, 0, 1, 1]}]}") << "background.art[0]: an art item is exactly one of";
    QTest::newRow("bad refresh") << QByteArray("\"background\": {\"name\": \"Image900\"}") << QByteArray("\"background\": {\"name\": \"Image900\", \"refresh\": \"hover\"}") << "background.refresh: \"hover\" is not one of";
}

void PageFormatTest::brokenDescriptions()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, expected);
    QByteArray text = validPage();
    QVERIFY2(text.contains(from), from.constData());
    text.replace(text.indexOf(from), from.size(), to);
    QStringList errors;
    auto d = loadPageDescription(QStringLiteral("Z21.json"), text, &errors);
    QVERIFY(!d);
    QVERIFY(!errors.isEmpty());
    const QString all = errors.join(u'\n');
    QVERIFY2(all.contains(expected), qPrintable(QStringLiteral("expected \"%1\" in:\n%2").arg(expected, all)));
    QVERIFY2(all.startsWith(QLatin1String("Z21.json:")), qPrintable(all));
}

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
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(24);
    const QFontMetrics fm(f);
    QCOMPARE(a->rect, QRect(124, 149, fm.horizontalAdvance(QStringLiteral("Біз")) + 6, 28));
    QCOMPARE(b->rect.left(), a->rect.right() + 1 + 2);
    QCOMPARE(b->rect.width(), fm.horizontalAdvance(QStringLiteral("үйімізге")) + 6);
    QCOMPARE(b->cursor, QStringLiteral("crNo"));
    QCOMPARE(a->cursor, QStringLiteral("crHandPoint"));
    QCOMPARE(c->rect, QRect(b->rect.right() + 1 + 2, 149, 90, 28));
}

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
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(24);
    const QFontMetrics fm(f);
    const QStringList letters{QStringLiteral("М"), QStringLiteral("е"), QStringLiteral("н"), QStringLiteral("қ"), QStringLiteral(",")};
    int x = 5;
    for (int i = 0; i < letters.size(); ++i) {
        const ControlSpec *c = d->control(QStringLiteral("Label%1").arg(600 + i));
        QVERIFY(c);
        QCOMPARE(c->text, letters.at(i));
        QCOMPARE(c->parent, QStringLiteral("Panel3"));
        QCOMPARE(c->rect.left(), x);
        QCOMPARE(c->rect.width(), fm.horizontalAdvance(letters.at(i)));
        x += fm.horizontalAdvance(letters.at(i));
        if (i == 2)
            x += fm.horizontalAdvance(u' ');
    }
    QCOMPARE(d->control(QStringLiteral("Label603"))->feed, QStringLiteral("z3_1"));
    QCOMPARE(d->control(QStringLiteral("Label604"))->cursor, QStringLiteral("crNo"));
    QVERIFY(!d->control(QStringLiteral("Label605")));
}

void PageFormatTest::seriesExpandNamesAndPlaces()
{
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

    QByteArray wrong = text;
    wrong.replace("[269, 289, 310]", "[269, 289]");
    QVERIFY(!loadPageDescription(QStringLiteral("Z21.json"), wrong, &errors));
    QVERIFY(errors.join(u'\n').contains(QStringLiteral("controls[0].tops: expected 3 values")));
}

void PageFormatTest::catalogueIsComplete()
{
    const Catalogue &c = Catalogue::instance();
    QCOMPARE(c.entries().size(), 117);
    QCOMPARE(c.topicCount(), 74);
    int fifth = 0;
    for (const CatalogueEntry &e : c.entries())
        fifth += e.fifth ? 1 : 0;
    QCOMPARE(fifth, 43);
    QVERIFY(!c.entry(QStringLiteral("Z12")));
    QCOMPARE(c.entry(QStringLiteral("Z1"))->previous, QStringLiteral("titul"));
    QCOMPARE(c.entry(QStringLiteral("Z11"))->next, QStringLiteral("Z13"));
    QCOMPARE(c.entry(QStringLiteral("Z118"))->next, QStringLiteral("zhat"));
    QCOMPARE(c.entry(QStringLiteral("Z3"))->node, -1);
    QCOMPARE(c.entry(QStringLiteral("Z63"))->node, 42);
    QCOMPARE(c.entry(QStringLiteral("Z76"))->lesson, 51);
    QCOMPARE(c.entry(QStringLiteral("Z76"))->node, 49);

    QStringList errors;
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
    auto *editable = form->page(QStringLiteral("Z21"))->findChild<QComboBox *>(QStringLiteral("ComboBox900"));
    auto *plain = form->page(QStringLiteral("Z21"))->findChild<QComboBox *>(QStringLiteral("ComboBox901"));
    QVERIFY(editable && plain);
    QVERIFY(editable->isEditable());
    QVERIFY(!plain->isEditable());
    QCOMPARE(editable->currentIndex(), -1);
    QCOMPARE(plain->currentIndex(), -1);
    QCOMPARE(editable->count(), 2);
}

QTEST_MAIN(PageFormatTest)
#include "test_pageformat.moc"
