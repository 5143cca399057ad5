// The profile-string reader and the content string table.
#include "content/contenttable.h"
#include "content/profilereader.h"
#include "support/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;

namespace {
// Encodes text as UTF-16 little-endian bytes, low byte of each code unit first, preceded by the FF
// FE byte-order mark unless bom is false; for example, 'a' becomes 61 00.
QByteArray utf16le(const QString &text, bool bom = true)
{
    QByteArray out;
    if (bom)
        out.append("\xFF\xFE", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}
} // namespace

// Tests ProfileSection, which reads one named section of an ini-style file from bytes or from
// disk, and ContentTable, which maps the program's variable names to keys in that section.
class ContentTest : public QObject
{
    Q_OBJECT

private slots:
    void readerRules_data();
    void readerRules();
    void valueIsCutAfter2047Characters();
    void hostileFilesNeverBreakTheRead_data();
    void hostileFilesNeverBreakTheRead();
    void fileIsReadUpToTheCap();
    void onlyWantedKeysAreKept();
    void missingFileReadsEmpty();

    void tableHasEveryVariable();
    void tableKeys_data();
    void tableKeys();
    void sharedKeysFeedSeveralVariables();
    void tableLoadsCaseInsensitiveKeys();
    void unknownNameAndUnloadedTableReadEmpty();
    void shippedFileHasTheMenuTexts();
};

void ContentTest::readerRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray basic = "[Main]\nga=Қазақ тілі\n";
    QTest::newRow("plain value") << basic << "ga" << QStringLiteral("Қазақ тілі");
    QTest::newRow("key case ignored") << QByteArray("[Main]\nZ24_1=Біз\n") << "z24_1" << QStringLiteral("Біз");
    QTest::newRow("key case ignored, lower in file") << QByteArray("[Main]\nz24_1=Біз\n") << "Z24_1" << QStringLiteral("Біз");
    QTest::newRow("section case ignored") << QByteArray("[mAIN]\nga=x\n") << "ga" << "x";
    QTest::newRow("blanks around value dropped") << QByteArray("[Main]\nga =   a b  \t\n") << "ga" << "a b";
    QTest::newRow("blanks around key dropped") << QByteArray("[Main]\n  ga  =v\n") << "ga" << "v";
    QTest::newRow("double quotes dropped") << QByteArray("[Main]\nga=\" a \"\n") << "ga" << " a ";
    QTest::newRow("single quotes dropped") << QByteArray("[Main]\nga='x'\n") << "ga" << "x";
    // Only the outermost pair of quotes is stripped, so a value written with doubled quotes keeps
    // one pair.
    QTest::newRow("only one pair of quotes") << QByteArray("[Main]\nga=\"\"x\"\"\n") << "ga" << "\"x\"";
    QTest::newRow("mismatched quotes kept") << QByteArray("[Main]\nga=\"x'\n") << "ga" << "\"x'";
    QTest::newRow("lone quote kept") << QByteArray("[Main]\nga=\"\n") << "ga" << "\"";
    QTest::newRow("equals inside value") << QByteArray("[Main]\nga=a=b\n") << "ga" << "a=b";
    QTest::newRow("empty value") << QByteArray("[Main]\nga=\n") << "ga" << "";
    QTest::newRow("missing key") << basic << "tit1" << "";
    QTest::newRow("missing section") << QByteArray("ga=x\n[Other]\nga=y\n") << "ga" << "";
    QTest::newRow("keys in another section") << QByteArray("[Other]\nga=y\n[Main]\ntit1=t\n") << "ga" << "";
    // Key lookup ignores case, so GA duplicates ga and the earlier line is kept.
    QTest::newRow("duplicate key: first wins") << QByteArray("[Main]\nga=first\nGA=second\n") << "ga" << "first";
    // A second [Main] heading is ignored entirely, so tit1, which appears only under it, reads
    // empty.
    QTest::newRow("duplicate section: first wins") << QByteArray("[Main]\nga=first\n[Main]\nga=second\ntit1=t\n") << "tit1" << "";
    QTest::newRow("CRLF line ends") << QByteArray("[Main]\r\nga=x\r\ntit1=y\r\n") << "tit1" << "y";
    QTest::newRow("line without equals ignored") << QByteArray("[Main]\njunk line\nga=x\n") << "ga" << "x";
    QTest::newRow("markup is plain text") << QByteArray("[Main]\nga=<b>x</b>\n") << "ga" << "<b>x</b>";
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF[Main]\nga=ә\n") << "ga" << QStringLiteral("ә");
    QTest::newRow("UTF-16 LE with FF FE") << utf16le(QStringLiteral("[Main]\r\nga=Қазақ ұлты\r\n")) << "ga" << QStringLiteral("Қазақ ұлты");
    // chopped(1) drops the high byte of the final newline's code unit; the odd trailing byte is
    // discarded and the value before it survives.
    QTest::newRow("UTF-16 LE truncated mid-character") << utf16le(QStringLiteral("[Main]\nga=әк\n")).chopped(1) << "ga" << QStringLiteral("әк");
    // Without the mark the bytes are not decoded as UTF-16, so the interleaved zero bytes keep the
    // heading from matching and nothing is found.
    QTest::newRow("UTF-16 without mark is not UTF-16") << utf16le(QStringLiteral("[Main]\nga=x\n"), false) << "ga" << "";
    QTest::newRow("invalid UTF-8 bytes replaced") << QByteArray("[Main]\nga=a\xFF\xFE" "b\n") << "ga" << QStringLiteral("a\uFFFD\uFFFDb");
    // sizeof(raw) - 1 keeps the embedded NUL and drops only the array's terminator, so the reader
    // really sees a NUL inside the value line.
    QTest::newRow("NUL ends the value") << [] { static const char raw[] = "[Main]\nga=ab\0cd\ntit1=t\n"; return QByteArray(raw, sizeof(raw) - 1); }() << "ga" << "ab";
    // A line that opens a bracket without closing it neither starts a section nor holds a key, so
    // ga still belongs to Main.
    QTest::newRow("heading without bracket is no heading") << QByteArray("[Main]\n[Other\nga=x\n") << "ga" << "x";
}

