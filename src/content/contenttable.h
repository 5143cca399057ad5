#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace kazgram {

// The content string table: the 996 texts the program takes from kaz.ini
// (window caption, menu captions and headings, hints, and the words, options
// and answer keys of the exercise pages). Loaded once, when the main window is
// first shown; only read afterwards. Every name that is not one of the 996
// reads as the empty text, and so does every name before the load.
class ContentTable
{
public:
    static constexpr int kVariableCount = 996;

    // All variable names, in a fixed order (ga, tit1, in1-7, d1-4, na1-74,
    // but1-74, then the exercise texts page by page).
    static const QStringList &names();
    static bool isName(const QString &name);
    // The key in kaz.ini that feeds a variable ("Z24_1" for z24_1, "z3_1" for
    // z3_1, "Z44_12" for z44_13); empty for an unknown name.
    static QString keyFor(const QString &name);

    // Section of kaz.ini that holds the texts.
    static QString sectionName() { return QStringLiteral("Main"); }

    void load(const QString &iniPath);
    bool isLoaded() const { return m_loaded; }
    QString value(const QString &name) const;

private:
    QHash<QString, QString> m_values;
    bool m_loaded = false;
};

// The one table of the running program.
ContentTable &contentTable();
// Shorthand for contentTable().value(name).
QString cs(const QString &name);

// Where the table is read from: kaz.ini in the directory of the program file.
// Tests and tools may point it elsewhere before the window is shown.
QString contentFilePath();
void setContentFilePath(const QString &path);

} // namespace kazgram
