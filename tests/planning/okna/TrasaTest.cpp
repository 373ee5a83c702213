// The current route's operations on a small network, with the main window's flags, caption
// and strip as a user sees them.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include <memory>

#include "database/Model.h"
#include "OknoSupport.h"
#include "TestSupport.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"

namespace {

// Gives each test a fresh region with ten places in a chain and the main window open, so route
// operations run against known neighbours and lengths. The route, its name, the view position and
// the selected places are globals shared with the tested code; trasa() resets and builds the route
// before a test acts on it.
class TrasaTest : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        otevri(QStringLiteral("Zkušební"));
        uzelHrana.emplace();
        NovaTrasa();
        oznameni.emplace();
        // A chain A - B - C - ... - J with 1 km between neighbours, and a side place.
        for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})
            misto(n, "300");
        // Stops before J because each step joins a letter to the next one: nine paths, A - B to I
        // - J.
        for (char c = 'A'; c < 'J'; ++c)
            cesta(QString(QChar(c)), QString(QChar(c + 1)), "1");
    }
    void TearDown() override
    {
        // Both are removed before zavri(), in the reverse order of their creation, so that neither
        // outlives the window it serves.
        oznameni.reset();
        uzelHrana.reset();
        zavri();
    }
    static TUzel& misto(const QString& nazev, const QString& vyska, int typ = 1)
    {
        return testsupport::misto(nazev, vyska, typ);
    }
    static THrana& cesta(const QString& a, const QString& b, const QString& delka)
    {
        return testsupport::cesta(a, b, delka);
    }
    // A route through the given places, as the route file puts it in, drawn at its end.
    void trasa(const QStringList& body, const QString& jmeno = QString())
    {
        // NovaTrasa() empties JmenoTrasy, so the name has to be set after it. Drawing comes last,
        // once the points and the view position are known.
        NovaTrasa();
        JmenoTrasy = jmeno;
        for (const QString& b : body)
            PridejBod(b);
        PrvniZobrazeny = KoncovaPozice();
        PrekresliTrasu();
    }
    QStringList body() const
    {
        QStringList out;
        for (const TBod& b : BodyTrasy)
            out << b.Nazev;
        return out;
    }
    bool stripIsBackground() const
    {
        const QImage& img = form1->ImTrasa->picture();
        for (int y = 0; y < 215; ++y)
            for (int x = 0; x < form1->Trasa->width(); ++x)
                if (img.pixelColor(x, y) != BarvaPozadi)
                    return false;
        return true;
    }
    void vyberStart(const QString& nazev)
    {
        // A name that is in no row selects nothing and raises no failure; the checks after
        // ZacniTrasu() have to show it.
        for (int i = 0; i < form1->ListStartu->rowCount(); ++i)
            if (form1->ListStartu->caption(i) == nazev)
                form1->ListStartu->selectRow(i);
    }

    std::optional<testsupport::Notifications> oznameni;
    std::optional<testsupport::SkriptUzelHrana> uzelHrana;
};

TEST_F(TrasaTest, NewRouteClearsStateCaptionAndPictures)
{
    // A named route with both menu items enabled, a black profile and a highlight is set up first,
    // so that the checks below see a real reset and not values that were blank anyway.
    trasa({"A", "B", "C"}, QStringLiteral("Okruh"));
    form1->MUlozit->setEnabled(true);
    form1->MPridatDoDeniku->setEnabled(true);
    form1->ImProfil->picture().fill(Qt::black);
    NastavZvyrazneni(1, 2, 3, 4);

    NovaTrasa();

    EXPECT_EQ(PocetBoduTrasy(), 0);
    EXPECT_EQ(PrvniBod(), nullptr);
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_EQ(PocetKaret, 0);
    EXPECT_EQ(PocetVoleb, 0);
    EXPECT_TRUE(JmenoTrasy.isEmpty());
    EXPECT_FALSE(form1->MUlozit->isEnabled());
    EXPECT_FALSE(form1->MPridatDoDeniku->isEnabled());
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Brindel (Zkušební) - Bez názvu"));
    EXPECT_TRUE(form1->TrasaZpet->isHidden());
    EXPECT_TRUE(form1->CHledat->isHidden());
    EXPECT_EQ(form1->CHledat->currentIndex(), 0);
    EXPECT_TRUE(stripIsBackground());
    EXPECT_EQ(form1->ImProfil->picture().pixelColor(800, 600), QColor(Qt::white));
    EXPECT_EQ(Zvyrazneni.Bottom, 0);
    EXPECT_TRUE(form1->Starty->isHidden()) << "the start panel is the caller's business";
}

