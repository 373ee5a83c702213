/*
 * Checks the INI form of a region: the text a save writes, what a load makes of absent or
 * malformed entries, and the text form of a path's shape. The tests share the lists Uzly and Hrany
 * with the change flags ZmenaUzlu and ZmenaHran. A round trip fills a list, raises its flag,
 * saves, empties memory with VymazDatabazi and loads again. Damaged or partial files are written
 * directly as bytes, so the reader is tested apart from the writer.
 */
#include "DatabazeTestSupport.h"

#include <QDir>

#include "database/SouborBin.h"
#include "database/SouborIni.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"
#include "platform/IniStore.h"

namespace {

class SouborIniTest : public DatabazeTest {
protected:
    void SetUp() override
    {
        DatabazeTest::SetUp();
        // Set after the base set-up so that this name is in force when the test body runs.
        // UlozDatabazi and NactiDatabazi choose the INI form by it, and souborOblasti builds the
        // file names from it.
        JmenoOblasti = UzivatelskaOblast;
    }
    // The text is stored in Windows-1250 exactly as given, so callers must write the \r\n line
    // ends themselves.
    void zapis(const QString& pripona, const QString& obsah)
    {
        testsupport::writeBytes(souborOblasti(pripona), platform::toCp1250(obsah));
    }
    QString precti(const QString& pripona) { return platform::fromCp1250(testsupport::readBytes(souborOblasti(pripona))); }
};

TEST_F(SouborIniTest, PlacesAndPathsRoundTripWithTheirTextForms)
{
    TUzel u;
    u.Nazev = "Lysá hora";
    u.Vyska = "1323";
    u.Typ = 39;
    u.X = 18.2543;
    u.Y = -0.5;
    u.Text = "\x01popis.txt"; // the INI form keeps what the fixed-record reader would drop
    Uzly.push_back(u);
    THrana h;
    h.Uzel1 = "Lysá hora";
    h.Uzel2 = "Ostravice";
    h.Delka = "3.2";
    h.Cesta = 4;
    h.Znaceni = 9;
    h.Znaceni2 = 1;
    h.Tvar.PocetBodu = 2;
    h.Tvar.Vzdalenosti = {1.5, 3, 0, 0, 0};
    h.Tvar.Vysky = {620, 580, 0, 0, 0};
    Hrany.push_back(h);
    Hrany.emplace_back(); // empty shape
    ZmenaUzlu = ZmenaHran = true;
    UlozDatabazi();
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);

    const QString uzly = precti(".uzl");
    EXPECT_TRUE(uzly.contains("[1]\r\nNazev=Lysá hora\r\nVyska=1323\r\nTyp=39\r\nPozn=\r\nObr=\r\nText=\x01popis.txt\r\n"
                              "X=18.254300\r\nY=-0.500000\r\n"));
    EXPECT_TRUE(uzly.contains("[Zaklad]\r\nPocet=1\r\n"));
    const QString hrany = precti(".hrn");
    EXPECT_TRUE(hrany.contains("Delka=3.2\r\nCesta=4\r\nZnaceni=9\r\nZnaceni2=1\r\nPozn=\r\nTvar=1.50 620 3.00 580\r\n"));
    EXPECT_TRUE(hrany.contains("[2]\r\nUzel1=\r\nUzel2=\r\nDelka=\r\nCesta=0\r\nZnaceni=0\r\nZnaceni2=0\r\nPozn=\r\nTvar=\r\n"));

