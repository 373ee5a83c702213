// The regions shipped with the program, as the build lays them out in the program folder:
// Beskydy converted into the fixed-record form with its route file, the user's own region
// in the INI form. They are what a new user sees first, so their network must hold together.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QStringList>
#include <deque>

#include "TestSupport.h"
#include "database/Model.h"
#include "database/SouborIni.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

namespace {

// Serves as region name, folder name and base of the file names alike.
const QString Beskydy = QStringLiteral("Beskydy");

// Reads the build folder itself rather than a temporary copy, so these tests only load and never
// save. The region lives in globals, which is why TearDown empties them and removes the folder
// override for the tests that follow.
class ShippedRegionTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setProgramFolderOverride(testsupport::buildFolder()); }
    void TearDown() override
    {
        VymazDatabazi();
        JmenoOblasti.clear();
        platform::setProgramFolderOverride(QString());
    }

    // The loader takes no argument and works on the region named in JmenoOblasti, so the name has
    // to be set before the call.
    static void nacti(const QString& oblast)
    {
        VymazDatabazi();
        JmenoOblasti = oblast;
        NactiDatabazi();
    }

    // Unique names, paths that join existing places, codes inside their vocabularies,
    // shapes inside their paths, and one connected network.
    static void zkontrolujSit()
    {
        // Paths refer to places by name, so a second place of the same name could not be reached
        // by the exact search.
        QSet<QString> nazvy;
        for (const TUzel& u : Uzly) {
            EXPECT_FALSE(nazvy.contains(u.Nazev)) << "place twice: " << u.Nazev.toStdString();
            nazvy.insert(u.Nazev);
            EXPECT_LE(u.Typ, 39) << u.Nazev.toStdString();
            bool cislo = false;
            // Elevation is text in the record; the conversion flag also catches an empty one,
            // which would otherwise pass as 0.
            u.Vyska.toInt(&cislo);
            EXPECT_TRUE(cislo) << u.Nazev.toStdString() << " elevation " << u.Vyska.toStdString();
            // The limits frame the area of the shipped regions, and also catch a coordinate that
            // was dropped to 0 on loading.
            EXPECT_GE(u.X, 17.8) << u.Nazev.toStdString();
            EXPECT_LE(u.X, 18.7) << u.Nazev.toStdString();
            EXPECT_GE(u.Y, 49.2) << u.Nazev.toStdString();
            EXPECT_LE(u.Y, 49.6) << u.Nazev.toStdString();
        }

        QHash<QString, QStringList> sousede;
        for (const THrana& h : Hrany) {
            const std::string jmeno = (h.Uzel1 + " - " + h.Uzel2).toStdString();
            // The exact search is used, so an end that differs from its place only in case is
            // reported too.
            EXPECT_NE(NajdiUzel(h.Uzel1), nullptr) << jmeno;
            EXPECT_NE(NajdiUzel(h.Uzel2), nullptr) << jmeno;
            // Highest codes of the vocabularies: 9 path types end at 8, and 18 markings end at 17.
            EXPECT_LE(h.Cesta, 8) << jmeno;
            EXPECT_LE(h.Znaceni, 17) << jmeno;
            EXPECT_LE(h.Znaceni2, 17) << jmeno;
            bool cislo = false;
            const double delka = h.Delka.toDouble(&cislo);
            EXPECT_TRUE(cislo && delka > 0) << jmeno << " length " << h.Delka.toStdString();
            // Asserted rather than expected, since the loop below indexes the arrays with this
            // count. A failed assertion leaves only this function; the calling test goes on.
            ASSERT_GE(h.Tvar.PocetBodu, 0) << jmeno;
            ASSERT_LE(h.Tvar.PocetBodu, MaxBoduTvaru) << jmeno;
            // Starting from 0 puts the first point beyond the path's start. With a length of 5.20
            // the points 1.04, 2.60 and 4.16 pass, as each is larger than the last and below the
            // length.
            double predchozi = 0;
            for (int i = 0; i < h.Tvar.PocetBodu; ++i) {
                EXPECT_GT(h.Tvar.Vzdalenosti[i], predchozi) << jmeno << " point " << i + 1;
                EXPECT_LT(h.Tvar.Vzdalenosti[i], delka) << jmeno << " point " << i + 1;
                EXPECT_GT(h.Tvar.Vysky[i], 0) << jmeno << " point " << i + 1;
                predchozi = h.Tvar.Vzdalenosti[i];
            }
            // A path can be walked both ways, so each end is entered as the other's neighbour.
            sousede[h.Uzel1].append(h.Uzel2);
            sousede[h.Uzel2].append(h.Uzel1);
        }

        // The search below starts from the first place and needs one to exist.
        ASSERT_FALSE(Uzly.empty());
        // Breadth-first search over the neighbours. A name is marked when it enters the queue, not
        // when it leaves, so it is queued only once even where paths form a circle.
        QSet<QString> dosazene{Uzly.front().Nazev};
        std::deque<QString> fronta{Uzly.front().Nazev};
        while (!fronta.empty()) {
            // Copied, because pop_front destroys the element.
            const QString u = fronta.front();
            fronta.pop_front();
            // value() gives an empty list for a place without paths, where operator[] would add an
            // entry.
            for (const QString& v : sousede.value(u))
                if (!dosazene.contains(v)) {
                    dosazene.insert(v);
                    fronta.push_back(v);
                }
        }
        for (const TUzel& u : Uzly)
            EXPECT_TRUE(dosazene.contains(u.Nazev)) << "unreachable: " << u.Nazev.toStdString();
    }
};

