#include "exercises/frame/descriptionparser.h"

#include "common/colours.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

// Sentence lines: printed text declared once with its gaps in place. The
// layout measures the text with the font's metrics, so that every answer
// control starts where its stem ends, the text after a gap starts after the
// widest answer the gap can take, and drop-downs and marks stand with their
// gap.

namespace kazgram::detail {

namespace {

// Fields of a gap that are not fields of its answer control.
const QStringList kGapOwnFields{QStringLiteral("gap"), QStringLiteral("combo"), QStringLiteral("mark"),
                                QStringLiteral("widest"), QStringLiteral("width"), QStringLiteral("left"),
                                QStringLiteral("top"), QStringLiteral("separator"), QStringLiteral("restFollows"),
                                QStringLiteral("markAt")};

// Reports every field of `keys` that `n` carries: the line decides them.
void forbid(const json::Node &n, std::initializer_list<const char *> keys, const QString &why)
{
    for (const char *k : keys) {
        const QString key = QString::fromLatin1(k);
        if (n.has(key))
            n.field(key).error(why);
    }
}

// From a control's left edge to where its text starts.
qreal textInset(const ControlSpec &c)
{
    if (c.cls == QLatin1String("edit"))
        return 2 + (c.border || c.bevel ? 2 : 0);
    return 0;
}

// Room on each side of a mark that stands in the text.
constexpr int kMarkPad = 3;

// Extra width of an answer label beyond its widest text, so that the slant of
// an italic last letter is not cut.
int overhang(const ControlSpec &c)
{
    const FontSpec f = c.font.value_or(FontSpec{});
    return f.italic ? int(std::ceil(f.pixelSize * 0.2)) : 1;
}

struct Atom
{
    // Band: the room of the drop-downs that stand after a gap.
    // Mark: a result mark standing in the text.
    enum class Kind { Word, Blank, Gap, Control, Tab, Band, Mark };
    Kind kind = Kind::Word;
    const SentencePart *part = nullptr;
    QString text;      // word or blank
    qreal width = 0;   // room in the flow
    qreal inset = 0;   // gap: from its control's left edge to its text
    qreal lead = 0;    // gap: room the answer box takes in the line on each side of its text
    qreal x = 0;       // where its text starts
    int row = 0;
    bool dropped = false; // a blank at a row break
    int trail = -1;       // gap: the first part its answer label shows after the answer
    int trailEnd = -1;    // gap: one past the last such part
    int band = -1;        // gap: the room of its drop-downs after it
    bool inLabel = false; // word: shown by the answer label before it, not printed
};

// Lays out the lines of the page's sentence blocks and sets the places of
// their controls. In the final pass it also reports what does not fit and
// adds the printed text to the sheet.
class SentenceLayout
{
public:
    SentenceLayout(PageDescription &desc, const json::Source &src, json::Errors &errs, bool final)
        : d(desc)
        , m_src(src)
        , m_errs(errs)
        , m_final(final)
    {
    }

    void layOut(const SentenceBlock &b)
    {
        const QFontMetricsF bfm(toQFont(b.font));
        const int step = b.step > 0 ? b.step : int(std::ceil(bfm.lineSpacing()));
        int rowTop = b.top;
        for (const SentenceLine &line : b.lines) {
            if (line.top >= 0)
                rowTop = line.top;
            const int pinned = pinnedTop(b, line);
            if (pinned != INT_MIN)
                rowTop = pinned;
            if (rowTop < 0) {
                error(line.path, QStringLiteral("the line has no top: give the block or the line a \"top\""));
                return;
            }
            nameItem(line);
            QList<Atom> atoms = atomsOf(b, line);
            const qreal x0 = b.left + b.indent;
            const int rows = b.wrap ? placeWrapping(b, line, atoms, x0) : placeOnOneRow(b, line, atoms, x0);
            place(b, line, atoms, rowTop, step);
            rowTop += rows * step;
        }
    }

private:
    ControlSpec &ctl(const QString &name) { return d.controls[d.controlIndex.value(name)]; }

    // The line as a screen reader reads it, given to the controls of its gaps
    // and to the marks of the controls standing in it.
    void nameItem(const SentenceLine &line)
    {
        auto hasLetters = [](const QString &t) {
            return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber(); });
        };
        QString text = line.number + u' ';
        for (const SentencePart &p : line.parts) {
            switch (p.type) {
            case SentencePart::Type::Text:
                text += p.text;
                break;
            case SentencePart::Type::Tab:
                text += u' ';
                break;
            case SentencePart::Type::Gap: {
                const QString shown = ctl(p.control).text;
                text += hasLetters(shown) ? shown : QStringLiteral("…");
                break;
            }
            case SentencePart::Type::Control:
                text += u' ' + ctl(p.control).text + u' ';
                break;
            }
        }
        text = text.simplified();
        for (const SentencePart &p : line.parts) {
            QStringList names = p.combos;
            if (p.type == SentencePart::Type::Gap)
                names << p.control << p.separator;
            names << p.mark;
            for (const QString &name : std::as_const(names)) {
                if (!name.isEmpty() && d.controlIndex.contains(name))
                    ctl(name).item = text;
            }
        }
    }