void ContentTest::readerRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Each row is parsed with Main as the wanted section; a missing key compares equal to an empty
    // string.
    QCOMPARE(ProfileSection::fromBytes(file, u"Main").value(key), expected);
}

void ContentTest::valueIsCutAfter2047Characters()
{
    // 3000 two-byte characters make 6000 UTF-8 bytes. The cut counts characters, so 2047 remain,
    // and the line after the long value still parses.
    const QString longValue = QString(3000, QChar(u'ә'));
    const QByteArray file = "[Main]\nga=" + longValue.toUtf8() + "\ntit1=next\n";
    const ProfileSection s = ProfileSection::fromBytes(file, u"Main");
    QCOMPARE(s.value(u"ga").size(), 2047);
    QCOMPARE(s.value(u"ga"), QString(2047, QChar(u'ә')));
    QCOMPARE(s.value(u"tit1"), QStringLiteral("next"));

    // Quotes are removed before the cut, so a quoted 2,047-character value survives whole.
    const QByteArray quoted = "[Main]\nga=\"" + QByteArray(2047, 'x') + "\"\n";
    // The 2049 characters after the equals sign become 2047 once the quotes go, so nothing is cut.
    QCOMPARE(ProfileSection::fromBytes(quoted, u"Main").value(u"ga"), QString(2047, u'x'));
}

void ContentTest::hostileFilesNeverBreakTheRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only FF FE") << QByteArray("\xFF\xFE");
    QTest::newRow("FF FE and one byte") << QByteArray("\xFF\xFE\x41");
    QTest::newRow("NUL bytes") << QByteArray(4096, '\0');
    QTest::newRow("binary noise") << [] {
        QByteArray b;
        for (int i = 0; i < 65536; ++i)
            b.append(char((i * 7919) & 0xFF));
        return b;
    }();
    // A 4 MiB value must still come back no longer than kMaxValueLength characters.
    QTest::newRow("megabyte value") << QByteArray("[Main]\nga=" + QByteArray(4 * 1024 * 1024, 'x') + "\n");
    QTest::newRow("megabyte line without equals") << QByteArray("[Main]\n" + QByteArray(4 * 1024 * 1024, 'y'));
    // Lines ga=0 through ga=9999; as duplicates, the first must win.
    QTest::newRow("ten thousand duplicate keys") << [] {
        QByteArray b("[Main]\n");
        for (int i = 0; i < 10000; ++i)
            b.append("ga=" + QByteArray::number(i) + "\n");
        return b;
    }();
}