TEST_F(TrasaTest, StartListStartsTheRouteFromTheSelectedPlace)
{
    NaplnStarty();
    ASSERT_FALSE(form1->Starty->isHidden());
    // The leading space belongs to the caption, so a lookup by text in this list has to include
    // it; among the choices in PamVolby the same words come without it.
    EXPECT_EQ(form1->ListStartu->caption(0), QStringLiteral(" NOVÉ MÍSTO"));

    ZacniTrasu(); // no row selected
    EXPECT_EQ(PocetBoduTrasy(), 0);

    vyberStart(QStringLiteral("C"));
    ZacniTrasu();
    EXPECT_EQ(body(), QStringList({"C"}));
    EXPECT_EQ(VybranyUzel, NajdiUzel(QStringLiteral("C")));
    EXPECT_TRUE(form1->Starty->isHidden());
    EXPECT_EQ(PocetKaret, 1);
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("C"));
    EXPECT_EQ(PocetVoleb, 3) << "B, D and the new place";
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_EQ(oznameni->profiles, 1);
    EXPECT_FALSE(form1->MUlozit->isEnabled());
}

TEST_F(TrasaTest, StartListNewPlaceRowOpensThePlaceDialog)
{
    TFUzel dialog;
    // The program reaches the dialog through this global. It points at a local object, so it is
    // cleared again before the test ends.
    FUzel = &dialog;
    QString titulek, nazev;
    bool upravitelny = false;
    // ZacniTrasu() does not return while the modal dialog is open. The timer is queued beforehand
    // and fires in the dialog's own event loop, where it copies the fields and rejects, which lets
    // the call return.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFUzel*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        titulek = d->windowTitle();
        nazev = d->ENazev->text();
        upravitelny = d->ENazev->isEnabled();
        d->reject();
    });
    NaplnStarty();
    vyberStart(QStringLiteral(" NOVÉ MÍSTO"));
    ZacniTrasu();
    FUzel = nullptr;
    EXPECT_EQ(titulek, QStringLiteral("Nové místo"));
    EXPECT_EQ(nazev, QString());
    EXPECT_TRUE(upravitelny);
    EXPECT_EQ(PocetBoduTrasy(), 0);
}

TEST_F(TrasaTest, StartRowOfAPlaceThatIsGoneStartsNothingAndRefreshesTheList)
{
    NaplnStarty();
    vyberStart(QStringLiteral("J"));
    // The place is taken away behind the list's back, so the selected row names a place that no
    // longer exists.
    Uzly.remove_if([](const TUzel& u) { return u.Nazev == QLatin1String("J"); });
    ZacniTrasu();
    EXPECT_EQ(PocetBoduTrasy(), 0);
    EXPECT_FALSE(form1->Starty->isHidden());
    EXPECT_EQ(form1->ListStartu->rowCount(), 10) << "the new-place row and nine places";
}

TEST_F(TrasaTest, NextPlaceListAppendsAndShowsTheEnd)
{
    // Seven paths leave A, so the choices are the next-place list.
    for (int i = 0; i < 6; ++i) {
        misto(QStringLiteral("X%1").arg(i), "310");
        cesta(QStringLiteral("A"), QStringLiteral("X%1").arg(i), "2");
    }
    trasa({"A"});
    ASSERT_FALSE(form1->Dalsi->isHidden());
    platform::ListView* list = form1->ListUzlu;
    for (int i = 0; i < list->rowCount(); ++i)
        if (list->caption(i) == QLatin1String("X3"))
            list->selectRow(i);
    PridejDalsiMisto();

    EXPECT_EQ(body(), QStringList({"A", "X3"}));
    // After appending, VybranyUzel is the place left behind and VybranyUzel2 the one just reached,
    // so the pair names the path A - X3.
    EXPECT_EQ(VybranyUzel, NajdiUzel(QStringLiteral("A")));
    EXPECT_EQ(VybranyUzel2, NajdiUzel(QStringLiteral("X3")));
    EXPECT_TRUE(form1->Dalsi->isHidden());
    EXPECT_EQ(PocetKaret, 2);
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_FALSE(form1->MUlozit->isEnabled()) << "an unnamed route never enables saving";
    EXPECT_EQ(oznameni->profiles, 1);
}