    void error(const QString &path, const QString &message)
    {
        if (m_final)
            m_errs.add(QStringLiteral("%1: %2: %3").arg(m_src.location(path), path, message));
    }

    static QFont fontOf(const ControlSpec &c) { return toQFont(c.font.value_or(FontSpec{})); }

    // The height a control of the line gets: its own, or its font's.
    int heightOf(const ControlSpec &c, int declared) const
    {
        return declared > 0 ? declared : QFontMetrics(fontOf(c)).height();
    }

    // The width of a gap's answer control for a room of `room` pixels.
    int answerWidth(const SentencePart &p, qreal room, qreal inset)
    {
        const ControlSpec &answer = ctl(p.control);
        if (p.width >= 0)
            return p.width;
        return answer.cls == QLatin1String("edit") ? int(std::ceil(room + 2 * inset))
                                                   : int(std::ceil(room)) + overhang(answer);
    }

    // A drop-down's size: its declared size, or the answer's width + 28 by its height + 6.
    QSize dropDownSize(const QString &combo, int answerWidth, int answerHeight)
    {
        const QSize declared = ctl(combo).rect.size();
        return QSize(declared.width() > 0 ? declared.width() : answerWidth + 28,
                     declared.height() > 0 ? declared.height() : answerHeight + 6);
    }

    int separatorWidth(const SentencePart &p)
    {
        const ControlSpec &c = ctl(p.separator);
        return c.rect.width() > 0 ? c.rect.width()
                                  : int(std::ceil(QFontMetricsF(fontOf(c)).horizontalAdvance(c.text))) + 8;
    }

    // From the left edge of a gap's first drop-down to the right edge of its
    // last: the drop-downs side by side, 2 px apart, its separator between
    // the first and the second.
    int dropDownBandWidth(const SentencePart &p, qreal room, qreal inset)
    {
        const int aw = answerWidth(p, room, inset);
        const int ah = heightOf(ctl(p.control), p.height);
        int w = 0;
        for (int i = 0; i < p.combos.size(); ++i) {
            w += (i > 0 ? 2 : 0) + dropDownSize(p.combos.at(i), aw, ah).width();
            if (i == 1 && !p.separator.isEmpty())
                w += separatorWidth(p) + 2;
        }
        return w;
    }

    // The top that puts the text of a control of `height` on `baseline`.
    static int topFor(const ControlSpec &c, int height, qreal baseline)
    {
        const QFontMetricsF fm(fontOf(c));
        return int(std::lround(baseline - fm.ascent() - (height - fm.height()) / 2.0));
    }

    // A line whose gap gives its answer a top: the top of the line's row.
    int pinnedTop(const SentenceBlock &b, const SentenceLine &line)
    {
        const QFontMetricsF bfm(toQFont(b.font));
        int top = INT_MIN;
        for (const SentencePart &p : line.parts) {
            if (p.type != SentencePart::Type::Gap || p.top < 0)
                continue;
            const ControlSpec &a = ctl(p.control);
            const QFontMetricsF fm(fontOf(a));
            const int h = heightOf(a, p.height);
            const int rowTop = int(std::lround(p.top + (h - fm.height()) / 2.0 + fm.ascent() - bfm.ascent()));
            if (top != INT_MIN && std::abs(rowTop - top) > 1)
                error(p.path, QStringLiteral("this top puts the line at %1, another gap of the line puts it at %2")
                                  .arg(rowTop)
                                  .arg(top));
            if (top == INT_MIN)
                top = rowTop;
        }
        return top;
    }

    // The room a gap keeps for its answers: its stated width, or the widest
    // text the page's engines can write into its answer control; in a block
    // that keeps its drop-downs clear, at least as wide as they reach.
    qreal roomOf(const SentenceBlock &b, const SentencePart &p)
    {
        const ControlSpec &a = ctl(p.control);
        const qreal inset = textInset(a);
        QStringList texts;
        if (m_final) {
            for (const EngineBlock &e : d.engines) {
                if (e.config)
                    texts += e.config->answerTexts(p.control, d);
            }
        }
        texts << a.text << p.widest;
        const QFontMetricsF fm(fontOf(a));
        qreal widest = 0;
        QString widestText;
        for (const QString &t : std::as_const(texts)) {
            const qreal w = fm.horizontalAdvance(t);
            if (w > widest) {
                widest = w;
                widestText = t;
            }
        }
        if (p.width >= 0) {
            const qreal room = p.width - 2 * inset;
            if (widest > room + 0.5)
                error(p.path, QStringLiteral("%1 is %2 px wide, but its answer \"%3\" needs %4")
                                  .arg(p.control)
                                  .arg(p.width)
                                  .arg(widestText)
                                  .arg(std::ceil(widest + 2 * inset)));
            return room;
        }
        if (widest <= 0)
            error(p.path, QStringLiteral("no answer of %1 is known to the page (no engine writes a text it shows, "
                                         "and it has none): state its \"widest\" answer or its \"width\"")
                              .arg(p.control));
        const bool sized = std::all_of(p.combos.cbegin(), p.combos.cend(),
                                       [this](const QString &c) { return ctl(c).rect.width() > 0; });
        if (b.roomForDropdowns && !b.dropdownsAfter && !p.combos.isEmpty() && sized)
            widest = std::max<qreal>(widest, b.dropdownShift.x() + dropDownBandWidth(p, 0, inset) - inset);
        return std::ceil(widest);
    }