TEST_F(ShippedRegionTest, BeskydyLoadsAsOneNetwork)
{
    nacti(Beskydy);
    // The exact counts show that no record was lost in the conversion; they change whenever the
    // shipped region does.
    EXPECT_EQ(Uzly.size(), 75u);
    EXPECT_EQ(Hrany.size(), 112u);
    // The order of the source is kept, so the first place stays first.
    EXPECT_EQ(Uzly.front().Nazev, QStringLiteral("Rožnov pod Radhoštěm"));
    zkontrolujSit();
    // Loading must not count as a change, or an untouched region would be saved.
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);
}

TEST_F(ShippedRegionTest, BeskydyKnownPlaces)
{
    nacti(Beskydy);
    struct Misto { const char* nazev; const char* vyska; int typ; double x, y; };
    const Misto mista[] = {
        {"Lysá hora", "1323", 39, 18.4475, 49.5461},
        {"Radhošť", "1129", 39, 18.218, 49.492},
        {"Pustevny", "1018", 8, 18.266, 49.488},
        {"Velký Javorník", "918", 30, 18.1823, 49.5257},
        {"Rožnov pod Radhoštěm, žel. st.", "369", 17, 18.1394, 49.4609},
        {"Kaple sv. Cyrila a Metoděje", "1125", 36, 18.2195, 49.4925},
        {"Bumbálka", "880", 20, 18.33, 49.445},
        {"Pramen Rožnovské Bečvy", "880", 24, 18.312, 49.414},
    };
    // Samples from across the type codes, including a name with a comma and a full stop, which the
    // INI source must carry whole.
    for (const Misto& m : mista) {
        const TUzel* u = NajdiUzel(QString::fromUtf8(m.nazev));
        ASSERT_NE(u, nullptr) << m.nazev;
        EXPECT_EQ(u->Vyska, QString::fromUtf8(m.vyska)) << m.nazev;
        EXPECT_EQ(u->Typ, m.typ) << m.nazev;
        // Coordinates passed through a 6-byte real, so they are compared with a tolerance instead
        // of for equality.
        EXPECT_NEAR(u->X, m.x, 1e-6) << m.nazev;
        EXPECT_NEAR(u->Y, m.y, 1e-6) << m.nazev;
    }
    EXPECT_EQ(NajdiUzel(QStringLiteral("radhošť")), nullptr);
}

