/*
 * Builds the course's page index from JSON. fromJson checks the version, reads the topic names and
 * one entry per page row, collecting each field error instead of stopping, and records each page's
 * position in m_index. instance() parses the bundled resource once and logs its errors as
 * warnings. entry() looks a page up through m_index, pagesOfTopic orders a topic's pages by their
 * number, and topicName maps 1-based topic numbers onto the name list.
 */
#include "exercises/frame/catalogue.h"

#include "exercises/frame/jsonreader.h"

#include <QFile>

#include <algorithm>

namespace kazgram {

Catalogue Catalogue::fromJson(const QString &fileName, const QByteArray &text, QStringList *errors)
{
    Catalogue c;
    json::Source source(fileName, text);
    json::Errors errs;
    if (!source.isValid()) {
        // An invalid source yields no entries; its root holds the parse error text, reported at
        // the file's location.
        errs.add(QStringLiteral("%1: %2").arg(source.location(QString()), source.root().toString()));
    } else {
        const json::Node root(&source, source.root(), QString(), &errs);
        // Keys outside these three are reported as errors; reading goes on.
        root.allowOnly({"version", "topics", "pages"});
        // Only version 1 is accepted; a wrong version is reported but the rest is still read.
        if (root.field(QStringLiteral("version")).toInt() != 1)
            root.field(QStringLiteral("version")).error(QStringLiteral("unsupported version"));
        c.m_topics = root.field(QStringLiteral("topics")).toStringList();
        const QStringList kinds{QStringLiteral("dropdown"), QStringLiteral("selection"), QStringLiteral("dragdrop"),
                                QStringLiteral("marking"), QStringLiteral("selection+dropdown"),
                                QStringLiteral("dragdrop+dropdown"), QStringLiteral("marking+dropdown")};
        for (const json::Node &row : root.field(QStringLiteral("pages")).elements()) {
            // Each row may carry only these keys; others are reported.
            row.allowOnly({"page", "topic", "number", "previous", "next", "lesson", "node", "fifth", "kind", "sheet"});
            CatalogueEntry e;
            e.page = row.field(QStringLiteral("page")).toString();
            e.topic = row.field(QStringLiteral("topic")).toInt();
            e.number = row.field(QStringLiteral("number")).toInt();
            e.previous = row.field(QStringLiteral("previous")).toString();
            e.next = row.field(QStringLiteral("next")).toString();
            e.lesson = row.field(QStringLiteral("lesson")).toInt();
            const json::Node node = row.field(QStringLiteral("node"));
            // A null node maps to -1, so the rule link leaves the lesson tree alone.
            e.node = node.isNull() ? -1 : node.toInt();
            e.fifth = row.field(QStringLiteral("fifth")).toBool();
            // The kind must be one of these seven texts.
            e.kind = row.field(QStringLiteral("kind")).toChoice(kinds);
            e.sheet = row.field(QStringLiteral("sheet")).toInt();
            // Topics are 1-based: with 74 names, 1 to 74 pass and 0 or 75 are reported.
            if (e.topic < 1 || e.topic > c.m_topics.size())
                row.field(QStringLiteral("topic")).error(QStringLiteral("no such topic"));
            // A page listed twice is reported, yet both rows stay in m_entries and the index then
            // points at the later one.
            if (c.m_index.contains(e.page))
                row.field(QStringLiteral("page")).error(QStringLiteral("page listed twice"));
            c.m_index.insert(e.page, int(c.m_entries.size()));
            c.m_entries.append(e);
        }
    }
    // Callers may pass null when they do not want the messages.
    if (errors)
        *errors = errs.messages();
    return c;
}

const Catalogue &Catalogue::instance()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // call at the same time.
    static const Catalogue catalogue = [] {
        QFile f(QStringLiteral(":/catalogue.json"));
        f.open(QIODevice::ReadOnly);
        QStringList errors;
        Catalogue c = fromJson(QStringLiteral("catalogue.json"), f.readAll(), &errors);
        for (const QString &e : std::as_const(errors))
            qWarning("%s", qPrintable(e));
        return c;
    }();
    return catalogue;
}

const CatalogueEntry *Catalogue::entry(const QString &page) const
{
    const auto it = m_index.constFind(page);
    // The pointer refers into m_entries and stays valid while this catalogue exists.
    return it == m_index.constEnd() ? nullptr : &m_entries.at(it.value());
}

QStringList Catalogue::pagesOfTopic(int topic) const
{
    QList<const CatalogueEntry *> of;
    for (const CatalogueEntry &e : m_entries) {
        if (e.topic == topic)
            of.append(&e);
    }
    std::sort(of.begin(), of.end(), [](const CatalogueEntry *a, const CatalogueEntry *b) { return a->number < b->number; });
    QStringList pages;
    for (const CatalogueEntry *e : std::as_const(of))
        pages.append(e->page);
    return pages;
}

QString Catalogue::topicName(int topic) const
{
    // A topic outside 1 to the topic count gives an empty name.
    return topic >= 1 && topic <= m_topics.size() ? m_topics.at(topic - 1) : QString();
}

} // namespace kazgram