    QList<Atom> atomsOf(const SentenceBlock &b, const SentenceLine &line)
    {
        QList<Atom> atoms;
        for (const SentencePart &p : line.parts) {
            Atom a;
            a.part = &p;
            switch (p.type) {
            case SentencePart::Type::Text: {
                const QFontMetricsF fm(toQFont(p.font));
                // Words and the blanks between them, so that lines can wrap and stretch.
                int start = 0;
                for (int i = 1; i <= p.text.size(); ++i) {
                    if (i < p.text.size() && p.text.at(i).isSpace() == p.text.at(start).isSpace())
                        continue;
                    Atom w = a;
                    w.text = p.text.mid(start, i - start);
                    w.kind = w.text.at(0).isSpace() ? Atom::Kind::Blank : Atom::Kind::Word;
                    w.width = fm.horizontalAdvance(w.text);
                    atoms.append(w);
                    start = i;
                }
                continue;
            }
            case SentencePart::Type::Gap:
                a.kind = Atom::Kind::Gap;
                a.inset = textInset(ctl(p.control));
                // A box stands between its neighbours: its edges take room in
                // the line, so they never cover the blanks around it.
                a.lead = ctl(p.control).cls == QLatin1String("edit") ? a.inset : 0;
                a.width = roomOf(b, p) + 2 * a.lead;
                break;
            case SentencePart::Type::Control: {
                a.kind = Atom::Kind::Control;
                const ControlSpec &c = ctl(p.control);
                a.width = p.width >= 0 ? p.width : std::ceil(QFontMetricsF(fontOf(c)).horizontalAdvance(c.text)) + 2 * b.pad;
                break;
            }
            case SentencePart::Type::Tab:
                a.kind = Atom::Kind::Tab;
                break;
            }
            atoms.append(a);
        }
        // A mark that stands in the text takes room before or after the word
        // that holds its gap (the stem, the gap and the rest of the word).
        for (int i = 0; i < atoms.size(); ++i) {
            const SentencePart &p = *atoms[i].part;
            if (atoms[i].kind != Atom::Kind::Gap || p.mark.isEmpty()
                || (p.markAt != MarkPlace::Before && p.markAt != MarkPlace::After))
                continue;
            auto inWord = [&](int k) {
                return k >= 0 && k < atoms.size() && atoms[k].kind != Atom::Kind::Blank && atoms[k].kind != Atom::Kind::Tab;
            };
            int at = i;
            if (p.markAt == MarkPlace::Before) {
                while (inWord(at - 1))
                    --at;
            } else {
                while (inWord(at + 1))
                    ++at;
                ++at;
            }
            Atom m;
            m.kind = Atom::Kind::Mark;
            m.part = &p;
            m.width = ctl(p.mark).rect.width() + 2 * kMarkPad;
            atoms.insert(at, m);
            if (at <= i)
                ++i;
        }
        // A word that goes on after its gap ("көл…к") is shown by the gap's
        // label right after the answer, so that the word closes up around
        // whatever answer it gets.
        for (int i = 0; i + 1 < atoms.size(); ++i) {
            if (atoms[i].kind == Atom::Kind::Gap && atoms[i + 1].kind == Atom::Kind::Word
                && ctl(atoms[i].part->control).cls == QLatin1String("label")) {
                atoms[i].trail = i + 1;
                atoms[i].trailEnd = i + 2;
                atoms[i + 1].inLabel = true;
            }
        }
        // A gap whose rest follows it: its label shows all the text after it,
        // so that the line closes up behind an answer narrower than its room.
        for (int i = 0; i < atoms.size(); ++i) {
            const SentencePart &p = *atoms[i].part;
            if (atoms[i].kind != Atom::Kind::Gap || !p.restFollows)
                continue;
            if (ctl(p.control).cls != QLatin1String("label")) {
                error(p.path, QStringLiteral("only a label answer shows the rest of its line"));
                break;
            }
            for (int k = i + 1; k < atoms.size(); ++k) {
                const SentencePart &rest = *atoms[k].part;
                const bool text = atoms[k].kind == Atom::Kind::Word || atoms[k].kind == Atom::Kind::Blank;
                if (!text || toQFont(rest.font) != toQFont(atoms[i + 1].part->font)
                    || rest.colour != atoms[i + 1].part->colour) {
                    error(rest.path, QStringLiteral("the rest of the line after %1 is shown by its answer: it is "
                                                    "text in one look, with no control, gap or tab")
                                         .arg(p.control));
                    return atoms;
                }
                atoms[k].inLabel = true;
            }
            if (i + 1 < atoms.size()) {
                atoms[i].trail = i + 1;
                atoms[i].trailEnd = int(atoms.size());
            }
            break;
        }
        // Drop-downs standing after their gap take room in the line, after
        // the rest of the word (or of the line) its label shows.
        if (b.dropdownsAfter) {
            for (int i = 0; i < atoms.size(); ++i) {
                if (atoms[i].kind != Atom::Kind::Gap || atoms[i].part->combos.isEmpty())
                    continue;
                Atom band;
                band.kind = Atom::Kind::Band;
                band.part = atoms[i].part;
                band.width = b.dropdownShift.x()
                             + dropDownBandWidth(*band.part, atoms[i].width - 2 * atoms[i].lead, atoms[i].inset);
                // The rest of the word: what the label shows after its answer,
                // or the text that follows a box without a blank (its full stop).
                int at = atoms[i].trail >= 0 ? atoms[i].trailEnd : i + 1;
                while (atoms[i].trail < 0 && at < atoms.size() && atoms[at].kind == Atom::Kind::Word)
                    ++at;
                atoms.insert(at, band);
                // Indices of the parts at or past the band move on by one.
                for (int k = 0; k < atoms.size(); ++k) {
                    Atom &other = atoms[k];
                    if (other.trail >= at)
                        ++other.trail;
                    if (other.trailEnd >= at && k != i)
                        ++other.trailEnd;
                    if (other.band >= at)
                        ++other.band;
                }
                atoms[i].band = at;
            }
        }
        return atoms;
    }

