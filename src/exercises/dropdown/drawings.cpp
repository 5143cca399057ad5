// Pictures of the drop-down pages' sheets that plain text art cannot give:
// the example sentences of the letter choice page, whose vowels of the four
// pairs stand out in colour (back vowels red, front vowels blue), and the
// draughts board of the possessive endings page and the sausage of the
// particle page's picture table (no emoji shows one).
#include "exercises/frame/drawings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace kazgram::dropdown {

namespace {

const QColor kInk(32, 48, 80);
const QColor kBack(200, 30, 30);
const QColor kFront(20, 70, 200);

// The vowels of the pairs а/е, о/ө, ұ/ү, ы/і: which are back, which front.
QColor vowelColour(QChar c)
{
    static const QString back = QStringLiteral("аоұыАОҰЫ");
    static const QString front = QStringLiteral("еөүіЕӨҮІ");
    if (back.contains(c))
        return kBack;
    if (front.contains(c))
        return kFront;
    return kInk;
}

// A sentence written across the box, its pair vowels coloured and bold.
void paintSentence(QPainter &p, const QRectF &r, const QString &text)
{
    QFont plain(QStringLiteral("Times New Roman"));
    plain.setPixelSize(int(r.height() * 0.6));
    plain.setItalic(true);
    QFont strong = plain;
    strong.setBold(true);
    // Shrink to fit the box.
    const QFontMetricsF probe(strong);
    if (probe.horizontalAdvance(text) > r.width()) {
        const qreal k = r.width() / probe.horizontalAdvance(text);
        plain.setPixelSize(std::max(8, int(plain.pixelSize() * k)));
        strong.setPixelSize(plain.pixelSize());
    }
    const QFontMetricsF fm(plain);
    qreal x = r.left();
    const qreal y = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
    for (const QChar c : text) {
        const QColor colour = vowelColour(c);
        const bool marked = colour != kInk;
        p.setFont(marked ? strong : plain);
        p.setPen(colour);
        p.drawText(QPointF(x, y), QString(c));
        x += QFontMetricsF(marked ? strong : plain).horizontalAdvance(c);
    }
}

// A draughts board in perspective-free plan: 8 × 8 squares, the dark ones
// holding the two sides' pieces on their first three rows.
void paintDraughtsBoard(QPainter &p, const QRectF &r)
{
    const qreal side = std::min(r.width(), r.height());
    const QRectF board(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(92, 58, 30), 3));
    p.setBrush(QColor(92, 58, 30));
    p.drawRoundedRect(board.adjusted(-4, -4, 4, 4), 4, 4);
    const qreal cell = side / 8;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const QRectF sq(board.left() + col * cell, board.top() + row * cell, cell, cell);
            const bool dark = (row + col) % 2 == 1;
            p.fillRect(sq, dark ? QColor(140, 90, 50) : QColor(240, 220, 180));
            if (!dark || (row > 2 && row < 5))
                continue;
            const QRectF piece = sq.adjusted(cell * 0.15, cell * 0.15, -cell * 0.15, -cell * 0.15);
            p.setPen(QPen(QColor(40, 30, 20), 1));
            p.setBrush(row < 3 ? QColor(30, 30, 30) : QColor(250, 248, 240));
            p.drawEllipse(piece);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(piece.adjusted(cell * 0.12, cell * 0.12, -cell * 0.12, -cell * 0.12));
        }
    }
    p.restore();
}

// A ring of smoked sausage (шұжық) lying beside two cut slices, fitted into
// the box: the slices show its marbled inside.
void paintSausage(QPainter &p, const QRectF &box)
{
    const qreal side = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QColor skin(150, 62, 48);
    const QColor dark(104, 40, 32);
    const QColor inside(226, 128, 118);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The ring: a thick arc with its tied ends.
    QPen ring(skin, side * 0.2, Qt::SolidLine, Qt::RoundCap);
    const QRectF arc(r.left() + side * 0.12, r.top() + side * 0.1, side * 0.62, side * 0.62);
    p.setPen(ring);
    p.drawArc(arc, 200 * 16, 300 * 16);
    p.setPen(QPen(dark.lighter(130), side * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(arc.adjusted(-side * 0.06, -side * 0.06, side * 0.06, side * 0.06), 60 * 16, 80 * 16);
    p.setPen(QPen(QColor(200, 170, 110), side * 0.03));
    const QPointF tie = arc.center() + QPointF(-side * 0.3, side * 0.12);
    p.drawLine(tie, tie + QPointF(-side * 0.06, side * 0.12));
    p.drawLine(tie, tie + QPointF(side * 0.04, side * 0.13));
    // Two slices in front.
    for (int i = 0; i < 2; ++i) {
        const QRectF slice(r.left() + side * (0.5 + i * 0.2), r.top() + side * (0.58 + i * 0.1), side * 0.3, side * 0.3);
        p.setPen(QPen(dark, side * 0.025));
        p.setBrush(inside);
        p.drawEllipse(slice);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 236, 226));
        for (int k = 0; k < 4; ++k) {
            const QPointF c = slice.center() + QPointF(side * 0.07 * ((k % 2) ? 1 : -1), side * 0.06 * (k < 2 ? -1 : 1));
            p.drawEllipse(c, side * 0.025, side * 0.02);
        }
    }
    p.restore();
}

} // namespace

void registerDrawings()
{
    registerDrawing(QStringLiteral("draughts-board"), paintDraughtsBoard);
    registerDrawing(QStringLiteral("z93-sausage"), paintSausage);
    static const QList<QPair<const char *, QString>> sentences{
        {"z2-sentence-1", QStringLiteral("Теңізде кеме жүзіп жүр.")},
        {"z2-sentence-2", QStringLiteral("Алма – дәмді жеміс.")},
        {"z2-sentence-3", QStringLiteral("Оқушы сабақ оқып отыр.")},
        {"z2-sentence-4", QStringLiteral("Бөлмеде өсімдік бар.")},
        {"z2-sentence-5", QStringLiteral("Үйрек көлде жүзеді.")},
        {"z2-sentence-6", QStringLiteral("Жылқы шөп жеп тұр.")},
    };
    for (const auto &[name, text] : sentences) {
        const QString t = text;
        registerDrawing(QString::fromLatin1(name), [t](QPainter &p, const QRectF &r) { paintSentence(p, r, t); });
    }
}

} // namespace kazgram::dropdown
