#include <gtest/gtest.h>

#include <QStringList>
#include <iterator>
#include <list>
#include <random>
#include <set>

#include "database/Model.h"
#include "platform/Cp1250.h"

namespace {

TUzel* linearUzel(const QString& n)
{
    for (TUzel& u : Uzly)
        if (u.Nazev == n)
            return &u;
    return nullptr;
}

THrana* linearHrana(const QString& a, const QString& b)
{
    for (THrana& h : Hrany)
        if ((h.Uzel1 == a && h.Uzel2 == b) || (h.Uzel1 == b && h.Uzel2 == a))
            return &h;
    return nullptr;
}

std::vector<THrana*> linearHranyMista(const QString& n)
{
    std::vector<THrana*> out;
    for (THrana& h : Hrany)
        if (h.Uzel1 == n || h.Uzel2 == n)
            out.push_back(&h);
    return out;
}

TUzel* linearUzelBezVelikosti(const QString& n)
{
    for (TUzel& u : Uzly)
        if (platform::lowerCp1250(u.Nazev) == platform::lowerCp1250(n))
            return &u;
    return nullptr;
}

std::vector<THrana*> linearHranyBezVelikosti(const QString& n)
{
    const QString maly = platform::lowerCp1250(n);
    std::vector<THrana*> out;
    for (THrana& h : Hrany)
        if (platform::lowerCp1250(h.Uzel1) == maly || platform::lowerCp1250(h.Uzel2) == maly)
            out.push_back(&h);
    return out;
}

int linearPozice(const QString& n)
{
    int i = 0;
    for (const TUzel& u : Uzly) {
        if (u.Nazev == n)
            return i;
        ++i;
    }
    return -1;
}

// The search's view of the structure: list positions, name numbers shared exactly by equal
// names, and each name's paths in list order with the first place of the other end.
void expectStructureAsLinear()
{
    const StrukturaSite sit = DejStrukturuSite();
    std::vector<TUzel*> mista;
    for (TUzel& u : Uzly)
        mista.push_back(&u);
    ASSERT_EQ(std::vector<TUzel*>(sit.mista.begin(), sit.mista.end()), mista);
    ASSERT_EQ(sit.jmenoMista.size(), mista.size());
    std::vector<THrana*> hrany;
    for (THrana& h : Hrany)
        hrany.push_back(&h);
    ASSERT_EQ(std::vector<THrana*>(sit.hrany.begin(), sit.hrany.end()), hrany);
    ASSERT_EQ(sit.mistaHran.size(), hrany.size());
    for (std::size_t j = 0; j < hrany.size(); ++j)
        ASSERT_EQ(sit.mistaHran[j], std::make_pair(linearPozice(hrany[j]->Uzel1), linearPozice(hrany[j]->Uzel2)));
    for (std::size_t i = 0; i < mista.size(); ++i) {
        const QString& n = mista[i]->Nazev;
        ASSERT_EQ(PoziceUzlu(n), linearPozice(n)) << n.toStdString();
        for (std::size_t k = 0; k < mista.size(); ++k)
            ASSERT_EQ(sit.jmenoMista[i] == sit.jmenoMista[k], n == mista[k]->Nazev);
        std::vector<std::pair<int, int>> ocekavane, skutecne;
        for (std::size_t j = 0; j < hrany.size(); ++j)
            if (hrany[j]->Uzel1 == n || hrany[j]->Uzel2 == n)
                ocekavane.emplace_back(int(j), linearPozice(hrany[j]->Uzel1 == n ? hrany[j]->Uzel2 : hrany[j]->Uzel1));
        const int c = sit.jmenoMista[i];
        for (int k = sit.zacatky[c]; k < sit.zacatky[c + 1]; ++k)
            skutecne.emplace_back(sit.sousede[k].hrana, sit.sousede[k].misto);
        ASSERT_EQ(skutecne, ocekavane) << n.toStdString();
    }
}

class IndexSiteTest : public ::testing::Test {
protected:
    void TearDown() override { VymazDatabazi(); }
    std::mt19937 rng{12345};
    QString jmeno() { return QStringLiteral("m%1").arg(int(rng() % 12)) + (rng() % 5 == 0 ? "X" : ""); }

