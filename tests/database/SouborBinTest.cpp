/*
 * Pins the fixed-record form of a region byte by byte: 432 bytes for a place in the .uzl file and
 * 424 for a path in the .hrn file, without a header. Helpers build record images by offset,
 * independently of the writer, so reader and writer are each checked against the layout and not
 * merely against each other. Loading goes from the files into the global lists Uzly and Hrany;
 * saving goes back, but only for a list whose change flag is set, which is why tests set ZmenaUzlu
 * and ZmenaHran before UlozDatabaziBin. The later tests feed damaged, missing or unwritable files.
 */
#include "DatabazeTestSupport.h"

#include <QDir>
#include <optional>
#include <random>

#include "database/SouborBin.h"
#include "platform/Error.h"
#include "platform/Real48.h"

namespace {

using surove::bajty;
using surove::int32;
using surove::text;

// 6-byte reals worked out by hand: exponent byte, then the sign-and-fraction bytes.
constexpr std::initializer_list<int> R_18_25 = {0x85, 0, 0, 0, 0, 0x12};
// Worked through: 0x86 is 134, less 129 gives 2^5 = 32; 0x46 is 70, and 70/128 = 0.546875; 32 *
// 1.546875 = 49.5.
constexpr std::initializer_list<int> R_49_5 = {0x86, 0, 0, 0, 0, 0x46};
constexpr std::initializer_list<int> R_0_5 = {0x80, 0, 0, 0, 0, 0x00};
constexpr std::initializer_list<int> R_95 = {0x87, 0, 0, 0, 0, 0x3E};
constexpr std::initializer_list<int> R_12 = {0x84, 0, 0, 0, 0, 0x40};
constexpr std::initializer_list<int> R_1 = {0x81, 0, 0, 0, 0, 0};
// The top bit of the last byte is the sign: 0xD0 is 0x80 plus 0x50, so 2 * (1 + 80/128) = 3.25,
// negated.
constexpr std::initializer_list<int> R_M3_25 = {0x82, 0, 0, 0, 0, 0xD0};

// Gaps and the bytes after each text are filled with junk, which the reader must ignore.
QByteArray prazdnyZaznam(int velikost) { return QByteArray(velikost, char(0xAA)); }

// A text field is a length byte followed by its characters: 51 bytes for names of up to 50, and
// 256 for the note, which therefore runs from 160 to 416. Bytes 153 to 155 are a gap before the
// elevation at 156.
QByteArray zaznamUzlu(const QByteArray& nazev, const QByteArray& textovySoubor, std::initializer_list<int> x,
                      std::initializer_list<int> y)
{
    QByteArray z = prazdnyZaznam(432);
    text(z, 0, nazev);
    text(z, 51, "a.jpg");
    text(z, 102, textovySoubor);
    int32(z, 156, -12);
    text(z, 160, "Pozn\xe1mka"); // "Poznámka"
    bajty(z, 416, {39});
    bajty(z, 420, x);
    bajty(z, 426, y);
    return z;
}

// Ends at 0 and 51, length at 102, note at 108, three code bytes at 364, then the shape: count at
// 368, five distances of 6 bytes from 372 and five elevations of 4 bytes from 404. Bytes 367, 402
// and 403 are gaps.
QByteArray zaznamHrany(const QByteArray& a, const QByteArray& b, std::initializer_list<int> delka)
{
    QByteArray z = prazdnyZaznam(424);
    text(z, 0, a);
    text(z, 51, b);
    bajty(z, 102, delka);
    text(z, 108, "");
    // Path type, first marking and second marking, one byte each.
    bajty(z, 364, {8, 17, 3});
    int32(z, 368, 2);                 // two points in use
    bajty(z, 372, R_1);
    bajty(z, 378, R_M3_25);
    bajty(z, 384, R_12);              // entry 3: beyond the count, kept as stored
    for (int i = 0; i < 12; ++i)
        z[390 + i] = 0;               // entries 4 and 5: zero reals
    int32(z, 404, 620);
    int32(z, 408, -5);
    int32(z, 412, 777);
    int32(z, 416, 0);
    int32(z, 420, 0);
    return z;
}

class SouborBinTest : public DatabazeTest {
protected:
    void zapis(const QByteArray& uzly, const QByteArray& hrany)
    {
        testsupport::writeBytes(souborOblasti(".uzl"), uzly);
        testsupport::writeBytes(souborOblasti(".hrn"), hrany);
    }
    // The recorder is made on demand, so only tests that look at progress pay attention to it;
    // call this before the load.
    void sledujPrubeh() { prubeh.emplace(); }
    std::optional<testsupport::Notifications> prubeh;
};

TEST_F(SouborBinTest, ReadsHandBuiltRecordsFieldByField)
{
    // The text file's name starts with byte 5. The escape ends there because the following x is no
    // hexadecimal digit.
    const QByteArray uzly = zaznamUzlu("Lys\xe1 hora", "\x05x.txt", R_18_25, R_49_5)
        + zaznamUzlu("B", "popis.txt", R_0_5, R_95);
    const QByteArray hrany = zaznamHrany("Lys\xe1 hora", "B", R_12);
    // Extensions spelled as the catalogue spells them: found ignoring case.
    testsupport::writeBytes(slozka.file(JmenoOblasti + "/" + JmenoOblasti + ".Uzl"), uzly);
    testsupport::writeBytes(slozka.file(JmenoOblasti + "/" + JmenoOblasti + ".Hrn"), hrany + QByteArray(100, 'z'));
    sledujPrubeh();

    NactiDatabaziBin();
    ASSERT_EQ(Uzly.size(), 2u);
    const TUzel& a = Uzly.front();
    EXPECT_EQ(a.Nazev, "Lysá hora");
    EXPECT_EQ(a.Obr, "a.jpg");
    EXPECT_EQ(a.Text, ""); // begins with a control character
    EXPECT_EQ(a.Vyska, "-12");
    EXPECT_EQ(a.Pozn, "Poznámka");
    EXPECT_EQ(a.Typ, 39);
    // Exact comparison is right here, as 18.25 and 49.5 have short binary fractions that a 6-byte
    // real holds without loss.
    EXPECT_EQ(a.X, 18.25);
    EXPECT_EQ(a.Y, 49.5);
    const TUzel& b = Uzly.back();
    EXPECT_EQ(b.Nazev, "B");
    EXPECT_EQ(b.Text, "popis.txt");
    EXPECT_EQ(b.X, 0); // 0.5 is no plausible longitude
    EXPECT_EQ(b.Y, 0); // 95 is no latitude

    ASSERT_EQ(Hrany.size(), 1u); // the trailing 100 bytes are no record
    const THrana& h = Hrany.front();
    EXPECT_EQ(h.Uzel1, "Lysá hora");
    EXPECT_EQ(h.Uzel2, "B");
    EXPECT_EQ(h.Delka, "12.00");
    EXPECT_EQ(h.Pozn, "");
    EXPECT_EQ(h.Cesta, 8);
    EXPECT_EQ(h.Znaceni, 17);
    EXPECT_EQ(h.Znaceni2, 3);
    EXPECT_EQ(h.Tvar.PocetBodu, 2);
    EXPECT_EQ(h.Tvar.Vzdalenosti[0], 1.0);
    // The plausibility check concerns the coordinates of places only; a negative shape distance is
    // passed on as stored.
    EXPECT_EQ(h.Tvar.Vzdalenosti[1], -3.25);
    EXPECT_EQ(h.Tvar.Vzdalenosti[2], 12.0);
    EXPECT_EQ(h.Tvar.Vysky[0], 620);
    EXPECT_EQ(h.Tvar.Vysky[1], -5);
    EXPECT_EQ(h.Tvar.Vysky[2], 777);

    // For 2 places and 1 path the announced maximum is 11, while reading advances by one for each
    // record.
    EXPECT_EQ(prubeh->progressMaximum, 5 * 2 + 1);
    EXPECT_EQ(prubeh->progress, 2 + 1);
}

TEST_F(SouborBinTest, WriterPutsEveryFieldAtItsOffset)
{
    TUzel u;
    u.Nazev = "Lysá hora";
    u.Obr = "a.jpg";
    u.Text = "t.txt";
    u.Vyska = "-12";
    u.Pozn = "Poznámka";
    u.Typ = 39;
    u.X = 18.25;
    u.Y = 49.5;
    Uzly.push_back(u);
    THrana h;
    h.Uzel1 = "Lysá hora";
    h.Uzel2 = "B";
    h.Delka = "12";
    h.Cesta = 8;
    h.Znaceni = 17;
    h.Znaceni2 = 3;
    h.Tvar.PocetBodu = 2;
    // The third entry lies above the count of 2 and must still be written.
    h.Tvar.Vzdalenosti = {1.0, -3.25, 12.0, 0, 0};
    h.Tvar.Vysky = {620, -5, 777, 0, 0};
    Hrany.push_back(h);
    ZmenaUzlu = ZmenaHran = true;

    UlozDatabaziBin();
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);

