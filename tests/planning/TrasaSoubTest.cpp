// The region's route file read and written without windows.
#include "TrasaSoubFixture.h"

using namespace trasasoub;

namespace {

using TrasaSoubTest = TrasaSoubZaklad;

// Exercises the route file from finding it to saving, reading, renaming and removing routes. The
// file holds a Zaklad section with the number of routes, then one numbered section per route with
// its name, description, number of points and the points themselves. Saving, removing and
// measuring find a route by name regardless of case, while renaming wants the exact spelling.
// Removing a route moves the later one down, so section numbers are not lasting identifiers.
TEST_F(TrasaSoubTest, RouteFileLiesInTheRegionFolderFoundIgnoringCase)
{
    // With no file on disk the default spelling comes back; once a file exists, its own spelling
    // is returned.
    EXPECT_EQ(SouborTras(), prog.path() + "Beskydy/Beskydy.Trs");
    testsupport::writeBytes(prog.file("Beskydy/beskydy.TRS"), lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=Okruh"}));
    EXPECT_EQ(SouborTras(), prog.path() + "Beskydy/beskydy.TRS");
    ASSERT_EQ(UlozeneTrasy().size(), 1u);
    EXPECT_EQ(UlozeneTrasy()[0].Nazev, "Okruh");
}

TEST_F(TrasaSoubTest, NamesMatchIgnoringCp1250CaseAndTheLowerSectionWins)
{
    // Section 2 stands first in the file, yet section 1 wins for a name both hold.
    write(lines({"[Zaklad]", "Pocet=3", "[2]", "Nazev=OKRUH", "[1]", "Nazev=okruh"})
          + "[3]\r\nNazev=" + kCertuvCp + "\r\n");
    const platform::IniStore ini(trs());
    // Section 0 means that no route was found. Case is ignored for accented letters too, but a
    // missing accent or a trailing space makes a different name.
    const struct { const char* name; int section; } cases[] = {
        {"Čertův mlýn", 3}, {"čertův mlýn", 3}, {"ČERTŮV MLÝN", 3}, {"čERTŮV mLÝN", 3},
        {"Certuv mlyn", 0}, {"Okruh", 1}, {"OKRUH", 1}, {"Okruh ", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NajdiTrasu(ini, QString::fromUtf8(c.name)), c.section) << c.name;
}

TEST_F(TrasaSoubTest, LongRoutes)
{
    constexpr int n = 30000;
    QStringList dlouha, druha;
    for (int j = 1; j <= n; ++j) {
        dlouha << QStringLiteral("Místo %1").arg(j);
        druha << QStringLiteral("Jiné %1").arg(j);
    }
    UlozTrasuDoSouboru(QStringLiteral("Dlouhá"), QString(), dlouha);
    UlozTrasuDoSouboru(QStringLiteral("Druhá"), QStringLiteral("popis"), druha);
    std::vector<UlozenaTrasa> trasy = UlozeneTrasy();
    ASSERT_EQ(trasy.size(), 2u);
    EXPECT_EQ(trasy[0].Body, dlouha);
    EXPECT_EQ(trasy[1].Body, druha);

    // No paths in the network: 0.001 km for each of the steps.
    QString delka;
    DelkaTrasy(QStringLiteral("DLOUHÁ"), delka);
    // 30000 points make 29999 steps, or 29.999 km, which rounds to 30.00.
    EXPECT_EQ(delka, "30.00");
    // Differs only in case from the long route, so it replaces section 1 instead of adding a
    // third. Removing it then brings the other long route into a section that has just held two
    // points.
    UlozTrasuDoSouboru(QStringLiteral("dlouhá"), QString(), names({"A", "B"}));
    ASSERT_TRUE(OdstranTrasuZeSouboru(QStringLiteral("Dlouhá")));

    const platform::IniStore ini(trs());
    trasy = NactiTrasy(ini);
    ASSERT_EQ(trasy.size(), 1u);
    EXPECT_EQ(trasy[0].Nazev, QStringLiteral("Druhá"));
    EXPECT_EQ(trasy[0].Pozn, "popis");
    EXPECT_EQ(trasy[0].Body, druha);
    // Nothing of the erased section is left beside the moved route.
    const QStringList klice = ini.keys("1");
    // One key for each point plus Nazev, Pozn and Pocet.
    EXPECT_EQ(klice.size(), n + 3);
    EXPECT_EQ(klice.mid(0, 4), QStringList({"Nazev", "Pozn", "Pocet", "1"}));
    EXPECT_FALSE(ini.sectionExists("2"));
}

TEST_F(TrasaSoubTest, LengthSumsFirstPathEitherWayAndCountsMissingPaths)
{
    // The same pair is joined twice; the first entry counts although it runs from B to A, so A to
    // B is 12.5 and not 99.
    Hrany.push_back(THrana{"B", "A", "12.5", {}, 0, 0, 0, {}});
    Hrany.push_back(THrana{"A", "B", "99", {}, 0, 0, 0, {}});
    Hrany.push_back(THrana{"B", "C", "0.25", {}, 0, 0, 0, {}});
    QByteArray file = lines({"[Zaklad]", "Pocet=5", "[1]", "Nazev=Prazdna", "[2]", "Nazev=Jeden", "Pocet=1", "1=A",
                             "[3]", "Nazev=Spojena", "Pocet=3", "1=A", "2=B", "3=C"});
    // 20 steps between places that no path joins.
    file += "[4]\r\nNazev=Bez cest\r\nPocet=21\r\n";
    for (int j = 1; j <= 21; ++j)
        file += QByteArray::number(j) + "=Q" + QByteArray::number(j) + "\r\n";
    file += lines({"[5]", "Nazev=Smisena", "Pocet=4", "1=A", "2=B", "3=Q", "4=C"});
    write(file);

    // A step without a path adds 0.001 km. Twenty of them make 0.02, and the mixed route gives
    // 12.5 + 0.002, shown as 12.50.
    const struct { const char* name; const char* km; } cases[] = {
        {"Prazdna", "0.00"}, {"Jeden", "0.00"}, {"spojena", "12.75"}, {"Bez cest", "0.02"}, {"Smisena", "12.50"},
    };
    for (const auto& c : cases) {
        QString km;
        DelkaTrasy(QString::fromUtf8(c.name), km);
        EXPECT_EQ(km, c.km) << c.name;
    }
    // Eleven steps lack a path here, so 12.511 is shown as 12.51.
    EXPECT_EQ(DelkaBodu(names({"A", "B", "Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10", "Q11"})), "12.51");
}

TEST_F(TrasaSoubTest, SortKeys)
{
    const RadekTras row{{}, "Okruh", "", "modrá"};
    // For column 1 the part before the decimal point is padded to four characters, so that text
    // order agrees with numeric order: unpadded, 2.00 would sort after 12.30. Longer numbers stay
    // as they are, and an unknown column such as 9 falls back to the name.
    const struct { std::uint8_t column; const char* km; const char* key; } cases[] = {
        {1, "12.30", "  12.30"}, {1, "123.45", " 123.45"}, {1, "1234.50", "1234.50"}, {1, "", "    "},
        {1, "0.00", "   0.00"}, {1, "5", "   5"}, {1, "12345.00", "12345.00"},
        {0, "12.30", "Okruh"}, {2, "12.30", "modrá"}, {9, "12.30", "Okruh"},
    };
    for (const auto& c : cases) {
        ListTrasyKlic = c.column;
        RadekTras r = row;
        r.Km = QString::fromUtf8(c.km);
        EXPECT_EQ(KlicRazeniTras(r), QString::fromUtf8(c.key)) << int(c.column) << " " << c.km;
    }
}

// A name that the check lets through comes back from the file exactly as it was written, as
// a new route and after a rename; the others are refused before anything is written.
TEST_F(TrasaSoubTest, RouteNamesRoundTripOrAreRefused)
{
    // The longest accepted name, since 250 characters are refused below. Ž is one byte in code
    // page 1250 but two in UTF-8, so the limit does not count UTF-8 bytes.
    const QString dlouhe(249, QChar(u'Ž'));
    const QString prijate[] = {
        QStringLiteral("a]b=c"), QStringLiteral("[1]"), QStringLiteral("  dvě mezery vpředu"), dlouhe,
        QStringLiteral("ŘÍČŠŽ ďťňůú řičšž"), QStringLiteral("Pocet=7"),
    };
    for (const QString& nazev : prijate) {
        SCOPED_TRACE(nazev.toStdString());
        // Each name starts without a file; otherwise earlier routes would add to the expected
        // count of one.
        QFile::remove(trs());
        EXPECT_TRUE(ChybaJmenaTrasy(nazev).isEmpty());
        UlozTrasuDoSouboru(nazev, QStringLiteral("popis"), names({"A"}));
        std::vector<UlozenaTrasa> trasy = UlozeneTrasy();
        ASSERT_EQ(trasy.size(), 1u);
        EXPECT_EQ(trasy[0].Nazev, nazev);
        EXPECT_EQ(trasy[0].Body, names({"A"}));
        // Renaming away and back makes the rename write the difficult name as well, and the second
        // call has to find the plain one exactly.
        EXPECT_TRUE(PrejmenujTrasuVSouboru(nazev, QStringLiteral("jiné")));
        EXPECT_TRUE(PrejmenujTrasuVSouboru(QStringLiteral("jiné"), nazev));
        EXPECT_EQ(UlozeneTrasy().at(0).Nazev, nazev);
    }
    // Refused in turn for length, a trailing space, a tab, a letter that code page 1250 lacks, and
    // a line break.
    const QString odmitnute[] = {
        QString(250, QLatin1Char('x')), QStringLiteral("mezera na konci "), QStringLiteral("tab\tuvnitř"),
        QStringLiteral("Ωmega"), QStringLiteral("řádek\nnový"),
    };
    for (const QString& nazev : odmitnute)
        EXPECT_FALSE(ChybaJmenaTrasy(nazev).isEmpty()) << nazev.toStdString();
    // Descriptions may be one character longer than names: 250 pass and 251 do not.
    EXPECT_TRUE(ChybaPopisuTrasy(QString(250, QLatin1Char('p'))).isEmpty());
    EXPECT_FALSE(ChybaPopisuTrasy(QString(251, QLatin1Char('p'))).isEmpty());
}

TEST_F(TrasaSoubTest, RenameTakesTheFirstExactNameOnly)
{
    write(kFourRoutes);
    EXPECT_FALSE(PrejmenujTrasuVSouboru(QStringLiteral("dva"), QStringLiteral("Nový")));
    const QByteArray pred = bytes();
    // A new name that differs from the old one only in case is a valid rename, and the description
    // and point count must survive it.
    EXPECT_TRUE(PrejmenujTrasuVSouboru(QStringLiteral("Dva"), QStringLiteral("dva")));
    EXPECT_EQ(value("2", "Nazev"), "dva");
    EXPECT_EQ(value("2", "Pozn"), "druha");
    EXPECT_EQ(value("2", "Pocet"), "5");
    EXPECT_NE(bytes(), pred);
}

} // namespace