void ContentTest::hostileFilesNeverBreakTheRead()
{
    QFETCH(QByteArray, file);
    const ProfileSection s = ProfileSection::fromBytes(file, u"Main");
    // Whatever the bytes, parsing must return, and no value may exceed the cap.
    QVERIFY(s.value(u"ga").size() <= ProfileSection::kMaxValueLength);
    // Only the duplicate-key row starts with this prefix; the megabyte row starts with ga=x.
    if (file.startsWith("[Main]\nga=0"))
        QCOMPARE(s.value(u"ga"), QStringLiteral("0"));
}

void ContentTest::fileIsReadUpToTheCap()
{
    // A key before the cap is read; everything past the cap is ignored, as the
    // characters of a value past its 2,047th are.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaz.ini"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Main]\n");
        const QByteArray filler = QByteArray(1023, 'f') + '\n';
        // Each filler line is 1024 bytes. The loop leaves the file between cap-2048 and cap-1025
        // bytes, so the 10-byte ga line ends before the cap, and after two more fillers tit1
        // starts at least 10 bytes past it.
        while (f.size() < ProfileSection::kMaxFileBytes - 2 * filler.size())
            f.write(filler);
        f.write("ga=before\n");
        f.write(filler);
        f.write(filler);
        f.write("tit1=after\n");
    }
    // Confirms that the file really crosses the cap, so the missing tit1 shows the cap at work.
    QVERIFY(QFileInfo(path).size() > ProfileSection::kMaxFileBytes);
    const ProfileSection s = ProfileSection::fromFile(path, u"Main");
    QCOMPARE(s.value(u"ga"), QStringLiteral("before"));
    QVERIFY(!s.contains(u"tit1"));
}

void ContentTest::onlyWantedKeysAreKept()
{
    // The wanted set is lower case, yet GA and Z24_1 in the file are kept, so the filter ignores
    // case just as lookup does; the later z24_1 duplicate loses to the first.
    const QSet<QString> wanted{QStringLiteral("ga"), QStringLiteral("z24_1")};
    const ProfileSection s = ProfileSection::fromBytes("[Main]\nother=1\nGA=caption\nZ24_1=Біз\nz24_1=later\nmore=2\n",
                                                       u"Main", &wanted);
    QCOMPARE(s.size(), 2);
    QCOMPARE(s.value(u"ga"), QStringLiteral("caption"));
    QCOMPARE(s.value(u"Z24_1"), QStringLiteral("Біз"));
    QVERIFY(!s.contains(u"other"));
}

void ContentTest::missingFileReadsEmpty()
{
    // A file that cannot be read gives an empty section, and value then returns the default it is
    // given.
    const ProfileSection s = ProfileSection::fromFile(QStringLiteral("/nonexistent/kaz.ini"), u"Main");
    QCOMPARE(s.size(), 0);
    QCOMPARE(s.value(u"ga", QStringLiteral("fallback")), QStringLiteral("fallback"));
}

void ContentTest::tableHasEveryVariable()
{
    const QStringList &names = ContentTable::names();
    QCOMPARE(names.size(), ContentTable::kVariableCount);
    // Same count as a list and as a set, so no name appears twice.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), ContentTable::kVariableCount);
    int exercise = 0;
    for (const QString &n : names)
        exercise += n.startsWith(u'z') ? 1 : 0;
    QCOMPARE(exercise, 835);
}

void ContentTest::tableKeys_data()
{
    // keyFor gives the key that a variable reads from the file, and its letter case differs
    // between pages, as the rows show; an empty key marks a name that is not a variable.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("caption") << "ga" << "ga";
    QTest::newRow("heading") << "na74" << "na74";
    QTest::newRow("exercise text") << "z24_1" << "Z24_1";
    QTest::newRow("first Z2 key upper") << "z2_1" << "Z2_1";
    QTest::newRow("other Z2 keys lower") << "z2_2" << "z2_2";
    QTest::newRow("Z3 lower") << "z3_6" << "z3_6";
    QTest::newRow("Z13 lower") << "z13_1" << "z13_1";
    QTest::newRow("Z14 lower") << "z14_4" << "z14_4";
    QTest::newRow("Z5 sparse") << "z5_88" << "Z5_88";
    // Several variables can read one key: z44_13 reads Z44_12.
    QTest::newRow("shared z44_13") << "z44_13" << "Z44_12";
    QTest::newRow("shared z46_15") << "z46_15" << "Z46_12";
    QTest::newRow("not a variable: Z9 has no 1") << "z9_1" << "";
    QTest::newRow("not a variable: page 12") << "z12_1" << "";
    QTest::newRow("not a variable: but75") << "but75" << "";
}

