// The route search against a plain rendering of the search it must equal: one settling pass
// per place, each pass scanning every path and looking places up by a walk of the list.
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <vector>

#include "database/Model.h"
#include "OknoSupport.h"
#include "TestSupport.h"
#include "planning/Hledej.h"
#include "planning/Trasa.h"
#include "planning/okna/Hledej.h"
#include "platform/Convert.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "ui/Panel.h"

namespace {

using platform::BrindelError;

// ---- the literal search ----------------------------------------------------------------------

TUzel* prvniSJmenem(const QString& nazev)
{
    for (TUzel& u : Uzly)
        if (u.Nazev == nazev)
            return &u;
    return nullptr;
}

double delka(const QString& text) { return text.isEmpty() ? 0 : platform::StrToFloat(text); }

TUzel* literalniHledani(const QString& start, const NastaveniHledani& nast, std::vector<const TUzel*>& poradi)
{
    for (TUzel& u : Uzly) {
        u.VzdalenostHledani = 9999999;
        u.Zpracovano = false;
        u.Predchudce = nullptr;
    }
    TUzel* zacatek = prvniSJmenem(start);
    if (!zacatek)
        return nullptr;
    zacatek->VzdalenostHledani = 0;
    for (TUzel* q = zacatek; q;) {
        q->Zpracovano = true;
        poradi.push_back(q);
        for (const THrana& h : Hrany) {
            if (!CestaPovolena(h, nast))
                continue;
            TUzel* druhy = nullptr;
            if (h.Uzel1 == q->Nazev)
                druhy = prvniSJmenem(h.Uzel2);
            else if (h.Uzel2 == q->Nazev)
                druhy = prvniSJmenem(h.Uzel1);
            else
                continue;
            if (!druhy)
                continue;
            const double d = q->VzdalenostHledani + delka(h.Delka);
            if (druhy->VzdalenostHledani > d) {
                druhy->VzdalenostHledani = d;
                druhy->Predchudce = q;
            }
        }
        q = nullptr;
        double mez = 10000000;
        for (TUzel& u : Uzly)
            if (!u.Zpracovano && u.VzdalenostHledani < mez) {
                q = &u;
                mez = u.VzdalenostHledani;
            }
    }
    return zacatek;
}

// Follows the predecessors from the goal; a repeated place or an end other than the start
// means no connection.
std::optional<std::vector<QString>> literalniCesta(const TUzel* zacatek, const QString& cil)
{
    const TUzel* p = prvniSJmenem(cil);
    if (!zacatek || !p || !p->Predchudce)
        return std::nullopt;
    std::vector<QString> pozpatku;
    std::set<const TUzel*> videna;
    for (; p->Predchudce; p = p->Predchudce) {
        if (!videna.insert(p).second)
            return std::nullopt;
        pozpatku.push_back(p->Nazev);
    }
    if (p != zacatek)
        return std::nullopt;
    return std::vector<QString>(pozpatku.rbegin(), pozpatku.rend());
}

TUzel noveMisto(const QString& nazev)
{
    TUzel u;
    u.Nazev = nazev;
    return u;
}

struct Stav {
    double vzdalenost;
    bool zpracovano;
    const TUzel* predchudce;
    bool operator==(const Stav&) const = default;
};
std::vector<Stav> stavMist()
{
    std::vector<Stav> s;
    for (const TUzel& u : Uzly)
        s.push_back({u.VzdalenostHledani, u.Zpracovano, u.Predchudce});
    return s;
}

// ---- fixture ---------------------------------------------------------------------------------

class Hledani : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        otevri();
        // The profile is asked for, not drawn: these routes need not have numbers as heights.
        oznameni.emplace();
        nastaveni = NastaveniHledani{};
        zdroj.n = &nastaveni;
        NastavZdrojNastaveni(&zdroj);
        platform::setMessageResponder([this](const platform::MessageShown& m) {
            zpravy.push_back(m.text);
            return platform::MsgResult::Ok;
        });
    }
    void TearDown() override
    {
        oznameni.reset();
        platform::setMessageResponder(nullptr);
        NastavZdrojNastaveni(nullptr);
        zavri();
    }
    static void misto(const QString& nazev) { Uzly.push_back(noveMisto(nazev)); }
    static void cesta(const QString& a, const QString& b, const QString& km, int kind = 4, int z1 = 0, int z2 = 0)
    {
        THrana h;
        h.Uzel1 = a;
        h.Uzel2 = b;
        h.Delka = km;
        h.Cesta = std::uint8_t(kind);
        h.Znaceni = std::uint8_t(z1);
        h.Znaceni2 = std::uint8_t(z2);
        Hrany.push_back(h);
    }
    static void trasa(std::initializer_list<const char*> body)
    {
        for (const char* b : body)
            BodyTrasy.push_back(TBod{QString::fromUtf8(b)});
    }
    static std::vector<QString> body()
    {
        std::vector<QString> v;
        for (const TBod& b : BodyTrasy)
            v.push_back(b.Nazev);
        return v;
    }

    NastaveniHledani nastaveni;
    // The settings dialog as the search reads it: whatever `nastaveni` holds now.
    struct : ZdrojNastaveni {
        const NastaveniHledani* n = nullptr;
        NastaveniHledani Hledani() const override { return *n; }
    } zdroj;
    std::vector<QString> zpravy;
    std::optional<testsupport::Notifications> oznameni;
};

