/*
 * Paints an exercise page's background sheet and shows it in a full-page widget. paintPageSheet
 * draws in layers, each over the last: the paper, the topic note, the page-number badge, the
 * instruction with its translation, then the description's art operations in list order. The plain
 * paper is kept in QPixmapCache for each device pixel ratio. The whole sheet is kept in one
 * picture shared by every PageBackground and marked with the widget that painted it last, so
 * showing another page repaints it. Mouse moves, left presses and the pointer leaving the widget
 * are passed on as signals.
 */
#include "exercises/frame/pagebackground.h"

#include "exercises/frame/catalogue.h"
#include "exercises/frame/drawings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextOption>

namespace kazgram {

namespace {

// Sheet colours: backdrop paper and its edge, the sticky note and its ink, the instruction and the
// grey translation under it.
const QColor kPaper(255, 253, 246);
const QColor kPaperEdge(222, 212, 188);
const QColor kNote(255, 233, 122);
const QColor kNoteInk(92, 64, 20);
const QColor kInstruction(22, 52, 96);
const QColor kTranslation(96, 96, 96);

// Fills the whole 833×635 page with the backdrop, then a rounded sheet inset by 3.5 so its 1-px
// edge lies on pixel centres and stays sharp.
void drawPaper(QPainter &p)
{
    p.fillRect(QRect(0, 0, 833, 635), QColor(236, 231, 218));
    const QRectF sheet(3.5, 3.5, 826, 628);
    p.setPen(QPen(kPaperEdge, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(sheet, 10, 10);
    // Faint ruling down the sheet, as in an exercise book.
    p.setPen(QPen(QColor(232, 238, 246), 1));
    // Rules every 28 px from y = 150 while below 560, giving 15 lines (150, 178 … 542); the +0.5
    // keeps each 1-px line on a single pixel row.
    for (int y = 150; y < 560; y += 28)
        p.drawLine(QPointF(12, y + 0.5), QPointF(kSheetWritingRight, y + 0.5));
}

// The paper is the same on every page: drawn once per screen density.
void paintPaper(QPainter &p)
{
    // Without a device the ratio is 1.0; the ratio is part of the key, so a 1× and a 2× screen get
    // separate pixmaps ("…@1" and "…@2").
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("kazgram-sheet-paper@%1").arg(dpr);
    QPixmap paper;
    if (!QPixmapCache::find(key, &paper)) {
        // Sized in device pixels (1666×1270 at ratio 2) and tagged with the ratio, so drawing it
        // at (0, 0) covers 833×635 logical pixels.
        paper = QPixmap(QSize(833, 635) * dpr);
        paper.setDevicePixelRatio(dpr);
        QPainter pp(&paper);
        pp.setRenderHint(QPainter::Antialiasing);
        drawPaper(pp);
        // The painter is ended before the pixmap goes into the cache; if the cache evicts it
        // later, the next call just draws it again.
        pp.end();
        QPixmapCache::insert(key, paper);
    }
    p.drawPixmap(0, 0, paper);
}

// The note is 133×108 at (10, 10): an offset translucent shadow, a body whose bottom-right corner
// is cut off 16 px along the diagonal, a darker triangle filling that corner as a fold, and the
// tape. Without a catalogue entry only this blank note is drawn.
void paintNote(QPainter &p, const CatalogueEntry *entry)
{
    const QRectF note(10, 10, 133, 108);
    QPainterPath shadow;
    shadow.addRoundedRect(note.translated(2, 3), 4, 4);
    p.fillPath(shadow, QColor(0, 0, 0, 28));
    QPainterPath body;
    body.moveTo(note.topLeft());
    body.lineTo(note.topRight());
    body.lineTo(note.right(), note.bottom() - 16);
    body.lineTo(note.right() - 16, note.bottom());
    body.lineTo(note.bottomLeft());
    body.closeSubpath();
    QLinearGradient g(note.topLeft(), note.bottomRight());
    g.setColorAt(0, kNote.lighter(106));
    g.setColorAt(1, kNote);
    p.fillPath(body, g);
    QPainterPath fold;
    fold.moveTo(note.right(), note.bottom() - 16);
    fold.lineTo(note.right() - 16, note.bottom() - 16);
    fold.lineTo(note.right() - 16, note.bottom());
    fold.closeSubpath();
    p.fillPath(fold, kNote.darker(118));
    // A strip of tape across the top.
    p.fillRect(QRectF(note.center().x() - 24, note.top() - 5, 48, 12), QColor(255, 255, 255, 150));

    if (!entry)
        return;
    QFont topic(QStringLiteral("Times New Roman"));
    topic.setPixelSize(16);
    topic.setBold(true);
    p.setFont(topic);
    p.setPen(kNoteInk);
    QTextOption wrap(Qt::AlignCenter);
    wrap.setWrapMode(QTextOption::WordWrap);
    p.drawText(QRectF(note.left() + 6, note.top() + 8, note.width() - 12, 62),
               Catalogue::instance().topicName(entry->topic), wrap);
    QFont number(QStringLiteral("Times New Roman"));
    number.setPixelSize(17);
    number.setItalic(true);
    p.setFont(number);
    p.setPen(QColor(170, 40, 30));
    // The exercise number with its suffix, centred in a 22-px band below the 62-px topic box.
    p.drawText(QRectF(note.left(), note.top() + 70, note.width(), 22), Qt::AlignCenter,
               QStringLiteral("%1-жаттығу").arg(entry->number));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(9);
    p.setFont(small);
    p.setPen(kNoteInk.lighter(140));
    // The width is cut by 14 so the centred text, which sits in the bottom 16 px of the note,
    // stays left of the folded corner.
    p.drawText(QRectF(note.left(), note.top() + 92, note.width() - 14, 14), Qt::AlignCenter,
               QStringLiteral("ереже »"));
}

// Badge at the top right with the entry's sheet number; nothing is drawn without an entry.
void paintPageNumber(QPainter &p, const CatalogueEntry *entry)
{
    if (!entry)
        return;
    const QRectF badge(781, 12, 38, 30);
    p.setPen(QPen(QColor(190, 170, 130), 1));
    p.setBrush(QColor(255, 248, 228));
    p.drawRoundedRect(badge, 9, 9);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(120, 90, 40));
    p.drawText(badge, Qt::AlignCenter, QString::number(entry->sheet));
}

// Both texts start at x = 160, right of the note that ends at x = 143, and wrap within 610 px.
// Each is measured in a 200-px-high box and drawn in a box of its measured height; the translation
// starts 3 px below the instruction. With instructionTop 18 and an instruction measuring 44 px,
// the translation begins at 18 + 44 + 3 = 65.
void paintInstruction(QPainter &p, const BackgroundSpec &bg)
{
    if (bg.instruction.isEmpty() && bg.translation.isEmpty())
        return;
    QTextOption wrap(Qt::AlignLeft | Qt::AlignTop);
    wrap.setWrapMode(QTextOption::WordWrap);
    const qreal left = 160, width = 610;
    qreal y = bg.instructionTop;
    QFont kz(QStringLiteral("Times New Roman"));
    kz.setPixelSize(19);
    kz.setBold(true);
    p.setFont(kz);
    p.setPen(kInstruction);
    QRectF bound = p.boundingRect(QRectF(left, y, width, 200), bg.instruction, wrap);
    p.drawText(QRectF(left, y, width, bound.height()), bg.instruction, wrap);
    y += bound.height() + 3;
    QFont ru(QStringLiteral("Times New Roman"));
    ru.setPixelSize(15);
    ru.setItalic(true);
    p.setFont(ru);
    p.setPen(kTranslation);
    bound = p.boundingRect(QRectF(left, y, width, 200), bg.translation, wrap);
    p.drawText(QRectF(left, y, width, bound.height()), bg.translation, wrap);
}

void paintArt(QPainter &p, const ArtOp &op)
{
    // save/restore around each operation keeps its rotation, pen, brush and font from reaching the
    // next one.
    p.save();
    if (op.rotate != 0.0) {
        // Rotation is about the rect's centre, or the `at` point when there is no rect: move
        // there, rotate, move back.
        const QPointF c = op.hasRect ? QRectF(op.rect).center() : QPointF(op.at);
        p.translate(c);
        p.rotate(op.rotate);
        p.translate(-c);
    }
    // The outline pen shared by lines and shapes; an invalid colour means no outline.
    const QPen pen = op.colour.isValid() ? QPen(op.colour, op.width, op.dash, Qt::RoundCap) : QPen(Qt::NoPen);
    switch (op.type) {
    case ArtOp::Type::Text: {
        p.setFont(toQFont(op.font));
        p.setPen(op.colour);
        // Three placements: on a baseline from `origin` (sentence lines), in a rect with alignment
        // and optional wrapping, or from a top-left `at` point.
        if (op.onBaseline) {
            p.drawText(op.origin, op.text);
        } else if (op.hasRect) {
            QTextOption o(op.align);
            o.setWrapMode(op.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
            p.drawText(QRectF(op.rect), op.text, o);
        } else {
            // "at" is the top-left corner of the text's first line.
            const QFontMetricsF fm(p.font());
            // The first baseline is the top plus the ascent, and each "\n" line goes one line
            // spacing lower: with at.y 100, ascent 15 and spacing 19, the baselines are 115 and
            // 134.
            qreal y = op.at.y() + fm.ascent();
            for (const QString &line : op.text.split(u'\n')) {
                p.drawText(QPointF(op.at.x(), y), line);
                y += fm.lineSpacing();
            }
        }
        break;
    }
    case ArtOp::Type::Line:
        p.setPen(pen);
        // Only a line with exactly two points is drawn; any other count draws nothing.
        if (op.points.size() == 2)
            p.drawLine(op.points[0], op.points[1]);
        break;
    case ArtOp::Type::Box:
        // A box needs a valid colour and a positive width for an outline. Ellipses and polygons
        // test only the width, because `pen` is already no pen when the colour is invalid.
        p.setPen(op.colour.isValid() && op.width > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
        if (op.radius > 0)
            p.drawRoundedRect(QRectF(op.rect), op.radius, op.radius);
        else
            p.drawRect(QRectF(op.rect));
        break;
    case ArtOp::Type::Ellipse:
        p.setPen(op.width > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(QRectF(op.rect));
        break;
    case ArtOp::Type::Polygon:
        p.setPen(op.width > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
        p.drawPolygon(QPolygon(op.points));
        break;
    case ArtOp::Type::Emoji: {
        QFont f(QStringLiteral("Noto Color Emoji"));
        // Emoji size is 80 % of the box height, at least 8: a 30-px box gives 24 px, and a 5-px
        // box still gives 8.
        f.setPixelSize(std::max(8, int(op.rect.height() * 0.8)));
        p.setFont(f);
        p.drawText(QRectF(op.rect), Qt::AlignCenter, op.text);
        break;
    }
    case ArtOp::Type::Drawing:
        paintDrawing(p, op.text, QRectF(op.rect));
        break;
    }
    p.restore();
}

} // namespace

void paintPageSheet(QPainter &p, const PageDescription &desc, const CatalogueEntry *entry)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPaper(p);
    paintNote(p, entry);
    paintPageNumber(p, entry);
    paintInstruction(p, desc.background);
    for (const ArtOp &op : desc.background.art)
        paintArt(p, op);
}

// Mouse tracking makes mouseMoveEvent fire without a pressed button. The opaque-paint attribute
// lets Qt skip erasing, since paintEvent covers the whole 833×635 widget with the picture.
PageBackground::PageBackground(std::shared_ptr<const PageDescription> desc, const CatalogueEntry *entry, QWidget *parent)
    : QWidget(parent)
    , m_desc(std::move(desc))
    , m_entry(entry)
{
    setObjectName(m_desc->background.name);
    setGeometry(0, 0, 833, 635);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// The painted sheet of the page in sight. One page shows at a time, so one
// picture serves them all: a sheet is painted once when its page comes into
// sight (and again only after another page's sheet took the picture), and
// the copies of it fill the sheet's repaints while the learner works.
struct ShownSheet
{
    QPixmap picture;
    // The widget whose sheet the picture holds; null while the picture holds none.
    const PageBackground *owner = nullptr;
};

ShownSheet &shownSheet()
{
    static ShownSheet sheet;
    return sheet;
}

} // namespace

// Clearing the owner stops a later widget created at the same address from being taken as the
// owner of this widget's picture.
PageBackground::~PageBackground()
{
    if (shownSheet().owner == this)
        shownSheet().owner = nullptr;
}

// The picture is rebuilt, with no owner, when it is null or the ratio or widget size changed
// (moving to a 2× screen gives a new 1666×1270 pixmap). The sheet is repainted into it only when
// another widget painted it last, and then copied to the screen.
void PageBackground::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    ShownSheet &sheet = shownSheet();
    QPixmap &picture = sheet.picture;
    if (picture.isNull() || picture.devicePixelRatio() != dpr || picture.size() != size() * dpr) {
        picture = QPixmap(size() * dpr);
        picture.setDevicePixelRatio(dpr);
        sheet.owner = nullptr;
    }
    if (sheet.owner != this) {
        QPainter cp(&picture);
        paintPageSheet(cp, *m_desc, m_entry);
        sheet.owner = this;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, picture);
}

void PageBackground::mouseMoveEvent(QMouseEvent *)
{
    emit pointed();
}

// Only the left button counts as a click.
void PageBackground::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

// The base handler runs first, then `left` is emitted.
void PageBackground::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    emit left();
}

} // namespace kazgram
