// The diary's file and row keys, without windows.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "TestSupport.h"
#include "diary/Denik.h"
#include "platform/Error.h"
#include "platform/IniStore.h"

namespace {

// Every line, the last one included, ends in CR LF, so the result can be written as a complete
// file body. An empty list gives an empty array.
QByteArray lines(std::initializer_list<const char*> l)
{
    QByteArray b;
    for (const char* s : l)
        b += QByteArray(s) + "\r\n";
    return b;
}

// The region, the speed of 18 and the note are the same for every row, so rows differ only in what
// a test passes. The texts go through fromUtf8 because routes and notes hold Czech letters. An
// empty text makes the DenikTxt column "ne", a given one "ano".
QStringList radek(const char* datum, const char* trasa = "Okruh", const char* km = "12.5", const char* text = "")
{
    return SloupceZaznamu(QString::fromUtf8(datum), QStringLiteral("Beskydy"), QString::fromUtf8(trasa),
                          QString::fromUtf8(km), QStringLiteral("18"), QStringLiteral("pěkně"), QString::fromUtf8(text));
}

// The order that the list gives rows: ascending by key, as the list's collation sorts.
std::vector<QString> seradPodle(std::vector<QStringList> radky, int klic, int sloupec)
{
    // The sort is stable, so rows with equal keys keep the order they were given in. The key is
    // chosen by klic, while sloupec picks the column that is returned, so a test can sort by one
    // and look at another.
    std::stable_sort(radky.begin(), radky.end(), [klic](const QStringList& a, const QStringList& b) {
        return KlicRazeniDeniku(a, klic) < KlicRazeniDeniku(b, klic);
    });
    std::vector<QString> v;
    for (const auto& r : radky)
        v.push_back(r.at(sloupec));
    return v;
}

TEST(DenikKlic, DateKeyIsTheDayNumberInScientificNotation)
{
    // 38504 is 3.8504 times ten to the fourth. The leading blank stands where a negative day has
    // its minus sign, which keeps the key at 23 characters either way.
    EXPECT_EQ(KlicDne(38504), QStringLiteral(" 3.85040000000000E+0004"));
    EXPECT_EQ(DenZData(QStringLiteral("1.6.2005")), 38504);
    EXPECT_EQ(KlicRazeniDeniku(radek("1.6.2005"), DenikDatum), QStringLiteral(" 3.85040000000000E+0004"));
    EXPECT_EQ(KlicRazeniDeniku(radek("1.6.2005"), DenikDatum).size(), 23);
    // Day 0 is 30.12.1899; the day numbers elsewhere in these tests count from it, and earlier
    // dates go negative.
    EXPECT_EQ(DenZData(QStringLiteral("30.12.1899")), 0);
    EXPECT_EQ(KlicDne(0), QStringLiteral(" 0.00000000000000E+0000"));
    EXPECT_EQ(KlicDne(-2), QStringLiteral("-2.00000000000000E+0000"));
    // The bounds of the shared exponent.
    EXPECT_EQ(DenZData(QStringLiteral("18.5.1927")), 10000);
    EXPECT_EQ(DenZData(QStringLiteral("13.10.2173")), 99999);
    // Keys compare as text, which follows the day order only while the exponents agree. Day 9999
    // would be 9.999 with E+0003 and come after day 10000, which is 1.0 with E+0004; from 10000 to
    // 99999 the exponent stays the same.
    EXPECT_TRUE(KlicDne(99999).endsWith(QLatin1String("E+0004")));
    // Two digits where the format has one, and blanks around the text, read as well.
    EXPECT_EQ(DenZData(QStringLiteral(" 01.06.2005 ")), 38504);
}

TEST(DenikKlic, DateOrderIsNotTextOrder)
{
    // As plain text the dates would run 1.1.2006, 12.11.2005, 31.12.1999, 7.5.2005: the newest
    // first and the oldest third. Only the day number in the key puts them in the order of time.
    const std::vector<QStringList> radky = {radek("12.11.2005"), radek("7.5.2005"), radek("31.12.1999"),
                                            radek("1.1.2006")};
    EXPECT_EQ(seradPodle(radky, DenikDatum, DenikDatum),
              (std::vector<QString>{"31.12.1999", "7.5.2005", "12.11.2005", "1.1.2006"}));
}

TEST(DenikKlic, DatesThatAreNoDatesThrowNamingTheText)
{
    // Besides plain nonsense these are near misses: a day or month out of range, 29 February in a
    // common year, an empty part, a fourth part, a five-digit year, a sign and commas for points.
    // A parser that is lenient in one place would let one of them through.
    for (const char* spatne : {"abc", "32.1.2005", "29.2.2005", "1.13.2005", "1..2005", "1.6.2005.1", "1.6.20055",
                               "-1.6.2005", "1,6,2005"}) {
        try {
            DenZData(QString::fromUtf8(spatne));
            // Reached only when DenZData returns. Without it a text wrongly taken for a date would
            // pass unnoticed, since the checks stand in the handler.
            ADD_FAILURE() << spatne;
        } catch (const platform::BrindelError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(spatne))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("není platné datum"))) << e.message().toStdString();
        }
    }
    // No date at all is told as such: quoting nothing would tell nothing.
    for (const char* prazdne : {"", "   "}) {
        try {
            DenZData(QString::fromUtf8(prazdne));
            ADD_FAILURE() << '"' << prazdne << '"';
        } catch (const platform::BrindelError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Jízda v deníku nemá datum."));
        }
    }
    // A huge text is named, not copied whole into the message.
    try {
        DenZData(QString(100000, QLatin1Char('9')));
        ADD_FAILURE();
    } catch (const platform::BrindelError& e) {
        // The limit covers the whole message, so the quoted part of the 100,000 digits has to be
        // cut well below that.
        EXPECT_LT(e.message().size(), 200);
    }
    // The counterpart of the refused 29.2.2005: 2004 is a leap year, so the day exists. The
    // expected number comes from QDate's own count, 38046 days after day 0.
    EXPECT_EQ(DenZData(QStringLiteral("29.2.2004")), QDate(1899, 12, 30).daysTo(QDate(2004, 2, 29)));
}