// ---- the fast search equals the literal one --------------------------------------------------

// Small networks that provoke every tie and oddity: few names, so duplicates, letter-case
// twins, parallel and self paths are common; names of missing places; equal, zero, empty and
// negative lengths; kinds outside the boxes; filters that admit only some paths.
struct Nahodna {
    std::mt19937 rng;
    explicit Nahodna(unsigned seed) : rng(seed) {}
    int operator()(int n) { return int(rng() % unsigned(n)); }
    bool sance(int procent) { return (*this)(100) < procent; }
};

void vytvorSit(Nahodna& r, bool zaporne)
{
    static const char* jmena[] = {"A", "B", "C", "D", "E", "a", "Č", "F"};
    static const char* kladne[] = {"1", "1", "2", "2.00", "0.5", "3", "0", "", "1.25", "10", " 2"};
    static const char* zaporneDelky[] = {"-1", "-0.5", "-3", "-0"};
    Uzly.clear();
    Hrany.clear();
    const int mist = 1 + r(8);
    for (int i = 0; i < mist; ++i)
        Uzly.push_back(noveMisto(QString::fromUtf8(jmena[r(7)])));
    // Ends mostly name existing places, sometimes a name that none has.
    auto konec = [&] {
        return r.sance(85) ? std::next(Uzly.begin(), r(mist))->Nazev : QString::fromUtf8(jmena[r(8)]);
    };
    const int cest = r(18);
    for (int i = 0; i < cest; ++i) {
        THrana h;
        h.Uzel1 = konec();
        h.Uzel2 = konec();
        h.Delka = QString::fromUtf8(zaporne && r.sance(25) ? zaporneDelky[r(4)] : kladne[r(11)]);
        if (r.sance(1))
            h.Delka = QStringLiteral("1.2.3");
        h.Cesta = std::uint8_t(r(10));
        h.Znaceni = std::uint8_t(r.sance(70) ? 0 : r(18));
        h.Znaceni2 = std::uint8_t(r.sance(70) ? 0 : r(18));
        Hrany.push_back(h);
    }
}

NastaveniHledani nahodneNastaveni(Nahodna& r)
{
    NastaveniHledani n;
    n.ChBrindel = r.sance(50);
    n.ChDoporucene = r.sance(50);
    for (bool& ch : n.Ch)
        ch = r.sance(85);
    return n;
}