    static QString describe(const Atom &a)
    {
        if (a.kind == Atom::Kind::Tab)
            return QStringLiteral("the tab to %1").arg(a.part->tab);
        return a.part->control;
    }

    // A line that does not wrap. A gap with a stated left edge, and a tab,
    // are fixed points: the text before a gap is stretched at its blanks (or
    // moved right, when it has none) so that its stem ends at the answer.
    int placeOnOneRow(const SentenceBlock &b, const SentenceLine &line, QList<Atom> &atoms, qreal x0)
    {
        qreal x = x0;
        int i = 0;
        while (i < atoms.size()) {
            int fixed = i;
            while (fixed < atoms.size()
                   && !(atoms[fixed].kind == Atom::Kind::Tab
                        || (atoms[fixed].kind == Atom::Kind::Gap && atoms[fixed].part->left >= 0)))
                ++fixed;
            qreal natural = 0;
            int blanks = 0;
            for (int k = i; k < fixed; ++k) {
                natural += atoms[k].width;
                blanks += atoms[k].kind == Atom::Kind::Blank && k > 0 ? 1 : 0;
            }
            qreal extra = 0;
            if (fixed < atoms.size()) {
                Atom &f = atoms[fixed];
                const bool tab = f.kind == Atom::Kind::Tab;
                const qreal target = tab ? f.part->tab : f.part->left + f.inset - f.lead;
                if (x + natural > target + 0.5) {
                    error(f.part->path, QStringLiteral("the text before %1 needs %2 px but has %3 (from %4 to %5)")
                                            .arg(describe(f))
                                            .arg(std::ceil(natural))
                                            .arg(std::floor(target - x))
                                            .arg(std::lround(x))
                                            .arg(std::lround(target)));
                } else if (!tab) {
                    extra = target - x - natural;
                }
            }
            if (blanks == 0)
                x += extra;
            for (int k = i; k < fixed; ++k) {
                atoms[k].x = x;
                x += atoms[k].width;
                if (atoms[k].kind == Atom::Kind::Blank && k > 0 && blanks > 0)
                    x += extra / blanks;
            }
            if (fixed < atoms.size()) {
                Atom &f = atoms[fixed];
                x = f.kind == Atom::Kind::Tab ? std::max<qreal>(x, f.part->tab) : f.part->left + f.inset - f.lead;
                f.x = x;
                x += f.width;
            }
            i = fixed + 1;
        }
        if (x > b.right + 0.5)
            error(line.path, QStringLiteral("the line does not fit: it ends at %1, %2 px past the right edge %3")
                                 .arg(std::lround(x))
                                 .arg(std::lround(x - b.right))
                                 .arg(b.right));
        return 1;
    }

    // A line that wraps: a word stays whole with the gaps and controls that
    // touch it, and a row that would pass the right edge goes on under the
    // start of the text.
    int placeWrapping(const SentenceBlock &b, const SentenceLine &line, QList<Atom> &atoms, qreal x0)
    {
        qreal x = x0;
        int row = 0;
        bool rowHasWords = false;
        QList<int> blanks;
        for (int i = 0; i < atoms.size(); ++i) {
            if (atoms[i].kind == Atom::Kind::Blank) {
                blanks.append(i);
                continue;
            }
            int end = i;
            qreal unit = 0;
            while (end < atoms.size() && atoms[end].kind != Atom::Kind::Blank)
                unit += atoms[end++].width;
            qreal blank = 0;
            for (int k : std::as_const(blanks))
                blank += atoms[k].width;
            if (rowHasWords && x + blank + unit > b.right + 0.5) {
                ++row;
                x = x0;
                for (int k : std::as_const(blanks))
                    atoms[k].dropped = true;
            } else {
                for (int k : std::as_const(blanks)) {
                    atoms[k].x = x;
                    atoms[k].row = row;
                    x += atoms[k].width;
                }
            }
            blanks.clear();
            if (x + unit > b.right + 0.5)
                error(atoms[i].part->path, QStringLiteral("a word with its gaps is %1 px wide, wider than the line's "
                                                          "room from %2 to the right edge %3")
                                               .arg(std::ceil(unit))
                                               .arg(std::lround(x0))
                                               .arg(b.right));
            for (int k = i; k < end; ++k) {
                atoms[k].x = x;
                atoms[k].row = row;
                x += atoms[k].width;
            }
            rowHasWords = true;
            i = end - 1;
        }
        Q_UNUSED(line);
        return row + 1;
    }

