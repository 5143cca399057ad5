#include "app/form.h"

#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/frame/exercisepages.h"
#include "navigation/navigation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>

QPointer<TForm1> Form1;

using namespace kazgram;

const QStringList &TForm1::pageNames()
{
    static const QStringList names = [] {
        QStringList l{QStringLiteral("erezhe"), QStringLiteral("zhat"), QStringLiteral("glav")};
        for (int i = 1; i <= 118; ++i)
            l.append(QStringLiteral("Z%1").arg(i));
        return l;
    }();
    return names;
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kClientWidth, kClientHeight);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours::clBtnFace);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);

    // Alpha blending: the window starts fully transparent.
    setWindowOpacity(0.0);

    // Navigation bar and window background sit on the form itself, behind the
    // two child windows Notebook1 and Panel6.
    m_navigation = new Navigation(this);

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(80, 9, 833, 635);
    for (const QString &name : pageNames()) {
        auto *p = new QWidget;
        p->setObjectName(name);
        // Pages out of sight take no updates. A page switch turns the updates of
        // Notebook1 off and on again, which walks every control that takes
        // them: so it walks the two pages it switches, never the whole course.
        p->setUpdatesEnabled(false);
        Notebook1->addWidget(p);
        m_pages.insert(name, p);
    }
    connect(Notebook1, &QStackedWidget::currentChanged, this, [this](int index) {
        QWidget *p = Notebook1->widget(index);
        if (m_visiblePage && m_visiblePage != p)
            m_visiblePage->setUpdatesEnabled(false);
        m_visiblePage = p;
        p->setUpdatesEnabled(true);
        ensurePageBuilt(p);
        emit pageShown(p->objectName());
    });

    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(258, 96, 492, 474);
    Panel6->hide();

    m_navigation->build();
    m_exercisePages = new ExercisePages(this);

    Notebook1->setCurrentWidget(m_pages.value(QStringLiteral("glav")));
    ensurePageBuilt(Notebook1->currentWidget());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kFadeIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    // Centre the window on the screen; the stored position plays no part.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    contentTable().load(contentFilePath());
    // The caption is there from the first frame on, not only from the first activation.
    setWindowTitle(cs(QStringLiteral("ga")));
    emit windowShown();
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm1::FormActivate()
{
    setWindowTitle(cs(QStringLiteral("ga")));
}

void TForm1::Timer1Timer()
{
    if (!Timer1)
        return;
    m_alpha += kFadeStep;
    setWindowOpacity(m_alpha / 255.0);
    // The window system gets the new opacity when the toolkit next sends its
    // queued requests, which nothing else may do for a while (on X11 only a
    // pointer move would): a repaint of one pixel sends them, so every step
    // reaches the screen.
    update(QRect(0, 0, 1, 1));
    if (m_alpha >= 255) {
        m_alpha = 255;
        Timer1->stop();
        delete Timer1;
        Timer1 = nullptr;
        buildNextPageWhenIdle();
    }
}

QWidget *TForm1::page(const QString &name) const
{
    return m_pages.value(name);
}

QString TForm1::currentPageName() const
{
    return Notebook1->currentWidget() ? Notebook1->currentWidget()->objectName() : QString();
}

void TForm1::showPage(const QString &name)
{
    QWidget *p = m_pages.value(name);
    if (!p)
        return;
    ensurePageBuilt(p);
    Notebook1->setCurrentWidget(p);
}

void TForm1::addPageBuilder(PageBuilder builder)
{
    m_builders.append(std::move(builder));
}

void TForm1::ensurePageBuilt(QWidget *p)
{
    if (!p || m_built.value(p))
        return;
    m_built.insert(p, true);
    for (const PageBuilder &b : std::as_const(m_builders)) {
        if (b(p))
            break;
    }
}

void TForm1::setBuildPagesWhenIdle(bool on)
{
    m_buildWhenIdle = on;
}

void TForm1::buildNextPageWhenIdle()
{
    if (!m_buildWhenIdle)
        return;
    const QStringList &names = pageNames();
    while (m_nextIdlePage < names.size() && isPageBuilt(names.at(m_nextIdlePage)))
        ++m_nextIdlePage;
    if (m_nextIdlePage >= names.size())
        return;
    // One page per pass of the event loop: the learner's own events come first.
    QTimer::singleShot(1, this, [this] {
        if (!m_buildWhenIdle)
            return;
        const QStringList &all = pageNames();
        if (m_nextIdlePage < all.size())
            ensurePageBuilt(m_pages.value(all.at(m_nextIdlePage++)));
        buildNextPageWhenIdle();
    });
}

bool TForm1::isPageBuilt(const QString &name) const
{
    return m_built.value(m_pages.value(name));
}
