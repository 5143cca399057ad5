/*
 * Builds the exercise menu on the page "zhat". It holds a background picture, two scroll areas
 * carrying the topic buttons of the first and second screens, and a stacked column whose page n
 * shows the heading and exercise links of topic n. The constructor creates every button and topic
 * page from topics(). A button click switches the column to its topic and rewrites the heading and
 * links from cs strings. openScreen shows one screen with an empty column and rewrites its button
 * captions. A link click opens the exercise and empties the column.
 */
#include "navigation/exercisemenu.h"

#include "exercises/frame/catalogue.h"

#include "common/colours.h"
#include "app/form.h"
#include "content/contenttable.h"
#include "navigation/navigationart.h"
#include "navigation/controls.h"
#include "navigation/topics.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace kazgram {

namespace {

// Pixel layout of the button grid and topic column; links are drawn at 11 pt at rest and at 12 pt
// while pointed at.
constexpr int kColumnLefts[4] = {9, 165, 321, 477};
constexpr int kSecondScreenTops[9] = {3, 57, 124, 178, 232, 286, 340, 394, 448};
constexpr int kColumnWidth = 129;
constexpr int kLinkWidth = 115;
constexpr int kLinkRestSize = 11;
constexpr int kLinkLitSize = 12;

// A flat topic button whose caption wraps inside the button.
class TopicButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Fitting the caption measures the text repeatedly, so it is redone only when the text,
        // size or font has changed since the last paint.
        if (m_fittedText != text() || m_fittedSize != size() || m_fittedFont != font()) {
            m_fittedText = text();
            m_fittedSize = size();
            m_fittedFont = font();
            m_captionFont = captionFont();
            // The size the caption is drawn at, as the learner sees it.
            setProperty("captionPointSize", m_captionFont.pointSizeF());
        }
        // 2 means pressed, 1 hovered and 0 at rest; with the ink, font and pixel ratio this goes
        // into the cache key, so each distinct look gets its own pixmap.
        const int state = isDown() ? 2 : underMouse() ? 1 : 0;
        const QColor ink = palette().color(QPalette::ButtonText);
        const qreal dpr = devicePixelRatioF();
        // A screen repaints 35 to 39 buttons: each look is drawn once, then copied.
        const QString key = QStringLiteral("kazgram-topic-%1-%2x%3-%4-%5-%6@%7")
                                .arg(text())
                                .arg(width())
                                .arg(height())
                                .arg(state)
                                .arg(ink.rgba())
                                .arg(font().toString())
                                .arg(dpr);
        QPixmap look;
        if (!QPixmapCache::find(key, &look)) {
            // The pixmap is sized in device pixels and tagged with the ratio, so it draws at the
            // button's logical size and stays sharp on high-density screens.
            look = QPixmap(size() * dpr);
            look.setDevicePixelRatio(dpr);
            look.fill(Qt::transparent);
            QPainter lp(&look);
            paintLook(lp, state, ink);
            lp.end();
            QPixmapCache::insert(key, look);
        }
        QPainter p(this);
        p.drawPixmap(0, 0, look);
    }

private:
    void paintLook(QPainter &p, int state, const QColor &ink) const
    {
        p.setRenderHint(QPainter::Antialiasing);
        // The 1.5 inset keeps the 1.5-wide border pen inside the widget.
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QColor fill(255, 255, 255, 140);
        QColor border(255, 255, 255, 220);
        if (state == 2) {
            fill = QColor(206, 228, 246);
            border = colours::clNavy;
        } else if (state == 1) {
            fill = QColor(255, 255, 255, 235);
            border = art::palette::teal;
        }
        p.setPen(QPen(border, 1.5));
        p.setBrush(fill);
        p.drawRoundedRect(r, 7, 7);
        p.setFont(m_captionFont);
        p.setPen(ink);
        p.drawText(captionRect(), kCaptionFlags, text());
    }

    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

    // The caption may use the whole button inside its rounded border.
    QRect captionRect() const { return rect().adjusted(2, 1, -2, -1); }

    // The caption wraps at the button's font; a caption that does not fit
    // whole (three lines do not fit the button's height) is drawn a little
    // smaller rather than cut off.
    QFont captionFont() const
    {
        const QRect area = captionRect();
        QFont drawn = font();
        // Shrinks in 0.5-point steps until the wrapped text fits both ways, for example 12, 11.5,
        // 11 and so on; it stops at 8 points even if the caption still overflows.
        while (drawn.pointSizeF() > 8) {
            const QRect needed = QFontMetrics(drawn).boundingRect(area, kCaptionFlags, text());
            if (needed.height() <= area.height() && needed.width() <= area.width())
                break;
            drawn.setPointSizeF(drawn.pointSizeF() - 0.5);
        }
        return drawn;
    }

    QString m_fittedText;
    QSize m_fittedSize;
    QFont m_fittedFont;
    QFont m_captionFont;
};