    // Emptying the lists first means that the values checked below can come only from the files.
    VymazDatabazi();
    NactiDatabazi();
    ASSERT_EQ(Uzly.size(), 1u);
    EXPECT_EQ(Uzly.front().Nazev, "Lysá hora");
    // Exact equality holds because six decimals carry all the digits of 18.2543: the stored
    // 18.254300 parses to the same double. A value with more decimals would come back rounded.
    EXPECT_EQ(Uzly.front().X, 18.2543);
    EXPECT_EQ(Uzly.front().Y, -0.5);
    EXPECT_EQ(Uzly.front().Typ, 39);
    EXPECT_EQ(Uzly.front().Text, "\x01popis.txt");
    ASSERT_EQ(Hrany.size(), 2u);
    EXPECT_EQ(Hrany.front().Delka, "3.2");
    EXPECT_EQ(Hrany.front().Tvar.PocetBodu, 2);
    EXPECT_EQ(Hrany.front().Tvar.Vzdalenosti[1], 3.0);
    EXPECT_EQ(Hrany.front().Tvar.Vysky[1], 580);
    EXPECT_EQ(Hrany.back().Tvar.PocetBodu, 0);
}

TEST_F(SouborIniTest, MissingKeysSectionsAndFilesGiveTheDefaults)
{
    NactiDatabaziIni(); // neither file exists: an empty region, no message
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(Hrany.empty());

    // The count is 2 but only section [1] exists, so the second place is built wholly from
    // defaults.
    zapis(".uzl", "[Zaklad]\r\nPocet=2\r\n[1]\r\nTyp=300\r\nX=abc\r\n");
    // The lower-case names still yield one path below, which shows that sections and keys are
    // found regardless of letter case.
    zapis(".hrn", "[zaklad]\r\npocet=1\r\n");
    NactiDatabaziIni();
    ASSERT_EQ(Uzly.size(), 2u);
    EXPECT_EQ(Uzly.front().Nazev, "(název)");
    EXPECT_EQ(Uzly.front().Vyska, "0");
    EXPECT_EQ(Uzly.front().Typ, 44); // low 8 bits of 300
    EXPECT_EQ(Uzly.front().X, 0);    // no number: no coordinate
    EXPECT_EQ(Uzly.back().Nazev, "(název)");
    ASSERT_EQ(Hrany.size(), 1u);
    EXPECT_EQ(Hrany.front().Uzel1, "(1.uzel)");
    EXPECT_EQ(Hrany.front().Uzel2, "(2.uzel)");
    EXPECT_EQ(Hrany.front().Delka, "0");
    EXPECT_EQ(Hrany.front().Tvar.PocetBodu, 0);
}

TEST_F(SouborIniTest, CountsThatAreNoCountReadAsZero)
{
    // A count must be a whole number from end to end: "2x" gives 0, not 2. Section [1] is present
    // each time, so a reader that went by sections instead of Pocet would be caught.
    for (const char* pocet : {"-5", "abc", "", "2x"}) {
        VymazDatabazi();
        zapis(".uzl", QString("[Zaklad]\r\nPocet=%1\r\n[1]\r\nNazev=a\r\n").arg(pocet));
        NactiDatabaziIni();
        EXPECT_TRUE(Uzly.empty()) << pocet;
    }
}

TEST_F(SouborIniTest, ACountFarBeyondTheFileIsADamagedFile)
{
    // This file is good, so the empty Uzly after the error shows that a damaged paths file leaves
    // neither list filled.
    zapis(".uzl", "[Zaklad]\r\nPocet=1\r\n[1]\r\nNazev=a\r\n");
    // Two billion still fits a signed 32-bit integer, so the count is refused for exceeding the
    // five record sections by far, not for being unreadable.
    QString obsah = "[Zaklad]\r\nPocet=2000000000\r\n";
    for (int i = 1; i <= 5; ++i)
        obsah += QString("[%1]\r\nUzel1=a\r\nUzel2=b\r\n").arg(i);
    zapis(".hrn", obsah);
    try {
        NactiDatabaziIni();
        FAIL() << "no error";
    } catch (const platform::BrindelError& e) {
        EXPECT_TRUE(e.message().contains("poškozený")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(JmenoOblasti + ".hrn")) << e.message().toStdString();
    }
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(Hrany.empty());

    // Within the allowance, missing sections are records of defaults.
    zapis(".hrn", QString("[Zaklad]\r\nPocet=%1\r\n").arg(MaxChybejicichOddilu));
    NactiDatabaziIni();
    EXPECT_EQ(Hrany.size(), std::size_t(MaxChybejicichOddilu));
}

