#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class QWidget;

namespace kazgram {

struct PageDescription;

// What a screen reader learns of an exercise page. Everything here is set
// when a page is built or when a verdict is shown, never on a page switch or a
// pointer move.
//
// * Reading order: the children of an exercise page (and of the panels on it)
//   are presented line by line from the top, left to right on a line, and only
//   while they are shown; a hidden result mark is not in the tree at all.
// * Names: a control with a text of its own is named by that text; an answer
//   control (a drop-down, an answer box, a result mark) by the item it belongs
//   to: the printed line it stands in, or the word printed above it.
// * Verdicts: a shown result mark, and a word judged by its colour, carries the
//   accessible description "дұрыс / верно" or "қате / неверно".
// * A check ends with an alert on the page whose description then holds the
//   page's tally of verdicts.
namespace accessibility {

enum class Verdict { None, Right, Wrong };

const QString &rightText(); // "дұрыс / верно"
const QString &wrongText(); // "қате / неверно"

// The verdict a control shows, as its accessible description (None clears it).
void setVerdict(QWidget *w, Verdict verdict);
Verdict verdictOf(const QWidget *w);

// Installs, once, the accessible interfaces that present pages and panels in
// reading order.
void installReadingOrder();
// Presents `w`'s children in reading order (panels always are).
void setReadsInOrder(QWidget *w);
// `parent`'s shown children in reading order: a child covering nearly all of
// `parent` (a page's sheet) first, then line by line from the top.
QList<QWidget *> readingOrder(const QWidget *parent);

// The items of one built page: reads which item a control belongs to from
// the page as the learner sees it (the printed text of the sheet and the texts
// of the page's controls). `isAnswer` tells the controls an engine writes
// into; they read as "…" while empty.
class ItemReader
{
public:
    ItemReader(const QWidget *pageWidget, const PageDescription &desc,
               const std::function<bool(const QWidget *)> &isAnswer);
    // The text of the control, or "…" for an empty answer control; empty for
    // a control that shows no text.
    QString textOf(const QWidget *control) const;
    // The item `control` belongs to: the run of text on its line around it
    // (a wide blank ends a run, so columns and cards stay apart); where that
    // run holds nothing but gaps, the text printed just above it. Empty when
    // no text is near.
    QString item(const QWidget *control) const;

private:
    struct Piece
    {
        QRectF rect;
        QString text;
        const QWidget *control = nullptr;
    };
    QRectF rectOf(const QWidget *control) const;

    const QWidget *m_page;
    const PageDescription &m_desc;
    std::function<bool(const QWidget *)> m_isAnswer;
    QList<Piece> m_pieces;
};

// The tally of the verdicts shown on the page (only controls shown count),
// in Kazakh and Russian: "Дұрыс: 3, қате: 1. / Верно: 3, неверно: 1."
QString tally(const QWidget *pageWidget);
// Puts `text` into the page's accessible description and raises an alert on it.
void announce(QWidget *pageWidget, const QString &text);

} // namespace accessibility
} // namespace kazgram
