// The OziExplorer files of the route: the layout chosen by the extension, the short names,
// and the lines as bytes of code page 1250.
#include <gtest/gtest.h>

#include <QDir>

#include "TestSupport.h"
#include "database/Model.h"
#include "output/Ozi.h"
#include "planning/Trasa.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"

namespace {

TEST(OziNazev, CutToTenThenMappedThenUpperCased)
{
    // In the first row the ten characters kept are "Žďárská Či", which become "ZDARSKA CI". The
    // last row shows that a character outside the 16-bit range counts as one: ten bicycles stay,
    // though each takes two QChars.
    const struct {
        const char* nazev;
        const char* kratky;
    } pripady[] = {
        {"Žďárská Čičina", "ZDARSKA CI"},
        {"Radhošť", "RADHOST"},
        {"", ""},
        {"a-z 0-9, x", "A-Z 0-9, X"},
        {"ÁÄáäĆČćčĎď", "AAAACCCCDD"},
        {"ÉËĚéëěÍíĽľ", "EEEEEEIILL"},
        {"ĹĺŃŇńňÓÖóö", "LLNNNNOOOO"},
        {"ŔŘŕřŠŚšśŤť", "RRRRSSSSTT"},
        {"ŮÚÜůúüÝýŽŹ", "UUUUUUYYZZ"},
        {"žź", "ZZ"},
        // Letters of the code page outside the table stay as they are, in their case.
        {"Ôô Ąą Łł Şş", "Ôô Ąą Łł Ş"},
        {"Ţţ Żż ß", "Ţţ Żż ß"},
        {"ñçàè", "ñçàè"},
        // The cut comes first: the eleventh character does not count.
        {"abcdefghijŽ", "ABCDEFGHIJ"},
        {"🚲🚲🚲🚲🚲🚲🚲🚲🚲🚲🚲", "🚲🚲🚲🚲🚲🚲🚲🚲🚲🚲"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(KratkyNazevOzi(QString::fromUtf8(p.nazev)), QString::fromUtf8(p.kratky)) << p.nazev;
}

TEST(OziFormat, TheFirstOccurrenceOfTheExtensionMustEndTheName)
{
    // In "a.plt.wpt" the first ".wpt" ends the name, so it is a waypoint file. In "a.plt.plt" the
    // first ".plt" stands in the middle, and the second one does not help.
    const struct {
        const char* jmeno;
        FormatOzi format;
    } pripady[] = {
        {"a.plt", FormatOzi::Trasa},   {"a.PLT", FormatOzi::Trasa}, {"/t/Výlet.Plt", FormatOzi::Trasa},
        {"a.wpt", FormatOzi::Body},    {"a.Wpt", FormatOzi::Body},  {"a.plt.wpt", FormatOzi::Body},
        {"a.plt.plt", FormatOzi::Neznamy}, {"a.wpt.wpt", FormatOzi::Neznamy},
        {"a.txt", FormatOzi::Neznamy}, {"aplt", FormatOzi::Neznamy}, {"a.plt ", FormatOzi::Neznamy},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(FormatOziZeJmena(QString::fromUtf8(p.jmeno)), p.format) << p.jmeno;
}

class OziSoubor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The places and the route are global, so leftovers from another test would show up in the
        // text written here.
        VymazDatabazi();
        BodyTrasy.clear();
    }
    void TearDown() override
    {
        // Emptied again so that tests of other fixtures do not inherit these places.
        VymazDatabazi();
        BodyTrasy.clear();
    }
    // Takes latitude (Y) before longitude (X), the order in which the lines carry them. The
    // elevation is a text and may hold something that is not a number.
    static TUzel& misto(const QString& nazev, double y, double x, const QString& vyska)
    {
        TUzel& u = testsupport::misto(nazev, vyska);
        u.Y = y;
        u.X = x;
        return u;
    }
    static void trasa(std::initializer_list<QString> body)
    {
        // Only the name is stored in the route; one that has no place in the database is how these
        // tests make a missing place.
        for (const QString& b : body)
            BodyTrasy.push_back(TBod{b});
    }
    static QByteArray cp(const char* utf8) { return platform::toCp1250(QString::fromUtf8(utf8)); }

    testsupport::ScriptedMessages zpravy;
    testsupport::ProgramFolder slozka;
};

TEST_F(OziSoubor, TrackLinesWithSixDecimalsSignsAndTheMissingPlace)
{
    misto(QStringLiteral("Lysá hora"), 49.5, 18.25, QStringLiteral("612"));
    misto(QStringLiteral("Greenwich"), -33.25, -0.5, QStringLiteral("12"));
    // The seventh decimal is there to be dropped: 0.1234564 is written as 0.123456.
    misto(QStringLiteral("Kousek"), 0.1234564, 17.25, QStringLiteral("0"));
    // "Nikde" is not in the database; its point is kept, with zero coordinates and the elevation
    // -9999.
    trasa({QStringLiteral("Lysá hora"), QStringLiteral("Greenwich"), QStringLiteral("Nikde"), QStringLiteral("Kousek")});
    EXPECT_EQ(TextOzi(FormatOzi::Trasa), QByteArray("Datum,WGS 84\r\n"
                                                    "TP,D,49.500000,18.250000,,,1,612.0,,,,,\r\n"
                                                    "TP,D,-33.250000,-0.500000,,,1,12.0,,,,,\r\n"
                                                    "TP,D,0.000000,0.000000,,,1,-9999.0,,,,,\r\n"
                                                    "TP,D,0.123456,17.250000,,,1,0.0,,,,,\r\n"));
}

TEST_F(OziSoubor, WaypointLinesCarryTheShortAndTheFullNameInCodePage1250)
{
    misto(QStringLiteral("Žďárská Čičina"), 49.5, 18.25, QStringLiteral("612"));
    trasa({QStringLiteral("Žďárská Čičina"), QStringLiteral("Ztracená Bouda")});
    const QByteArray text = TextOzi(FormatOzi::Body);
    // The short name is plain capitals while the full name keeps its accents, one byte per letter,
    // such as 8E for Ž. Unlike in the track lines, the elevation has no ".0" after it.
    EXPECT_EQ(text, QByteArray("Datum,WGS 84\r\n") + "WP,D,ZDARSKA CI,49.500000,18.250000,,,"
                        + QByteArray("\x8E\xEF\xE1rsk\xE1 \xC8i\xE8ina") + ",],N,612,1\r\n"
                        + "WP,D,ZTRACENA B,0.000000,0.000000,,," + QByteArray("Ztracen\xE1 Bouda")
                        + ",],N,-9999,1\r\n");
}

// A comma inside a value would split its field: each is written as byte 0xD1, which
// OziExplorer reads back as a comma, and every line keeps the layout's field count.
TEST_F(OziSoubor, ACommaInsideANameOrAnElevationBecomesCharacter209)
{
    // The cut to ten keeps "Bumbálka, " with its last blank, so the short name ends in byte D1 and
    // a space.
    misto(QStringLiteral("Bumbálka, chata"), 49.4, 18.4, QStringLiteral("8,5"));
    // Byte D1 is also the letter Ń in code page 1250, so the full name starts and ends with the
    // same byte; in the short name the letter has become N.
    misto(QStringLiteral("Ńa,"), 49.3, 18.3, QStringLiteral("700"));
    trasa({QStringLiteral("Bumbálka, chata"), QStringLiteral("Chybí, místo"), QStringLiteral("Ńa,")});
    const struct {
        FormatOzi format;
        // Fields per line, empty ones included: twelve commas make 13 for the track, eleven make
        // 12 for the waypoints.
        int poli;
        // Where a digit follows \xD1 the literal is split in two, because a hex escape takes in
        // all the hex digits after it.
        QByteArray radky;
    } pripady[] = {
        {FormatOzi::Trasa, 13,
         "TP,D,49.400000,18.400000,,,1,8\xD1" "5.0,,,,,\r\n"
         "TP,D,0.000000,0.000000,,,1,-9999.0,,,,,\r\n"
         "TP,D,49.300000,18.300000,,,1,700.0,,,,,\r\n"},
        {FormatOzi::Body, 12,
         "WP,D,BUMBALKA\xD1 ,49.400000,18.400000,,,Bumb\xE1lka\xD1 chata,],N,8\xD1" "5,1\r\n"
         "WP,D,CHYBI\xD1 MIS,0.000000,0.000000,,,Chyb\xED\xD1 m\xEDsto,],N,-9999,1\r\n"
         "WP,D,NA\xD1,49.300000,18.300000,,,\xD1" "a\xD1,],N,700,1\r\n"},
    };
    for (const auto& p : pripady) {
        const QByteArray text = TextOzi(p.format);
        EXPECT_EQ(text, "Datum,WGS 84\r\n" + p.radky);
        // Four lines that end in a line feed split into five pieces, the last one empty.
        const QList<QByteArray> radky = text.split('\n');
        ASSERT_EQ(radky.size(), 5);
        // Skips the datum line and the empty last piece, and drops the carriage return before
        // counting the fields.
        for (qsizetype i = 1; i < 4; ++i)
            EXPECT_EQ(radky[i].chopped(1).split(',').size(), p.poli) << radky[i].toStdString();
    }
}

TEST_F(OziSoubor, EveryFileStartsWithTheDatumAlsoWhenEveryPlaceIsMissing)
{
    trasa({QStringLiteral("Ani"), QStringLiteral("Jedno")});
    // Track lines carry no name, so two missing places give two identical lines.
    EXPECT_EQ(TextOzi(FormatOzi::Trasa), QByteArray("Datum,WGS 84\r\n"
                                                    "TP,D,0.000000,0.000000,,,1,-9999.0,,,,,\r\n"
                                                    "TP,D,0.000000,0.000000,,,1,-9999.0,,,,,\r\n"));
    EXPECT_EQ(TextOzi(FormatOzi::Body), QByteArray("Datum,WGS 84\r\n"
                                                   "WP,D,ANI,0.000000,0.000000,,,Ani,],N,-9999,1\r\n"
                                                   "WP,D,JEDNO,0.000000,0.000000,,,Jedno,],N,-9999,1\r\n"));
}

TEST_F(OziSoubor, TextsAreWrittenAsTheyAreButLineBreaksBecomeBlanks)
{
    // The pair \r\n becomes one blank. The cut to ten still counts both characters, which is why
    // the short name below is "HORNI DOL", nine long.
    misto(QStringLiteral("Horní\r\nDolní"), 49, 18, QStringLiteral("neznámá"));
    // A lone \n or \r gives one blank each, in the name as well as in the elevation.
    misto(QStringLiteral("A\nB\rC"), 49, 18, QStringLiteral("5\r\n0"));
    misto(QStringLiteral("Prázdná"), 49, 18, QString());
    trasa({QStringLiteral("Horní\r\nDolní"), QStringLiteral("A\nB\rC"), QStringLiteral("Prázdná")});
    // The elevation is not parsed as a number: ".0" is added to whatever text is there, so an
    // empty one comes out as ".0".
    EXPECT_EQ(TextOzi(FormatOzi::Trasa), QByteArray("Datum,WGS 84\r\n"
                                                    "TP,D,49.000000,18.000000,,,1,") + cp("neznámá") + ".0,,,,,\r\n"
                                             + "TP,D,49.000000,18.000000,,,1,5 0.0,,,,,\r\n"
                                             + "TP,D,49.000000,18.000000,,,1,.0,,,,,\r\n");
    const QByteArray body = TextOzi(FormatOzi::Body);
    // One line end for the datum and three for the places; the equal counts of \r and \n show that
    // no break from a value is left inside a line.
    EXPECT_EQ(body.count("\r\n"), 4);
    EXPECT_EQ(body.count('\r'), 4);
    EXPECT_EQ(body.count('\n'), 4);
    EXPECT_TRUE(body.contains("WP,D,HORNI DOL,49.000000,18.000000,,," + cp("Horní Dolní") + ",],N,"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("WP,D,A B C,49.000000,18.000000,,,A B C,],N,5 0,1\r\n")) << body.toStdString();
}

TEST_F(OziSoubor, TheExtensionChoosesTheLayoutAndAnUnknownOneWritesNothing)
{
    misto(QStringLiteral("A"), 1, 2, QStringLiteral("3"));
    trasa({QStringLiteral("A"), QStringLiteral("A")});
    for (const char* n : {"a.plt", "b.PLT", "c.Wpt"}) {
        ASSERT_TRUE(ZapisOzi(slozka.file(n))) << n;
        const QByteArray b = testsupport::readBytes(slozka.file(n));
        // The expected layout is worked out here from the lower-cased extension, so the check does
        // not lean on FormatOziZeJmena.
        EXPECT_EQ(b, TextOzi(QByteArray(n).toLower().endsWith(".wpt") ? FormatOzi::Body : FormatOzi::Trasa)) << n;
    }
    EXPECT_TRUE(zpravy.shown.empty());

    // The file exists beforehand, so the test can show that a refused name leaves the old content
    // alone.
    testsupport::writeBytes(slozka.file("d.plt.plt"), "stary");
    EXPECT_FALSE(ZapisOzi(slozka.file("d.plt.plt")));
    EXPECT_FALSE(ZapisOzi(slozka.file("e.txt")));
    EXPECT_EQ(testsupport::readBytes(slozka.file("d.plt.plt")), "stary");
    EXPECT_FALSE(QFileInfo::exists(slozka.file("e.txt")));
    // One message for each of the two refusals; the size has to be right before the first entry is
    // read.
    ASSERT_EQ(zpravy.shown.size(), 2u);
    EXPECT_EQ(zpravy.shown[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(zpravy.shown[0].text,
              QStringLiteral("Bylo zadáno uložení do neznámého formátu. Podporovany jsou pouze PLT a WPT."));
}

TEST_F(OziSoubor, AFileThatCannotBeWrittenNamesIt)
{
    trasa({QStringLiteral("A"), QStringLiteral("B")});
    try {
        // The folder "chybi" is not created in this test, so the file cannot be opened for
        // writing.
        ZapisOzi(slozka.file("chybi/vylet.wpt"));
        // Reached only when nothing was thrown, so a silent return counts as a failure too.
        FAIL() << "written into a missing folder";
    } catch (const platform::BrindelError& e) {
        // Looks for the file name alone, so the rest of the wording is free to change.
        EXPECT_TRUE(e.message().contains(QStringLiteral("vylet.wpt"))) << e.message().toStdString();
    }
}

} // namespace
