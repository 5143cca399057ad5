// What a screen reader finds on the exercise pages, read through the
// toolkit's accessibility interfaces: the names of what the learner acts on,
// the verdicts of the marks, the announcement of a check, and the order the
// controls come in.
#include "content/contenttable.h"
#include "exercises/frame/accessibility.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/frame/pageengine.h"
#include "support/solver_dropdown.h"
#include "support/solvers.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;

namespace {

// What the toolkit reported to assistive technology while a test ran.
struct Announcement
{
    QObject *object = nullptr;
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString description; // the object's accessible description when it was sent
};
QList<Announcement> g_events;

void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    g_events.append({event->object(), event->type(), iface ? iface->text(QAccessible::Description) : QString()});
}

QAccessibleInterface *accessible(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Every interface below `root` in the tree, depth first, in tree order.
void walk(QAccessibleInterface *root, QList<QAccessibleInterface *> *out)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *c = root->child(i);
        if (!c)
            continue;
        out->append(c);
        walk(c, out);
    }
}

QList<QAccessibleInterface *> tree(QWidget *pageWidget)
{
    QList<QAccessibleInterface *> all;
    walk(accessible(pageWidget), &all);
    return all;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesOfWhatTheLearnerActsOn_data();
    void namesOfWhatTheLearnerActsOn();
    void frameNamesItsButtonsAndThePage();
    void checkAnnouncesTheVerdicts_data();
    void checkAnnouncesTheVerdicts();
    void checkStoppedByAMissingPictureAnnouncesWhatShows();
    void treeFollowsReadingOrder_data();
    void treeFollowsReadingOrder();
    void everyPageNamesItsControls_data();
    void everyPageNamesItsControls();
    void everythingClickableHasAName_data();
    void everythingClickableHasAName();

private:
    ExercisePage *showPage(const QString &name);
    void clickCheck(ExercisePage *p) { QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton); }
    void clickReset(ExercisePage *p) { QTest::mouseClick(p->button(CommandButton::Role::Reset), Qt::LeftButton); }
    // The alerts raised on the page since the events were last cleared.
    QStringList alertsOn(ExercisePage *p) const;

    std::unique_ptr<TForm1> m_form;
    QString m_oldCwd;
};

void AccessibilityTest::initTestCase()
{
    testsupport::registerAllSolvers();
    // As when a screen reader runs: the toolkit then sends its accessibility events.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(recordEvent);
}

void AccessibilityTest::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
}

void AccessibilityTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
    m_form->setBuildPagesWhenIdle(false);
    g_events.clear();
}

void AccessibilityTest::cleanup()
{
    m_form.reset();
    g_events.clear();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *AccessibilityTest::showPage(const QString &name)
{
    m_form->showPage(name);
    return m_form->exercisePages()->page(name);
}

QStringList AccessibilityTest::alertsOn(ExercisePage *p) const
{
    QStringList alerts;
    for (const Announcement &a : std::as_const(g_events)) {
        if (a.object == p->widget() && a.type == QAccessible::Alert)
            alerts.append(a.description);
    }
    return alerts;
}

void AccessibilityTest::namesOfWhatTheLearnerActsOn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // A drop-down and its mark: the word printed above the card they stand on.
    QTest::newRow("drop-down (Z7)") << "Z7" << "ComboBox2" << "Бала";
    QTest::newRow("its mark (Z7)") << "Z7" << "Image59" << "Бала";
    // A letter drop-down and its mark: the word with the letter's gap.
    QTest::newRow("letter choice (Z2)") << "Z2" << "sComboBox1" << "қ…лам";
    QTest::newRow("its mark (Z2)") << "Z2" << "Image9" << "қ…лам";
    // A word box is its word.
    QTest::newRow("word selection (Z24)") << "Z24" << "Edit236" << "көзіме";
    // An answer box and its mark: the sentence line, the box's dots as the gap.
    QTest::newRow("answer box (Z8)") << "Z8" << "sEdit1" << "2. Кейін ол … болып, рингке шықты.";
    QTest::newRow("its mark (Z8)") << "Z8" << "Image69" << "2. Кейін ол … болып, рингке шықты.";
    // A list the words are sorted into: its heading.
    QTest::newRow("list (Z1)") << "Z1" << "ListBox2" << "Жіңішке буынды сөздер";
    // Options and letters are their text; the mark of an option item is its line.
    QTest::newRow("option (Z40)") << "Z40" << "Label638" << "-мен";
    QTest::newRow("option mark (Z40)") << "Z40" << "Image247" << "2. Асан досы… киноға барды. ( -мен / -бен / -пен )";
    QTest::newRow("pair word (Z100)") << "Z100" << "Label1132" << "баруы";
    QTest::newRow("pair mark (Z100)") << "Z100" << "Image653" << "1. Асанның ертең Астанаға бару / баруы керек.";
    QTest::newRow("letter (Z3)") << "Z3" << "Label62" << "А";
}

