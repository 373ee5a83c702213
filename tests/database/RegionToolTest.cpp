// The region converter that the build runs over the shipped regions, run on small regions of
// the test's own.
#include "DatabazeTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "database/SouborBin.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"

namespace {

// Runs the converter as a separate process, from a source folder of the test's own into slozka,
// and leaves the results to be read there.
class RegionToolTest : public DatabazeTest {
protected:
    // Gives the tool's exit code, or -1 when it crashed, so a crash can't pass for success. The
    // error output is fetched only if the caller wants it.
    int spust(QString* chyby = nullptr)
    {
        QProcess p;
        p.start(testsupport::buildFolder() + "brindel-region", {zdroje.path(), slozka.path()});
        EXPECT_TRUE(p.waitForFinished(60000));
        if (chyby)
            *chyby = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Source files are written in code page 1250, so accented names reach the tool as single
    // bytes.
    void zdroj(const QString& oblast, const QString& soubor, const QString& obsah)
    {
        testsupport::writeBytes(zdroje.path() + "/" + oblast + "/" + soubor, platform::toCp1250(obsah));
    }
    QTemporaryDir zdroje{QDir::tempPath() + "/brindel-src-XXXXXX"};
};

TEST_F(RegionToolTest, ConvertsShippedRegionsAndCopiesTheUserRegionAndRouteFiles)
{
    // The second place has no coordinates on purpose; they must come out as 0.
    zdroj("Malá", "Malá.uzl",
          "[Zaklad]\r\nPocet=2\r\n[1]\r\nNazev=Lysá hora\r\nVyska=1323\r\nTyp=39\r\nX=18.447500\r\nY=49.546100\r\n"
          "[2]\r\nNazev=Ostravice\r\nVyska=425\r\nTyp=3\r\n");
    // The shape is a row of distance and elevation pairs: 1000 at 2.00 and 700 at 5.00, hence two
    // points.
    zdroj("Malá", "Malá.hrn",
          "[Zaklad]\r\nPocet=1\r\n[1]\r\nUzel1=Lysá hora\r\nUzel2=Ostravice\r\nDelka=9.5\r\nCesta=2\r\nTvar=2.00 1000 5.00 700\r\n");
    zdroj("Malá", "Malá.Trs", "[Zaklad]\r\nPocet=0\r\n");
    const QString uzivatelske = "[Zaklad]\r\nPocet=1\r\n[1]\r\nNazev=Doma\r\n";
    zdroj(UzivatelskaOblast, UzivatelskaOblast + ".uzl", uzivatelske);
    zdroj(UzivatelskaOblast, UzivatelskaOblast + ".hrn", "[Zaklad]\r\nPocet=0\r\n");
    zdroj(UzivatelskaOblast, UzivatelskaOblast + ".Trs", "[Zaklad]\r\nPocet=0\r\n");

    QString chyby;
    ASSERT_EQ(spust(&chyby), 0) << chyby.toStdString();

    // Two fixed records of 432 bytes each, with no header.
    EXPECT_EQ(testsupport::readBytes(slozka.file("Malá/Malá.uzl")).size(), 2 * 432);
    EXPECT_EQ(testsupport::readBytes(slozka.file("Malá/Malá.Trs")), testsupport::readBytes(zdroje.path() + "/Malá/Malá.Trs"));
    const QString u = UzivatelskaOblast + "/" + UzivatelskaOblast;
    // The user's region stays INI text, character for character, instead of becoming records.
    EXPECT_EQ(platform::fromCp1250(testsupport::readBytes(slozka.file(u + ".uzl"))), uzivatelske);
    EXPECT_TRUE(QFileInfo::exists(slozka.file(u + ".hrn")));
    EXPECT_TRUE(QFileInfo::exists(slozka.file(u + ".Trs")));

    // Reading the result back with the program's own loader proves that tool and program agree on
    // the record form.
    JmenoOblasti = "Malá";
    NactiDatabaziBin();
    ASSERT_EQ(Uzly.size(), 2u);
    EXPECT_EQ(Uzly.front().Nazev, "Lysá hora");
    EXPECT_EQ(Uzly.front().Vyska, "1323");
    EXPECT_NEAR(Uzly.front().X, 18.4475, 1e-9);
    EXPECT_EQ(Uzly.back().X, 0);
    ASSERT_EQ(Hrany.size(), 1u);
    // Binary records hold the length as a number, so "9.5" comes back with two decimals.
    EXPECT_EQ(Hrany.front().Delka, "9.50");
    EXPECT_EQ(Hrany.front().Tvar.PocetBodu, 2);
    EXPECT_EQ(Hrany.front().Tvar.Vysky[1], 700);
}

// Two runs over the same target: the first lays all files, the second may only fill in what is
// missing.
TEST_F(RegionToolTest, NeverWritesOverAFileTheProgramFolderHolds)
{
    zdroj("Malá", "Malá.uzl", "[Zaklad]\r\nPocet=1\r\n[1]\r\nNazev=Lysá hora\r\n");
    zdroj("Malá", "Malá.hrn", "[Zaklad]\r\nPocet=0\r\n");
    zdroj("Malá", "Malá.Trs", "[Zaklad]\r\nPocet=0\r\n");
    zdroj(UzivatelskaOblast, UzivatelskaOblast + ".uzl", "[Zaklad]\r\nPocet=0\r\n");
    zdroj(UzivatelskaOblast, UzivatelskaOblast + ".hrn", "[Zaklad]\r\nPocet=0\r\n");
    ASSERT_EQ(spust(), 0);

    // The user edits the regions; then the shipped data changes and the program is rebuilt.
    const QString u = UzivatelskaOblast + "/" + UzivatelskaOblast;
    const QStringList upravene = {"Malá/Malá.uzl", "Malá/Malá.Trs", u + ".uzl", u + ".hrn"};
    // The marker text is no valid region in either form, so a file converted or copied again would
    // show at once.
    for (const QString& s : upravene)
        testsupport::writeBytes(slozka.file(s), "upraveno " + s.toUtf8());
    // Removing one file separates the two cases: files that exist are kept, while this one has to
    // be made anew.
    QFile::remove(slozka.file("Malá/Malá.hrn"));
    zdroj("Malá", "Malá.uzl", "[Zaklad]\r\nPocet=0\r\n");
    zdroj("Malá", "Malá.hrn", "[Zaklad]\r\nPocet=0\r\n");
    zdroj(UzivatelskaOblast, UzivatelskaOblast + ".uzl", "[Zaklad]\r\nPocet=1\r\n[1]\r\nNazev=Nové\r\n");
    // Finding files already in place is no error, so the exit code is still 0.
    ASSERT_EQ(spust(), 0);

    for (const QString& s : upravene)
        EXPECT_EQ(testsupport::readBytes(slozka.file(s)), "upraveno " + s.toUtf8()) << s.toStdString();
    // A region without paths has no records, and so its file is empty.
    EXPECT_EQ(testsupport::readBytes(slozka.file("Malá/Malá.hrn")).size(), 0) << "a missing file is laid again";
}

TEST_F(RegionToolTest, FailsWithAMessageOnADamagedOrIncompleteRegion)
{
    // The count promises two thousand million places but no section follows; the tool has to
    // refuse and name the file.
    zdroj("Vadná", "Vadná.uzl", "[Zaklad]\r\nPocet=2000000000\r\n");
    zdroj("Vadná", "Vadná.hrn", "[Zaklad]\r\nPocet=0\r\n");
    QString chyby;
    EXPECT_NE(spust(&chyby), 0);
    EXPECT_TRUE(chyby.contains("Vadná.uzl")) << chyby.toStdString();

    // The damaged region goes first, otherwise the next run could fail because of it and prove
    // nothing about the incomplete one.
    QDir(zdroje.path() + "/Vadná").removeRecursively();
    // Only the places file is given; the paths file is absent.
    zdroj("Neúplná", "Neúplná.uzl", "[Zaklad]\r\nPocet=0\r\n");
    EXPECT_NE(spust(&chyby), 0);
    EXPECT_TRUE(chyby.contains("Neúplná")) << chyby.toStdString();
}

} // namespace