    // Starting from zeros makes the comparison cover the gaps and the unused ends of the text
    // fields as well.
    QByteArray cekanyUzel(432, '\0');
    text(cekanyUzel, 0, "Lys\xe1 hora");
    text(cekanyUzel, 51, "a.jpg");
    text(cekanyUzel, 102, "t.txt");
    int32(cekanyUzel, 156, -12);
    text(cekanyUzel, 160, "Pozn\xe1mka");
    bajty(cekanyUzel, 416, {39});
    bajty(cekanyUzel, 420, R_18_25);
    bajty(cekanyUzel, 426, R_49_5);
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".uzl")), cekanyUzel);

    // Junk bytes can be swapped for zeros by value, because no real field of this record contains
    // the byte 0xAA.
    QByteArray cekanaHrana = zaznamHrany("Lys\xe1 hora", "B", R_12);
    // The writer zeroes the gaps and the bytes after each text.
    for (int i = 0; i < 424; ++i)
        if (uchar(cekanaHrana[i]) == 0xAA)
            cekanaHrana[i] = 0;
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".hrn")), cekanaHrana);
}

TEST_F(SouborBinTest, RoundTripKeepsOrderValuesAndShapeEntriesAboveTheCount)
{
    for (int i = 0; i < 3; ++i) {
        TUzel u;
        u.Nazev = QString("Místo %1").arg(i);
        u.Vyska = QString::number(100 * i - 50);
        // These coordinates have no exact binary form, hence the tolerance of 1e-9 when they are
        // read back.
        u.X = 18.2543 + i;
        u.Y = -49.1;
        Uzly.push_back(u);
    }
    THrana h;
    h.Delka = "3.2";
    h.Tvar.PocetBodu = 2;
    h.Tvar.Vzdalenosti = {0.5, 1.5, 2.25, 3.5, 9.75};
    h.Tvar.Vysky = {1, 2, 3, 4, 5};
    Hrany.push_back(h);
    ZmenaUzlu = ZmenaHran = true;
    UlozDatabaziBin();
    // Kept to compare with a second save made from the loaded data.
    const QByteArray prvni = testsupport::readBytes(souborOblasti(".hrn"));

    VymazDatabazi();
    NactiDatabaziBin();
    ASSERT_EQ(Uzly.size(), 3u);
    int i = 0;
    for (const TUzel& u : Uzly) {
        EXPECT_EQ(u.Nazev, QString("Místo %1").arg(i));
        EXPECT_EQ(u.Vyska, QString::number(100 * i - 50));
        EXPECT_NEAR(u.X, 18.2543 + i, 1e-9);
        EXPECT_NEAR(u.Y, -49.1, 1e-9);
        ++i;
    }
    ASSERT_EQ(Hrany.size(), 1u);
    EXPECT_EQ(Hrany.front().Delka, "3.20");
    EXPECT_EQ(Hrany.front().Tvar.Vzdalenosti[4], 9.75);
    EXPECT_EQ(Hrany.front().Tvar.Vysky[4], 5);
    // The first save cleared the flag, and without it nothing would be written now.
    ZmenaHran = true;
    UlozDatabaziBin();
    // "3.2" came back as "3.20", but both convert to the same real, so loading and saving again
    // changes no byte.
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".hrn")), prvni);
}

