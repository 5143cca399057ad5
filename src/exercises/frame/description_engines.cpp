/*
 * Keeps a process-wide registry of exercise kinds looked up by name, and turns each engine block
 * of a page description into an EngineBlock through its kind's parse function. It also resolves
 * control references against the description's control index, reporting unknown names or wrong
 * classes on the node while still returning the name.
 */
#include "exercises/frame/descriptionparser.h"

// The engine blocks of a page description and the registry of exercise kinds.

namespace kazgram {

namespace {

QList<EngineKind> &kinds()
{
    // A function-local static, so the list exists on first use; its order is the order of
    // registration that engineKindNames reports.
    static QList<EngineKind> k;
    return k;
}

} // namespace

namespace detail {

void Parser::parseEngine(const json::Node &n)
{
    const json::Node kindNode = n.field(QStringLiteral("kind"));
    const QString kind = kindNode.toString();
    const EngineKind *k = engineKind(kind);
    // A missing kind gives a null string and no message here; in both cases the block adds no
    // engine.
    if (!k) {
        if (!kind.isNull())
            kindNode.error(QStringLiteral("unknown exercise kind \"%1\" (known: %2)")
                               .arg(kind, engineKindNames().join(QStringLiteral(", "))));
        return;
    }
    EngineBlock block;
    block.kind = kind;
    block.config = k->parse(n, d);
    d.engines.append(block);
}

} // namespace detail

void registerEngineKind(EngineKind kind)
{
    // Registering a name again replaces the earlier kind in place, keeping its position.
    for (EngineKind &k : kinds()) {
        if (k.name == kind.name) {
            k = std::move(kind);
            return;
        }
    }
    kinds().append(std::move(kind));
}

const EngineKind *engineKind(const QString &name)
{
    for (const EngineKind &k : kinds()) {
        if (k.name == name)
            return &k;
    }
    return nullptr;
}

QStringList engineKindNames()
{
    QStringList names;
    for (const EngineKind &k : kinds())
        names.append(k.name);
    return names;
}

const ControlSpec *PageDescription::control(const QString &name) const
{
    const auto it = controlIndex.constFind(name);
    return it == controlIndex.constEnd() ? nullptr : &controls.at(it.value());
}

QString PageDescription::controlRef(const json::Node &node, const QStringList &classes) const
{
    const QString name = node.toString();
    // No name given: it is returned as is, with no lookup.
    if (name.isNull())
        return name;
    const ControlSpec *c = control(name);
    if (!c)
        node.error(QStringLiteral("no control \"%1\" on page %2").arg(name, page));
    else if (!classes.isEmpty() && !classes.contains(c->cls))
        node.error(QStringLiteral("\"%1\" is a %2, expected %3").arg(name, c->cls, classes.join(QStringLiteral(" or "))));
    // The name is returned even when reported, so callers keep the reference.
    return name;
}

QStringList PageDescription::controlRefs(const json::Node &node, const QStringList &classes) const
{
    QStringList out;
    if (node.isString()) {
        // One string may stand for several names; each becomes its own node with the string's path
        // and error list, so messages point at the string.
        const QStringList names = detail::expandNames(node);
        for (const QString &name : names)
            out.append(controlRef(json::Node(nullptr, name, node.path(), node.errors()), classes));
        return out;
    }
    for (const json::Node &e : node.elements())
        out.append(controlRef(e, classes));
    return out;
}

QStringList EngineConfig::answerTexts(const QString &, const PageDescription &) const
{
    // Kinds that do not override this add no texts to the widths the sentence layout measures.
    return {};
}

} // namespace kazgram