TEST_F(ShippedRegionTest, BeskydyPathKeepsItsShapeThroughTheConversion)
{
    nacti(Beskydy);
    // Stored as Radhošť -> Pindula; asking the other way round finds the same path.
    const THrana* h = NajdiHranu(QStringLiteral("Pindula"), QStringLiteral("Radhošť"));
    ASSERT_NE(h, nullptr);
    // The search does not turn the record round: Uzel1 is still the stored start although Pindula
    // was asked for first.
    EXPECT_EQ(h->Uzel1, QStringLiteral("Radhošť"));
    EXPECT_EQ(h->Delka, QStringLiteral("5.20"));
    EXPECT_EQ(h->Cesta, 1);
    EXPECT_EQ(h->Znaceni, 0);
    EXPECT_EQ(h->Znaceni2, 1);
    // Asserted before the loop, which reads three points.
    ASSERT_EQ(h->Tvar.PocetBodu, 3);
    const double vzdalenosti[] = {1.04, 2.60, 4.16};
    const int vysky[] = {1030, 860, 700};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(h->Tvar.Vzdalenosti[i], vzdalenosti[i], 1e-9);
        EXPECT_EQ(h->Tvar.Vysky[i], vysky[i]);
    }
    // A path without a shape must load with count 0, not with leftover points.
    const THrana* bezTvaru = NajdiHranu(QStringLiteral("Vsetín"), QStringLiteral("Zámek Vsetín"));
    ASSERT_NE(bezTvaru, nullptr);
    EXPECT_EQ(bezTvaru->Tvar.PocetBodu, 0);
    EXPECT_EQ(bezTvaru->Delka, QStringLiteral("0.45"));
}

TEST_F(ShippedRegionTest, BeskydyStoredRoutesFollowPaths)
{
    nacti(Beskydy);
    // The extension's spelling on disk may differ in case, as in ".Trs", and that matters on a
    // file system that tells cases apart.
    const QString soubor = platform::findFileIgnoringCase(
        testsupport::buildFolder() + Beskydy + "/" + Beskydy + ".trs");
    ASSERT_TRUE(platform::fileExistsIgnoringCase(soubor)) << soubor.toStdString();
    platform::IniStore trasy(soubor);
    ASSERT_EQ(trasy.readInteger("Zaklad", "Pocet", 0), 3);
    const QStringList nazvy = {QStringLiteral("Radhošťský hřbet"), QStringLiteral("Kolem Lysé hory"),
                               QStringLiteral("Valašskem na Kohútku")};
    for (int i = 1; i <= 3; ++i) {
        // Sections are numbered from 1 while the list of names starts at 0, hence i - 1 below.
        const QString sekce = QString::number(i);
        EXPECT_EQ(trasy.readString(sekce, "Nazev", QString()), nazvy[i - 1]);
        const int pocet = trasy.readInteger(sekce, "Pocet", 0);
        EXPECT_GE(pocet, 5) << i;
        EXPECT_LE(pocet, 15) << i;
        // Points sit under the keys "1" up to the count. The first is checked as a place by
        // itself; the later ones are checked through the path that leads to them.
        QString predchozi = trasy.readString(sekce, "1", QString());
        EXPECT_NE(NajdiUzel(predchozi), nullptr) << predchozi.toStdString();
        // Consecutive points must be joined by a path, in either direction, so a route of 5 points
        // needs 4 paths.
        for (int j = 2; j <= pocet; ++j) {
            const QString bod = trasy.readString(sekce, QString::number(j), QString());
            EXPECT_NE(NajdiHranu(predchozi, bod), nullptr)
                << nazvy[i - 1].toStdString() << ": " << predchozi.toStdString() << " - "
                << bod.toStdString();
            predchozi = bod;
        }
    }
}

// The same network checks run on the INI form, so both loaders are held to the same rules.
TEST_F(ShippedRegionTest, UserRegionLoadsFromIni)
{
    nacti(UzivatelskaOblast);
    EXPECT_EQ(Uzly.size(), 6u);
    EXPECT_EQ(Hrany.size(), 6u);
    zkontrolujSit();
    const TUzel* domov = NajdiUzel(QStringLiteral("Domov"));
    ASSERT_NE(domov, nullptr);
    EXPECT_EQ(domov->Vyska, QStringLiteral("410"));
    EXPECT_EQ(domov->Typ, 3);
    const THrana* h = NajdiHranu(QStringLiteral("Domov"), QStringLiteral("Studánka pod Kopanou"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Delka, QStringLiteral("1.60"));
    // The note contains a comma and accents, and has to come through the INI reader whole.
    EXPECT_EQ(h->Pozn, QStringLiteral("Lesní cesta, za deště blátivá"));
    ASSERT_EQ(h->Tvar.PocetBodu, 1);
    EXPECT_NEAR(h->Tvar.Vzdalenosti[0], 0.80, 1e-9);
    EXPECT_EQ(h->Tvar.Vysky[0], 500);
}

} // namespace