    // Gives every control of the line its place and, in the final pass, adds
    // the printed words, the number and the gap lines to the sheet.
    void place(const SentenceBlock &b, const SentenceLine &line, const QList<Atom> &atoms, int lineTop, int step)
    {
        const QFontMetricsF bfm(toQFont(b.font));
        auto baselineOf = [&](int row) { return lineTop + row * step + bfm.ascent(); };
        QList<QPair<QRect, QString>> dropDowns;
        int bottom = lineTop + int(std::ceil(bfm.height()));
        if (!line.number.isEmpty())
            printWord(line.number, b.font, b.colour, QPointF(b.left, baselineOf(0)));
        for (const Atom &a : atoms) {
            const qreal baseline = baselineOf(a.row);
            const SentencePart &p = *a.part;
            bottom = std::max(bottom, lineTop + a.row * step + int(std::ceil(bfm.height())));
            switch (a.kind) {
            case Atom::Kind::Word:
                if (!a.inLabel)
                    printWord(a.text, p.font, p.colour, QPointF(a.x, baseline));
                break;
            case Atom::Kind::Blank:
            case Atom::Kind::Tab:
            case Atom::Kind::Band:
                break;
            case Atom::Kind::Mark: {
                ControlSpec &m = ctl(p.mark);
                const int rowTop = lineTop + a.row * step;
                m.rect.moveTo(int(std::lround(a.x)) + kMarkPad,
                              rowTop + int(std::lround((bfm.height() - m.rect.height()) / 2.0)));
                break;
            }
            case Atom::Kind::Control: {
                ControlSpec &c = ctl(p.control);
                const int h = heightOf(c, p.height);
                c.rect = QRect(int(std::lround(a.x)), topFor(c, h, baseline), int(std::lround(a.width)), h);
                bottom = std::max(bottom, c.rect.bottom() + 1);
                placeMark(b, a, lineTop + a.row * step);
                break;
            }
            case Atom::Kind::Gap: {
                ControlSpec &answer = ctl(p.control);
                const int h = heightOf(answer, p.height);
                const qreal textX = a.x + a.lead; // where the answer's text starts
                const qreal room = a.width - 2 * a.lead;
                const int left = int(std::lround(textX - a.inset));
                const int width = answerWidth(p, room, a.inset);
                answer.trail.clear();
                answer.rect = QRect(left, topFor(answer, h, baseline), width, h);
                if (a.trail >= 0) {
                    const Atom &rest = atoms.at(a.trail);
                    qreal restWidth = 0;
                    for (int k = a.trail; k < a.trailEnd; ++k) {
                        answer.trail += atoms.at(k).text;
                        restWidth += atoms.at(k).width;
                    }
                    answer.trailFont = rest.part->font;
                    answer.trailColour = rest.part->colour;
                    answer.trailRoom = int(std::lround(room));
                    answer.rect.setWidth(answer.trailRoom + int(std::ceil(restWidth)) + overhang(answer));
                }
                bottom = std::max(bottom, answer.rect.bottom() + 1);
                if (m_final && b.underline) {
                    ArtOp dots;
                    dots.type = ArtOp::Type::Line;
                    dots.colour = b.underlineColour;
                    dots.dash = Qt::DotLine;
                    const int y = int(std::lround(baseline)) + 3;
                    dots.points = {QPoint(int(std::lround(textX)), y), QPoint(int(std::lround(textX + room)), y)};
                    d.background.art.append(dots);
                }
                int x = a.band >= 0 ? int(std::lround(atoms.at(a.band).x)) + b.dropdownShift.x()
                                    : left + b.dropdownShift.x();
                for (int i = 0; i < p.combos.size(); ++i) {
                    const QString &name = p.combos.at(i);
                    ControlSpec &c = ctl(name);
                    const QSize size = dropDownSize(name, width, h);
                    const int top = answer.rect.top() + (h - size.height()) / 2 + b.dropdownShift.y();
                    if (i == 1 && !p.separator.isEmpty()) {
                        ControlSpec &sep = ctl(p.separator);
                        sep.rect = QRect(x, top, separatorWidth(p), size.height());
                        x += sep.rect.width() + 2;
                    }
                    c.rect = QRect(QPoint(x, top), size);
                    x += size.width() + 2;
                    for (const auto &[other, name2] : std::as_const(dropDowns)) {
                        if (other.intersects(c.rect))
                            error(p.path, QStringLiteral("the drop-down %1 lies over the drop-down %2 of an "
                                                         "earlier gap: the line needs more room between them")
                                              .arg(name, name2));
                    }
                    if (c.rect.right() >= b.right)
                        error(p.path, QStringLiteral("the drop-down %1 reaches %2, past the right edge %3")
                                          .arg(name)
                                          .arg(c.rect.right() + 1)
                                          .arg(b.right));
                    dropDowns.append({c.rect, name});
                    bottom = std::max(bottom, c.rect.bottom() + 1);
                }
                placeMark(b, a, lineTop + a.row * step);
                break;
            }
            }
        }
        if (bottom > d.frame.top)
            error(line.path, QStringLiteral("the line reaches down to %1, into the command buttons (top %2)")
                                 .arg(bottom)
                                 .arg(d.frame.top));
    }