TEST_F(SouborBinTest, EmptyFilesGiveAnEmptyRegion)
{
    // 423 bytes are one short of a path record, so they count as none.
    zapis(QByteArray(), QByteArray(423, 'x'));
    sledujPrubeh();
    NactiDatabaziBin();
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(Hrany.empty());
    EXPECT_EQ(prubeh->progressMaximum, 0);
    EXPECT_EQ(prubeh->progress, 0);
}

// The limits are 50 bytes for names and 255 for notes. The letter č takes one byte in the stored
// code page, so 50 of them fit; 51 and 256 characters test the first length that is too long.
TEST_F(SouborBinTest, LongTextsAreCutToTheirFields)
{
    TUzel u;
    u.Nazev = QString(60, QChar(u'č'));
    u.Obr = QString(51, 'o');
    u.Pozn = QString(300, 'p');
    Uzly.push_back(u);
    THrana h;
    h.Uzel1 = QString(70, 'a');
    h.Pozn = QString(256, 'q');
    Hrany.push_back(h);
    ZmenaUzlu = ZmenaHran = true;
    UlozDatabaziBin();
    VymazDatabazi();
    NactiDatabaziBin();
    EXPECT_EQ(Uzly.front().Nazev, QString(50, QChar(u'č')));
    EXPECT_EQ(Uzly.front().Obr, QString(50, 'o'));
    EXPECT_EQ(Uzly.front().Pozn, QString(255, 'p'));
    EXPECT_EQ(Hrany.front().Uzel1, QString(50, 'a'));
    EXPECT_EQ(Hrany.front().Pozn, QString(255, 'q'));
}