TEST_F(TrasaTest, AppendRemoveAndReverseEnableSavingOnlyForANamedRoute)
{
    struct Pripad {
        const char* co;
        QStringList pred;
        std::function<void()> akce;
        QStringList po;
    };
    const std::vector<Pripad> pripady = {
        {"remove", {"A", "B", "C"}, [] { OdeberPosledniMisto(); }, {"A", "B"}},
        {"reverse", {"A", "B"}, [] { OtocTrasu(); }, {"B", "A"}},
        {"reverse three", {"A", "B", "C"}, [] { OtocTrasu(); }, {"C", "B", "A"}},
    };
    for (const Pripad& p : pripady) {
        // Each action runs without and with a name, since a route without one has no section to
        // save into and the Save item must stay disabled.
        for (const QString& jmeno : {QString(), QStringLiteral("Okruh")}) {
            SCOPED_TRACE(std::string(p.co) + (jmeno.isEmpty() ? " unnamed" : " named"));
            trasa(p.pred, jmeno);
            // Reset after the route is built, so that an enabled item can be put down to the
            // action alone.
            form1->MUlozit->setEnabled(false);
            p.akce();
            EXPECT_EQ(body(), p.po);
            EXPECT_EQ(form1->MUlozit->isEnabled(), !jmeno.isEmpty());
        }
    }
}

TEST_F(TrasaTest, ReversingOnePointDoesNothing)
{
    trasa({"D"}, QStringLiteral("Okruh"));
    // trasa() has already drawn the profile, so the count is taken here and compared later; an
    // equal count shows that no redraw took place.
    const int kresleno = oznameni->profiles;
    OtocTrasu();
    EXPECT_EQ(body(), QStringList({"D"}));
    EXPECT_FALSE(form1->MUlozit->isEnabled());
    EXPECT_EQ(oznameni->profiles, kresleno);
}