    // The mark of a gap or of a control standing in the text: in the block's
    // mark column (or a column of its own), centred on the row; or above it.
    // (A mark before or after its word is placed with the flow.)
    void placeMark(const SentenceBlock &b, const Atom &a, int rowTop)
    {
        const SentencePart &p = *a.part;
        if (p.mark.isEmpty() || (p.markAt != MarkPlace::Column && p.markAt != MarkPlace::Above))
            return;
        ControlSpec &m = ctl(p.mark);
        const QFontMetricsF bfm(toQFont(b.font));
        if (p.markAt == MarkPlace::Above)
            m.rect.moveTo(int(std::lround(a.x + (a.width - m.rect.width()) / 2.0)), rowTop - m.rect.height() + 4);
        else
            m.rect.moveTo(p.markLeft >= 0 ? p.markLeft : b.markLeft,
                          rowTop + int(std::lround((bfm.height() - m.rect.height()) / 2.0)));
    }

    void printWord(const QString &text, const FontSpec &font, const QColor &colour, const QPointF &origin)
    {
        if (!m_final)
            return;
        ArtOp op;
        op.type = ArtOp::Type::Text;
        op.onBaseline = true;
        op.origin = origin;
        op.text = text;
        op.font = font;
        op.colour = colour;
        d.background.art.append(op);
    }

    PageDescription &d;
    const json::Source &m_src;
    json::Errors &m_errs;
    bool m_final;
};

} // namespace

namespace {
MarkPlace markPlace(const json::Node &n)
{
    static const QStringList names{QStringLiteral("column"), QStringLiteral("above"), QStringLiteral("before"),
                                   QStringLiteral("after")};
    return MarkPlace(std::max(0, int(names.indexOf(n.toChoice(names)))));
}
} // namespace