TEST_F(Hledani, RychleHledaniDavaTotezCoDoslovnePruchody)
{
    static const char* cile[] = {"A", "B", "C", "D", "E", "a", "Č", "F"};
    int nalezeno = 0, nenalezeno = 0, chyb = 0;
    for (unsigned seed = 1; seed <= 6000; ++seed) {
        Nahodna r(seed);
        vytvorSit(r, seed % 3 == 0);
        nastaveni = nahodneNastaveni(r);
        const QString start = r.sance(90) ? std::next(Uzly.begin(), r(int(Uzly.size())))->Nazev
                                          : QString::fromUtf8(cile[r(8)]);
        const QString cil = r.sance(90) ? std::next(Uzly.begin(), r(int(Uzly.size())))->Nazev
                                        : QString::fromUtf8(cile[r(8)]);
        SCOPED_TRACE(testing::Message() << "seed " << seed);

        std::vector<const TUzel*> poradiLit, poradi;
        const TUzel* zacLit = nullptr;
        bool chybaLit = false;
        try {
            zacLit = literalniHledani(start, nastaveni, poradiLit);
        } catch (const BrindelError&) {
            chybaLit = true;
        }
        const auto stavLit = stavMist();
        const auto cestaLit = chybaLit ? std::nullopt : literalniCesta(zacLit, cil);

        BodyTrasy.assign({TBod{QStringLiteral("před")}, TBod{start}});
        if (chybaLit) {
            // The route stays as it was.
            EXPECT_THROW(NajdiTrasu(start, cil), BrindelError);
            ASSERT_EQ(body(), (std::vector<QString>{QStringLiteral("před"), start}));
            ++chyb;
            continue;
        }
        const TUzel* zac = SpoctiVzdalenosti(start, nastaveni, &poradi);
        ASSERT_EQ(zac, zacLit);
        if (zac) {
            ASSERT_EQ(poradi, poradiLit);
            ASSERT_EQ(stavMist(), stavLit);
        }

        zpravy.clear();
        NajdiTrasu(start, cil);
        std::vector<QString> ocekavane{QStringLiteral("před"), start};
        if (cestaLit) {
            ocekavane.insert(ocekavane.end(), cestaLit->begin(), cestaLit->end());
            EXPECT_TRUE(zpravy.empty());
            ++nalezeno;
        } else {
            ASSERT_EQ(zpravy.size(), 1u);
            EXPECT_EQ(zpravy[0], ZpravaTrasaNenalezena(start, cil));
            ++nenalezeno;
        }
        ASSERT_EQ(body(), ocekavane);
    }
    // The generator must really produce both outcomes.
    EXPECT_GT(nalezeno, 1000);
    EXPECT_GT(nenalezeno, 1000);
    EXPECT_GT(chyb, 10);
}

TEST_F(Hledani, DelkaKteraNeniCislemHlasiChybuATrasuNemeni)
{
    // Both searches meet the path between two existing places; neither names a missing place.
    for (const char* spatna : {"1.2.3", "abc", "1,5", " "}) {
        Uzly.clear();
        Hrany.clear();
        misto("A");
        misto("B");
        misto("C");
        cesta("A", "B", "1");
        cesta("B", "C", QString::fromUtf8(spatna));
        cesta("C", "Chybí", "xyz"); // never read: its other end names no place
        std::vector<const TUzel*> poradi;
        EXPECT_THROW(literalniHledani("A", nastaveni, poradi), BrindelError) << spatna;
        trasa({"A"});
        EXPECT_THROW(NajdiTrasu("A", "B"), BrindelError) << spatna;
        EXPECT_EQ(body(), std::vector<QString>{"A"});
        BodyTrasy.clear();
    }
}

TEST_F(Hledani, DelkyTextemPrevadiJakoObecnyPrevod)
{
    for (const char* t : {"0", "3.2", "12.00", "0.1", "-0.5", "+7", "5.", ".25", "123456789.123456",
                          "1234567890123456", "1e3", " 2.5 ", "0.30000000000000004", "99999.99"})
        EXPECT_EQ(DelkaCesty(QString::fromLatin1(t)), platform::StrToFloat(QString::fromLatin1(t))) << t;
    EXPECT_EQ(DelkaCesty(QString()), 0.0);
    EXPECT_THROW(DelkaCesty(QStringLiteral("-")), BrindelError);
    EXPECT_THROW(DelkaCesty(QStringLiteral("1..2")), BrindelError);
}

// ---- which paths are admitted ----------------------------------------------------------------

