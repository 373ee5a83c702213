#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "database/Model.h"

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
            names << QStringLiteral("m%1").arg(i) << QStringLiteral("m%1X").arg(i) << QStringLiteral("M%1").arg(i);
        for (const QString& a : names) {
            ASSERT_EQ(NajdiUzel(a), linearUzel(a)) << a.toStdString();
            const auto span = HranyMista(a);
            ASSERT_EQ(std::vector<THrana*>(span.begin(), span.end()), linearHranyMista(a)) << a.toStdString();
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
