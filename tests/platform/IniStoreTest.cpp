#include <gtest/gtest.h>
#include <QDir>

#include "TestSupport.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"
#include "platform/IniStore.h"

using namespace platform;
using testsupport::readBytes;
using testsupport::writeBytes;

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder, which
// is removed with its files when the test ends.
class IniStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name = "a.ini") const { return dir.path() + "/" + name; }
};

TEST_F(IniStoreTest, MissingFileOpensEmptyAndWritesNothingUnchanged)
{
    IniStore ini(file());
    EXPECT_EQ(ini.sectionCount(), 0);
    EXPECT_EQ(ini.readString("Zaklad", "Pocet", "x"), "x");
    ini.save();
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(IniStoreTest, ReadingEdges)
{
    // Mixes CRLF and bare LF line ends and puts a lone 0x1A byte between the keys. Reading must go
    // on past that byte, or section "1" would not be found.
    QByteArray bytes = "ignored=before first section\r\n"
                       "[Zaklad]\r\n"
                       "Pocet=3\r\n"
                       "\x1a\r\n"
                       "pocet=9\r\n"            // a repeated key: the first wins
                       "Long=" + QByteArray(300, 'x') + "\r\n"
                       "[1]\n"
                       "Nazev=Lysá hora\n"
                       "[ZAKLAD]\r\n"            // a repeated section: the first wins
                       "Pocet=7\r\n"
                       "Jiny=1\r\n";
    // The literal above holds the accented letter as UTF-8. Replacing the word with its code page
    // form gives the bytes the store expects.
    bytes.replace("Lysá", toCp1250("Lysá"));
    writeBytes(file(), bytes);
    IniStore ini(file());
    EXPECT_EQ(ini.sections(), QStringList({"Zaklad", "1"}));
    EXPECT_EQ(ini.readInteger("zaklad", "POCET", 0), 3);
    // Jiny stands only in the repeated section, whose keys are not merged into the first one.
    EXPECT_FALSE(ini.valueExists("Zaklad", "Jiny"));
    EXPECT_FALSE(ini.valueExists("Zaklad", "ignored"));
    // "Long=" takes 5 of the 255 characters kept of a line, so 250 of the 300 remain.
    EXPECT_EQ(ini.readString("Zaklad", "Long", "").size(), 255 - 5); // the line, not the value, is cut
    EXPECT_EQ(ini.readString("1", "Nazev", ""), QStringLiteral("Lysá hora"));
}

// A caller that must not write over a file it could not hold whole learns whether a save would
// write back less than the file has; blank lines, blanks and the end-of-file mark lose nothing.
TEST_F(IniStoreTest, TellsWhetherASaveWouldWriteBackLessThanTheFileHas)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool cut, dropped;
    } cases[] = {
        {"kept whole", "\r\n  \r\n[S]\r\n\t\r\n k = v \r\n\x1a\r\nv=" + QByteArray(253, 'x') + "\r\n", false, false},
        {"a line of 256 characters", "[S]\r\nv=" + QByteArray(254, 'x') + "\r\n", true, false},
        {"a line before the first section", "; note\r\n[S]\r\nk=v\r\n", false, true},
        {"a repeated section", "[S]\r\nk=v\r\n[s]\r\n", false, true},
        {"a repeated key", "[S]\r\nk=v\r\nK=w\r\n", false, true},
        {"a line with no \"=\"", "[S]\r\nk\r\n", false, true},
        {"a line with no key", "[S]\r\n =v\r\n", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(), c.bytes);
        const IniStore ini(file());
        EXPECT_EQ(ini.linesCut(), c.cut);
        EXPECT_EQ(ini.linesDropped(), c.dropped);
    }
}

