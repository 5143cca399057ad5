#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kazgram {

// One exercise page of the course: its topic, where previous and next lead,
// the lesson its rule link opens and the node it selects, whether it has the
// fifth button, the kind of exercise and the page number printed on its sheet.
struct CatalogueEntry
{
    QString page;
    int topic = 0;
    int number = 0;
    QString previous;
    QString next;
    int lesson = 0;
    int node = -1; // -1: the rule link leaves the lesson tree alone
    bool fifth = false;
    QString kind;  // "dropdown", "selection", "dragdrop", "marking", or two joined by '+'
    int sheet = 0;
};

// The index of all 117 exercise pages, read from data/catalogue.json.
class Catalogue
{
public:
    static const Catalogue &instance();
    // Reads a catalogue; errors name the file, line, column and field.
    static Catalogue fromJson(const QString &fileName, const QByteArray &text, QStringList *errors);

    const QList<CatalogueEntry> &entries() const { return m_entries; }
    const CatalogueEntry *entry(const QString &page) const;
    // The exercise pages of topic n, by their number within the topic.
    QStringList pagesOfTopic(int topic) const;
    // Name of topic n (1 to 74).
    QString topicName(int topic) const;
    int topicCount() const { return int(m_topics.size()); }

private:
    QList<CatalogueEntry> m_entries;
    QHash<QString, int> m_index;
    QStringList m_topics;
};

} // namespace kazgram