void ContentTest::tableKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(ContentTable::keyFor(name), key);
    // isName holds exactly when keyFor gives a non-empty key.
    QCOMPARE(ContentTable::isName(name), !key.isEmpty());
}

void ContentTest::sharedKeysFeedSeveralVariables()
{
    QTemporaryDir dir;
    ContentTable t;
    // The file's own Z44_13 line is never read, because the variable z44_13 takes its text from
    // Z44_12.
    t.load(testsupport::writeIni(dir, QStringLiteral("[Main]\nZ44_12=екі\nZ46_12=бес\nZ44_13=never\n")));
    QCOMPARE(t.value(QStringLiteral("z44_12")), QStringLiteral("екі"));
    QCOMPARE(t.value(QStringLiteral("z44_13")), QStringLiteral("екі"));
    // All four variables, z46_12 through z46_15, read the one key Z46_12.
    for (const char *n : {"z46_12", "z46_13", "z46_14", "z46_15"})
        QCOMPARE(t.value(QString::fromLatin1(n)), QStringLiteral("бес"));
}

void ContentTest::tableLoadsCaseInsensitiveKeys()
{
    QTemporaryDir dir;
    ContentTable t;
    // A lower-case section name and keys in mixed case still load.
    t.load(testsupport::writeIni(dir, QStringLiteral("[main]\nZ3_1=қ\nz24_1=Біз\nGA=caption\n")));
    QVERIFY(t.isLoaded());
    QCOMPARE(t.value(QStringLiteral("z3_1")), QStringLiteral("қ"));
    QCOMPARE(t.value(QStringLiteral("z24_1")), QStringLiteral("Біз"));
    QCOMPARE(t.value(QStringLiteral("ga")), QStringLiteral("caption"));
}

void ContentTest::unknownNameAndUnloadedTableReadEmpty()
{
    ContentTable t;
    // A table that was never loaded reads empty rather than failing.
    QCOMPARE(t.value(QStringLiteral("ga")), QString());
    QTemporaryDir dir;
    t.load(testsupport::writeIni(dir, QStringLiteral("[Main]\nga=x\nsomething=y\n")));
    // something is in the file but is not a variable name, so the table never keeps it.
    QCOMPARE(t.value(QStringLiteral("something")), QString());
    QCOMPARE(t.value(QStringLiteral("nonsense")), QString());
    // Loading a missing file still counts as loaded, and the earlier ga value is gone, so each
    // load replaces what the previous one kept.
    t.load(QStringLiteral("/nonexistent/kaz.ini"));
    QVERIFY(t.isLoaded());
    QCOMPARE(t.value(QStringLiteral("ga")), QString());
}

void ContentTest::shippedFileHasTheMenuTexts()
{
    ContentTable t;
    t.load(testsupport::shippedIni());
    QVERIFY(!t.value(QStringLiteral("ga")).isEmpty());
    // The shipped file must give text for menu buttons and headings 1 to 74 and for the hints in1
    // to in7.
    for (int i = 1; i <= 74; ++i) {
        QVERIFY2(!t.value(QStringLiteral("but%1").arg(i)).isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(!t.value(QStringLiteral("na%1").arg(i)).isEmpty(), qPrintable(QString::number(i)));
    }
    for (int i = 1; i <= 7; ++i)
        QVERIFY(!t.value(QStringLiteral("in%1").arg(i)).isEmpty());
    QCOMPARE(t.value(QStringLiteral("but40")), QStringLiteral("40. Бұрынғы өткен шақ"));
    QCOMPARE(t.value(QStringLiteral("but7")), QStringLiteral("7. Атау септ\u0069г\u0069"));
}

// Runs without a GUI application, since nothing in these tests creates a widget.
QTEST_GUILESS_MAIN(ContentTest)
#include "test_content.moc"