void AccessibilityTest::namesOfWhatTheLearnerActsOn()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, name);
    ExercisePage *p = showPage(page);
    QVERIFY(p);
    QWidget *w = p->control(control);
    QVERIFY(w);
    QAccessibleInterface *iface = accessible(w);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void AccessibilityTest::frameNamesItsButtonsAndThePage()
{
    ExercisePage *p = showPage(QStringLiteral("Z24"));
    QVERIFY(p);
    const struct
    {
        CommandButton::Role role;
        const char *name;
        const char *hint;
    } buttons[] = {{CommandButton::Role::Previous, "АЛДАҒЫ ӨТКЕН", "in3"},
                   {CommandButton::Role::Check, "ТЕКСЕРУ", "in1"},
                   {CommandButton::Role::Reset, "ҚАЙТАЛАУ", "in2"},
                   {CommandButton::Role::Next, "КЕЛЕСІ", "in4"}};
    for (const auto &b : buttons) {
        QAccessibleInterface *iface = accessible(p->button(b.role));
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(b.name));
        QCOMPARE(iface->text(QAccessible::Description), cs(QString::fromLatin1(b.hint)));
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
    }
    // A button a screen reader presses does what a click does.
    QAccessibleInterface *check = accessible(p->button(CommandButton::Role::Check));
    QVERIFY(check->actionInterface());
    g_events.clear();
    check->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(alertsOn(p).size(), 1);

    const CatalogueEntry &entry = p->entry();
    const QString topic = Catalogue::instance().topicName(entry.topic);
    QAccessibleInterface *link = accessible(p->ruleLink());
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Ереже: ") + topic);
    QCOMPARE(link->text(QAccessible::Description), cs(QStringLiteral("in6")));

    QAccessibleInterface *page = accessible(p->widget());
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("%1, %2-жаттығу").arg(topic).arg(entry.number));
    // The sheet comes first: the instruction, with its translation.
    QAccessibleInterface *sheet = page->child(0);
    QCOMPARE(sheet->object(), p->background());
    QCOMPARE(sheet->text(QAccessible::Name), p->description().background.instruction);
    QCOMPARE(sheet->text(QAccessible::Description), p->description().background.translation);
    QVERIFY(!sheet->text(QAccessible::Name).isEmpty());
}

void AccessibilityTest::checkAnnouncesTheVerdicts_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("drop-down (Z7)") << "Z7";
    QTest::newRow("letter choice (Z2)") << "Z2";
    QTest::newRow("selection by colours (Z24)") << "Z24";
    QTest::newRow("line selection by marks (Z9)") << "Z9";
    QTest::newRow("drag-and-drop gaps (Z8)") << "Z8";
    QTest::newRow("drag-and-drop rows (Z1)") << "Z1";
    QTest::newRow("letter marking (Z3)") << "Z3";
    QTest::newRow("options (Z40)") << "Z40";
    QTest::newRow("pairs (Z100)") << "Z100";
}