    void expectSameAsLinear()
    {
        QStringList names = {"", "nic"};
        for (int i = 0; i < 12; ++i)
            names << QStringLiteral("m%1").arg(i) << QStringLiteral("m%1X").arg(i) << QStringLiteral("M%1").arg(i)
                  << QStringLiteral("M%1X").arg(i);
        for (const QString& a : names) {
            ASSERT_EQ(NajdiUzel(a), linearUzel(a)) << a.toStdString();
            const auto span = HranyMista(a);
            ASSERT_EQ(std::vector<THrana*>(span.begin(), span.end()), linearHranyMista(a)) << a.toStdString();
            ASSERT_EQ(NajdiUzelBezVelikosti(a), linearUzelBezVelikosti(a)) << a.toStdString();
            ASSERT_EQ(HranyMistaBezVelikosti(a), linearHranyBezVelikosti(a)) << a.toStdString();
            for (const QString& b : names)
                ASSERT_EQ(NajdiHranu(a, b), linearHrana(a, b)) << a.toStdString() << " " << b.toStdString();
        }
        expectStructureAsLinear();
    }
};

} // namespace

// The index must answer exactly what the walk from the head answers, through every kind of
// change the program makes: loads at the tail, dialog records at the head, deletions, renames.
TEST_F(IndexSiteTest, AgreesWithWalkingTheListsThroughChanges)
{
    for (int round = 0; round < 40; ++round) {
        const int step = int(rng() % 6);
        if (step == 0 || Uzly.empty()) {
            for (int i = 0; i < 5; ++i) {
                Uzly.push_back(TUzel{});
                Uzly.back().Nazev = jmeno();
            }
        } else if (step == 1) {
            Uzly.push_front(TUzel{});
            Uzly.front().Nazev = jmeno();
            Hrany.push_front(THrana{});
            Hrany.front().Uzel1 = jmeno();
            Hrany.front().Uzel2 = jmeno();
        } else if (step == 2) {
            for (int i = 0; i < 6; ++i) {
                Hrany.push_back(THrana{});
                Hrany.back().Uzel1 = jmeno();
                Hrany.back().Uzel2 = rng() % 7 == 0 ? Hrany.back().Uzel1 : jmeno();
            }
        } else if (step == 3) {
            auto it = Uzly.begin();
            std::advance(it, rng() % Uzly.size());
            Uzly.erase(it);
            SitZmenena();
        } else if (step == 4) {
            auto it = Uzly.begin();
            std::advance(it, rng() % Uzly.size());
            it->Nazev = jmeno();
            if (!Hrany.empty())
                Hrany.front().Uzel2 = jmeno();
            SitZmenena();
        } else {
            // Deleting the head and making a new record there may reuse the same memory.
            Uzly.pop_front();
            Uzly.push_front(TUzel{});
            Uzly.front().Nazev = jmeno();
            SitZmenena();
        }
        expectSameAsLinear();
    }
}

namespace {

// The edits the program tells the index of, picked at random over a small network where names
// repeat, differ in letter case only, and paths join a place to itself or run side by side.
class UpravyIndexu : public IndexSiteTest {
protected:
    // Names of edits reach beyond the loaded ones: new names and capitals.
    QString jmenoUpravy()
    {
        switch (rng() % 4) {
        case 0:
            return QStringLiteral("M%1").arg(int(rng() % 12));
        case 1:
            return QStringLiteral("m%1X").arg(int(rng() % 12));
        default:
            return QStringLiteral("m%1").arg(int(rng() % 12));
        }
    }
    template <typename Seznam>
    auto nahodny(Seznam& list)
    {
        auto it = list.begin();
        std::advance(it, rng() % list.size());
        return it;
    }
    // A place that is the first of its name, when the dice ask for one: the case that must
    // hand the name over to the next place of it.
    std::list<TUzel>::iterator mistoKOdebrani()
    {
        auto it = nahodny(Uzly);
        if (rng() % 2) {
            const TUzel* prvni = linearUzel(it->Nazev);
            while (&*it != prvni)
                --it;
        }
        return it;
    }