void Parser::parseSentences(const json::Node &n)
{
    n.allowOnly({"left", "top", "step", "right", "wrap", "font", "colour", "numbered", "firstNumber", "indent", "pad",
                 "underline", "underlineColour", "answer", "dropdown", "dropdownShift", "dropdownPlace", "separator",
                 "roomForDropdowns", "mark", "markAt", "restFollows", "lines"});
    SentenceBlock b;
    b.path = n.path();
    FontSpec text;
    text.family = QStringLiteral("Times New Roman");
    text.pixelSize = 22;
    b.font = n.has(QStringLiteral("font")) ? parseFont(n.field(QStringLiteral("font")), text) : text;
    b.colour = n.has(QStringLiteral("colour")) ? n.field(QStringLiteral("colour")).toColour() : QColor(Qt::black);
    b.left = n.field(QStringLiteral("left")).toInt();
    b.top = n.optional(QStringLiteral("top")).toInt(-1);
    b.step = n.optional(QStringLiteral("step")).toInt(0);
    b.right = n.optional(QStringLiteral("right")).toInt(815);
    b.wrap = n.optional(QStringLiteral("wrap")).toBool(false);
    const bool restFollows = n.optional(QStringLiteral("restFollows")).toBool(false);
    const bool numbered = n.optional(QStringLiteral("numbered")).toBool(false);
    const int firstNumber = n.optional(QStringLiteral("firstNumber")).toInt(1);
    b.indent = n.optional(QStringLiteral("indent")).toInt(numbered ? 28 : 0);
    b.pad = n.optional(QStringLiteral("pad")).toInt(0);
    b.underline = n.optional(QStringLiteral("underline")).toString(QStringLiteral("dot")) == QLatin1String("dot");
    if (n.has(QStringLiteral("underline")))
        n.field(QStringLiteral("underline")).toChoice({QStringLiteral("dot"), QStringLiteral("none")});
    b.underlineColour = n.has(QStringLiteral("underlineColour")) ? n.field(QStringLiteral("underlineColour")).toColour()
                                                                 : QColor(0x50, 0x60, 0xa0);
    b.dropdownShift = n.has(QStringLiteral("dropdownShift")) ? n.field(QStringLiteral("dropdownShift")).toPoint()
                                                             : QPoint(0, 0);
    if (n.has(QStringLiteral("dropdownPlace")))
        b.dropdownsAfter = n.field(QStringLiteral("dropdownPlace")).toChoice({QStringLiteral("over"), QStringLiteral("after")})
                           == QLatin1String("after");
    b.roomForDropdowns = n.optional(QStringLiteral("roomForDropdowns")).toBool(false);

    // The looks of the controls a gap brings: its answer, drop-downs and mark.
    const QString placed = QStringLiteral("the line places this control");
    ControlSpec answer;
    answer.cls = QStringLiteral("label");
    answer.font = b.font;
    answer.font->italic = true;
    answer.fontColour = colours::clBlue;
    int answerHeight = -1;
    if (n.has(QStringLiteral("answer"))) {
        const json::Node look = withStyle(n.field(QStringLiteral("answer")));
        forbid(look, {"name", "names", "lefts", "tops", "rect", "left", "top", "width", "size", "parent"}, placed);
        fillControl(answer, look);
        answerHeight = look.optional(QStringLiteral("height")).toInt(-1);
    }
    ControlSpec dropdown;
    dropdown.cls = QStringLiteral("combo");
    dropdown.font = FontSpec{QStringLiteral("Times New Roman"), 19, false, true, false, false};
    dropdown.fontColour = colours::clRed;
    dropdown.colour = colours::clInfoBk;
    if (n.has(QStringLiteral("dropdown"))) {
        const json::Node look = withStyle(n.field(QStringLiteral("dropdown")));
        forbid(look, {"name", "names", "lefts", "tops", "rect", "left", "top", "parent"}, placed);
        fillControl(dropdown, look);
        if (dropdown.cls != QLatin1String("combo"))
            look.error(QStringLiteral("a drop-down is of class combo"));
    }
    ControlSpec separator;
    separator.cls = QStringLiteral("label");
    separator.font = b.font;
    separator.fontColour = colours::clRed;
    separator.align = Qt::AlignCenter;
    separator.text = QStringLiteral("+");
    if (n.has(QStringLiteral("separator"))) {
        const json::Node look = withStyle(n.field(QStringLiteral("separator")));
        forbid(look, {"name", "names", "lefts", "tops", "rect", "left", "top", "parent"}, placed);
        fillControl(separator, look);
    }
    ControlSpec mark;
    mark.cls = QStringLiteral("mark");
    mark.visible = false;
    mark.rect = QRect(0, 0, 24, 24);
    if (n.has(QStringLiteral("mark"))) {
        const json::Node look = withStyle(n.field(QStringLiteral("mark")));
        forbid(look, {"name", "names", "lefts", "tops", "rect", "top", "parent"}, placed);
        fillControl(mark, look);
    }
    if (n.has(QStringLiteral("markAt")))
        b.markAt = markPlace(n.field(QStringLiteral("markAt")));
    b.markLeft = n.has(QStringLiteral("mark")) && n.field(QStringLiteral("mark")).has(QStringLiteral("left"))
                     ? mark.rect.left()
                     : b.left - mark.rect.width() - 6;

    // A part's mark: its name, or {"name": …, "left": x} for a column of its own.
    auto parseMark = [&](const json::Node &g, SentencePart &p) {
        if (!g.has(QStringLiteral("mark")))
            return;
        const json::Node mn = g.field(QStringLiteral("mark"));
        if (mn.isObject()) {
            mn.allowOnly({"name", "left"});
            p.mark = mn.field(QStringLiteral("name")).toString();
            p.markLeft = mn.optional(QStringLiteral("left")).toInt(-1);
        } else {
            p.mark = mn.toString();
        }
        ControlSpec m = mark;
        m.name = p.mark;
        addControl(m, mn);
    };

    auto parsePart = [&](const json::Node &raw) {
        SentencePart p;
        p.path = raw.path();
        p.font = b.font;
        p.colour = b.colour;
        if (raw.isString()) {
            p.text = raw.toString();
            return p;
        }
        if (!raw.isObject()) {
            raw.error(QStringLiteral("a part is a text, {\"text\": …}, {\"gap\": …}, {\"name\": …} or {\"tab\": x}"));
            return p;
        }
        if (raw.has(QStringLiteral("tab"))) {
            raw.allowOnly({"tab"});
            p.type = SentencePart::Type::Tab;
            p.tab = raw.field(QStringLiteral("tab")).toInt();
            if (b.wrap)
                raw.error(QStringLiteral("a line that wraps has no tabs"));
            return p;
        }
        if (raw.has(QStringLiteral("gap"))) {
            const json::Node g = withStyle(raw);
            QStringList allowed = controlFields();
            allowed += kGapOwnFields;
            g.allowOnly(allowed);
            forbid(g, {"name", "names", "lefts", "tops", "rect", "size", "parent", "pad"}, placed);
            p.type = SentencePart::Type::Gap;
            p.control = g.field(QStringLiteral("gap")).toString();
            // A drop-down: its name, or {"name": …} with a look of its own over the block's.
            QList<json::Node> comboNodes;
            if (g.has(QStringLiteral("combo"))) {
                const json::Node c = g.field(QStringLiteral("combo"));
                comboNodes = c.isArray() ? c.elements() : QList<json::Node>{c};
            }
            for (const json::Node &c : std::as_const(comboNodes))
                p.combos.append(c.isObject() ? c.field(QStringLiteral("name")).toString() : c.toString());
            p.separator = g.optional(QStringLiteral("separator")).toString(QString());
            if (!p.separator.isEmpty() && p.combos.size() < 2)
                g.field(QStringLiteral("separator")).error(QStringLiteral("a separator stands between two drop-downs"));
            p.widest = g.optional(QStringLiteral("widest")).toString(QString());
            p.width = g.optional(QStringLiteral("width")).toInt(-1);
            p.left = g.optional(QStringLiteral("left")).toInt(-1);
            p.top = g.optional(QStringLiteral("top")).toInt(-1);
            p.height = g.optional(QStringLiteral("height")).toInt(answerHeight);
            p.restFollows = g.optional(QStringLiteral("restFollows")).toBool(restFollows);
            p.markAt = g.has(QStringLiteral("markAt")) ? markPlace(g.field(QStringLiteral("markAt"))) : b.markAt;
            if (b.wrap && (p.left >= 0 || p.top >= 0))
                g.error(QStringLiteral("a gap with a stated place needs a line that does not wrap"));
            if (b.wrap && p.restFollows)
                g.error(QStringLiteral("a gap whose rest follows it needs a line that does not wrap"));
            QJsonObject own = g.value().toObject();
            for (const QString &k : kGapOwnFields)
                own.remove(k);
            ControlSpec a = answer;
            fillControl(a, nodeAt(own, g));
            a.name = p.control;
            if (a.cls == QLatin1String("label"))
                a.align = Qt::AlignLeft | (a.align & Qt::AlignVertical_Mask);
            a.rect = QRect();
            addControl(a, g.field(QStringLiteral("gap")));
            for (const json::Node &node : std::as_const(comboNodes)) {
                ControlSpec c = dropdown;
                if (node.isObject()) {
                    const json::Node look = withStyle(node);
                    forbid(look, {"names", "lefts", "tops", "rect", "left", "top", "parent"}, placed);
                    fillControl(c, look);
                    if (c.cls != QLatin1String("combo"))
                        look.error(QStringLiteral("a drop-down is of class combo"));
                    c.name = look.field(QStringLiteral("name")).toString();
                } else {
                    c.name = node.toString();
                }
                addControl(c, node);
            }
            if (!p.separator.isEmpty()) {
                ControlSpec sep = separator;
                sep.name = p.separator;
                addControl(sep, g.field(QStringLiteral("separator")));
            }
            parseMark(g, p);
            return p;
        }
        if (raw.has(QStringLiteral("name"))) {
            const json::Node c = withStyle(raw);
            forbid(c, {"names", "lefts", "tops", "rect", "left", "top", "size", "parent"}, placed);
            p.type = SentencePart::Type::Control;
            ControlSpec ctl;
            ctl.cls = QStringLiteral("label");
            QJsonObject own = c.value().toObject();
            own.remove(QStringLiteral("mark"));
            fillControl(ctl, nodeAt(own, c));
            ctl.name = c.field(QStringLiteral("name")).toString();
            ctl.rect = QRect();
            p.control = ctl.name;
            p.width = c.optional(QStringLiteral("width")).toInt(-1);
            p.height = c.optional(QStringLiteral("height")).toInt(-1);
            addControl(ctl, c);
            parseMark(c, p);
            return p;
        }
        raw.allowOnly({"text", "font", "colour"});
        p.text = raw.field(QStringLiteral("text")).toString();
        if (raw.has(QStringLiteral("font")))
            p.font = parseFont(raw.field(QStringLiteral("font")), b.font);
        if (raw.has(QStringLiteral("colour")))
            p.colour = raw.field(QStringLiteral("colour")).toColour();
        return p;
    };

    int index = 0;
    for (const json::Node &ln : n.field(QStringLiteral("lines")).elements()) {
        SentenceLine line;
        line.path = ln.path();
        if (numbered)
            line.number = QStringLiteral("%1.").arg(firstNumber + index);
        QList<json::Node> parts;
        if (ln.isObject()) {
            ln.allowOnly({"parts", "number", "top"});
            parts = ln.field(QStringLiteral("parts")).elements();
            line.top = ln.optional(QStringLiteral("top")).toInt(-1);
            line.number = ln.optional(QStringLiteral("number")).toString(line.number);
        } else if (ln.isString()) {
            parts = {ln};
        } else {
            parts = ln.elements();
        }
        for (const json::Node &part : std::as_const(parts))
            line.parts.append(parsePart(part));
        for (const SentencePart &p : std::as_const(line.parts)) {
            if (line.top >= 0 && p.top >= 0)
                errorAt(p.path, QStringLiteral("the line states its top already"));
        }
        b.lines.append(line);
        ++index;
    }
    sentences.append(b);
}

void Parser::layOutSentences(bool final)
{
    SentenceLayout layout(d, src, errs, final);
    for (const SentenceBlock &b : std::as_const(sentences))
        layout.layOut(b);
}

} // namespace kazgram::detail
