/*
 * Builds, once, the fixed list of content variable names and the kaz.ini key each one reads, then
 * fills one shared table from the Main section of the content file. allNames() expands the page
 * table into names and keys. load() asks ProfileSection for only those keys, lower-cased, and
 * stores one value per name. names(), isName() and keyFor() work before any load; value() and cs()
 * read whatever was last loaded. The file is kaz.ini in the program's directory unless
 * setContentFilePath() set another path.
 */
#include "content/contenttable.h"

#include "content/profilereader.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace kazgram {

namespace {

// Running numbers of the exercise texts, page by page: "a-b" is a range, "a" one number.
constexpr const char *kExerciseKeys =
    "1:1-21;2:1-4;3:1-6;4:1-6;5:1-8,22,33,44,55,66,77,88;6:1-5,11,22,33,44,55;7:1-2;8:1-2;"
    "9:2-4,6,7,10,12-14,16,18,21,23-36,38,40,41;11:1-13;13:1-6;14:1-4;15:1-24;16:1-13;17:1-10;"
    "18:1-3;20:1-10;22:1-16;23:1-2;24:1-23;26:1-24;27:1-3;28:1-12;31:1-22;32:1-3;34:1-21;"
    "36:1-18;37:1;39:1-12;42:1-4;43:1-6;44:1-12;45:1-2;46:1-12;48:1-3;50:1-11;51:1-20;52:1-8;"
    "53:1-2;54:1-19;55:1-7;57:1;58:1-24;59:1-16;60:1-29;61:1-5;64:1-10;65:1-13;66:1-2;67:1-5;"
    "68:1-3;70:1-16;71:1-6;72:1-2;74:1-21;76:1-17;81:1-8;82:1-8;83:1-3;84:1-6;85:1-2;86:1;"
    "87:1-2;89:1-15;90:1-10;92:1-14;93:1-5;95:1-2;96:1-3;97:1;98:1-4;99:1-4;100:1-12;101:1-2;"
    "102:1-8;103:1-3;104:1-4;105:1-8;107:1-16;108:1-8;109:1;110:1-3;111:1-2;113:1-3;114:1-15;"
    "115:1-3;116:1-16;117:1-13;118:1-15";

// Variables that read another variable's key instead of one of their own.
const QHash<QString, QString> &sharedKeys()
{
    // These names lie past the ranges that pages 44 and 46 have in the page table (1-12), so they
    // are created only here.
    static const QHash<QString, QString> shared{
        {QStringLiteral("z44_13"), QStringLiteral("Z44_12")},
        {QStringLiteral("z46_13"), QStringLiteral("Z46_12")},
        {QStringLiteral("z46_14"), QStringLiteral("Z46_12")},
        {QStringLiteral("z46_15"), QStringLiteral("Z46_12")},
    };
    return shared;
}

// Pages whose keys are requested in lower case (all of them for these pages,
// except the first key of Z2, "Z2_1").
bool hasLowerCaseKey(int page, int number)
{
    // For page 2, number 1 reads "Z2_1" and numbers 2 to 4 read "z2_2" to "z2_4".
    if (page == 2)
        return number != 1;
    return page == 3 || page == 4 || page == 13 || page == 14;
}

struct Names
{
    QStringList list;
    QHash<QString, QString> keys; // variable name -> key
};

const Names &allNames()
{
    // Built on the first call of any accessor. The list and the hash stay in step because add()
    // feeds both.
    static const Names names = [] {
        Names n;
        auto add = [&n](const QString &name, const QString &key) {
            n.list.append(name);
            n.keys.insert(name, key);
        };
        n.list.reserve(ContentTable::kVariableCount);
        n.keys.reserve(ContentTable::kVariableCount);
        add(QStringLiteral("ga"), QStringLiteral("ga"));
        add(QStringLiteral("tit1"), QStringLiteral("tit1"));
        auto numbered = [&add](const QString &prefix, int last) {
            for (int i = 1; i <= last; ++i) {
                const QString name = prefix + QString::number(i);
                add(name, name);
            }
        };
        numbered(QStringLiteral("in"), 7);
        numbered(QStringLiteral("d"), 4);
        numbered(QStringLiteral("na"), 74);
        numbered(QStringLiteral("but"), 74);

        const QString table = QString::fromLatin1(kExerciseKeys);
        // Each entry is page:parts. For "9:2-4,6" the page is 9 and the stem is "9_", and the
        // parts give m = 2, 3, 4 and 6, so the names are z9_2, z9_3, z9_4 and z9_6.
        for (const QStringView pageEntry : QStringView(table).split(u';')) {
            const qsizetype colon = pageEntry.indexOf(u':');
            const int page = pageEntry.first(colon).toInt();
            const QString stem = QString::number(page) + u'_';
            for (const QStringView part : pageEntry.sliced(colon + 1).split(u',')) {
                const qsizetype dash = part.indexOf(u'-');
                const int from = (dash < 0 ? part : part.first(dash)).toInt();
                const int to = dash < 0 ? from : part.sliced(dash + 1).toInt();
                for (int m = from; m <= to; ++m) {
                    const QString suffix = stem + QString::number(m);
                    const QString name = u'z' + suffix;
                    // Page 3 gives z3_1 reading "z3_1"; page 24 gives z24_1 reading "Z24_1".
                    add(name, hasLowerCaseKey(page, m) ? name : u'Z' + suffix);
                }
            }
        }
        // The shared names come last in names(). Each reads a key that the page entries already
        // produced (Z44_12, Z46_12).
        for (auto it = sharedKeys().cbegin(); it != sharedKeys().cend(); ++it)
            add(it.key(), it.value());
        return n;
    }();
    return names;
}

QString &contentPathOverride()
{
    static QString path;
    return path;
}

} // namespace

const QStringList &ContentTable::names()
{
    return allNames().list;
}

bool ContentTable::isName(const QString &name)
{
    return allNames().keys.contains(name);
}

QString ContentTable::keyFor(const QString &name)
{
    return allNames().keys.value(name);
}

void ContentTable::load(const QString &iniPath)
{
    // Only the keys of the table are kept while reading: a file with a million
    // other keys costs the time to skim it and nothing more.
    static const QSet<QString> wanted = [] {
        QSet<QString> keys;
        // ProfileSection keeps its keys in lower case, so the filter must use lower case too. A
        // key read by several names appears once in the set.
        for (const QString &key : std::as_const(allNames().keys))
            keys.insert(key.toLower());
        return keys;
    }();
    const ProfileSection section = ProfileSection::fromFile(iniPath, sectionName(), &wanted);
    // Clearing first makes a second load replace every value. A key missing from the file gives
    // the empty text, because section.value() falls back to an empty QString.
    m_values.clear();
    const Names &n = allNames();
    for (const QString &name : n.list)
        m_values.insert(name, section.value(n.keys.value(name)));
    m_loaded = true;
}

QString ContentTable::value(const QString &name) const
{
    return m_values.value(name);
}

ContentTable &contentTable()
{
    static ContentTable table;
    return table;
}

QString cs(const QString &name)
{
    return contentTable().value(name);
}

QString contentFilePath()
{
    // An empty override counts as none, so setContentFilePath with an empty path brings back the
    // default.
    if (!contentPathOverride().isEmpty())
        return contentPathOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kaz.ini"));
}

void setContentFilePath(const QString &path)
{
    contentPathOverride() = path;
}

} // namespace kazgram