TEST(CestaPovolena, ZnaceniJenPovolujeDruhRozhoduje)
{
    struct Pripad { bool brindel, doporucene, druhZapnut; int druh, z1, z2; bool povolena; };
    const Pripad pripady[] = {
        {true, false, false, 4, 17, 0, true},   // cycle marking 1
        {true, false, false, 4, 0, 17, true},   // the same as marking 2
        {true, false, false, 4, 0, 9, true},
        {true, false, false, 4, 15, 0, true},
        {true, false, false, 4, 16, 13, false}, // a trail and a recommended marking: not cycle ones
        {false, true, false, 4, 0, 13, true},
        {false, true, false, 4, 14, 0, true},
        {false, true, false, 4, 12, 0, false},  // a cycle marking needs ChBrindel
        {false, false, true, 4, 17, 0, true},   // the kind decides when no marking rule applies
        {false, false, false, 4, 17, 13, false},
        {true, true, true, 9, 0, 0, false},     // no box for kind 9
        {true, false, false, 200, 11, 0, true}, // a marking admits it all the same
    };
    for (const Pripad& p : pripady) {
        NastaveniHledani n;
        n.ChBrindel = p.brindel;
        n.ChDoporucene = p.doporucene;
        n.Ch.fill(false);
        if (p.druh < 9)
            n.Ch[p.druh] = p.druhZapnut;
        THrana h;
        h.Cesta = std::uint8_t(p.druh);
        h.Znaceni = std::uint8_t(p.z1);
        h.Znaceni2 = std::uint8_t(p.z2);
        EXPECT_EQ(CestaPovolena(h, n), p.povolena) << p.druh << " " << p.z1 << " " << p.z2;
    }
}

// ---- the route ---------------------------------------------------------------------------------

TEST_F(Hledani, PripojiSpojeniZaKonecTrasy)
{
    for (const char* m : {"A", "B", "C", "D", "X"})
        misto(m);
    cesta("X", "A", "1");
    cesta("A", "B", "2");
    cesta("C", "B", "2.5");
    cesta("C", "D", "1");
    cesta("A", "D", "9");
    trasa({"X", "A"});
    NajdiTrasu("A", "D");
    // n + k points, ending at the goal, the start not repeated
    EXPECT_EQ(body(), (std::vector<QString>{"X", "A", "B", "C", "D"}));
    EXPECT_TRUE(zpravy.empty());
    EXPECT_DOUBLE_EQ(NajdiUzel("D")->VzdalenostHledani, 5.5);
    EXPECT_FALSE(form1->MUlozit->isEnabled()); // an unnamed route has nothing to save

    JmenoTrasy = "Okruh";
    NajdiTrasu("D", "X"); // back over places already on the route
    EXPECT_EQ(body(), (std::vector<QString>{"X", "A", "B", "C", "D", "C", "B", "A", "X"}));
    EXPECT_TRUE(form1->MUlozit->isEnabled());
}

TEST_F(Hledani, RovnocenneSpojeniVyhrajeDriveZpracovane)
{
    for (const char* m : {"A", "C", "B", "D"})
        misto(m);
    cesta("A", "B", "1");
    cesta("B", "D", "1");
    cesta("A", "C", "1");
    cesta("C", "D", "1");
    cesta("A", "D", "3");
    cesta("A", "D", "2.5"); // a shorter parallel path still loses to 2 km over C
    trasa({"A"});
    NajdiTrasu("A", "D");
    // B and C tie at 1 km; C stands first in the places list, so it is settled first and
    // reaches D first; B's equal offer does not replace it.
    EXPECT_EQ(body(), (std::vector<QString>{"A", "C", "D"}));

    Hrany.clear();
    cesta("A", "B", "5");
    cesta("B", "A", "3");
    BodyTrasy.clear();
    trasa({"A"});
    NajdiTrasu("A", "B");
    EXPECT_EQ(NajdiUzel("B")->VzdalenostHledani, 3.0);
}

