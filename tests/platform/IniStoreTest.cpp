#include <gtest/gtest.h>
#include <QDir>

#include "TestSupport.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"
#include "platform/IniStore.h"

using namespace platform;
using testsupport::readBytes;
using testsupport::writeBytes;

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
    bytes.replace("Lysá", toCp1250("Lysá"));
    writeBytes(file(), bytes);
    IniStore ini(file());
    EXPECT_EQ(ini.sections(), QStringList({"Zaklad", "1"}));
    EXPECT_EQ(ini.readInteger("zaklad", "POCET", 0), 3);
    EXPECT_FALSE(ini.valueExists("Zaklad", "Jiny"));
    EXPECT_FALSE(ini.valueExists("Zaklad", "ignored"));
    EXPECT_EQ(ini.readString("Zaklad", "Long", "").size(), 255 - 5); // the line, not the value, is cut
    EXPECT_EQ(ini.readString("1", "Nazev", ""), QStringLiteral("Lysá hora"));
}

TEST_F(IniStoreTest, IntegersFallBackToTheDefault)
{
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
        ini.writeString("B", "Pozn", "řádek 1\r\nřádek 2\nkonec");
        ini.writeInteger("C", "n", -5);
        ini.save();
    }
    const QString text = fromCp1250(readBytes(file()));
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
    ini.writeString("1", "b", "z");
    EXPECT_EQ(ini.sections(), QStringList({"2", "1"}));
    EXPECT_EQ(ini.keys("1"), QStringList({"b"}));
}

TEST_F(IniStoreTest, UnchangedStoreDoesNotRewriteTheFile)
{
    writeBytes(file(), "[S]\nk=v\n"); // LF endings would change if it were rewritten
    {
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
    IniStore ini(file("plain/busy.ini"));
    ini.writeString("S", "k", "v");
    try {
        ini.save();
        FAIL() << "no error";
    } catch (const BrindelError& e) {
        EXPECT_TRUE(e.message().contains("busy.ini")) << e.message().toStdString();
    }
    EXPECT_TRUE(ini.changed());
}

TEST_F(IniStoreTest, FindsAnExistingFileIgnoringLetterCase)
{
    writeBytes(file("Beskydy.Trs"), "[Pocet]\r\nPocet=1\r\n");
    IniStore ini(file("beskydy.trs"));
    EXPECT_EQ(ini.readInteger("Pocet", "Pocet", 0), 1);
}