void AccessibilityTest::checkAnnouncesTheVerdicts()
{
    QFETCH(QString, page);
    ExercisePage *p = showPage(page);
    QVERIFY(p);
    const QList<PageEngine *> engines = p->engines();
    QVERIFY(!engines.isEmpty());
    const QRegularExpression tally(QStringLiteral("^Дұрыс: (\\d+), қате: (\\d+)\\. / Верно: \\1, неверно: \\2\\.$"));

    for (const bool correct : {true, false}) {
        for (int i = 0; i < engines.size(); ++i) {
            const testsupport::Solver *solver = testsupport::solverFor(p->description().engines.at(i).kind);
            QVERIFY(solver);
            solver->answer(*p, *engines.at(i), correct);
        }
        g_events.clear();
        clickCheck(p);
        const QStringList alerts = alertsOn(p);
        QCOMPARE(alerts.size(), 1);
        const QRegularExpressionMatch m = tally.match(alerts.first());
        QVERIFY2(m.hasMatch(), qPrintable(alerts.first()));

        // The tally is what the tree shows: every verdict in it, hidden marks not at all.
        int right = 0, wrong = 0, marksShown = 0;
        for (QAccessibleInterface *iface : tree(p->widget())) {
            QVERIFY(!iface->state().invisible);
            const QString d = iface->text(QAccessible::Description);
            right += d == accessibility::rightText();
            wrong += d == accessibility::wrongText();
            if (auto *mark = qobject_cast<PictureBox *>(iface->object()); mark && !mark->pictureFile().isEmpty()) {
                ++marksShown;
                QCOMPARE(d, mark->pictureFile() == ExercisePage::tickFile() ? accessibility::rightText()
                                                                           : accessibility::wrongText());
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(mark->objectName()));
            }
        }
        QCOMPARE(m.captured(1).toInt(), right);
        QCOMPARE(m.captured(2).toInt(), wrong);
        if (correct) {
            QVERIFY(right > 0);
            QCOMPARE(wrong, 0);
        } else {
            QVERIFY(wrong > 0);
        }
        // A hidden mark says nothing and is not among the page's children.
        for (PictureBox *mark : p->widget()->findChildren<PictureBox *>()) {
            if (mark->isVisibleTo(p->widget()))
                continue;
            QAccessibleInterface *iface = accessible(mark);
            QVERIFY(iface->state().invisible);
            QCOMPARE(iface->text(QAccessible::Description), QString());
            QCOMPARE(accessible(p->widget())->indexOfChild(iface), -1);
        }

        clickReset(p);
    }
}

void AccessibilityTest::checkStoppedByAMissingPictureAnnouncesWhatShows()
{
    // Without the cross picture the check of Z7 stops at the first wrong item:
    // the marks it made visible before tell their verdicts, and so does the alert.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(testsupport::runDir() + QStringLiteral("/galochka.bmp"), dir.filePath(QStringLiteral("galochka.bmp"))));
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    testsupport::chooseByMouse(p->controlAs<QComboBox>(QStringLiteral("ComboBox1")), 1); // right
    testsupport::chooseByMouse(p->controlAs<QComboBox>(QStringLiteral("ComboBox2")), 1); // wrong
    QDir::setCurrent(dir.path());
    g_events.clear();
    {
        testsupport::MessageBoxCatcher boxes;
        clickCheck(p);
        QCOMPARE(boxes.count(), 1);
    }
    QDir::setCurrent(testsupport::runDir());
    QCOMPARE(accessible(p->control(QStringLiteral("Image58")))->text(QAccessible::Description), accessibility::rightText());
    const QStringList alerts = alertsOn(p);
    QCOMPARE(alerts.size(), 1);
    QVERIFY2(alerts.first().startsWith(QStringLiteral("Дұрыс: ")), qPrintable(alerts.first()));
    QVERIFY2(!alerts.first().startsWith(QStringLiteral("Дұрыс: 0,")), qPrintable(alerts.first()));
}