TEST_F(SouborBinTest, NumberTextsThatDoNotConvertAreStoredAsZeroAndTheFileStaysWhole)
{
    // An elevation must be a whole number that fits 32 bits: "12.5" and "99999999999" become 0,
    // while the spaces around 7 are tolerated.
    for (const char* vyska : {"", "abc", "12.5", "99999999999", " 7 "}) {
        TUzel u;
        u.Nazev = vyska;
        u.Vyska = vyska;
        Uzly.push_back(u);
    }
    // Lengths may have an exponent, so "1e2" is 100, but "1.2.3" is no number and becomes 0.
    for (const char* delka : {"", "1.2.3", "3.2", "1e2", " -4.5"}) {
        THrana h;
        h.Uzel1 = delka;
        h.Delka = delka;
        Hrany.push_back(h);
    }
    ZmenaUzlu = ZmenaHran = true;
    UlozDatabaziBin();
    // A text that can't be converted must not drop or shorten its record, since that would shift
    // all records after it.
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".uzl")).size(), 5 * 432);
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".hrn")).size(), 5 * 424);
    VymazDatabazi();
    NactiDatabaziBin();
    QStringList vysky, delky;
    for (const TUzel& u : Uzly)
        vysky << u.Vyska;
    for (const THrana& h : Hrany)
        delky << h.Delka;
    EXPECT_EQ(vysky, QStringList({"0", "0", "0", "0", "7"}));
    EXPECT_EQ(delky, QStringList({"0.00", "0.00", "3.20", "100.00", "-4.50"}));
}