TEST_F(TrasaTest, RemovingDownToNoneReturnsToTheStartPanel)
{
    trasa({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    EXPECT_EQ(PrvniZobrazeny, 8);
    for (int zbyva = 9; zbyva >= 1; --zbyva) {
        OdeberPosledniMisto();
        EXPECT_EQ(PocetBoduTrasy(), zbyva);
        // The view keeps the last three points: with 9 left it starts at 7, with 3 left at 1, and
        // it stays at 1 from there on.
        EXPECT_EQ(PrvniZobrazeny, std::max(1, zbyva - 2));
        EXPECT_FALSE(form1->TrasaZpet->isHidden());
    }
    // Taking the last point away ends the route: cards and choices go, and the start panel comes
    // back for a new beginning.
    OdeberPosledniMisto();
    EXPECT_EQ(PocetBoduTrasy(), 0);
    EXPECT_EQ(PrvniBod(), nullptr);
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_EQ(PocetKaret, 0);
    EXPECT_EQ(PocetVoleb, 0);
    EXPECT_FALSE(form1->Starty->isHidden());
    EXPECT_TRUE(form1->TrasaZpet->isHidden());
    EXPECT_TRUE(form1->CHledat->isHidden());
    // The start panel is a widget over the strip; the picture under it is plain.
    EXPECT_TRUE(stripIsBackground());
    OdeberPosledniMisto(); // nothing left to remove
    EXPECT_EQ(PocetBoduTrasy(), 0);
}

TEST_F(TrasaTest, DistanceOfPoint)
{
    // Only C - D has C in Uzel1; B - C has it in Uzel2 and stays. The route can thus contain a
    // step with no path under it.
    Hrany.remove_if([](const THrana& h) { return h.Uzel1 == QLatin1String("C"); }); // no path C - D
    trasa({"A", "B", "C", "D"});
    struct Pripad { int n; const char* bod; double km; };
    // The distance lags one path behind the point: C gets 1, which is A - B alone, and D gets 2
    // after B - C is added. Past the end there is no point, and 5 and 50 give the same 2.001.
    for (const Pripad& p : {Pripad{1, "A", 0}, Pripad{2, "B", 0}, Pripad{3, "C", 1}, Pripad{4, "D", 2},
                            Pripad{5, nullptr, 2.001}, Pripad{50, nullptr, 2.001}}) {
        SCOPED_TRACE(p.n);
        const VzdalenostBoduVysledek v = VzdalenostBodu(p.n);
        EXPECT_NEAR(v.km, p.km, 1e-9);
        if (p.bod)
            EXPECT_EQ(v.bod ? v.bod->Nazev : QString(), QString::fromLatin1(p.bod));
        else
            EXPECT_EQ(v.bod, nullptr);
    }
}

TEST_F(TrasaTest, ScrollingStopsAtBothEnds)
{
    trasa({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    ASSERT_EQ(KaretVZobrazeni(), 6);
    ASSERT_EQ(PrvniZobrazeny, 8);
    PosunVpred();
    EXPECT_EQ(PrvniZobrazeny, 8) << "the end position is the furthest";
    for (int ocekavane = 7; ocekavane >= 1; --ocekavane) {
        PosunZpet();
        EXPECT_EQ(PrvniZobrazeny, ocekavane);
    }
    PosunZpet();
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("A"));
    EXPECT_EQ(PocetKaret, 7);
    EXPECT_EQ(PocetVoleb, 0) << "the route's end is not in view";
    EXPECT_TRUE(form1->CHledat->isHidden());
    PosunVpred();
    EXPECT_EQ(PrvniZobrazeny, 2);
}

// Starts from the route A - B with B selected, the state in which a following place is added. The
// dialog is replaced by a function that sees the filled form and may change it; its return value
// stands for OK or Cancel.
class NavazujiciMisto : public TrasaTest {
protected:
    void SetUp() override
    {
        TrasaTest::SetUp();
        trasa({"A", "B"});
        VybranyUzel = NajdiUzel(QStringLiteral("B"));
    }
    // The dialog answers "OK" with the given place name, having seen what it was given.
    void odpovez(const QString& nazev, const QString& vyska = QStringLiteral("450"))
    {
        // Copies are captured because the function runs after odpovez() has returned. The form is
        // stored before it is changed, so videno holds what the program filled in.
        uzelHrana->odpoved = [=, this](PoleUzelHrana& p) {
            videno = p;
            p.CNazev = nazev;
            p.EDelka = QStringLiteral("2.5");
            p.CCesta = 3;
            p.CZnaceni1 = 2;
            p.HPozn = QStringLiteral("brod");
            p.Tvar.PocetBodu = 1;
            p.SVyska = vyska;
            p.CTyp = 7;
            p.UPozn = QStringLiteral("chata");
            p.EX = QStringLiteral("16.5");
            p.EY = QStringLiteral("sever");
            p.EObr = QStringLiteral("chata.jpg");
            return true;
        };
    }
    PoleUzelHrana videno;
};

TEST_F(NavazujiciMisto, CancelledOrMissingDialogChangesNothing)
{
    const auto uzlu = Uzly.size();
    uzelHrana.reset(); // no dialog at all
    PridejNavazujiciMisto(QStringLiteral("B"));
    uzelHrana.emplace();
    // The name is changed and the dialog then refused, so nothing of the form may be taken over.
    uzelHrana->odpoved = [](PoleUzelHrana& p) { p.CNazev = QStringLiteral("Nové"); return false; };
    PridejNavazujiciMisto(QStringLiteral("B"));
    EXPECT_EQ(Uzly.size(), uzlu);
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);
}

TEST_F(NavazujiciMisto, DialogIsFilledForANewPlace)
{
    VybranyUzel2 = NajdiUzel(QStringLiteral("C"));
    uzelHrana->odpoved = [this](PoleUzelHrana& p) { videno = p; return false; };
    PridejNavazujiciMisto(QStringLiteral("B"));
    EXPECT_EQ(videno.Caption, QStringLiteral("Nové navazující místo"));
    EXPECT_EQ(videno.Uzel1, QStringLiteral("B"));
    // Not B itself and not A, already joined to B; C is joined too but is the second selection.
    EXPECT_EQ(videno.CNazevItems, QStringList({"C", "D", "E", "F", "G", "H", "I", "J"}));
    EXPECT_TRUE(videno.CNazevRozbalovaci);
    EXPECT_TRUE(videno.CNazev.isEmpty());
    EXPECT_EQ(videno.EDelka, QStringLiteral("0"));
    EXPECT_EQ(videno.SVyska, QStringLiteral("0"));
    EXPECT_EQ(videno.EX, QStringLiteral("0.000000"));
    // A negated zero keeps its sign when printed, so with no coordinates EX and EY start out
    // differently.
    EXPECT_EQ(videno.EY, QStringLiteral("-0.000000"));
    EXPECT_EQ(videno.Tvar.PocetBodu, 0);
}

TEST_F(NavazujiciMisto, AcceptedDialogAddsPlaceAndPathAmongTheChoices)
{
    odpovez(QStringLiteral("Nové"));
    PridejNavazujiciMisto(QStringLiteral("B"));

    EXPECT_TRUE(ZmenaUzlu);
    EXPECT_TRUE(ZmenaHran);
    // New places and paths go to the front of their lists, which is why both are read there and
    // why the new path comes first among the choices.
    const TUzel& u = Uzly.front();
    EXPECT_EQ(u.Nazev, QStringLiteral("Nové"));
    EXPECT_EQ(u.Vyska, QStringLiteral("450"));
    EXPECT_EQ(u.Typ, 7);
    EXPECT_EQ(u.Pozn, QStringLiteral("chata"));
    EXPECT_DOUBLE_EQ(u.X, 16.5);
    EXPECT_DOUBLE_EQ(u.Y, 0) << "a coordinate that is no number stores as none";
    EXPECT_EQ(u.Obr, QStringLiteral("chata.jpg"));
    const THrana& h = Hrany.front();
    EXPECT_EQ(h.Uzel1, QStringLiteral("B"));
    EXPECT_EQ(h.Uzel2, QStringLiteral("Nové"));
    EXPECT_EQ(h.Delka, QStringLiteral("2.5"));
    EXPECT_EQ(h.Cesta, 3);
    EXPECT_EQ(h.Znaceni, 2);
    EXPECT_EQ(h.Pozn, QStringLiteral("brod"));
    EXPECT_EQ(h.Tvar.PocetBodu, 1);

    EXPECT_EQ(body(), QStringList({"A", "B"})) << "the new place is offered, not appended";
    // B now leads to A, C and the new place; the entry for adding yet another place makes four.
    ASSERT_EQ(PocetVoleb, 4);
    EXPECT_EQ(PamVolby[1].Nazev, QStringLiteral("Nové")) << "the new path is at the head of the list";
    EXPECT_EQ(PamVolby[4].Nazev, QStringLiteral("NOVÉ MÍSTO"));
    EXPECT_EQ(form1->CHledat->findText(QStringLiteral("Nové")) >= 0, true) << "the places changed";
}

TEST_F(NavazujiciMisto, ExistingNamesOverwriteOnlyWhenExactlyEqual)
{
    odpovez(QStringLiteral("c")); // differs from C only in letter case
    PridejNavazujiciMisto(QStringLiteral("B"));
    // Letter case counts here: c becomes an eleventh place with a tenth path, B - c, and C keeps
    // its height.
    EXPECT_EQ(Uzly.size(), 11u);
    EXPECT_EQ(NajdiUzel(QStringLiteral("C"))->Vyska, QStringLiteral("300"));

    odpovez(QStringLiteral("C"), QStringLiteral("vysoko"));
    // An exact match overwrites in place: C takes the new height and B - C the new length of 2.5,
    // so the counts stay at 11 and 10.
    PridejNavazujiciMisto(QStringLiteral("B"));
    EXPECT_EQ(Uzly.size(), 11u);
    EXPECT_EQ(Hrany.size(), 10u) << "the path B - C was overwritten";
    EXPECT_EQ(NajdiUzel(QStringLiteral("C"))->Vyska, QStringLiteral("-999")) << "not a whole number: the lower bound";
    EXPECT_EQ(NajdiHranu(QStringLiteral("B"), QStringLiteral("C"))->Delka, QStringLiteral("2.5"));
}

} // namespace