// For topic 6 on the first screen, index 5 gives column 5 % 4 = 1 at x 165 and row 5 / 4 = 1 at y
// 3 + 54 = 57, with a size of 150 × 48. Second-screen rows take their tops from kSecondScreenTops,
// and their index counts from the first topic after kLastTopicOfFirstScreen.
QRect buttonGeometry(int topic)
{
    const bool first = topic <= kLastTopicOfFirstScreen;
    const int index = first ? topic - 1 : topic - kLastTopicOfFirstScreen - 1;
    const int top = first ? 3 + 54 * (index / 4) : kSecondScreenTops[index / 4];
    const int width = topic == 39 ? 192 : 150;
    const int height = topic >= 44 && topic <= 47 ? 58 : 48;
    return QRect(kColumnLefts[index % 4], top, width, height);
}

QString pageName(int topic)
{
    return QStringLiteral("P%1").arg(topic);
}

} // namespace

ExerciseMenu::ExerciseMenu(TForm1 *form, QObject *parent)
    : QObject(parent)
    , m_form(form)
{
    QWidget *page = form->page(QStringLiteral("zhat"));

    // Created first, so the widgets added afterwards stack above the background.
    pictureControl(page, QStringLiteral("Image93"), QRect(0, 0, 833, 635), art::menuBackground());

    sScrollBox1 = screenBox(page, QStringLiteral("sScrollBox1"), 547);
    sScrollBox2 = screenBox(page, QStringLiteral("sScrollBox2"), 549);
    // The second screen stays hidden until openScreen(2) swaps the two.
    sScrollBox2->hide();

    sNotebook1 = new QStackedWidget(page);
    sNotebook1->setObjectName(QStringLiteral("sNotebook1"));
    sNotebook1->setGeometry(680, 56, kColumnWidth, 261);
    // The empty page takes index 0. Each buildTopicPage appends one page after it, and topicClick
    // selects a topic's page by its number.
    auto *P0 = new QWidget;
    P0->setObjectName(pageName(0));
    sNotebook1->addWidget(P0);

    for (const Topic &topic : topics()) {
        // The topic number decides which screen's content widget becomes the button's parent.
        QWidget *screen = (topic.number <= kLastTopicOfFirstScreen ? sScrollBox1 : sScrollBox2)->widget();
        auto *button = new TopicButton(QString::fromUtf8(topic.caption), screen);
        button->setObjectName(QString::fromLatin1(topic.button));
        button->setFlat(true);
        button->setAttribute(Qt::WA_Hover);
        button->setGeometry(buttonGeometry(topic.number));
        button->setFont(timesNewRoman(12));
        QPalette pal = button->palette();
        pal.setColor(QPalette::ButtonText, colours::clNavy);
        button->setPalette(pal);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, &topic] { topicClick(topic); });
        m_buttons.append(button);
        buildTopicPage(topic);
    }
    // The stored topic page; every opening replaces it with P0 before it is seen.
    sNotebook1->setCurrentIndex(14);

    // This arrow on the first screen is the way to the second screen of topics.
    auto *sSpeedButton557 = new QToolButton(sScrollBox1->widget());
    sSpeedButton557->setObjectName(QStringLiteral("sSpeedButton557"));
    sSpeedButton557->setGeometry(528, 489, 99, 48);
    sSpeedButton557->setAutoRaise(true);
    sSpeedButton557->setIcon(QIcon(QPixmap::fromImage(art::arrowGlyph(QSize(84, 40), true))));
    sSpeedButton557->setIconSize(QSize(84, 40));
    sSpeedButton557->setCursor(Qt::PointingHandCursor);
    sSpeedButton557->setAccessibleName(QStringLiteral("Жаттығулар: 40–74 тақырыптар / Упражнения: темы 40–74"));
    connect(sSpeedButton557, &QToolButton::clicked, this, [this] { openScreen(2); });
}

QScrollArea *ExerciseMenu::screenBox(QWidget *page, const QString &name, int height)
{
    auto *box = new QScrollArea(page);
    box->setObjectName(name);
    box->setGeometry(36, 27, 638, height);
    box->setFrameShape(QFrame::NoFrame);
    box->setWidgetResizable(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, colours::clSkyBlue);
    box->setPalette(pal);
    box->setAutoFillBackground(true);
    auto *content = new QWidget;
    content->setObjectName(name + QStringLiteral("Content"));
    content->setPalette(pal);
    content->setAutoFillBackground(true);
    box->setWidget(content);
    box->viewport()->setPalette(pal);
    return box;
}

