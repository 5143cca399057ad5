/*
 * Builds the rules page: a list of lesson nodes, a scroll area that shows one lesson picture,
 * previous/next buttons and a print picture. A click on the list, a step button or open() each end
 * in LessonBrowser::navigate with a path from lessonPath, which reads the file at once and swaps
 * between the picture label and the error page. The list's selection is what links it to the
 * browser: step moves it and then reloads through the same click handler. Printing takes whatever
 * the browser shows through shownContent.
 */
#include "navigation/rulesviewer.h"

#include "common/colours.h"
#include "common/picturefiles.h"
#include "common/stockmenus.h"
#include "app/form.h"
#include "navigation/navigationart.h"
#include "navigation/controls.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kazgram {

LessonBrowser::LessonBrowser(QWidget *parent)
    : QScrollArea(parent)
    , m_picture(new QLabel(this))
    , m_errorPage(new QWidget(this))
    , m_errorFile(new QLabel)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundRole(QPalette::Base);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colours::clWindow);
    setPalette(pal);

    m_picture->setObjectName(QStringLiteral("lessonPicture"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->hide();
    withoutScrollBarMenus(this);

    // The error page, in the manner of a browser's: a heading, the file, the reason.
    m_errorPage->setObjectName(QStringLiteral("errorPage"));
    m_errorPage->setAutoFillBackground(true);
    m_errorPage->setPalette(pal);
    auto *layout = new QVBoxLayout(m_errorPage);
    layout->setContentsMargins(48, 56, 48, 48);
    layout->setSpacing(14);
    auto *heading = new QLabel(QStringLiteral("Бетті көрсету мүмкін емес\nНе удаётся отобразить страницу"));
    QFont headingFont(QStringLiteral("DejaVu Sans"));
    headingFont.setPixelSize(20);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color: #1d3557"));
    auto *body = new QLabel(QStringLiteral("Файл табылмады немесе оқылмайды:\nФайл не найден или не читается:"));
    m_errorFile->setObjectName(QStringLiteral("errorFile"));
    m_errorFile->setStyleSheet(QStringLiteral("color: #b03a2e"));
    m_errorFile->setWordWrap(true);
    // Plain text keeps a path with markup characters as typed. Adding each label to the layout
    // makes it a child of the error page, m_errorFile included, which had no parent until here.
    for (QLabel *label : {heading, body, m_errorFile}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();

    // The error page starts as the scroll area's widget but hidden, so before the first navigation
    // only the background shows and showsPicture is false.
    setWidget(m_errorPage);
    m_errorPage->hide();
}

void LessonBrowser::navigate(const QString &path)
{
    m_location = path;
    QImage image;
    QString reason;
    m_showsPicture = readPictureFile(path, &image, &reason);
    // The viewer owns both pages and shows one of them; the other waits hidden.
    if (QWidget *previous = takeWidget()) {
        previous->hide();
        // takeWidget passes ownership to the caller, so reparenting keeps the page owned by the
        // viewer and ready to be set again later.
        previous->setParent(this);
    }
    if (m_showsPicture) {
        m_picture->setPixmap(QPixmap::fromImage(image));
        m_picture->resize(image.size());
        // A fixed-size widget keeps the picture at its natural size, so a larger picture gets
        // scroll bars. The error page is resizable instead, so it follows the viewer's width and
        // its labels wrap.
        setWidgetResizable(false);
        setWidget(m_picture);
    } else {
        // The label reads the path, a line break, then the reason in brackets.
        m_errorFile->setText(path + QStringLiteral("\n(") + reason + QLatin1Char(')'));
        setWidgetResizable(true);
        setWidget(m_errorPage);
    }
    widget()->show();
    // Every navigation starts at the top-left corner, even when the same path is loaded again.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

QPixmap LessonBrowser::shownContent() const
{
    // Before the first navigation this is false, so the hidden error page is rendered with its
    // file label still empty.
    if (m_showsPicture)
        return m_picture->pixmap();
    return m_errorPage->grab();
}

RulesViewer::RulesViewer(TForm1 *form, QObject *parent)
    : QObject(parent)
    , m_form(form)
{
    QWidget *page = form->page(QStringLiteral("erezhe"));

    pictureControl(page, QStringLiteral("Image3"), QRect(0, 0, 833, 635), art::rulesBackground())
        ->setScaledContents(true);

    sTreeView1 = new QTreeWidget(page);
    sTreeView1->setObjectName(QStringLiteral("sTreeView1"));
    sTreeView1->setAccessibleName(QStringLiteral("Сабақтар / Уроки"));
    sTreeView1->setGeometry(12, 51, 138, 500);
    sTreeView1->setHeaderHidden(true);
    withoutScrollBarMenus(sTreeView1);
    sTreeView1->setColumnCount(1);
    sTreeView1->setIndentation(19);
    sTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    sTreeView1->setCursor(Qt::PointingHandCursor);
    sTreeView1->viewport()->setCursor(Qt::PointingHandCursor);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    sTreeView1->setFont(tahoma);
    QPalette treePalette = sTreeView1->palette();
    treePalette.setColor(QPalette::Text, colours::clWindowText);
    sTreeView1->setPalette(treePalette);
    // ImageList1: its first image is the icon of every lesson, selected or not.
    const QIcon ImageList1(QPixmap::fromImage(art::lessonIcon()));
    // Pointing at a node shows the lesson's title, in Kazakh and in Russian.
    const QHash<int, QString> titles = lessonTitles();
    for (int i = 0; i < kLessonCount; ++i) {
        // Node i is lesson i + 1, so node 0 reads "1 сабақ". titles.value gives an empty hint for
        // a lesson the titles file lacks.
        auto *node = new QTreeWidgetItem(sTreeView1, QStringList(QStringLiteral("%1 сабақ").arg(i + 1)));
        node->setIcon(0, ImageList1);
        node->setToolTip(0, titles.value(i + 1));
    }
    // A click anywhere in the list counts; the selection has moved by then.
    attachPointerHandlers(sTreeView1->viewport(), {[this] { sTreeView1Click(); }, {}, {}});

    WebBrowser1 = new LessonBrowser(page);
    WebBrowser1->setAccessibleName(QStringLiteral("Сабақ / Урок"));
    WebBrowser1->setGeometry(151, 51, 668, 500);

    // The previous button steps the selection by -1 and the next by +1; right chooses the arrow's
    // direction.
    const struct
    {
        const char *name;
        QRect geometry;
        bool right;
        int delta;
        const char *accessibleName;
    } arrows[] = {{"sSpeedButton4", QRect(224, 556, 39, 34), false, -1, "Алдыңғы сабақ / Предыдущий урок"},
                  {"sSpeedButton3", QRect(689, 556, 41, 34), true, +1, "Келесі сабақ / Следующий урок"}};
    for (const auto &a : arrows) {
        auto *button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(a.name));
        button->setAccessibleName(QString::fromUtf8(a.accessibleName));
        button->setGeometry(a.geometry);
        button->setAutoRaise(true);
        button->setIcon(QIcon(QPixmap::fromImage(art::arrowGlyph(QSize(32, 26), a.right))));
        button->setIconSize(QSize(32, 26));
        button->setCursor(Qt::PointingHandCursor);
        // Copied into a local so that the lambda captures the number itself, not a reference into
        // the array, which ends with the constructor.
        const int delta = a.delta;
        connect(button, &QToolButton::clicked, this, [this, delta] { step(delta); });
    }

    QLabel *Image6 = pictureControl(page, QStringLiteral("Image6"), QRect(462, 556, 34, 34), art::printerGlyph());
    Image6->setScaledContents(true);
    Image6->setCursor(Qt::PointingHandCursor);
    Image6->setAccessibleName(QStringLiteral("Басып шығару / Печать"));
    attachPointerHandlers(Image6, {[this] { Image6Click(); }, {}, {}});
}

QHash<int, QString> RulesViewer::lessonTitles()
{
    // Built from the lesson sources: number, Kazakh title, Russian title, by tabs.
    QHash<int, QString> titles;
    QFile file(QStringLiteral(":/lessons/titles.txt"));
    // A missing or unreadable resource gives an empty hash, which leaves every node without a
    // hint.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return titles;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool ok = false;
        const int lesson = fields.value(0).toInt(&ok);
        // Lines whose first field is not a number, or that have fewer than three fields, are
        // skipped. A later line with the same number replaces an earlier one.
        if (!ok || fields.size() < 3)
            continue;
        QStringList shown;
        // Empty titles are dropped: "12\tA\tB" maps 12 to "A\nB", and "12\t\tB" maps it to "B"
        // alone.
        for (const QString &title : fields.mid(1, 2)) {
            if (!title.isEmpty())
                shown.append(title);
        }
        titles.insert(lesson, shown.join(QLatin1Char('\n')));
    }
    return titles;
}

QString RulesViewer::lessonPath(int lesson)
{
    // This is resolved against the current directory at each call, so lessonPath(7) gives
    // "<current dir>/page7.jpg". The number is not checked against the lesson range.
    return QDir::currentPath() + QStringLiteral("/page") + QString::number(lesson) + QStringLiteral(".jpg");
}

void RulesViewer::open(int lesson, int node)
{
    m_form->showPage(QStringLiteral("erezhe"));
    WebBrowser1->navigate(lessonPath(lesson));
    // A negative node loads the lesson and leaves the list untouched. Selecting a node does not
    // call sTreeView1Click, so the picture loaded above stays even when node and lesson differ. A
    // node past the last one finds no item and selects nothing.
    if (node < 0)
        return;
    sTreeView1->setFocus();
    if (QTreeWidgetItem *item = sTreeView1->topLevelItem(node))
        sTreeView1->setCurrentItem(item);
}

void RulesViewer::sTreeView1Click()
{
    // With single selection at most one node navigates. With none selected nothing loads and the
    // last picture stays.
    for (int i = 0; i < kLessonCount; ++i) {
        if (sTreeView1->topLevelItem(i)->isSelected())
            WebBrowser1->navigate(lessonPath(i + 1));
    }
}

void RulesViewer::step(int delta)
{
    sTreeView1->setFocus();
    const QList<QTreeWidgetItem *> selected = sTreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    // Example: at lesson 1 (index 0) the previous button asks for index -1, and at lesson 93 the
    // next button asks for 93. Both find no item, so the selection is cleared and the reload below
    // loads nothing, which keeps the current picture.
    QTreeWidgetItem *target = sTreeView1->topLevelItem(sTreeView1->indexOfTopLevelItem(selected.first()) + delta);
    if (target)
        sTreeView1->setCurrentItem(target);
    else
        sTreeView1->clearSelection();
    sTreeView1Click();
}

void RulesViewer::Image6Click()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, m_form);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPixmap content = WebBrowser1->shownContent();
    QPainter painter;
    // A null picture or a printer that cannot be opened shows an error and prints nothing.
    if (content.isNull() || !painter.begin(&printer)) {
        QMessageBox::critical(m_form, QStringLiteral("Error"), QStringLiteral("Printing failed."));
        return;
    }
    const QRect page = painter.viewport();
    // The picture is fitted to the printable area without distortion and drawn from its top-left
    // corner. For example, an 800 x 1200 picture on a 4800 x 6000 page becomes 4000 x 6000. The
    // painter ends the job when it goes out of scope.
    const QSize size = content.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(page.topLeft(), size), content);
}

} // namespace kazgram
