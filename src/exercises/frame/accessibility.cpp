/*
 * Presents exercise pages to screen readers and reads their items. A factory, installed once,
 * wraps panels and widgets flagged with a property in OrderedWidget, whose children come from
 * readingOrder: a child covering nearly all of the parent comes first, then the rest sorted into
 * lines by top and left. A verdict is stored as a control's accessible description, so verdictOf
 * reads back what setVerdict wrote and tally counts those verdicts over shown controls. ItemReader
 * gathers text pieces once, from the sheet's printed art and from the controls' texts, and item()
 * then looks for a control's run on its line, a caption above it, or the nearest text on the line.
 */
#include "exercises/frame/accessibility.h"

#include "content/contenttable.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/pagedescription.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>

namespace kazgram::accessibility {

namespace {

// Dynamic property name that setReadsInOrder sets and orderedFactory tests.
const char *const kReadsInOrder = "readsInOrder";
const QString kEllipsis = QStringLiteral("…");
// Blanks wider than this part runs of text on a line: another column, another card.
constexpr qreal kRunBreak = 40;
// How far above a control the word it belongs to may be printed.
constexpr qreal kAboveReach = 80;
// Longest item text returned; item() keeps one character less and appends the ellipsis, so a cut
// text is exactly this long.
constexpr int kLongestItem = 300;

// An exercise page or a panel on it: its children in reading order, only
// those shown.
class OrderedWidget : public QAccessibleWidget
{
public:
    OrderedWidget(QWidget *w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    // childCount, child and indexOfChild each recompute the order from current geometry and
    // visibility, so an index means the same child only while nothing moves or hides between
    // calls.
    int childCount() const override { return int(readingOrder(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = readingOrder(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A hidden child, or an object that is not a widget, is not in the order and yields -1.
        return int(readingOrder(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
};

// Returns null for every object it does not take, which leaves Qt to its other factories and
// default interfaces.
QAccessibleInterface *orderedFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    // A panel's role comes from an accessibleRole property holding a QAccessible::Role as an int;
    // without it the panel is a Grouping.
    if (className == QLatin1String("kazgram::Panel")) {
        // The rule link is a link; other panels group what they hold.
        const QVariant role = w->property("accessibleRole");
        return new OrderedWidget(w, role.isValid() ? QAccessible::Role(role.toInt()) : QAccessible::Grouping);
    }
    if (className == QLatin1String("QWidget") && w->property(kReadsInOrder).toBool())
        return new OrderedWidget(w, QAccessible::Pane);
    return nullptr;
}

bool hasLetters(const QString &text)
{
    // True when any character is a letter or digit, so dots, dashes and blanks alone count as no
    // text.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

const QString &rightText()
{
    static const QString t = QStringLiteral("дұрыс / верно");
    return t;
}

const QString &wrongText()
{
    static const QString t = QStringLiteral("қате / неверно");
    return t;
}

void setVerdict(QWidget *w, Verdict verdict)
{
    if (!w)
        return;
    // None maps to an empty description, which clears the verdict verdictOf would read.
    const QString text = verdict == Verdict::Right ? rightText() : verdict == Verdict::Wrong ? wrongText() : QString();
    // The description is set only when it differs, so re-showing the same verdict sets nothing.
    if (w->accessibleDescription() != text)
        w->setAccessibleDescription(text);
}

Verdict verdictOf(const QWidget *w)
{
    const QString d = w ? w->accessibleDescription() : QString();
    // Any other description, such as a tally announce() put on the page, reads as None.
    return d == rightText() ? Verdict::Right : d == wrongText() ? Verdict::Wrong : Verdict::None;
}

void installReadingOrder()
{
    // Repeated calls return here, so the factory is installed only once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(orderedFactory);
}

void setReadsInOrder(QWidget *w)
{
    w->setProperty(kReadsInOrder, true);
}

QList<QWidget *> readingOrder(const QWidget *parent)
{
    QList<QWidget *> first;
    QList<QWidget *> rest;
    const int area = parent->width() * parent->height();
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        // Nine tenths of the area: in a 900x600 page (540000) an 880x600 sheet (528000 ≥ 486000)
        // goes first; with a zero-sized parent nothing does.
        if (area > 0 && w->width() * w->height() >= area * 9 / 10)
            first.append(w);
        else
            rest.append(w);
    }
    // The stable sort keeps the children's creation order among equal tops.
    std::stable_sort(rest.begin(), rest.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    // A line: the topmost control left over and every control whose top lies
    // above that control's middle; left to right within it.
    auto line = rest.begin();
    while (line != rest.end()) {
        // Example: tops 10 (height 20, middle 20), 18 and 25 give one line of the first two, since
        // 18 ≤ 20, and 25 starts the next line.
        const int middle = (*line)->geometry().center().y();
        auto end = std::find_if(line, rest.end(), [middle](const QWidget *w) { return w->y() > middle; });
        std::stable_sort(line, end, [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        line = end;
    }
    // The near-full-size children precede the lines.
    return first + rest;
}

ItemReader::ItemReader(const QWidget *pageWidget, const PageDescription &desc,
                       const std::function<bool(const QWidget *)> &isAnswer)
    : m_page(pageWidget)
    , m_desc(desc)
    , m_isAnswer(isAnswer)
{
    // Only Text art with non-blank text becomes a piece; each piece is a rectangle in page
    // coordinates plus the text it shows.
    for (const ArtOp &op : desc.background.art) {
        if (op.type != ArtOp::Type::Text || op.text.trimmed().isEmpty())
            continue;
        const QFontMetricsF fm(toQFont(op.font));
        if (op.onBaseline) {
            // A baseline origin is the text's baseline, so the top lies one ascent above it; the
            // width is the text's advance.
            m_pieces.append({QRectF(op.origin.x(), op.origin.y() - fm.ascent(), fm.horizontalAdvance(op.text), fm.height()), op.text});
        } else if (op.hasRect) {
            const int flags = int(op.align) | (op.wrap ? int(Qt::TextWordWrap) : 0);
            // A text in a rectangle is measured with the op's alignment and wrapping; its line
            // breaks become spaces so it reads as one run.
            m_pieces.append({fm.boundingRect(QRectF(op.rect), flags, op.text), QString(op.text).replace(u'\n', u' ')});
        } else {
            // Otherwise each line of the text is stacked down by the font's line spacing from the
            // op's point.
            qreal top = op.at.y();
            for (const QString &line : op.text.split(u'\n')) {
                m_pieces.append({QRectF(op.at.x(), top, fm.horizontalAdvance(line), fm.height()), line});
                top += fm.lineSpacing();
            }
        }
    }
    // Controls' texts join the pieces with their rectangles in page coordinates and the control
    // itself, so item() can find a control's own piece.
    for (const QWidget *w : pageWidget->findChildren<QWidget *>()) {
        const QString text = textOf(w);
        if (!text.isEmpty())
            m_pieces.append({rectOf(w), text, w});
    }
}

QRectF ItemReader::rectOf(const QWidget *control) const
{
    return QRectF(QRect(control->mapTo(m_page, QPoint(0, 0)), control->size()));
}

QString ItemReader::textOf(const QWidget *control) const
{
    QString text;
    const ControlSpec *ctl = m_desc.control(control->objectName());
    if (auto *l = qobject_cast<const TLabel *>(control))
        text = l->text();
    else if (auto *e = qobject_cast<const WordBox *>(control))
        text = e->text();
    else
        return QString();
    // A fed text is what the learner reads once the page is shown.
    if (ctl && !ctl->feed.isEmpty() && contentTable().isLoaded())
        text = cs(ctl->feed);
    // Dots or a line in an empty box stand for the gap.
    if (!hasLetters(text) && m_isAnswer(control))
        text = kEllipsis;
    // Trimming follows the ellipsis swap, and a label's trail is appended only to a non-empty
    // text, so an empty label stays empty.
    text = text.trimmed();
    if (auto *l = qobject_cast<const TLabel *>(control); l && !text.isEmpty())
        text += l->trail();
    return text;
}

QString ItemReader::item(const QWidget *control) const
{
    const QRectF a = rectOf(control);
    QList<Piece> row;
    bool anchored = false;
    for (const Piece &p : m_pieces) {
        const qreal middle = p.rect.center().y();
        // On the line when the piece's middle lies within the control's height with 2 px slack, or
        // the control's middle lies within the piece; a control spanning y 100 to 120 takes a
        // piece whose middle is 121.
        const bool onLine = (middle >= a.top() - 2 && middle <= a.bottom() + 2)
                            || (a.center().y() >= p.rect.top() && a.center().y() <= p.rect.bottom());
        if (onLine) {
            row.append(p);
            anchored = anchored || p.control == control;
        }
    }
    // A control with no text piece on the line gets an empty placeholder, so it still has a place
    // in the row.
    if (!anchored)
        row.append({a, QString(), control});
    std::stable_sort(row.begin(), row.end(), [](const Piece &x, const Piece &y) { return x.rect.left() < y.rect.left(); });

    // The run around the control: pieces closer than a wide blank to their neighbours.
    qsizetype at = 0;
    // The row holds either the control's own piece or the placeholder, so this search stops inside
    // the row.
    while (row.at(at).control != control)
        ++at;
    qsizetype from = at, to = at;
    qreal reach = row.at(at).rect.right();
    // The run grows rightward while the gap from the furthest right edge so far is at most 40:
    // with the control ending at 200, a piece at 230 joins, while one at 300 after an edge at 250
    // ends the run.
    for (qsizetype i = at + 1; i < row.size() && row.at(i).rect.left() - reach <= kRunBreak; ++i) {
        to = i;
        reach = std::max(reach, row.at(i).rect.right());
    }
    qreal start = row.at(at).rect.left();
    // The same walk leftward, measuring from the run's leftmost edge so far.
    for (qsizetype i = at - 1; i >= 0 && start - row.at(i).rect.right() <= kRunBreak; --i) {
        from = i;
        start = std::min(start, row.at(i).rect.left());
    }
    QString text;
    qreal end = 0;
    for (qsizetype i = from; i <= to; ++i) {
        const Piece &p = row.at(i);
        if (p.text.isEmpty())
            continue;
        // A space goes between pieces more than 2 px apart unless either side already has one.
        if (!text.isEmpty() && p.rect.left() - end > 2 && !text.endsWith(u' ') && !p.text.startsWith(u' '))
            text += u' ';
        text += p.text;
        end = p.rect.right();
    }
    text = text.simplified();
    // Horizontal gap between a rectangle and the control, zero when they overlap horizontally.
    auto distance = [&a](const QRectF &r) { return std::max({r.left() - a.right(), a.left() - r.right(), 0.0}); };
    // A list reads the heading above it: what stands beside it are its own lines' neighbours.
    if (qobject_cast<const QAbstractItemView *>(control))
        text.clear();
    if (!hasLetters(text)) {
        // Nothing but gaps on the line: the word printed just above (a card's caption).
        const Piece *best = nullptr;
        for (const Piece &p : m_pieces) {
            // Above means the piece's bottom lies at most 4 px below the control's top and at most
            // 80 px above it; it must also overlap the run's span from start to reach.
            const bool above = p.rect.bottom() <= a.top() + 4 && a.top() - p.rect.bottom() <= kAboveReach;
            const bool overlaps = p.rect.left() < reach && p.rect.right() > start;
            if (!above || !overlaps || !hasLetters(p.text))
                continue;
            // The nearest line above; on it, the text nearest the control.
            if (!best || p.rect.bottom() > best->rect.bottom() + 4
                || (p.rect.bottom() > best->rect.bottom() - 4 && distance(p.rect) < distance(best->rect)))
                best = &p;
        }
        text = best ? best->text.simplified() : QString();
    }
    // This fallback may pick any lettered piece on the line, including one outside the run.
    if (text.isEmpty()) {
        // Still nothing: the nearest text on the line, a mark's neighbour.
        const Piece *best = nullptr;
        for (const Piece &p : std::as_const(row)) {
            if (hasLetters(p.text) && (!best || distance(p.rect) < distance(best->rect)))
                best = &p;
        }
        text = best ? best->text.simplified() : QString();
    }
    if (text.size() > kLongestItem)
        text = text.left(kLongestItem - 1) + kEllipsis;
    return text;
}

QString tally(const QWidget *pageWidget)
{
    int right = 0;
    int wrong = 0;
    // Counts every descendant with a verdict that would be visible if the page were shown, so
    // hidden result marks add nothing.
    for (const QWidget *w : pageWidget->findChildren<QWidget *>()) {
        const Verdict v = verdictOf(w);
        if (v == Verdict::None || !w->isVisibleTo(pageWidget))
            continue;
        // Increments whichever counter the verdict selects.
        ++(v == Verdict::Right ? right : wrong);
    }
    if (right == 0 && wrong == 0)
        return QStringLiteral("Тексерілетін жауап жоқ. / Нет ответов для проверки.");
    return QStringLiteral("Дұрыс: %1, қате: %2. / Верно: %1, неверно: %2.").arg(right).arg(wrong);
}

void announce(QWidget *pageWidget, const QString &text)
{
    // The description is set before the alert is raised, so the alert's object already holds the
    // tally.
    pageWidget->setAccessibleDescription(text);
    QAccessibleEvent event(pageWidget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace kazgram::accessibility