void ExerciseMenu::buildTopicPage(const Topic &topic)
{
    auto *page = new QWidget;
    page->setObjectName(pageName(topic.number));
    sNotebook1->addWidget(page);

    auto *heading = new QLabel(page);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setFont(timesNewRoman(11));
    QPalette pal = heading->palette();
    pal.setColor(QPalette::Window, colours::clHighlight);
    pal.setColor(QPalette::WindowText, colours::clWhite);
    heading->setPalette(pal);
    heading->setAutoFillBackground(true);
    // Until the first click the heading shows the topic's name from its stored
    // caption, without the number in front (the caption of topic 44 has none).
    QString name = QString::fromUtf8(topic.caption).simplified();
    // Built once; it removes leading digits, a dot and spaces, so "12. Name" becomes "Name".
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s*"));
    name.remove(number);
    heading->setText(name);
    m_headings.append(heading);

    QVector<QLabel *> links;
    // Each exercise page of the topic gets one link, captioned "k-жаттығу" counting from 1 until
    // topicClick replaces it with d<k>.
    const QStringList exercises = Catalogue::instance().pagesOfTopic(topic.number);
    for (int k = 0; k < exercises.size(); ++k) {
        auto *link = new QLabel(QStringLiteral("%1-жаттығу").arg(k + 1), page);
        link->setObjectName(QStringLiteral("link%1").arg(k + 1));
        link->setTextFormat(Qt::PlainText);
        link->setAlignment(Qt::AlignCenter);
        link->setWordWrap(true);
        link->setFont(timesNewRoman(kLinkRestSize));
        setTextLook(link, kLinkRestSize, colours::clNavy);
        link->resize(kLinkWidth, 19);
        link->setCursor(Qt::PointingHandCursor);
        const QString exercise = exercises.at(k);
        // Click opens the exercise and empties the column; pointing shows the link at 12 pt red,
        // and leaving puts it back to 11 pt navy.
        attachPointerHandlers(link, {[this, exercise] {
                                         m_form->showPage(exercise);
                                         sNotebook1->setCurrentIndex(0);
                                     },
                                     [link] { setTextLook(link, kLinkLitSize, colours::clRed); },
                                     [link] { setTextLook(link, kLinkRestSize, colours::clNavy); }});
        links.append(link);
    }
    m_links.append(links);
    // Placed once with the initial texts; topicClick places the page again because new texts can
    // change the heading's height.
    placeTopicPage(topic.number);
}

void ExerciseMenu::placeTopicPage(int topic)
{
    // The heading is as tall as the text it shows needs (one to three lines),
    // and the links stand under it.
    QLabel *heading = m_headings[topic - 1];
    // The wrapped heading takes the height its text needs at the column width, but never less than
    // 17.
    const int headingHeight = qMax(17, heading->heightForWidth(kColumnWidth));
    heading->setGeometry(0, 0, kColumnWidth, headingHeight);
    const QVector<QLabel *> &links = m_links[topic - 1];
    // With a 34-high heading, link k = 2 lands at x (129 − 115) / 2 = 7 and y 34 + 19 + 50 = 103.
    for (int k = 0; k < links.size(); ++k)
        links[k]->move((kColumnWidth - kLinkWidth) / 2, headingHeight + 19 + 25 * k);
}

void ExerciseMenu::openScreen(int screen)
{
    m_form->showPage(QStringLiteral("zhat"));
    // Any topic page left open from before is replaced by the empty one.
    sNotebook1->setCurrentIndex(0);
    const bool first = screen == 1;
    (first ? sScrollBox2 : sScrollBox1)->hide();
    (first ? sScrollBox1 : sScrollBox2)->show();
    for (const Topic &topic : topics()) {
        // Only the buttons of the screen being shown get their captions rewritten.
        if ((topic.number <= kLastTopicOfFirstScreen) == first)
            m_buttons[topic.number - 1]->setText(cs(QStringLiteral("but%1").arg(topic.number)));
    }
}

void ExerciseMenu::topicClick(const Topic &topic)
{
    sNotebook1->setCurrentIndex(topic.number);
    // Topic 1 takes the last heading string, na<kTopicCount>, while any other topic n takes na<n −
    // 1>, so topic 5 reads "na4".
    const int headingNumber = topic.number == 1 ? kTopicCount : topic.number - 1;
    m_headings[topic.number - 1]->setText(cs(QStringLiteral("na%1").arg(headingNumber)));
    const QVector<QLabel *> &links = m_links[topic.number - 1];
    for (int k = 0; k < links.size(); ++k)
        links[k]->setText(cs(QStringLiteral("d%1").arg(k + 1)));
    placeTopicPage(topic.number);
}

} // namespace kazgram