// Files written on other systems or by editors: every line end reads alike, and a UTF-8 byte
// order mark before the first section does not hide it.
TEST_F(IniStoreTest, LinesEndAtCrLfLfOrALoneCrAndAByteOrderMarkIsSkipped)
{
    const QByteArray lysa = toCp1250(QStringLiteral("Lysá hora"));
    const QByteArray bom = "\xEF\xBB\xBF";
    const auto joined = [&](const char* end) {
        const QByteArray e(end);
        return "[Zaklad]" + e + "Pocet=2" + e + "\x1a" + e + "[1]" + e + "Nazev=" + lysa + e + "Pozn=" + e
               + "[2]" + e + "Datum=1.5.2026" + e;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", joined("\r\n")},
        {"LF", joined("\n")},
        {"CR", joined("\r")},
        // A lone CR before CR LF and an LF before a CR are empty lines of their own.
        {"mixed", "[Zaklad]\r\nPocet=2\r\x1a\n[1]\n\rNazev=" + lysa + "\r\r\nPozn=\n[2]\rDatum=1.5.2026"},
        {"BOM, CR LF", bom + joined("\r\n")},
        {"BOM, CR", bom + joined("\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(), c.bytes);
        IniStore ini(file());
        EXPECT_EQ(ini.sections(), QStringList({"Zaklad", "1", "2"}));
        EXPECT_EQ(ini.readInteger("Zaklad", "Pocet", 0), 2);
        EXPECT_EQ(ini.keys("1"), QStringList({"Nazev", "Pozn"}));
        EXPECT_EQ(ini.readString("1", "Nazev", ""), QStringLiteral("Lysá hora"));
        EXPECT_EQ(ini.readString("1", "Pozn", "-"), "");
        EXPECT_EQ(ini.readString("2", "Datum", ""), "1.5.2026");
    }

    // Only the mark at the very start is skipped; elsewhere its bytes are text of the code page.
    writeBytes(file(), "[Zaklad]\r" + bom + "[1]\rNazev=x\r");
    {
        IniStore ini(file());
        EXPECT_EQ(ini.sections(), QStringList({"Zaklad"}));
        EXPECT_EQ(ini.readString("Zaklad", "Nazev", ""), "x");
    }

    // Saved again, the file has the program's own form: no mark, CR LF after every line.
    writeBytes(file(), bom + "[S]\rk=v\r");
    {
        IniStore ini(file());
        ini.writeString("S", "n", "1");
        ini.save();
    }
    EXPECT_EQ(readBytes(file()), QByteArray("[S]\r\nk=v\r\nn=1\r\n\r\n"));
}

TEST_F(IniStoreTest, IntegersFallBackToTheDefault)
{
    // No value in the file is 7, so a 7 below can only be the default. 1.5 is not shortened to 1,
    // and 99999999999, too large for a 32-bit int, is not clamped.
    writeBytes(file(), "[S]\r\na=12\r\nb=abc\r\nc=-4\r\nd=1.5\r\ne=\r\nf=99999999999\r\n");
    IniStore ini(file());
    const struct { const char* key; int expected; } cases[] = {
        {"a", 12}, {"b", 7}, {"c", -4}, {"d", 7}, {"e", 7}, {"f", 7}, {"missing", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(ini.readInteger("S", c.key, 7), c.expected) << c.key;
}

TEST_F(IniStoreTest, WritesKeepOrderOneLineValuesAndCodePage)
{
    writeBytes(file(), "[B]\r\nx=1\r\n[A]\r\ny=2\r\n");
    {
        IniStore ini(file());
        ini.writeString("a", "Y", "3");            // existing key, found ignoring case
        // Each line break becomes one space, whether CRLF or LF, since a value must stay on one
        // line. The new key joins the end of section B, ahead of section A.
        ini.writeString("B", "Pozn", "řádek 1\r\nřádek 2\nkonec");
        ini.writeInteger("C", "n", -5);
        ini.save();
    }
    const QString text = fromCp1250(readBytes(file()));
    // The names keep the spelling of the file, A and y, though they were written as a and Y. The
    // saved form ends each section with a blank line.
    EXPECT_EQ(text, QStringLiteral("[B]\r\nx=1\r\nPozn=řádek 1 řádek 2 konec\r\n\r\n[A]\r\ny=3\r\n\r\n[C]\r\nn=-5\r\n\r\n"));
}

TEST_F(IniStoreTest, EraseSectionAndWriteAgain)
{
    IniStore ini(file());
    ini.writeString("1", "a", "x");
    ini.writeString("2", "a", "y");
    ini.eraseSection("1");
    EXPECT_FALSE(ini.sectionExists("1"));
    EXPECT_EQ(ini.readString("2", "a", ""), "y");
    // The erased section starts anew behind "2" and does not get its old key "a" back.
    ini.writeString("1", "b", "z");
    EXPECT_EQ(ini.sections(), QStringList({"2", "1"}));
    EXPECT_EQ(ini.keys("1"), QStringList({"b"}));
}

TEST_F(IniStoreTest, UnchangedStoreDoesNotRewriteTheFile)
{
    writeBytes(file(), "[S]\nk=v\n"); // LF endings would change if it were rewritten
    {
        // Writing the value already there does not count as a change. The block ends the store's
        // life before the bytes are compared, so a rewrite on destruction would show as well.
        IniStore ini(file());
        ini.writeString("S", "k", "v");
        EXPECT_FALSE(ini.changed());
    }
    EXPECT_EQ(readBytes(file()), QByteArray("[S]\nk=v\n"));
}

TEST_F(IniStoreTest, FailedSaveThrowsNamingTheFileAndStaysChanged)
{
    // A plain file where the folder should be: nothing can be written below it.
    writeBytes(file("plain"), "x");
    // Opening a store on an impossible path does not throw; only the save does.
    IniStore ini(file("plain/busy.ini"));
    ini.writeString("S", "k", "v");
    try {
        ini.save();
        FAIL() << "no error";
    } catch (const BrindelError& e) {
        EXPECT_TRUE(e.message().contains("busy.ini")) << e.message().toStdString();
    }
    // The store must still count as changed, or a later save would skip the unsaved value.
    EXPECT_TRUE(ini.changed());
}

QStringList warnings;

void keepWarning(QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; }

// The caller has told the user of a failed save; the store going out of scope must not write
// the file behind the user's back nor complain a second time.
TEST_F(IniStoreTest, AFailedSaveIsNotWrittenAgainWhenTheStoreGoes)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const QString path = file("Denik.dat");
    {
        IniStore ini(path);
        ini.writeString("Zaklad", "Pocet", "1");
        ASSERT_TRUE(QDir().mkdir(path)); // a folder in the file's place makes the save fail
        try {
            ini.save();
            ADD_FAILURE() << "no error";
        } catch (const BrindelError& e) {
            EXPECT_EQ(e.message(), "Soubor " + path + " nelze uložit: na jeho místě je složka.");
        }
        ASSERT_TRUE(QDir().rmdir(path)); // a write would now succeed
        EXPECT_TRUE(ini.changed());
    }
    EXPECT_FALSE(QFile::exists(path));
    {
        // A change after the failed save is the store's own again: saved when it goes.
        IniStore ini(path);
        ini.writeString("Zaklad", "Pocet", "1");
        ASSERT_TRUE(QDir().mkdir(path));
        EXPECT_THROW(ini.save(), BrindelError);
        ASSERT_TRUE(QDir().rmdir(path));
        ini.writeString("Zaklad", "Pocet", "2");
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList());
    EXPECT_EQ(readBytes(path), QByteArray("[Zaklad]\r\nPocet=2\r\n\r\n"));
}

TEST_F(IniStoreTest, FindsAnExistingFileIgnoringLetterCase)
{
    writeBytes(file("Beskydy.Trs"), "[Pocet]\r\nPocet=1\r\n");
    // On a case-sensitive file system an exact match would find no file, and the read below would
    // give the default 0.
    IniStore ini(file("beskydy.trs"));
    EXPECT_EQ(ini.readInteger("Pocet", "Pocet", 0), 1);
}

TEST_F(IniStoreTest, NamesMatchIgnoringCaseBeyondAscii)
{
    writeBytes(file(), toCp1250(QStringLiteral("[Čárka]\r\nŘádek=1\r\nŽ=2\r\n[ČÁRKA]\r\nŘádek=3\r\n")));
    IniStore ini(file());
    // Č and č differ only in case, so the second section is a repeat of the first and its Řádek=3
    // is ignored.
    EXPECT_EQ(ini.sections(), QStringList({QStringLiteral("Čárka")}));
    EXPECT_EQ(ini.readInteger(QStringLiteral("čÁRKA"), QStringLiteral("řÁDEK"), 0), 1);
    ini.writeString(QStringLiteral("ČÁRKA"), QStringLiteral("ž"), QStringLiteral("4"));
    EXPECT_EQ(ini.keys(QStringLiteral("čárka")), QStringList({QStringLiteral("Řádek"), QStringLiteral("Ž")}));
    EXPECT_EQ(ini.readString(QStringLiteral("Čárka"), QStringLiteral("Ž"), QString()), "4");
}

// Numbers start at 1, so index j holds number j + 1: numbered("k", 3) gives k1, k2, k3.
QStringList numbered(const char* prefix, int n)
{
    QStringList out;
    out.reserve(n);
    for (int j = 1; j <= n; ++j)
        out << QLatin1String(prefix) + QString::number(j);
    return out;
}

// A route of a hundred thousand points: one section whose keys are all read, written anew,
// mostly deleted and added to, and the file saved and read again.
TEST_F(IniStoreTest, ASectionOfAHundredThousandKeys)
{
    constexpr int n = 100000;
    const QStringList k = numbered("k", n), upper = numbered("K", n), values = numbered("v", n),
                      longer = numbered("value ", n), added = numbered("n", n);
    QByteArray bytes = "[1]\r\n";
    for (int j = 0; j < n; ++j)
        bytes += k[j].toLatin1() + "=" + values[j].toLatin1() + "\r\n";
    // Repeated keys far into the section, spelled otherwise: the first still wins.
    bytes += "K10=again\r\nk99999=again\r\n[2]\r\nk1=other\r\n";
    writeBytes(file(), bytes);
    {
        IniStore ini(file());
        EXPECT_EQ(ini.keys("1"), k);
        for (int j = 0; j < n; ++j)
            ASSERT_EQ(ini.readString("1", upper[j], ""), values[j]) << j;
        EXPECT_EQ(ini.readString("2", "k1", ""), "other");
        // The limit is relative to the file: at most five bytes of memory for each byte read.
        EXPECT_LT(ini.memoryUse(), std::size_t(5 * bytes.size()));

        // Every value longer than before, two keys of three gone, a new key for each.
        for (int j = 0; j < n; ++j)
            ini.writeString("1", k[j], longer[j]);
        // Index 0 is k1 and goes, index 1 is k2 and goes, index 2 is k3 and stays. Deleting by the
        // upper-case spelling also checks the lookup after all values have moved to longer ones.
        for (int j = 0; j < n; ++j)
            if ((j + 1) % 3 != 0)
                ini.deleteKey("1", upper[j]);
        for (int j = 0; j < n; ++j)
            ini.writeInteger("1", added[j], j + 1);
        // k1 was deleted above, so it comes back as a new key behind all the added ones.
        ini.writeString("1", "k1", "back");
        ini.save();
    }
    const IniStore ini(file());
    QStringList expected;
    // The kept keys k3, k6 and so on hold their old order, followed by n1 to n100000 and then k1.
    for (int j = 2; j < n; j += 3)
        expected << k[j];
    expected << added << "k1";
    EXPECT_EQ(ini.keys("1"), expected);
    for (int j = 0; j < n; ++j) {
        ASSERT_EQ(ini.readInteger("1", added[j], 0), j + 1) << j;
        // For j = 1 the key k2 is gone and gives "-"; for j = 2 the key k3 gives "value 3".
        ASSERT_EQ(ini.readString("1", k[j], "-"), j == 0 ? "back" : (j + 1) % 3 ? "-" : longer[j]) << j;
    }
    EXPECT_EQ(ini.sections(), QStringList({"1", "2"}));
}

// Most of the routes deleted and saved again: the erased sections come back last, in the
// order they were written, with nothing of their old keys; what was erased is given back.
TEST_F(IniStoreTest, ManySectionsErasedAndWrittenAgain)
{
    constexpr int n = 100000;
    const QStringList names = numbered("", n);
    QByteArray bytes;
    for (int j = 0; j < n; ++j)
        bytes += "[" + names[j].toLatin1() + "]\r\nNazev=T" + names[j].toLatin1() + "\r\n";
    writeBytes(file(), bytes);
    QStringList expected;
    {
        IniStore ini(file());
        ASSERT_EQ(ini.sectionCount(), n);
        // The file's own form, with no table per small section, stays a few times its size.
        const std::size_t full = ini.memoryUse();
        EXPECT_LT(full, std::size_t(5 * bytes.size()));
        // One section in a hundred stays: 1, 101, 201 and so on, 1000 in all.
        for (int j = 0; j < n; ++j)
            if (j % 100 != 0)
                ini.eraseSection(names[j]);
            else
                expected << names[j];
        EXPECT_EQ(ini.sectionCount(), n / 100);
        // With 99 of 100 sections gone, memory must fall below a tenth, which fails if erased text
        // is only marked as dead.
        EXPECT_LT(ini.memoryUse(), full / 10);
        EXPECT_FALSE(ini.valueExists("2", "Nazev"));
        // Writing from the last name to the first makes the order of writing differ from both the
        // number order and the order in the file, so the check on sections can tell them apart.
        for (int j = n - 1; j >= 0; --j) {
            if (j % 100 != 0) {
                ini.writeString(names[j], "Pocet", "0");
                expected << names[j];
            }
        }
        ini.save();
    }
    const IniStore ini(file());
    EXPECT_EQ(ini.sections(), expected);
    for (int j = 0; j < n; ++j)
        ASSERT_EQ(ini.keys(names[j]), j % 100 ? QStringList({"Pocet"}) : QStringList({"Nazev"})) << j;
    // 9901 has index 9900, a multiple of 100, so it was never erased.
    EXPECT_EQ(ini.readString("9901", "nazev", ""), "T9901");
}

TEST_F(IniStoreTest, AValueWrittenOverAndOverDoesNotGrowTheStore)
{
    IniStore ini(file());
    ini.writeString("S", "a", "1");
    const QString wide(100, QLatin1Char('w'));
    // The last round, 19999, is odd, so the wide value is the one that must remain.
    for (int i = 0; i < 20000; ++i)
        ini.writeString("S", "k", i % 2 ? wide : QStringLiteral("x"));
    EXPECT_LT(ini.memoryUse(), std::size_t(1 << 20)); // a store that kept every value: 2 MB
    EXPECT_EQ(ini.readString("S", "k", ""), wide);
    EXPECT_EQ(ini.keys("S"), QStringList({"a", "k"}));
}