TEST_F(Hledani, NenalezenaTrasaUkazeZpravuATrasuNemeni)
{
    for (const char* m : {"A", "B", "C"})
        misto(m);
    cesta("A", "B", "1", 2);
    struct Pripad { const char* cil; bool vseVypnuto; };
    for (const Pripad p : {Pripad{"A", false}, Pripad{"C", false}, Pripad{"B", true}, Pripad{"Nic", false}}) {
        nastaveni = NastaveniHledani{};
        if (p.vseVypnuto) {
            nastaveni.ChBrindel = nastaveni.ChDoporucene = false;
            nastaveni.Ch.fill(false);
        }
        BodyTrasy.clear();
        trasa({"A"});
        zpravy.clear();
        NajdiTrasu("A", p.cil);
        EXPECT_EQ(body(), std::vector<QString>{"A"}) << p.cil;
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0], QStringLiteral("Lituji, trasa z místa A do místa ") + p.cil
                                 + QStringLiteral(" nebyla nalezena. Příčinou je:\r\r1. Zadal(a) jste příliš "
                                                  "přísná kritéria pro vyhledávání. Změníte je z menu \"Trasa\" "
                                                  "-> \"Nastavení\".\r2. Tato místa nejsou v databázi propojena."));
        // every place is settled, reachable or not
        for (const TUzel& u : Uzly)
            EXPECT_TRUE(u.Zpracovano);
    }
    EXPECT_EQ(NajdiUzel("C")->VzdalenostHledani, 9999999.0);

    // A start that names no place finds nothing either.
    zpravy.clear();
    NajdiTrasu("Nikde", "B");
    EXPECT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(body(), std::vector<QString>{"A"});
}

TEST_F(Hledani, ZapornaDelkaKterouSePredchudciZacykliNeuvazne)
{
    // Back and forth over a negative path the start itself gets a predecessor: A -> B -> A ...
    misto("A");
    misto("B");
    cesta("A", "B", "-1");
    trasa({"A"});
    NajdiTrasu("A", "B");
    EXPECT_EQ(NajdiUzel("A")->Predchudce, NajdiUzel("B"));
    EXPECT_EQ(body(), std::vector<QString>{"A"});
    EXPECT_EQ(zpravy.size(), 1u);
}

// ---- the place-search box and the wait window -------------------------------------------------

TEST_F(Hledani, HledaciPoleSpustiHledaniJenProPresneJmeno)
{
    for (const char* m : {"Start", "Cíl"})
        misto(m);
    cesta("Start", "Cíl", "4");
    trasa({"Start"});
    if (!FCekej)
        FCekej = new TFCekej(form1);
    QComboBox* box = form1->CHledat;
    box->setEditable(true);
    box->clear();
    box->addItems({"zvol místo a <Enter>", "Cíl"});

    box->setCurrentIndex(0); // the prompt
    SpustHledani();
    box->setEditText("cíl"); // letter case differs
    SpustHledani();
    EXPECT_EQ(body(), std::vector<QString>{"Start"});
    EXPECT_TRUE(zpravy.empty());

    box->setEditText("Cíl");
    SpustHledani();
    EXPECT_EQ(body(), (std::vector<QString>{"Start", "Cíl"}));
    EXPECT_EQ(FCekej->windowTitle(), "najdi");
    EXPECT_EQ(FCekej->Panel1->text(), "Vyhledám trasu. Moment, prosím.");
    EXPECT_EQ(FCekej->StartHledani, "Start");
    EXPECT_FALSE(FCekej->isVisible());
}

TEST_F(Hledani, ChybaPrikazuZavreCekaciOknoAPostoupiSeVolajicimu)
{
    misto("A");
    misto("B");
    cesta("A", "B", "1.2.3");
    trasa({"A"});
    TFCekej okno;
    EXPECT_EQ(okno.size(), QSize(251, 48));
    okno.setWindowTitle("najdi");
    okno.StartHledani = "A";
    okno.CilHledani = "B";
    EXPECT_THROW(okno.exec(), BrindelError);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(body(), std::vector<QString>{"A"});

    // The next showing runs its command afresh.
    Hrany.front().Delka = "1.5";
    okno.exec();
    EXPECT_EQ(body(), (std::vector<QString>{"A", "B"}));

    // An unknown command word only closes the window.
    okno.setWindowTitle("Najdi");
    okno.exec();
    EXPECT_EQ(body(), (std::vector<QString>{"A", "B"}));
}

} // namespace