// The noun follows the section count: 1 oddíl, 2 to 4 oddíly, from 5 oddílů. The row with 22
// guards against choosing by the last digit alone, which would give oddíly.
TEST_F(SouborIniTest, TheDamagedFileMessageCountsInCzech)
{
    // The sections counted are those of the file, Zaklad included.
    const struct { int oddilu; int zaznamu; const char* konec; } cases[] = {
        {1, 1002, "udává 1002 záznamů, ale obsahuje jen 1 oddíl."},
        {2, 1003, "udává 1003 záznamů, ale obsahuje jen 2 oddíly."},
        {4, 1022, "udává 1022 záznamů, ale obsahuje jen 4 oddíly."},
        {5, 2000, "udává 2000 záznamů, ale obsahuje jen 5 oddílů."},
        {22, 1104, "udává 1104 záznamů, ale obsahuje jen 22 oddílů."},
    };
    for (const auto& c : cases) {
        QString obsah = QString("[Zaklad]\r\nPocet=%1\r\n").arg(c.zaznamu);
        // Zaklad is already one section, so the loop stops one short: for oddilu 4 it adds [1],
        // [2] and [3].
        for (int i = 1; i < c.oddilu; ++i)
            obsah += QString("[%1]\r\nNazev=a\r\n").arg(i);
        zapis(".uzl", obsah);
        try {
            NactiDatabaziIni();
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.oddilu;
        } catch (const platform::BrindelError& e) {
            EXPECT_EQ(e.message(), "Soubor " + QDir::toNativeSeparators(souborOblasti(".uzl")) + " je poškozený: "
                                       + QString::fromUtf8(c.konec));
        }
    }
}

// Tokens alternate between distance and elevation, and characters other than digits, points and
// blanks are ignored. So "x1y,5 6z" reads as "15 6", one point at distance 15 and elevation 6. A
// distance without an elevation still counts as a point.
TEST(TvarTest, ParsesShapeTexts)
{
    struct Pripad {
        const char* text;
        int pocet;
        std::array<double, 5> vzdalenosti;
        std::array<int, 5> vysky;
    };
    const Pripad pripady[] = {
        {"", 0, {}, {}},
        {"1.50 620 3.00 580", 2, {1.5, 3.0}, {620, 580}},
        {"1.50 620 3.00", 2, {1.5, 3.0}, {620, 0}},
        {"1.50 -20", 1, {1.5}, {20}},              // the sign is dropped with the other characters
        {"1.50 620 ", 1, {1.5}, {620}},            // a trailing blank ends the last token only once
        {"1.50  620", 2, {1.5, 620}, {0, 0}},      // two blanks make an empty token
        {"1.2.3 100 2 200", 2, {0, 2}, {100, 200}},// a distance that is no number reads as 0
        {"1 12.5 2 7", 2, {1, 2}, {0, 7}},         // an elevation that is no whole number reads as 0
        {"1 1 2 2 3 3 4 4 5 5 6 6 7 7", 5, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, // beyond point 5: ignored
        {"1 99999999999", 1, {1}, {0}},            // outside 32 bits
        {"x1y,5 6z", 1, {15}, {6}},
    };
    for (const Pripad& p : pripady) {
        const TTvarCesty t = TextNaTvar(p.text);
        EXPECT_EQ(t.PocetBodu, p.pocet) << p.text;
        // All five slots are compared, not just the first PocetBodu. Entries omitted in the table
        // are zero-initialised, so unused points must be zero too.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(t.Vzdalenosti[std::size_t(i)], p.vzdalenosti[std::size_t(i)]) << p.text << " point " << i + 1;
            EXPECT_EQ(t.Vysky[std::size_t(i)], p.vysky[std::size_t(i)]) << p.text << " point " << i + 1;
        }
    }
}