TEST(DenikKlic, NumbersArePaddedToFourPlacesBeforeThePoint)
{
    // The blanks make up for characters missing before the point, whether or not they are digits:
    // "12.5" has two and gets two blanks, ".5" has none and gets four. "12,5" holds no point, so
    // all its four characters count and nothing is added. A longer number such as "12345.6" is
    // left as it is, never cut.
    const struct { const char* text; const char* klic; } pripady[] = {
        {"12.5", "  12.5"}, {"7", "   7"}, {"100", " 100"}, {"1234", "1234"}, {"12345.6", "12345.6"},
        {"", "    "}, {".5", "    .5"}, {"abc", " abc"}, {"12,5", "12,5"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(DoplnCislo(QString::fromUtf8(p.text)), QString::fromUtf8(p.klic)) << p.text;
        EXPECT_EQ(KlicRazeniDeniku(radek("1.1.2005", "x", p.text), DenikDelka), QString::fromUtf8(p.klic));
    }
    const std::vector<QStringList> radky = {radek("1.1.2005", "a", "100"), radek("1.1.2005", "b", "12.5"),
                                            radek("1.1.2005", "c", "9")};
    // A blank sorts below any digit, so "   9" comes before "  12.5" and that before " 100".
    // Unpadded, the texts would sort as 100, 12.5, 9.
    EXPECT_EQ(seradPodle(radky, DenikDelka, DenikDelka), (std::vector<QString>{"9", "12.5", "100"}));
}

TEST(DenikKlic, OtherColumnsKeyByTheirText)
{
    const QStringList r = radek("1.1.2005", "Okruh", "5", "./a.txt");
    EXPECT_EQ(r.at(DenikTxt), "ano");
    EXPECT_EQ(radek("1.1.2005").at(DenikTxt), "ne");
    // These columns need no conversion, so a row with a bad date can still be keyed by them. That
    // is what lets a damaged diary load by route when it stops by date.
    for (int k : {DenikOblast, DenikTrasa, DenikTxt, DenikPozn, DenikText})
        EXPECT_EQ(KlicRazeniDeniku(r, k), r.at(k)) << k;
    // The text key never converts a date.
    EXPECT_EQ(KlicRazeniDeniku(radek("no date"), DenikTrasa), "Okruh");
}

TEST(DenikJmena, SaveAsNamingAndTheFileNamePart)
{
    // A name is kept when it ends in .dnk or .dat in any mix of case; otherwise .dnk is appended,
    // and a foreign ending stays in front of it, as in jizdy.txt.dnk. The point belongs to the
    // ending: "dat" alone gets one, while a file called just ".dnk" already has it.
    const struct { const char* zvolene; const char* ulozene; } pripady[] = {
        {"/d/jizdy", "/d/jizdy.dnk"}, {"/d/JIZDY.DAT", "/d/JIZDY.DAT"}, {"/d/jizdy.txt", "/d/jizdy.txt.dnk"},
        {"/d/j.DnK", "/d/j.DnK"}, {"dat", "dat.dnk"}, {"/d/.dnk", "/d/.dnk"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(JmenoUlozenehoDeniku(QString::fromUtf8(p.zvolene)), QString::fromUtf8(p.ulozene)) << p.zvolene;
    EXPECT_EQ(JmenoSouboruDeniku(QStringLiteral("/home/a/Nový.dnk")), QStringLiteral("Nový.dnk"));
    // A backslash separates folders here too, whatever the platform, so a path written on Windows
    // still gives its last part.
    EXPECT_EQ(JmenoSouboruDeniku(QStringLiteral("C:\\Jizdy\\2005.dnk")), QStringLiteral("2005.dnk"));
    EXPECT_EQ(JmenoSouboruDeniku(QStringLiteral("Denik.dat")), QStringLiteral("Denik.dat"));
}

TEST(DenikJmena, ABareNameIsInTheProgramFolder)
{
    testsupport::ProgramFolder prog;
    const QString jinde = QDir::currentPath();
    EXPECT_EQ(CestaDeniku(QStringLiteral("Denik.dat")), prog.file("Denik.dat"));
    // Guards against resolving the bare name by the current directory, which depends on how the
    // program was started. An absolute path, as below, passes through unchanged.
    EXPECT_NE(CestaDeniku(QStringLiteral("Denik.dat")), jinde + "/Denik.dat");
    EXPECT_EQ(CestaDeniku(QStringLiteral("/data/j.dnk")), QStringLiteral("/data/j.dnk"));
}

// Each test gets a new fixture object and with it its own prog and path; the diary file itself
// does not exist until a test writes it. Members are initialised in the order of declaration and
// soubor is computed from prog, so prog must stay first.
class DenikSoubor : public ::testing::Test {
protected:
    testsupport::ProgramFolder prog;
    QString soubor = prog.file("Denik.dat");
    // A new store is built on each call, so a test can rewrite the file and load again without
    // holding a store from before the write.
    NactenyDenik cti(int klic) { return CtiDenik(platform::IniStore(soubor), klic); }
};

TEST_F(DenikSoubor, SaveThenLoadKeepsEveryFieldAndTheOrder)
{
    const std::vector<QStringList> radky = {radek("12.11.2005", "Čertův mlýn", "48.3", "./texty/a.txt"),
                                            radek("7.5.2005", "Radhošť", "100")};
    UlozDenikDoSouboru(soubor, radky);
    const QByteArray b = testsupport::readBytes(soubor);
    EXPECT_TRUE(b.startsWith("[Zaklad]\r\nPocet=2\r\n")) << b.left(40).toStdString();
    EXPECT_LT(b.indexOf("[1]\r\nDatum=12.11.2005\r\nOblast=Beskydy\r\nTrasa="), b.indexOf("[2]\r\n"));
    EXPECT_LT(b.indexOf("Delka="), b.indexOf("AVS="));
    EXPECT_LT(b.indexOf("AVS="), b.indexOf("Pozn="));
    EXPECT_LT(b.indexOf("Pozn="), b.indexOf("Text="));
    // The key is fixed at load time by the column passed here, which is why Klic below is the
    // route and not a day number.
    const NactenyDenik d = cti(DenikTrasa);
    EXPECT_TRUE(d.Chyba.isEmpty());
    ASSERT_EQ(d.Radky.size(), 2u);
    // The comparison takes in the "ano" or "ne" column, which a load works out from whether the
    // entry has a text.
    EXPECT_EQ(d.Radky[0].Sloupce, radky[0]);
    EXPECT_EQ(d.Radky[1].Sloupce, radky[1]);
    EXPECT_EQ(d.Radky[0].Klic, QStringLiteral("Čertův mlýn"));
}

TEST_F(DenikSoubor, SavingFewerRowsLeavesTheHigherSectionsAndLoadsTheCount)
{
    std::vector<QStringList> pet;
    // The bytes behind constData belong to a temporary that lives until the end of the full
    // expression. That is long enough, because radek copies them into a QString.
    for (int i = 1; i <= 5; ++i)
        pet.push_back(radek("1.1.2005", QStringLiteral("T%1").arg(i).toUtf8().constData()));
    UlozDenikDoSouboru(soubor, pet);
    // The rows T5, T4, T3 go to sections 1 to 3, numbered by their place in the list and not by
    // where they stood before. Sections 4 and 5 are not touched and still hold T4 and T5 of the
    // first save.
    UlozDenikDoSouboru(soubor, {pet[4], pet[3], pet[2]});
    const platform::IniStore ini(soubor);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Zaklad"), QStringLiteral("Pocet"), -1), 3);
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("4")));
    EXPECT_EQ(ini.readString(QStringLiteral("5"), QStringLiteral("Trasa"), QString()), QStringLiteral("T5"));
    const NactenyDenik d = CtiDenik(ini, DenikDatum);
    // The load goes by the count of 3, so the leftover sections do not come back as rides,
    // although T5 now stands in the file twice, in sections 1 and 5.
    ASSERT_EQ(d.Radky.size(), 3u);
    EXPECT_EQ(d.Radky[0].Sloupce.at(DenikTrasa), QStringLiteral("T5"));
    EXPECT_EQ(d.Radky[2].Sloupce.at(DenikTrasa), QStringLiteral("T3"));
}

TEST_F(DenikSoubor, AMissingSectionReadsEmptyByRouteAndStopsByDate)
{
    testsupport::writeBytes(soubor, lines({"[Zaklad]", "Pocet=2", "[1]", "Datum=7.5.2005", "Trasa=Okruh", "Text=a.txt"}));
    const NactenyDenik podleTrasy = cti(DenikTrasa);
    EXPECT_TRUE(podleTrasy.Chyba.isEmpty());
    EXPECT_TRUE(podleTrasy.Cely);
    ASSERT_EQ(podleTrasy.Radky.size(), 2u);
    EXPECT_EQ(podleTrasy.Radky[0].Sloupce.at(DenikTxt), "ano");
    // A row within the count is made even when its section is absent: seven empty columns and "ne"
    // for the text, so later rows keep their places.
    EXPECT_EQ(podleTrasy.Radky[1].Sloupce, QStringList({"", "", "", "", "", "ne", "", ""}));

    const NactenyDenik podleData = cti(DenikDatum);
    // The error of the row's date is handed back in Chyba, not thrown, so the caller still gets
    // the rows read up to there.
    EXPECT_EQ(podleData.Chyba, QStringLiteral("Jízda v deníku nemá datum."));
    EXPECT_FALSE(podleData.Cely);
    // The row read before stays keyed; the row the load stopped at stays without a key.
    ASSERT_EQ(podleData.Radky.size(), 2u);
    EXPECT_EQ(podleData.Radky[0].Klic, KlicDne(DenZData(QStringLiteral("7.5.2005"))));
    EXPECT_TRUE(podleData.Radky[1].Klic.isEmpty());
}

TEST_F(DenikSoubor, CountsFromOutsideAreBounded)
{
    // Sections 1 and 3 lie within the count: up to 2 + kPrazdnychRadkuNavic empty rows join
    // them. Rows that the count names and that are not made leave the diary not read whole.
    const struct { const char* pocet; std::size_t radku; bool cely; const char* vSouboru; } pripady[] = {
        {"abc", 0, false, ""}, {"-5", 0, false, ""}, {"", 0, false, ""}, {"0", 0, true, "0"},
        {"1", 1, true, "1"}, {"3", 3, true, "3"}, {" +003", 3, true, "3"}, {"4", 4, true, "4"},
        {"2147483647", std::size_t(2 + 2 + kPrazdnychRadkuNavic), false, "2147483647"},
        {"99999999999999", 0, false, "99999999999999"},
    };
    // Sections x and 07 are no row numbers and add nothing. For the huge count the two real
    // sections are joined by at most 2 + kPrazdnychRadkuNavic empty rows. Counts of 0 and 1 leave
    // section 3 out and still read as whole, because the count decides what belongs to the diary.
    for (const auto& p : pripady) {
        testsupport::writeBytes(soubor, "[Zaklad]\r\nPocet=" + QByteArray(p.pocet) +
                                            "\r\n[1]\r\nTrasa=a\r\n[3]\r\nTrasa=c\r\n[x]\r\n[07]\r\n");
        const NactenyDenik d = cti(DenikTrasa);
        EXPECT_EQ(d.Radky.size(), p.radku) << p.pocet;
        EXPECT_EQ(d.Cely, p.cely) << p.pocet;
        // The count is kept in its plain form, so " +003" comes back as "3". One beyond the
        // integer range makes no rows but keeps its text, while one that is no number or is
        // negative leaves this empty.
        EXPECT_EQ(d.PocetVSouboru, QString::fromLatin1(p.vSouboru)) << p.pocet;
    }
    // A missing file is an empty diary, without an error.
    QFile::remove(soubor);
    EXPECT_TRUE(cti(DenikDatum).Radky.empty());
    // Reading must not create the file.
    EXPECT_FALSE(QFileInfo::exists(soubor));
}

// Which files the rows stand for whole, and how few rows hostile files make. A file read
// whole may be written over by the diary's rows; one that is not would lose rides.
TEST_F(DenikSoubor, WhatIsReadWholeAndHowManyRowsHostileFilesMake)
{
    const QByteArray tri = "[1]\r\nDatum=1.1.2005\r\n[2]\r\nDatum=2.2.2005\r\n[3]\r\nDatum=3.3.2005\r\n";
    QByteArray sest = "[Zaklad]\r\nPocet=6\r\n";
    // Row 3 has month 13. By date the load stops there with 3 rows, the failing one included; by
    // route the date is never converted and all 6 are read. The %1 stands twice and both places
    // take i.
    for (int i = 1; i <= 6; ++i)
        sest += QStringLiteral("[%1]\r\nDatum=%2\r\nTrasa=T%1\r\n").arg(i).arg(i == 3 ? "3.13.2005" : "1.1.2005").toLatin1();
    // A huge count beside one entry of a huge number; in a few hundred bytes.
    QByteArray obri = "[Zaklad]\r\nPocet=2000000000\r\n[1999999999]\r\nDatum=1.1.2005\r\nOblast=Beskydy\r\n"
                      "Trasa=Okruh kolem Radhoště a zpět\r\nDelka=48.3\r\nAVS=18\r\nPozn=";
    const QByteArray konec = "\r\nText=a.txt\r\n";
    // Pads the note so that the file comes to exactly 228 bytes, which is checked before the cases
    // run. Sizes count bytes, so the Czech letters in the route take two each.
    obri += QByteArray(228 - obri.size() - konec.size(), 'x') + konec;
    QByteArray milion = "[Zaklad]\r\nPocet=2000000000\r\n";
    // Sections 999990 to 999999 under a count of two billion. The expected 10 +
    // kPrazdnychRadkuNavic rows are the allowance for empty ones, used up long before the first of
    // these sections is reached.
    for (int i = 0; i < 10; ++i)
        milion += "[" + QByteArray::number(999990 + i) + "]\r\nTrasa=t\r\n";
    const struct {
        const char* nazev;
        QByteArray obsah;
        int klic;
        std::size_t radku;
        bool cely;
    } pripady[] = {
        {"empty file", "", DenikDatum, 0, true},
        {"blank lines", "\r\n \r\n\x1a\r\n", DenikDatum, 0, true},
        {"Zaklad without a count", "[Zaklad]\r\n", DenikDatum, 0, true},
        {"entries without a count", "[Zaklad]\r\n" + tri, DenikDatum, 0, false},
        {"text that holds no section", "Datum=1.1.2005 a tak dále\r\n", DenikDatum, 0, false},
        {"CR LF", "[Zaklad]\r\nPocet=3\r\n" + tri, DenikDatum, 3, true},
        {"CR only", QByteArray("[Zaklad]\r\nPocet=3\r\n" + tri).replace("\r\n", "\r"), DenikDatum, 3, true},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF[Zaklad]\r\nPocet=3\r\n" + tri, DenikDatum, 3, true},
        {"bad date at row 3 of 6", sest, DenikDatum, 3, false},
        {"bad date at row 3 of 6, by route", sest, DenikTrasa, 6, true},
        {"count beyond the integer range", "[Zaklad]\r\nPocet=99999999999\r\n" + tri, DenikDatum, 0, false},
        {"huge section number", obri, DenikTrasa, std::size_t(1 + kPrazdnychRadkuNavic), false},
        {"highest section number", "[Zaklad]\r\nPocet=2147483647\r\n[2147483647]\r\nTrasa=t\r\n", DenikTrasa,
         std::size_t(1 + kPrazdnychRadkuNavic), false},
        {"ten sections near a million", milion, DenikTrasa, std::size_t(10 + kPrazdnychRadkuNavic), false},
    };
    ASSERT_EQ(obri.size(), 228);
    ASSERT_LT(milion.size(), 300);
    for (const auto& p : pripady) {
        // Names the case in any failure reported from the rest of the loop body, as the rows and
        // flags alone would not tell which file it was.
        SCOPED_TRACE(p.nazev);
        testsupport::writeBytes(soubor, p.obsah);
        const NactenyDenik d = cti(p.klic);
        EXPECT_EQ(d.Radky.size(), p.radku);
        EXPECT_EQ(d.Cely, p.cely);
    }
    // The rows of the CR-only file and the marked one are the rides, field for field.
    testsupport::writeBytes(soubor, "\xEF\xBB\xBF[Zaklad]\rPocet=3\r" + QByteArray(tri).replace("\r\n", "\r"));
    const NactenyDenik d = cti(DenikDatum);
    ASSERT_EQ(d.Radky.size(), 3u);
    // The last row's date shows that the lines were split correctly up to the end, which the
    // number of rows alone would not.
    EXPECT_EQ(d.Radky[2].Sloupce.at(DenikDatum), QStringLiteral("3.3.2005"));
}

TEST_F(DenikSoubor, LongValuesAndJunk)
{
    // Binary junk and a value of 100,000 characters read without harm, and a saved value is
    // cut to 255 characters.
    QByteArray junk = "[Zaklad]\r\nPocet=2\r\n[1]\r\nTrasa=";
    junk += QByteArray(100000, 'x') + "\r\nPozn=";
    // 37 is odd, so i * 37 % 256 runs through all 256 byte values in every 256 steps, zero and CR
    // among them. Only LF is replaced by 1, first at i = 194, where 194 * 37 = 7178 leaves 10.
    for (int i = 0; i < 2000; ++i)
        junk += char(i * 37 % 256 == '\n' ? 1 : i * 37 % 256);
    junk += "\r\n[2]\r\n\x1a\r\n";
    testsupport::writeBytes(soubor, junk);
    const NactenyDenik d = cti(DenikTrasa);
    ASSERT_EQ(d.Radky.size(), 2u);
    // An upper bound, not an equality: reading cuts the line together with its key, so of 255
    // characters "Trasa=" takes 6 and 249 are left for the value.
    EXPECT_LE(d.Radky[0].Sloupce.at(DenikTrasa).size(), 255);

    UlozDenikDoSouboru(soubor, {SloupceZaznamu(QString(), QString(), QString(300, QLatin1Char('t')), QString(),
                                               QString(), QStringLiteral("řádek\nznovu"), QString())});
    // The saved row has no date, so it has to be loaded by route; by date the load would stop at
    // it.
    const NactenyDenik z = cti(DenikTrasa);
    ASSERT_EQ(z.Radky.size(), 1u);
    // The file holds the value cut to 255; reading cuts the line, key included, at 255.
    EXPECT_TRUE(testsupport::readBytes(soubor).contains("Trasa=" + QByteArray(255, 't') + "\r\n"));
    // A line break written raw into a value would start a new line of the file, and "znovu" would
    // no longer belong to the note.
    EXPECT_FALSE(z.Radky[0].Sloupce.at(DenikPozn).contains(QLatin1Char('\n')));
}

TEST_F(DenikSoubor, AFileThatCannotBeWrittenThrowsNamingItAndStaysWhole)
{
    UlozDenikDoSouboru(soubor, {radek("1.1.2005")});
    // Kept to compare byte for byte after the failed save at the end.
    const QByteArray predtim = testsupport::readBytes(soubor);
    // A name that is a folder or a FIFO: told as a file that cannot be saved, as every save
    // tells it.
    const QString slozka = prog.file("slozka.dnk");
    QDir().mkpath(slozka);
    const QString fifo = prog.file("fifo.dnk");
    // Opening a FIFO for writing normally waits for a reader, so a save that did not look at the
    // kind of file first could hang here instead of throwing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct { QString cesta; const char* duvod; } cile[] = {
        {slozka, "na jeho místě je složka."}, {fifo, "není to obyčejný soubor."}};
    for (const auto& c : cile) {
        try {
            UlozDenikDoSouboru(c.cesta, {radek("1.1.2005")});
            ADD_FAILURE() << c.duvod;
        } catch (const platform::BrindelError& e) {
            // Both texts go into one arg call, which fills the places at once; with two calls in a
            // row a percent sign and digit in the path could be taken for a placeholder.
            EXPECT_EQ(e.message(), QStringLiteral("Soubor %1 nelze uložit: %2")
                                       .arg(QDir::toNativeSeparators(c.cesta), QString::fromUtf8(c.duvod)));
        }
    }
    // A save that writes a temporary file and renames it over the target would have put an
    // ordinary file in the FIFO's place.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    // A folder that cannot be written.
    QFile::setPermissions(prog.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root may write whatever the permissions say, so the check runs only where the folder really
    // refuses writing.
    if (!QFileInfo(prog.path()).isWritable()) {
        EXPECT_THROW(UlozDenikDoSouboru(soubor, {radek("2.2.2006"), radek("3.3.2007")}), platform::BrindelError);
        EXPECT_EQ(testsupport::readBytes(soubor), predtim);
    }
    // Removing files from a folder needs write permission on it, so it is given back before the
    // fixture goes. The checks above are EXPECTs, which do not leave the test early and skip this.
    QFile::setPermissions(prog.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