void AccessibilityTest::treeFollowsReadingOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("drop-down (Z7)") << "Z7";
    QTest::newRow("selection (Z24)") << "Z24";
    QTest::newRow("drag-and-drop (Z8)") << "Z8";
    QTest::newRow("options (Z40)") << "Z40";
}

void AccessibilityTest::treeFollowsReadingOrder()
{
    QFETCH(QString, page);
    ExercisePage *p = showPage(page);
    QVERIFY(p);
    clickCheck(p); // marks of the example and of answered items in view, where the page has them
    QAccessibleInterface *root = accessible(p->widget());
    QList<QWidget *> inTree;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *c = root->child(i);
        QCOMPARE(root->indexOfChild(c), i);
        QCOMPARE(c->parent()->object(), p->widget());
        inTree.append(qobject_cast<QWidget *>(c->object()));
    }
    // Every control shown is there once; the sheet first.
    QList<QWidget *> shown;
    for (QObject *o : p->widget()->children()) {
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isHidden())
            shown.append(w);
    }
    QCOMPARE(inTree.size(), shown.size());
    QCOMPARE(inTree.first(), p->background());
    // Line by line from the top, left to right on a line: the next control
    // stands lower, or on the same line further right.
    for (int i = 2; i < inTree.size(); ++i) {
        const QRect a = inTree.at(i - 1)->geometry();
        const QRect b = inTree.at(i)->geometry();
        if (b.top() >= a.top())
            continue;
        const QString what = QStringLiteral("%1 comes after %2").arg(inTree.at(i)->objectName(), inTree.at(i - 1)->objectName());
        QVERIFY2(b.left() > a.left(), qPrintable(what));
        QVERIFY2(a.top() - b.top() < std::max(a.height(), b.height()), qPrintable(what));
    }
    // The page declares its controls in another order: the tree's order is its own.
    QVERIFY(inTree != shown);
}

void AccessibilityTest::everyPageNamesItsControls_data()
{
    QTest::addColumn<QString>("page");
    for (const CatalogueEntry &e : Catalogue::instance().entries())
        QTest::newRow(qPrintable(e.page)) << e.page;
}

// Whatever page is added, what the learner acts on has a name.
void AccessibilityTest::everyPageNamesItsControls()
{
    QFETCH(QString, page);
    ExercisePage *p = showPage(page);
    if (!p)
        QSKIP("the page is not built yet");
    for (QAccessibleInterface *iface : tree(p->widget())) {
        QObject *o = iface->object();
        const bool actedOn = qobject_cast<QComboBox *>(o) || qobject_cast<WordBox *>(o) || qobject_cast<CommandButton *>(o)
                             || o == p->ruleLink();
        if (actedOn)
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(o->objectName() + QStringLiteral(" has no name")));
    }
    for (PictureBox *mark : p->widget()->findChildren<PictureBox *>()) {
        const ControlSpec *ctl = p->description().control(mark->objectName());
        if (ctl && ctl->cls == QLatin1String("mark"))
            QVERIFY2(!accessible(mark)->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(mark->objectName() + QStringLiteral(" has no name")));
    }
}

void AccessibilityTest::everythingClickableHasAName_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("home page") << "glav";
    QTest::newRow("exercise menu") << "zhat";
    QTest::newRow("rules viewer") << "erezhe";
    QTest::newRow("exercise page") << "Z7";
}

// Whatever shows the pointing hand can be clicked, and a screen reader names it:
// the navigation bar's pictures, the lesson arrows, the print picture, the menu's buttons.
void AccessibilityTest::everythingClickableHasAName()
{
    QFETCH(QString, page);
    m_form->showPage(page);
    int checked = 0;
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->cursor().shape() != Qt::PointingHandCursor || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++checked;
        QVERIFY2(!accessible(w)->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(w->objectName() + QStringLiteral(" has no name")));
    }
    QVERIFY(checked > 5);
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
