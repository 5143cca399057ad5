#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QScrollArea>
#include <QString>

class QLabel;
class QTreeWidget;
class TForm1;

namespace kazgram {

// The viewer of the rules page: shows one picture file at its natural size,
// scrolled as needed, like a browser showing an image. A file that cannot be
// read gives an error page that names it.
class LessonBrowser : public QScrollArea
{
    Q_OBJECT
public:
    explicit LessonBrowser(QWidget *parent);

    // Reads the file at `path` now and shows it, or the error page.
    void navigate(const QString &path);
    // The path of the last navigation; empty before the first.
    QString location() const { return m_location; }
    // Whether a picture is shown (false before the first navigation and on the error page).
    bool showsPicture() const { return m_showsPicture; }
    // What the viewer shows, as a picture: the lesson, or the error page drawn.
    QPixmap shownContent() const;
    QWidget *errorPage() const { return m_errorPage; }

private:
    QLabel *m_picture;
    QWidget *m_errorPage;
    QLabel *m_errorFile;
    QString m_location;
    bool m_showsPicture = false;
};

// The rules viewer on the page "erezhe": the list of the 93 lessons, the
// browser, previous/next and print.
class RulesViewer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLessonCount = 93;

    RulesViewer(TForm1 *form, QObject *parent);

    // Switches to the page, shows "page<lesson>.jpg" and, for a node of 0 or
    // more, focuses the list and selects that node without loading anything.
    void open(int lesson, int node);
    // The picture of a lesson: the current directory, "/page", the number, ".jpg".
    static QString lessonPath(int lesson);
    // The hint of each lesson's node: its Kazakh title, a line break, its
    // Russian title (lesson number to hint; a lesson without a source has none).
    static QHash<int, QString> lessonTitles();

private:
    void sTreeView1Click();
    void step(int delta);
    void Image6Click();

    TForm1 *m_form;
    QTreeWidget *sTreeView1 = nullptr;
    LessonBrowser *WebBrowser1 = nullptr;
};

} // namespace kazgram
