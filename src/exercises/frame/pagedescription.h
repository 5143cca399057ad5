#pragma once

#include "exercises/frame/jsonreader.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kazgram {

class ExercisePage;
class PageEngine;
struct PageDescription;

// Font of a control: family, pixel height (the character height) and style.
struct FontSpec
{
    QString family;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// One control of a page, as its description declares it.
struct ControlSpec
{
    QString name;
    QString cls;        // label, edit, combo, listbox, panel, picture, mark, shape
    QString parent;     // the panel that holds it, or empty for the page
    QRect rect;
    std::optional<FontSpec> font;
    QColor fontColour;  // invalid: the class's default
    QColor colour;      // background; invalid: the class's default
    std::optional<bool> transparent;
    QString cursor;     // crDefault, crHandPoint, crNo, crArrow
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool autoSize = false;
    bool visible = true;
    bool enabled = true;
    bool border = false;
    bool bevel = false;
    bool hint = false;
    bool editable = true; // combo: an edit field with a list button, or a plain list
    QString text;
    QString feed;       // content string the background refresh writes into the caption
    QStringList items;  // drop-down and list entries
    int itemHeight = 0;
    QString shape;      // rectangle, roundrect, ellipse (class shape)
    QColor pen;
    int penWidth = 1;
    QString drawing;    // named drawing shown by a picture
    // label: the rest of a printed word shown after the caption (see TLabel::setTrail)
    QString trail;
    FontSpec trailFont;
    QColor trailColour;
    int trailRoom = 0;
    // A control of a sentence line (a gap's answer, drop-downs and mark, the
    // mark of a control in the text): the line as printed, its gaps as "…".
    // Screen readers name the control by it.
    QString item;
    QString path;       // field path in the description, for messages
};

// One drawing instruction of a page's background sheet.
struct ArtOp
{
    enum class Type { Text, Line, Box, Ellipse, Polygon, Emoji, Drawing };
    Type type = Type::Text;
    QString text;        // text, emoji, or drawing name
    QRect rect;          // text box, box, ellipse, emoji, drawing
    QPoint at;           // text anchor when no rect is given
    bool onBaseline = false; // text of a sentence line: `origin` is the left end of its baseline
    QPointF origin;
    bool hasRect = false;
    QList<QPoint> points; // line (2 points) and polygon
    FontSpec font;
    QColor colour;       // text colour / pen colour
    QColor fill;
    int width = 1;       // pen width
    int radius = 0;
    Qt::PenStyle dash = Qt::SolidLine;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    qreal rotate = 0;
};

struct BackgroundSpec
{
    QString name;                    // objectName of the background picture control
    QString refresh = QStringLiteral("move"); // move, leave, none
    QString instruction;             // Kazakh instruction
    QString translation;             // Russian translation under it
    int instructionTop = 18;
    QList<ArtOp> art;
};

struct FrameSpec
{
    QString previous, check, reset, fifth, next, ruleLink;
    int top = 577;
    int previousLeft = 68;
    int checkLeft = -1, resetLeft = -1, fifthLeft = 484, nextLeft = 662;
    bool hints = true;          // hints shown over the command buttons
    bool pointing = true;       // the pointing handlers set the hint pause and text
    bool pointOnLeave = false;  // they run when the pointer leaves a button, not on its moves
};

// What an exercise kind reads from its block of a description. Each kind
// derives its own configuration from this.
class EngineConfig
{
public:
    virtual ~EngineConfig() = default;
    // The texts the answer control `control` can come to hold through this
    // engine (option values, dropped captions), at the time of the call;
    // sentence lines make room for the widest. None: the engine does not
    // write into it.
    virtual QStringList answerTexts(const QString &control, const PageDescription &page) const;
};

// An exercise kind: parses its block of a page description (validating every
// field and control reference) and creates the engine that gives the page's
// controls their behaviour.
struct EngineKind
{
    QString name;
    std::function<std::shared_ptr<const EngineConfig>(const json::Node &block, const PageDescription &page)> parse;
    std::function<PageEngine *(ExercisePage &page, const EngineConfig &config)> create;
};

void registerEngineKind(EngineKind kind);
const EngineKind *engineKind(const QString &name);
QStringList engineKindNames();

struct EngineBlock
{
    QString kind;
    std::shared_ptr<const EngineConfig> config;
};

// The whole description of one exercise page.
struct PageDescription
{
    int version = 0;
    QString page;
    BackgroundSpec background;
    FrameSpec frame;
    QList<ControlSpec> controls;      // in creation order (back to front)
    QHash<QString, int> controlIndex; // name -> index in controls
    QList<EngineBlock> engines;

    const ControlSpec *control(const QString &name) const;
    // Checks that `node` names a control of one of the classes (any class when
    // empty) and returns the name.
    QString controlRef(const json::Node &node, const QStringList &classes = {}) const;
    QStringList controlRefs(const json::Node &node, const QStringList &classes = {}) const;
};

// Reads and checks a page description. On failure returns nullptr and fills
// `errors` with messages naming file, line, column and field path.
std::shared_ptr<const PageDescription> loadPageDescription(const QString &fileName, const QByteArray &text,
                                                           QStringList *errors);
// Reads the description of a page from the program's resources (":/pages/Z7.json").
std::shared_ptr<const PageDescription> loadPageResource(const QString &page, QStringList *errors);

// A described font as a QFont.
QFont toQFont(const FontSpec &font);
FontSpec parseFont(const json::Node &node, const FontSpec &base);
// Reads a style list (["bold", "italic", "underline", "strikeOut"]) into the style bits of `font`.
void parseFontStyle(const json::Node &list, FontSpec &font);

} // namespace kazgram