TEST(TvarTest, BuildsOnlyThePointsInUse)
{
    TTvarCesty t;
    // 4.125 is exact in binary and thus a true tie at two decimals. The expected 4.13 requires
    // rounding half away from zero; rounding to even would give 4.12.
    t.Vzdalenosti = {1.5, 3, 4.125, 5, 6};
    t.Vysky = {620, -20, 3, 4, 5};
    t.PocetBodu = 0;
    EXPECT_EQ(TvarNaText(t), "");
    t.PocetBodu = 3;
    EXPECT_EQ(TvarNaText(t), "1.50 620 3.00 -20 4.13 3");
    // A count above the array size is held to the five slots, so nothing is read past their end.
    t.PocetBodu = 99;
    EXPECT_EQ(TvarNaText(t), "1.50 620 3.00 -20 4.13 3 5.00 4 6.00 5");
}

TEST_F(SouborIniTest, DeletedRecordsLeaveTheirOldSectionsWhichAreNotRead)
{
    for (int i = 1; i <= 5; ++i) {
        TUzel u;
        u.Nazev = QString::number(i);
        Uzly.push_back(u);
    }
    ZmenaUzlu = true;
    UlozDatabaziIni();
    Uzly.pop_back();
    // Changing the list directly does not touch the flag, so the test raises it again for the
    // second save.
    ZmenaUzlu = true;
    UlozDatabaziIni();
    platform::IniStore ini(souborOblasti(".uzl"));
    // The default of -1 cannot be confused with a stored count. Pocet alone bounds the load, which
    // is why the leftover section [5] does no harm.
    EXPECT_EQ(ini.readInteger("Zaklad", "Pocet", -1), 4);
    EXPECT_TRUE(ini.sectionExists("5"));
    VymazDatabazi();
    NactiDatabaziIni();
    EXPECT_EQ(Uzly.size(), 4u);
}

TEST_F(SouborIniTest, ANoteWithLineBreaksIsStoredOnOneLine)
{
    TUzel u;
    u.Nazev = "a";
    // Each break becomes one blank, and the pair \r\n counts as a single break. Written raw, it
    // would end the value and leave the rest of the note as a separate INI line.
    u.Pozn = "první\r\ndruhá\ntřetí";
    Uzly.push_back(u);
    ZmenaUzlu = true;
    UlozDatabaziIni();
    VymazDatabazi();
    NactiDatabaziIni();
    ASSERT_EQ(Uzly.size(), 1u);
    EXPECT_EQ(Uzly.front().Pozn, "první druhá třetí");
    EXPECT_EQ(Uzly.front().X, 0); // the keys after the note are still read
}

TEST_F(SouborIniTest, AFailedSaveKeepsItsFlagAndNamesTheFile)
{
    zapis(".uzl", "[Zaklad]\r\nPocet=0\r\n");
    const QByteArray stare = testsupport::readBytes(souborOblasti(".uzl"));
    // A folder under the paths file's name makes that file impossible to write, while the places
    // file stays writable.
    QDir().mkpath(souborOblasti(".hrn"));
    Uzly.emplace_back();
    Hrany.emplace_back();
    ZmenaUzlu = ZmenaHran = true;
    try {
        UlozDatabazi();
        FAIL() << "no error";
    } catch (const platform::BrindelError& e) {
        EXPECT_TRUE(e.message().contains(JmenoOblasti + ".hrn")) << e.message().toStdString();
    }
    // Each flag is lowered on its own once its file is written. The places were saved before the
    // failure, while the paths stay marked for another attempt.
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_TRUE(ZmenaHran);
    EXPECT_NE(testsupport::readBytes(souborOblasti(".uzl")), stare);
}

TEST_F(SouborIniTest, TheFormFollowsTheRegionName)
{
    // A region of any other name, even one differing only in letter case, is fixed-record.
    JmenoOblasti = "uživatelská oblast";
    Uzly.emplace_back();
    // Hrany is empty, but its flag is raised so that a paths file gets written: a fixed-record
    // load reports an error when that file is missing.
    ZmenaUzlu = ZmenaHran = true;
    UlozDatabazi();
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".uzl")).size(), 432);
    VymazDatabazi();
    NactiDatabazi();
    EXPECT_EQ(Uzly.size(), 1u);
}

} // namespace
