// What a screen reader finds on the exercise pages: names, verdicts, the
// announcement of a check, and the order it meets the controls in.
#include "exercises/frame/accessibility.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QTest>

using namespace kazgram;

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dump();

private:
    ExercisePage *showPage(const QString &name);
    std::unique_ptr<TForm1> m_form;
    QString m_oldCwd;
};

void AccessibilityTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
    m_form->setBuildPagesWhenIdle(false);
}

void AccessibilityTest::cleanup()
{
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *AccessibilityTest::showPage(const QString &name)
{
    m_form->showPage(name);
    return m_form->exercisePages()->page(name);
}

void AccessibilityTest::dump()
{
    for (const CatalogueEntry &e : Catalogue::instance().entries()) {
        ExercisePage *p = showPage(e.page);
        if (!p)
            continue;
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(p->widget());
        qInfo().noquote() << "==" << e.page << page->text(QAccessible::Name) << page->childCount();
        for (int i = 0; i < page->childCount(); ++i) {
            QAccessibleInterface *c = page->child(i);
            const QString cls = QString::fromLatin1(c->object()->metaObject()->className());
            if (cls.contains(QLatin1String("TLabel")) && c->text(QAccessible::Name).size() < 3)
                continue;
            qInfo().noquote() << "  " << c->object()->objectName() << cls << c->role() << "|" << c->text(QAccessible::Name)
                              << "|" << c->text(QAccessible::Description);
        }
    }
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
