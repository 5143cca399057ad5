/*
 * Builds one exercise page from its shared PageDescription and runs it. The constructor makes the
 * background, then every described control, then the rule link and command buttons, and last one
 * engine per engine block whose kind is known. Check, reset, fifth and refresh are passed on to
 * every engine in block order, and refresh then refills the fed captions. During a check, setMark
 * reads each tick or cross file once and reuses it, and the cache is emptied when the check ends.
 * Screen-reader names and descriptions are set once: when the form's window has been shown, or
 * straight away when there is no form.
 */
#include "exercises/frame/exercisepage.h"

#include "common/colours.h"
#include "app/form.h"
#include "exercises/frame/accessibility.h"
#include "common/hints.h"
#include "common/picturefiles.h"
#include "content/contenttable.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/drawings.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/frame/pageengine.h"
#include "navigation/navigation.h"

#include <QAccessible>
#include <QPainter>

namespace kazgram {

// The page is the engine's QObject parent, so the engine is deleted along with the page.
PageEngine::PageEngine(ExercisePage &page)
    : QObject(&page)
    , m_page(page)
{
}

PageEngine::~PageEngine() = default;

namespace {

// Any cursor name other than the two handled here gives the arrow cursor.
Qt::CursorShape cursorShape(const QString &name)
{
    if (name == QLatin1String("crHandPoint"))
        return Qt::PointingHandCursor;
    if (name == QLatin1String("crNo"))
        return Qt::ForbiddenCursor;
    return Qt::ArrowCursor;
}

} // namespace

// showMark tells a wrong verdict from a right one by comparing a mark's picture file with
// crossFile.
const QString &ExercisePage::tickFile()
{
    static const QString f = QStringLiteral("galochka.bmp");
    return f;
}

const QString &ExercisePage::crossFile()
{
    static const QString f = QStringLiteral("krestik.bmp");
    return f;
}

// m_entry can be null, so every use of it below is guarded. With refresh "move" the page refreshes
// on each pointer move over the background, with "leave" when the pointer leaves it, and with any
// other value never by itself.
ExercisePage::ExercisePage(TForm1 *form, QWidget *pageWidget, std::shared_ptr<const PageDescription> desc)
    : QObject(pageWidget)
    , m_form(form)
    , m_widget(pageWidget)
    , m_desc(std::move(desc))
    , m_entry(Catalogue::instance().entry(m_desc->page))
{
    setObjectName(m_desc->page + QStringLiteral("Page"));
    m_background = new PageBackground(m_desc, m_entry, m_widget);
    const QString refresh = m_desc->background.refresh;
    if (refresh == QLatin1String("move"))
        connect(m_background, &PageBackground::pointed, this, &ExercisePage::refresh);
    else if (refresh == QLatin1String("leave"))
        connect(m_background, &PageBackground::left, this, &ExercisePage::refresh);

    buildControls();
    buildFrame();

    for (const EngineBlock &block : m_desc->engines) {
        if (const EngineKind *kind = engineKind(block.kind))
            m_engines.append(kind->create(*this, *block.config));
    }
    // Without a form, engines never get windowShown and only the screen-reader description runs.
    if (form && form->hasBeenShown())
        windowShown();
    else if (form)
        connect(form, &TForm1::windowShown, this, &ExercisePage::windowShown);
    else
        describeForScreenReaders();
}

ExercisePage::~ExercisePage() = default;

void ExercisePage::buildControls()
{
    for (const ControlSpec &c : m_desc->controls) {
        // A parent that is missing, or not built yet, falls back to the page widget, so a child
        // must come after its parent in the control list; with duplicate names the later control
        // wins the lookup.
        QWidget *parent = c.parent.isEmpty() ? m_widget : m_controls.value(c.parent, m_widget);
        QWidget *w = createControl(c, parent);
        w->setObjectName(c.name);
        w->setGeometry(c.rect);
        if (!c.cursor.isEmpty())
            w->setCursor(cursorShape(c.cursor));
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        m_controls.insert(c.name, w);
        // Fed widgets get their text from cs(feed) each time feedCaptions runs.
        if (!c.feed.isEmpty())
            m_feeds.append({w, c.feed});
    }
}

QWidget *ExercisePage::createControl(const ControlSpec &c, QWidget *parent)
{
    // A control with no font gets the one made from a default FontSpec.
    const QFont font = toQFont(c.font.value_or(FontSpec{}));
    QWidget *w = nullptr;
    if (c.cls == QLatin1String("label")) {
        auto *l = new TLabel(parent);
        l->setFont(font);
        l->setWordWrap(c.wordWrap);
        l->setAlignment(c.align);
        l->setText(c.text);
        // Unless transparency is stated, a label is transparent exactly when it has no colour of
        // its own.
        const bool transparent = c.transparent.value_or(!c.colour.isValid());
        setOpaque(l, !transparent);
        setBackgroundColour(l, c.colour.isValid() ? c.colour : colours::clBtnFace);
        setFontColour(l, c.fontColour.isValid() ? c.fontColour : colours::clWindowText);
        if (c.autoSize) {
            l->setGeometry(c.rect);
            l->setAutoSize(true);
        }
        if (!c.trail.isEmpty())
            l->setTrail(c.trail, toQFont(c.trailFont), c.trailColour, c.trailRoom);
        w = l;
    } else if (c.cls == QLatin1String("edit")) {
        auto *e = new WordBox(parent);
        e->setFont(font);
        // Either border or bevel draws a frame, and only bevel raises it; the vertical part of the
        // alignment is dropped and the text is always centred vertically.
        e->setFrame(c.border || c.bevel);
        e->setRaised(c.bevel);
        e->setAlignment((c.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        e->setText(c.text);
        e->setCursorPosition(0);
        e->setTextMargins(0, 0, 0, 0);
        setBackgroundColour(e, c.colour.isValid() ? c.colour : colours::clWindow);
        setFontColour(e, c.fontColour.isValid() ? c.fontColour : colours::clWindowText);
        w = e;
    } else if (c.cls == QLatin1String("combo")) {
        auto *cb = new ChoiceBox(parent);
        cb->setEditable(c.editable);
        cb->setFont(font);
        cb->addItems(c.items);
        // Index -1 leaves the drop-down with no choice shown until one is made.
        cb->setCurrentIndex(-1);
        setBackgroundColour(cb, c.colour.isValid() ? c.colour : colours::clWindow);
        setFontColour(cb, c.fontColour.isValid() ? c.fontColour : colours::clWindowText);
        w = cb;
    } else if (c.cls == QLatin1String("listbox")) {
        auto *lb = new ListBox(parent);
        lb->setFont(font);
        lb->setFrameShape(c.border ? QFrame::StyledPanel : QFrame::NoFrame);
        lb->setProperty("itemHeight", c.itemHeight);
        lb->addItems(c.items);
        setBackgroundColour(lb, c.colour.isValid() ? c.colour : colours::clWindow);
        setFontColour(lb, c.fontColour.isValid() ? c.fontColour : colours::clWindowText);
        w = lb;
    } else if (c.cls == QLatin1String("panel")) {
        auto *p = new Panel(parent);
        // Bevel wins over border: a sunken panel, else a box, else no frame.
        p->setFrameStyle(c.bevel ? (QFrame::Panel | QFrame::Sunken) : c.border ? QFrame::Box : QFrame::NoFrame);
        p->setFont(font);
        const bool transparent = c.transparent.value_or(!c.colour.isValid());
        setOpaque(p, !transparent);
        if (c.colour.isValid())
            setBackgroundColour(p, c.colour);
        w = p;
    } else if (c.cls == QLatin1String("picture") || c.cls == QLatin1String("mark")) {
        auto *pic = new PictureBox(parent);
        // A mark starts with the stored picture scaled to its rect; a plain picture without a
        // drawing stays empty.
        if (c.cls == QLatin1String("mark")) {
            pic->setPixmap(storedMarkPicture(c.rect.size()));
        } else if (!c.drawing.isEmpty()) {
            const qreal dpr = 2.0; // drawn at twice the size: crisp on high-density screens
            QPixmap pm(c.rect.size() * dpr);
            pm.setDevicePixelRatio(dpr);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // The drawing gets a rectangle at the origin, the size of the control; an unknown name
            // leaves the pixmap fully transparent.
            paintDrawing(p, c.drawing, QRectF(QPointF(0, 0), QSizeF(c.rect.size())));
            p.end();
            pic->setPixmap(pm);
        }
        w = pic;
    } else {
        // Any other class becomes a shape, and any shape name other than ellipse or roundrect
        // draws a rectangle.
        auto *s = new ShapeBox(parent);
        const ShapeBox::Shape shape = c.shape == QLatin1String("ellipse")  ? ShapeBox::Shape::Ellipse
                                      : c.shape == QLatin1String("roundrect") ? ShapeBox::Shape::RoundRect
                                                                              : ShapeBox::Shape::Rectangle;
        s->setShape(shape, c.pen, c.colour, c.penWidth);
        w = s;
    }
    return w;
}

void ExercisePage::buildFrame()
{
    const FrameSpec &f = m_desc->frame;
    HintController &hints = HintController::instance();

    // The rule link has a fixed place and size whatever the description says.
    m_ruleLink = new Panel(m_widget);
    m_ruleLink->setObjectName(f.ruleLink);
    m_ruleLink->setGeometry(8, 8, 137, 112);
    m_ruleLink->setFrameShape(QFrame::NoFrame);
    m_ruleLink->setCursor(Qt::PointingHandCursor);
    m_ruleLink->setProperty("accessibleRole", int(QAccessible::Link));
    hints.attach(
        m_ruleLink,
        [] {
            HintController &h = HintController::instance();
            h.setHidePause(10000);
            h.setHintPause(10);
            h.setFormHint(cs(QStringLiteral("in6")));
        },
        true);
    // The lesson opens only when the form, its navigation and the catalogue entry all exist.
    connect(m_ruleLink, &Panel::clicked, this, [this] {
        if (m_form && m_form->navigation() && m_entry)
            m_form->navigation()->openLesson(m_entry->lesson, m_entry->node);
    });

    struct ButtonDef
    {
        CommandButton::Role role;
        QString name;
        int left;
    };
    // Each button's name, left edge and role come from the frame spec; all the buttons share the
    // frame's top.
    const QList<ButtonDef> defs{
        {CommandButton::Role::Previous, f.previous, f.previousLeft},
        {CommandButton::Role::Check, f.check, f.checkLeft},
        {CommandButton::Role::Reset, f.reset, f.resetLeft},
        {CommandButton::Role::Fifth, f.fifth, f.fifthLeft},
        {CommandButton::Role::Next, f.next, f.nextLeft},
    };
    for (const ButtonDef &d : defs) {
        // A role with an empty name gets no button, and button() then returns null for it.
        if (d.name.isEmpty())
            continue;
        auto *b = new CommandButton(d.role, m_widget);
        b->setObjectName(d.name);
        // The button keeps its own size hint and is placed at the stated left edge and the shared
        // top.
        b->setGeometry(QRect(QPoint(d.left, f.top), b->sizeHint()));
        m_buttons.insert(int(d.role), b);
        // Hints are attached only when the frame asks for pointing; pointOnLeave chooses whether
        // they react to leaving or to moving.
        if (f.pointing) {
            const QString hint = hintOf(d.role);
            hints.attach(
                b,
                [hint] {
                    HintController &h = HintController::instance();
                    h.setHidePause(15000);
                    h.setFormHint(cs(hint));
                },
                f.hints, f.pointOnLeave ? HintController::PointingOn::Leave : HintController::PointingOn::Move);
        }
    }
    // Each handler copies its target page name, so it keeps the name the entry gave when it was
    // connected.
    auto go = [this](const QString &target) {
        return [this, target] {
            if (m_form)
                m_form->showPage(target);
        };
    };
    if (m_entry) {
        connect(button(CommandButton::Role::Previous), &QAbstractButton::clicked, this, go(m_entry->previous));
        connect(button(CommandButton::Role::Next), &QAbstractButton::clicked, this, go(m_entry->next));
    }
    connect(button(CommandButton::Role::Check), &QAbstractButton::clicked, this, &ExercisePage::check);
    connect(button(CommandButton::Role::Reset), &QAbstractButton::clicked, this, &ExercisePage::reset);
    // The fifth button is optional, so it is connected only if it was built.
    if (CommandButton *fifthButton = button(CommandButton::Role::Fifth))
        connect(fifthButton, &QAbstractButton::clicked, this, &ExercisePage::fifth);
}

// The keys are passed to cs both for hint texts and for the buttons' accessible descriptions.
QString ExercisePage::hintOf(CommandButton::Role role)
{
    switch (role) {
    case CommandButton::Role::Previous: return QStringLiteral("in3");
    case CommandButton::Role::Check: return QStringLiteral("in1");
    case CommandButton::Role::Reset: return QStringLiteral("in2");
    case CommandButton::Role::Fifth: return QStringLiteral("in5");
    case CommandButton::Role::Next: return QStringLiteral("in4");
    }
    return QString();
}

CommandButton *ExercisePage::button(CommandButton::Role role) const
{
    return m_buttons.value(int(role));
}

// A missing mark counts as success; if the picture file cannot be loaded the mark is left as it
// was and false is returned.
bool ExercisePage::setMark(PictureBox *mark, bool correct)
{
    if (!mark)
        return true;
    const QString &file = correct ? tickFile() : crossFile();
    // Within one check each file is read once, however many marks it shows;
    // the next check reads it again.
    QPixmap picture = m_checking ? m_checkPictures.value(file) : QPixmap();
    if (picture.isNull()) {
        QImage image;
        if (!loadPictureFile(file, &image, mark))
            return false;
        // The loaded image goes through transparentBitmap before the mark shows it.
        picture = transparentBitmap(image);
        if (m_checking)
            m_checkPictures.insert(file, picture);
    }
    mark->setPictureFromFile(picture, file);
    showMark(mark);
    return true;
}

// A shown mark tells a screen reader the verdict its picture shows (the
// stored picture is a tick too); a hidden one tells nothing.
void ExercisePage::showMark(PictureBox *mark)
{
    if (!mark)
        return;
    mark->show();
    accessibility::setVerdict(mark, mark->pictureFile() == crossFile() ? accessibility::Verdict::Wrong
                                                                       : accessibility::Verdict::Right);
}

// A hidden mark carries no verdict for screen readers.
void ExercisePage::hideMark(PictureBox *mark)
{
    if (!mark)
        return;
    mark->hide();
    accessibility::setVerdict(mark, accessibility::Verdict::None);
}

// The engines are checked in order, and the first one that returns false stops the rest from
// checking.
void ExercisePage::check()
{
    // However the check ends, the page announces the verdicts it shows.
    m_checking = true;
    for (PageEngine *e : std::as_const(m_engines)) {
        if (!e->check())
            break;
    }
    // Emptying the cache here makes the next check read the picture files again.
    m_checking = false;
    m_checkPictures.clear();
    // The announcement reports the tally of verdicts the page's widgets carry once the check is
    // over.
    accessibility::announce(m_widget, accessibility::tally(m_widget));
}

void ExercisePage::reset()
{
    for (PageEngine *e : std::as_const(m_engines))
        e->reset();
}

void ExercisePage::fifth()
{
    for (PageEngine *e : std::as_const(m_engines))
        e->fifth();
}

// Captions are refilled only after every engine has refreshed.
void ExercisePage::refresh()
{
    for (PageEngine *e : std::as_const(m_engines))
        e->refresh();
    feedCaptions();
}

void ExercisePage::feedCaptions()
{
    // Labels get a new caption and word boxes new text only if it changed; fed widgets of any
    // other type are left as they are.
    for (const auto &[w, name] : std::as_const(m_feeds)) {
        const QString text = cs(name);
        if (auto *l = qobject_cast<TLabel *>(w))
            l->setCaption(text);
        else if (auto *e = qobject_cast<WordBox *>(w))
            e->setTextIfChanged(text);
    }
}

void ExercisePage::windowShown()
{
    for (PageEngine *e : std::as_const(m_engines))
        e->windowShown();
    describeForScreenReaders();
}

// m_described keeps this to a single run, even though it can be reached from windowShown and from
// the constructor.
void ExercisePage::describeForScreenReaders()
{
    if (m_described)
        return;
    m_described = true;
    if (m_entry) {
        const QString topic = Catalogue::instance().topicName(m_entry->topic);
        // The page is named after its topic and exercise number, for example topic "Зат есім" with
        // number 3 gives "Зат есім, 3-жаттығу".
        m_widget->setAccessibleName(QStringLiteral("%1, %2-жаттығу").arg(topic).arg(m_entry->number));
        m_ruleLink->setAccessibleName(QStringLiteral("Ереже: %1").arg(topic));
    }
    m_ruleLink->setAccessibleDescription(cs(QStringLiteral("in6")));
    m_background->setAccessibleName(m_desc->background.instruction);
    m_background->setAccessibleDescription(m_desc->background.translation);
    for (CommandButton *b : std::as_const(m_buttons))
        b->setAccessibleDescription(cs(hintOf(b->role())));

    // Whether a widget is an answer is worked out once per widget: it is one when any engine block
    // lists answer texts for its object name.
    QHash<const QWidget *, bool> answers;
    auto isAnswer = [this, &answers](const QWidget *w) {
        const auto known = answers.constFind(w);
        if (known != answers.constEnd())
            return *known;
        bool any = false;
        for (const EngineBlock &block : m_desc->engines)
            any = any || !block.config->answerTexts(w->objectName(), *m_desc).isEmpty();
        answers.insert(w, any);
        return any;
    };
    const accessibility::ItemReader items(m_widget, *m_desc, isAnswer);
    // Controls that already have an accessible name keep it.
    for (const ControlSpec &c : m_desc->controls) {
        QWidget *w = m_controls.value(c.name);
        if (!w || !w->accessibleName().isEmpty())
            continue;
        // Labels read their own text as their name; pictures and shapes show none.
        // An answer control is named by its item: the sentence line it stands
        // in, or what the page shows around it.
        QString name;
        // Combos, marks and list boxes always count as answers, while an edit counts only when an
        // engine knows answers for it.
        const bool answer = c.cls == QLatin1String("combo") || c.cls == QLatin1String("mark")
                            || c.cls == QLatin1String("listbox") || (c.cls == QLatin1String("edit") && isAnswer(w));
        if (answer)
            name = !c.item.isEmpty() ? c.item : items.item(w);
        else if (c.cls == QLatin1String("edit"))
            name = items.textOf(w);
        if (name.isEmpty() && c.cls == QLatin1String("mark"))
            name = QStringLiteral("Белгі / Отметка");
        if (!name.isEmpty())
            w->setAccessibleName(name);
        // isHidden tests an explicit hide, so it works before the page is on screen; each mark not
        // hidden gets its verdict set to match the picture it shows.
        if (c.cls == QLatin1String("mark") && !w->isHidden())
            showMark(static_cast<PictureBox *>(w));
    }
}

} // namespace kazgram
