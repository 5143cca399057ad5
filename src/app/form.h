#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedWidget;
class QTimer;

namespace kazgram {
class ExercisePages;
class Navigation;
}

// The main window of the trainer: a fixed 912 x 640 client area with the
// navigation bar on its left edge and the page stack Notebook1 beside it.
// Constructing it (after a QApplication exists) builds the whole window.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kClientWidth = 912;
    static constexpr int kClientHeight = 640;
    static constexpr int kFadeStep = 5;
    static constexpr int kFadeIntervalMs = 10;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The 121 pages of Notebook1 in their order: erezhe, zhat, glav, Z1 ... Z118.
    static const QStringList &pageNames();

    QStackedWidget *notebook() const { return Notebook1; }
    // The page of Notebook1 with this name, or nullptr.
    QWidget *page(const QString &name) const;
    // Name of the page Notebook1 shows.
    QString currentPageName() const;

    // Opacity of the window, 0 (transparent) to 255 (opaque).
    int alphaBlendValue() const { return m_alpha; }
    // The fade-in timer while it runs; nullptr once the window is opaque.
    QTimer *fadeTimer() const { return Timer1; }

    // Pages are filled the first time they become the current page. A builder
    // fills one page and returns whether it knew the page.
    using PageBuilder = std::function<bool(QWidget *page)>;
    void addPageBuilder(PageBuilder builder);
    // Fills a page now if it is not filled yet (tests and tools use this too).
    void ensurePageBuilt(QWidget *page);
    bool isPageBuilt(const QString &name) const;
    // Once the window has faded in, the pages not built yet are built one at a
    // time whenever the program is idle, so that a first visit costs no more
    // than a later one. On by default; tests that build pages themselves turn it off.
    void setBuildPagesWhenIdle(bool on);

    kazgram::Navigation *navigation() const { return m_navigation; }
    kazgram::ExercisePages *exercisePages() const { return m_exercisePages; }

    bool hasBeenShown() const { return m_shown; }

public slots:
    // Every page switch of the program goes through here. A name that no page
    // bears does nothing.
    void showPage(const QString &name);
    // One tick of the fade-in.
    void Timer1Timer();

signals:
    // Emitted once, by the show hook, after the content strings are loaded.
    void windowShown();
    // Emitted after Notebook1 switched to another page.
    void pageShown(const QString &name);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();

    QStackedWidget *Notebook1 = nullptr;
    QWidget *Panel6 = nullptr;
    QTimer *Timer1 = nullptr;
    void buildNextPageWhenIdle();

    QHash<QString, QWidget *> m_pages;
    QPointer<QWidget> m_visiblePage; // the page whose updates are on
    bool m_buildWhenIdle = true;
    int m_nextIdlePage = 0;
    QHash<QWidget *, bool> m_built;
    QList<PageBuilder> m_builders;
    kazgram::Navigation *m_navigation = nullptr;
    kazgram::ExercisePages *m_exercisePages = nullptr;
    int m_alpha = 0;
    bool m_shown = false;
};

// The one main window of the running program.
extern QPointer<TForm1> Form1;