TEST_F(SouborBinTest, StoredCoordinatesPassThePlausibilityCheck)
{
    struct Pripad { double x, y, cteneX, cteneY; };
    // Each coordinate is judged on its own: a longitude counts if its size is between 1 and 180, a
    // latitude if between 1 and 90, limits included; otherwise it reads as 0. So 200.0 is dropped
    // while the 90.0 beside it stays.
    const Pripad pripady[] = {
        {0.5, 95.0, 0, 0}, {200.0, 90.0, 0, 90.0}, {-180.0, -90.0, -180.0, -90.0},
        {180.0, -1.0, 180.0, -1.0}, {-1.0, 0.999, -1.0, 0},
    };
    QByteArray uzly;
    for (const Pripad& p : pripady) {
        // The record is built here by hand, so the test covers the reader alone.
        QByteArray z(432, '\0');
        const auto x = platform::toReal48(p.x);
        const auto y = platform::toReal48(p.y);
        for (int i = 0; i < 6; ++i) {
            z[420 + i] = char(x[std::size_t(i)]);
            z[426 + i] = char(y[std::size_t(i)]);
        }
        uzly += z;
    }
    zapis(uzly, QByteArray());
    NactiDatabaziBin();
    // Must hold before the loop below, which advances the iterator once for each case.
    ASSERT_EQ(Uzly.size(), std::size(pripady));
    auto it = Uzly.begin();
    for (const Pripad& p : pripady) {
        EXPECT_EQ(it->X, p.cteneX) << p.x;
        EXPECT_EQ(it->Y, p.cteneY) << p.y;
        ++it;
    }
}

TEST_F(SouborBinTest, DamagedLengthBytesAndShapeCountsStayInsideTheirFields)
{
    QByteArray u(432, 'A');
    // Trusting the length 200 would pull the following fields into the name; the reader stops at
    // 50.
    bajty(u, 0, {200});          // name length beyond its 50-byte field
    text(u, 51, "xyz");
    bajty(u, 160, {255});        // note: the largest length its field holds
    QByteArray h(424, 'B');
    bajty(h, 0, {255});
    // The count is limited to 0 to 5 on loading, so 1000 becomes 5 and the -3 below becomes 0.
    int32(h, 368, 1000);         // shape count far beyond five points
    QByteArray h2(424, '\0');
    int32(h2, 368, -3);
    zapis(u, h + h2);
    NactiDatabaziBin();
    EXPECT_EQ(Uzly.front().Nazev, QString(50, 'A'));
    EXPECT_EQ(Uzly.front().Obr, "xyz");
    EXPECT_EQ(Uzly.front().Pozn.size(), 255);
    EXPECT_EQ(Hrany.front().Uzel1.size(), 50);
    EXPECT_EQ(Hrany.front().Tvar.PocetBodu, 5);
    EXPECT_EQ(Hrany.back().Tvar.PocetBodu, 0);
}

TEST_F(SouborBinTest, GarbageBytesLoadWithoutHarm)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 nahoda(20240611);
    for (int pokus = 0; pokus < 20; ++pokus) {
        // Sizes run from 0 to 4999 bytes, at most 11 whole records, and mostly end in the middle
        // of one.
        QByteArray uzly(int(nahoda() % 5000), '\0');
        QByteArray hrany(int(nahoda() % 5000), '\0');
        for (char& c : uzly)
            c = char(nahoda());
        for (char& c : hrany)
            c = char(nahoda());
        zapis(uzly, hrany);
        VymazDatabazi();
        ASSERT_NO_THROW(NactiDatabaziBin());
        // Whatever the bytes hold, the number of records follows from the file size alone, with
        // the remainder ignored.
        EXPECT_EQ(qsizetype(Uzly.size()), uzly.size() / 432);
        EXPECT_EQ(qsizetype(Hrany.size()), hrany.size() / 424);
        for (const TUzel& u : Uzly) {
            EXPECT_LE(u.Nazev.size(), 50);
            EXPECT_TRUE(u.X == 0 || (std::abs(u.X) >= 1 && std::abs(u.X) <= 180));
        }
        for (const THrana& h : Hrany) {
            EXPECT_GE(h.Tvar.PocetBodu, 0);
            EXPECT_LE(h.Tvar.PocetBodu, 5);
        }
    }
}