    void nactiSit()
    {
        for (int i = 0; i < 25; ++i)
            Uzly.push_back(TUzel{}), Uzly.back().Nazev = jmeno();
        for (int i = 0; i < 40; ++i) {
            Hrany.push_back(THrana{});
            Hrany.back().Uzel1 = jmeno();
            Hrany.back().Uzel2 = rng() % 7 == 0 ? Hrany.back().Uzel1 : jmeno();
        }
    }

    void upravNahodne()
    {
        switch (rng() % 9) {
        case 0: { // a place from a dialog, at the head; or one loaded late, at the tail
            TUzel& u = rng() % 3 ? Uzly.emplace_front() : Uzly.emplace_back();
            u.Nazev = jmenoUpravy();
            UzelPridan(u);
            break;
        }
        case 1:
            if (Uzly.size() > 1) {
                const auto it = mistoKOdebrani();
                PredOdebranimUzlu(*it);
                Uzly.erase(it);
            }
            break;
        case 2: {
            TUzel& u = rng() % 2 ? *nahodny(Uzly) : *mistoKOdebrani();
            const QString stary = u.Nazev;
            u.Nazev = rng() % 6 ? jmenoUpravy() : u.Nazev.toUpper();
            UzelPrejmenovan(u, stary);
            break;
        }
        case 3: { // a new path; now and then beside an existing one, either way round, or to itself
            THrana& h = rng() % 3 ? Hrany.emplace_front() : Hrany.emplace_back();
            if (Hrany.size() > 1 && rng() % 3 == 0) {
                const THrana& vzor = *std::next(Hrany.begin(), 1 + std::ptrdiff_t(rng() % (Hrany.size() - 1)));
                const bool obracene = rng() % 2;
                h.Uzel1 = obracene ? vzor.Uzel2 : vzor.Uzel1;
                h.Uzel2 = obracene ? vzor.Uzel1 : vzor.Uzel2;
            } else {
                h.Uzel1 = jmenoUpravy();
                h.Uzel2 = rng() % 5 == 0 ? h.Uzel1 : jmenoUpravy();
            }
            HranaPridana(h);
            break;
        }
        case 4:
            if (!Hrany.empty()) {
                const auto it = nahodny(Hrany);
                PredOdebranimHrany(*it);
                Hrany.erase(it);
            }
            break;
        case 5:
            if (!Hrany.empty()) { // turned round, or one end or both renamed
                THrana& h = *nahodny(Hrany);
                const QString s1 = h.Uzel1, s2 = h.Uzel2;
                if (rng() % 3 == 0) {
                    std::swap(h.Uzel1, h.Uzel2);
                } else {
                    h.Uzel1 = rng() % 2 ? jmenoUpravy() : h.Uzel1;
                    h.Uzel2 = rng() % 3 ? jmenoUpravy() : h.Uzel1;
                }
                HranaPrejmenovana(h, s1, s2);
            }
            break;
        case 6: { // the program's rename of a place: its paths follow it
            TUzel& u = *nahodny(Uzly);
            const QString stary = u.Nazev, novy = jmenoUpravy();
            for (THrana& h : Hrany) {
                const QString s1 = h.Uzel1, s2 = h.Uzel2;
                if (h.Uzel1 == stary)
                    h.Uzel1 = novy;
                if (h.Uzel2 == stary)
                    h.Uzel2 = novy;
                if (h.Uzel1 != s1 || h.Uzel2 != s2)
                    HranaPrejmenovana(h, s1, s2);
            }
            u.Nazev = novy;
            UzelPrejmenovan(u, stary);
            break;
        }
        case 7: // every path of a name goes
            if (!Hrany.empty()) {
                const QString nazev = nahodny(Hrany)->Uzel2;
                for (auto it = Hrany.begin(); it != Hrany.end();)
                    if (it->Uzel1 == nazev || it->Uzel2 == nazev) {
                        PredOdebranimHrany(*it);
                        it = Hrany.erase(it);
                    } else {
                        ++it;
                    }
            }
            break;
        default: { // the head replaced: the new record may take the old one's memory
            PredOdebranimUzlu(Uzly.front());
            Uzly.pop_front();
            TUzel& u = Uzly.emplace_front();
            u.Nazev = jmenoUpravy();
            UzelPridan(u);
            break;
        }
        }
    }
};

} // namespace

