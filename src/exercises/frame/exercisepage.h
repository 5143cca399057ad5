#pragma once

#include "exercises/frame/commandbutton.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/pagedescription.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class TForm1;

namespace kazgram {

struct CatalogueEntry;
class PageBackground;
class PageEngine;

// One built exercise page: the widgets made from its description, the frame
// (background, command buttons, rule link, marks) and the engines that give
// the controls their behaviour.
class ExercisePage : public QObject
{
    Q_OBJECT
public:
    ExercisePage(TForm1 *form, QWidget *pageWidget, std::shared_ptr<const PageDescription> desc);
    ~ExercisePage() override;

    TForm1 *form() const { return m_form; }
    QWidget *widget() const { return m_widget; }
    const PageDescription &description() const { return *m_desc; }
    const CatalogueEntry &entry() const { return *m_entry; }
    QString name() const { return m_desc->page; }

    // A control of the page by name (nullptr when absent or of another class).
    QWidget *control(const QString &name) const { return m_controls.value(name); }
    template<typename T>
    T *controlAs(const QString &name) const
    {
        return qobject_cast<T *>(m_controls.value(name));
    }
    // Controls by names, in the given order (a fixed control list).
    template<typename T>
    QList<T *> controlList(const QStringList &names) const
    {
        QList<T *> out;
        out.reserve(names.size());
        for (const QString &n : names)
            out.append(controlAs<T>(n));
        return out;
    }

    PageBackground *background() const { return m_background; }
    CommandButton *button(CommandButton::Role role) const;
    Panel *ruleLink() const { return m_ruleLink; }
    QList<PageEngine *> engines() const { return m_engines; }

    // Result marks. setMark loads "galochka.bmp" (correct) or "krestik.bmp"
    // from the current directory into the mark (once per check for all its
    // marks), and shows it; it returns false,
    // after the standard error box, when the file cannot be read: the check
    // stops there and the mark keeps the picture it had.
    bool setMark(PictureBox *mark, bool correct);
    static void showMark(PictureBox *mark);
    static void hideMark(PictureBox *mark);

    // The page's operations, as the command buttons and the background run them.
    void check();
    void reset();
    void fifth();
    void refresh();
    // Called once the content strings are loaded.
    void windowShown();

    // The content string of a command button's hint ("in1" for the check).
    static QString hintOf(CommandButton::Role role);

    static const QString &tickFile();
    static const QString &crossFile();

private:
    void buildControls();
    QWidget *createControl(const ControlSpec &c, QWidget *parent);
    void buildFrame();
    void feedCaptions();
    // Accessible names and descriptions, once the content strings are there.
    void describeForScreenReaders();

    TForm1 *m_form;
    QWidget *m_widget;
    std::shared_ptr<const PageDescription> m_desc;
    const CatalogueEntry *m_entry;
    QHash<QString, QWidget *> m_controls;
    QHash<int, CommandButton *> m_buttons;
    PageBackground *m_background = nullptr;
    Panel *m_ruleLink = nullptr;
    QList<PageEngine *> m_engines;
    QList<QPair<QWidget *, QString>> m_feeds;
    bool m_described = false;
    bool m_checking = false;
    QHash<QString, QPixmap> m_checkPictures; // mark pictures read by the running check
};

} // namespace kazgram