TEST_F(SouborBinTest, AMissingFileFailsNamingItAndLeavesBothListsEmpty)
{
    // The places file is in order and holds three records, yet none may remain: a load gives both
    // lists or neither.
    testsupport::writeBytes(souborOblasti(".uzl"), QByteArray(432 * 3, '\0'));
    try {
        NactiDatabaziBin();
        FAIL() << "no error";
    } catch (const platform::BrindelError& e) {
        EXPECT_TRUE(e.message().contains(JmenoOblasti + ".hrn")) << e.message().toStdString();
    }
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(Hrany.empty());
}

TEST_F(SouborBinTest, SavingOnlyChangedPathsLeavesThePlacesFileUntouched)
{
    // The list of places is empty, so writing this file by mistake would replace its 432 bytes
    // with none.
    const QByteArray stareUzly(432, char(0x11));
    zapis(stareUzly, QByteArray());
    Hrany.emplace_back();
    ZmenaHran = true;
    UlozDatabaziBin();
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".uzl")), stareUzly);
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".hrn")).size(), 424);

    // Neither flag: no file is touched, not even a missing one created.
    JmenoOblasti = "Jiná";
    // The save above cleared the flag, so this call has nothing to do, even for a region that has
    // no folder yet.
    UlozDatabaziBin();
    EXPECT_FALSE(QFileInfo::exists(slozka.file("Jiná")));
}

TEST_F(SouborBinTest, AFailedSaveKeepsTheOldFileWholeAndItsFlagSet)
{
    // The paths file's name is taken by a folder, so it cannot be written; the places file
    // before it is written and its flag cleared.
    QDir().mkpath(souborOblasti(".hrn"));
    Uzly.emplace_back();
    Hrany.emplace_back();
    ZmenaUzlu = ZmenaHran = true;
    try {
        UlozDatabaziBin();
        FAIL() << "no error";
    } catch (const platform::BrindelError& e) {
        EXPECT_TRUE(e.message().contains(JmenoOblasti + ".hrn")) << e.message().toStdString();
    }
    // Each flag is cleared once its own file is written, so after a partial failure only the paths
    // are still marked for saving.
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_TRUE(ZmenaHran);
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".uzl")).size(), 432);
    EXPECT_TRUE(QFileInfo(souborOblasti(".hrn")).isDir());

    // A value that no 6-byte real holds fails before anything is written: the old file stays.
    QDir().rmdir(souborOblasti(".hrn"));
    // Can be written only now that the folder which took the name is gone.
    const QByteArray stare(424 * 2, char(0x22));
    testsupport::writeBytes(souborOblasti(".hrn"), stare);
    // A 6-byte real reaches only to about 1.7e38. The places flag is already clear, so this save
    // concerns the paths alone.
    Hrany.front().Delka = "1e300";
    EXPECT_THROW(UlozDatabaziBin(), platform::BrindelError);
    EXPECT_TRUE(ZmenaHran);
    EXPECT_EQ(testsupport::readBytes(souborOblasti(".hrn")), stare);
    EXPECT_TRUE(QDir(slozka.file(JmenoOblasti)).entryList(QDir::Files).size() == 2); // no temporary left
}

TEST_F(SouborBinTest, RecordFunctionsDecodeWholeImages)
{
    // The decoders work on bytes in memory and on a list given by the caller, without files or the
    // global lists. The two trailing bytes "xx" make no record.
    const QByteArray obraz = zaznamUzlu("A", "", R_18_25, R_49_5) + zaznamUzlu("B", "", R_1, R_1) + "xx";
    std::list<TUzel> uzly;
    DekodujUzly(obraz, uzly);
    ASSERT_EQ(uzly.size(), 2u);
    EXPECT_EQ(uzly.back().Nazev, "B");
    EXPECT_EQ(ZakodujUzly(uzly).size(), 2 * 432);
    std::list<THrana> hrany;
    DekodujHrany(zaznamHrany("a", "b", R_12), hrany);
    EXPECT_EQ(hrany.front().Delka, "12.00");
}

} // namespace