// Each told edit must leave the index answering as a walk would, without building it again;
// several edits in a row, with no lookup between them, as well as one at a time.
TEST_F(UpravyIndexu, FollowsEachToldEditWithoutRebuilding)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        rng.seed(seed);
        VymazDatabazi();
        nactiSit();
        ASSERT_EQ(NajdiUzel(Uzly.back().Nazev), linearUzel(Uzly.back().Nazev));
        const std::uint64_t staveb = PocetStavebIndexu();
        // The record of name changes, replayed onto the names at the start, gives the names now.
        const ZmenyNazvuMist zacatek = DejZmenyNazvuMist();
        std::multiset<QString> nazvy;
        for (const TUzel& u : Uzly)
            nazvy.insert(u.Nazev);
        std::size_t prehrano = zacatek.zmeny.size();
        for (int krok = 0; krok < 150; ++krok) {
            upravNahodne();
            if (rng() % 4) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << krok);
                ASSERT_NO_FATAL_FAILURE(expectSameAsLinear());
                const ZmenyNazvuMist z = DejZmenyNazvuMist();
                ASSERT_EQ(z.stavba, zacatek.stavba);
                for (; prehrano < z.zmeny.size(); ++prehrano) {
                    const ZmenaNazvuMista& e = z.zmeny[prehrano];
                    if (e.pridan) {
                        nazvy.insert(e.nazev);
                    } else {
                        ASSERT_TRUE(nazvy.count(e.nazev)) << e.nazev.toStdString();
                        nazvy.erase(nazvy.find(e.nazev));
                    }
                }
                std::multiset<QString> ted;
                for (const TUzel& u : Uzly)
                    ted.insert(u.Nazev);
                ASSERT_EQ(nazvy, ted);
            }
        }
        ASSERT_NO_FATAL_FAILURE(expectSameAsLinear());
        EXPECT_EQ(PocetStavebIndexu(), staveb) << "seed " << seed;
    }
}

// A told edit that meets lists changed behind the index's back (a load, a bare erase) must
// not patch a stale index: the next lookup builds it whole and answers as a walk would.
TEST_F(UpravyIndexu, AnEditAfterAnUntoldChangeLeadsToARebuild)
{
    nactiSit();
    NajdiUzel("m1");
    const std::uint64_t staveb = PocetStavebIndexu();
    Uzly.push_back(TUzel{}); // not told
    Uzly.back().Nazev = "m1";
    TUzel& u = Uzly.emplace_front();
    u.Nazev = "m2";
    UzelPridan(u);
    ASSERT_NO_FATAL_FAILURE(expectSameAsLinear());
    EXPECT_EQ(PocetStavebIndexu(), staveb + 1);

    Hrany.pop_back(); // not told
    THrana& h = Hrany.front();
    const QString s1 = h.Uzel1, s2 = h.Uzel2;
    h.Uzel1 = "m5X";
    HranaPrejmenovana(h, s1, s2);
    ASSERT_NO_FATAL_FAILURE(expectSameAsLinear());
    EXPECT_EQ(PocetStavebIndexu(), staveb + 2);

    // A rename told with a wrong old name is no rename the index can follow.
    TUzel& v = Uzly.back();
    v.Nazev = "m7";
    UzelPrejmenovan(v, "m3");
    ASSERT_NO_FATAL_FAILURE(expectSameAsLinear());
}

TEST_F(IndexSiteTest, EmptyingTheNetworkForgetsEverything)
{
    Uzly.push_back(TUzel{});
    Uzly.back().Nazev = "A";
    ASSERT_NE(NajdiUzel("A"), nullptr);
    VymazDatabazi();
    EXPECT_EQ(NajdiUzel("A"), nullptr);
    EXPECT_TRUE(HranyMista("A").empty());
    EXPECT_EQ(PoziceUzlu("A"), -1);
    EXPECT_TRUE(DejStrukturuSite().mista.empty());
}
