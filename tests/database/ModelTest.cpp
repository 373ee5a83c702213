/*
 * Exercises the in-memory region: the global lists Uzly of places and Hrany of paths, the searches
 * over them, the getters that accept a null record, and the emptying of it all. The tests fill the
 * lists directly and compare returned pointers with the addresses of list elements, so they show
 * which of several matching records was found. Two further groups pin the default texts and the
 * vocabularies, whose positions serve as the type codes of the records.
 */
#include "DatabazeTestSupport.h"

#include "database/Slovniky.h"
#include "database/Texty.h"

namespace {

TUzel misto(const QString& nazev)
{
    TUzel u;
    u.Nazev = nazev;
    return u;
}

// The ends are kept in the order given, and the length stays text, as in the record itself.
THrana cesta(const QString& a, const QString& b, const QString& delka)
{
    THrana h;
    h.Uzel1 = a;
    h.Uzel2 = b;
    h.Delka = delka;
    return h;
}

using ModelTest = DatabazeTest;

TEST_F(ModelTest, PlacesAreFoundByExactNameAndIgnoringCaseTheOneNearerTheHeadWins)
{
    Uzly.push_back(misto("Lysá hora"));
    Uzly.push_back(misto("LYSÁ HORA"));
    Uzly.push_back(misto(""));
    EXPECT_EQ(NajdiUzel("Lysá hora"), &Uzly.front());
    // The exact search passes over the first place, whose name differs only in case.
    EXPECT_EQ(NajdiUzel("LYSÁ HORA"), &*std::next(Uzly.begin()));
    EXPECT_EQ(NajdiUzel("lysá hora"), nullptr);
    EXPECT_EQ(NajdiUzel("Lysá hora "), nullptr); // no trimming
    EXPECT_EQ(NajdiUzelBezVelikosti("lYsÁ HoRa"), &Uzly.front());
    // Ignoring case does not ignore accents, so "y" and "a" must still match "Y" and "á" for what
    // they are.
    EXPECT_EQ(NajdiUzelBezVelikosti("lysa hora"), nullptr);
    EXPECT_EQ(NajdiUzel(""), &Uzly.back());

    // A place made in a dialog goes to the head and wins over a loaded one of the same name.
    Uzly.push_front(misto("LYSÁ HORA"));
    EXPECT_EQ(NajdiUzelBezVelikosti("lysá hora"), &Uzly.front());
    EXPECT_EQ(NajdiUzel("LYSÁ HORA"), &Uzly.front());
}

TEST_F(ModelTest, PathsAreFoundInEitherDirectionNearerTheHeadFirst)
{
    Hrany.push_back(cesta("a", "b", "1"));
    Hrany.push_back(cesta("b", "a", "2"));
    Hrany.push_back(cesta("c", "c", "3"));
    EXPECT_EQ(NajdiHranu("a", "b"), &Hrany.front());
    // The second record is stored exactly as b, a, yet the first one wins: position in the list
    // counts before direction.
    EXPECT_EQ(NajdiHranu("b", "a"), &Hrany.front());
    EXPECT_EQ(NajdiHranu("c", "c")->Delka, "3");
    EXPECT_EQ(NajdiHranu("A", "b"), nullptr);
    EXPECT_EQ(NajdiHranu("a", "c"), nullptr);
    Hrany.push_front(cesta("b", "a", "4"));
    EXPECT_EQ(NajdiHranu("a", "b")->Delka, "4");
}

TEST_F(ModelTest, GettersGiveTheFieldOrExactlyTheCallersDefault)
{
    // With a null record each getter hands back its second argument unchanged, even one that no
    // real record would hold, such as type 40.
    EXPECT_EQ(PocetBoduTvaru(nullptr, 0), 0);
    EXPECT_EQ(DelkaHrany(nullptr, "0.001"), "0.001");
    EXPECT_EQ(VyskaUzlu(nullptr, "?"), "?");
    EXPECT_EQ(VyskaUzlu(nullptr, "-9999"), "-9999");
    EXPECT_EQ(PolohaXUzlu(nullptr, 0), 0);
    EXPECT_EQ(PolohaYUzlu(nullptr, 7.5), 7.5);
    EXPECT_EQ(PoznamkaUzlu(nullptr, ""), "");
    EXPECT_EQ(PoznamkaHrany(nullptr, "x"), "x");
    EXPECT_EQ(TypUzlu(nullptr, TypMimoDatabazi), 40);
    EXPECT_TRUE(UzelMaText(nullptr, true));
    EXPECT_FALSE(UzelMaObrazek(nullptr, false));
    EXPECT_EQ(TypHrany(nullptr, 3), 3);
    EXPECT_EQ(Znaceni1Hrany(nullptr, 0), 0);
    EXPECT_EQ(Znaceni2Hrany(nullptr, 5), 5);

    TUzel u = misto("x");
    u.Vyska = "512";
    u.X = 18.5;
    u.Y = 49.5;
    u.Typ = 39;
    u.Obr = "a.jpg";
    u.Pozn = "p";
    // Each default below differs from the field's value, so a getter that wrongly returned the
    // default would fail.
    EXPECT_EQ(VyskaUzlu(&u, "?"), "512");
    EXPECT_EQ(PolohaXUzlu(&u, 0), 18.5);
    EXPECT_EQ(PolohaYUzlu(&u, 0), 49.5);
    EXPECT_EQ(TypUzlu(&u, 40), 39);
    EXPECT_TRUE(UzelMaObrazek(&u, false));
    // Text was not set above, so the answer is false although the default says true.
    EXPECT_FALSE(UzelMaText(&u, true));
    EXPECT_EQ(PoznamkaUzlu(&u, "d"), "p");

    THrana h = cesta("a", "b", "3.25");
    h.Cesta = 8;
    h.Znaceni = 17;
    h.Znaceni2 = 1;
    h.Tvar.PocetBodu = 2;
    EXPECT_EQ(DelkaHrany(&h, "0"), "3.25");
    EXPECT_EQ(TypHrany(&h, 0), 8);
    EXPECT_EQ(Znaceni1Hrany(&h, 0), 17);
    EXPECT_EQ(Znaceni2Hrany(&h, 0), 1);
    EXPECT_EQ(PocetBoduTvaru(&h, 0), 2);
}

// The count is limited on reading to the range 0 to 5: a stored 1000 gives 5 and a stored -7 gives
// 0.
TEST_F(ModelTest, ShapeCountNeverLetsACallerIndexPastFivePoints)
{
    THrana h;
    h.Tvar.PocetBodu = 1000;
    EXPECT_EQ(PocetBoduTvaru(&h, 0), 5);
    h.Tvar.PocetBodu = -7;
    EXPECT_EQ(PocetBoduTvaru(&h, 0), 0);
}

TEST_F(ModelTest, EmptyingFreesEverythingClearsTheSearchComboFlagsAndSelections)
{
    // Must exist before the emptying, because it counts the notice that the emptying sends.
    testsupport::Notifications oznameni;
    Uzly.push_back(misto("a"));
    Uzly.push_back(misto("b"));
    Hrany.push_back(cesta("a", "b", "1"));
    ZmenaUzlu = true;
    ZmenaHran = true;
    // The selections are plain pointers into the two lists, so they dangle once the elements are
    // freed.
    VybranyUzel = &Uzly.front();
    VybranyUzel2 = &Uzly.back();
    VybranaHrana = &Hrany.front();

    VymazDatabazi();
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(Hrany.empty());
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);
    EXPECT_EQ(oznameni.networkCleared, 1);
    // The records are freed, so the selections must not keep pointing at them.
    EXPECT_EQ(VybranyUzel, nullptr);
    EXPECT_EQ(VybranyUzel2, nullptr);
    EXPECT_EQ(VybranaHrana, nullptr);
}

// Emptying and both progress calls must also work when nobody listens, as in a tool without
// windows.
TEST_F(ModelTest, WithoutNotificationObjectNothingHappens)
{
    NastavOznameni(nullptr);
    EXPECT_NO_THROW(VymazDatabazi());
    EXPECT_NO_THROW(NastavPrubeh(10));
    EXPECT_NO_THROW(KrokPrubehu());
}

TEST(TextyTest, LookupReturnsTheDefaultWhateverSectionAndKey)
{
    EXPECT_EQ(DejText("Ostatni", "BezNazvu", "Bez názvu"), "Bez názvu");
    EXPECT_EQ(DejText("", "", ""), "");
    EXPECT_EQ(DejText("x", "", "Ulož"), "Ulož");
    EXPECT_EQ(DejText(Texty::Uloz), "Ulož");
    EXPECT_EQ(DejText(Texty::NoveMisto), "NOVÉ MÍSTO");
    EXPECT_EQ(DejText(Texty::ZvolMisto), "zvol místo a <Enter>");
    EXPECT_EQ(DejText(Texty::Ukladani), "Ukládám databázi míst a cest. Moment, prosím.");
    // Key and text are independent: this key reads "Úloz" while the lookup gives "Ulož".
    EXPECT_EQ(QString::fromUtf8(Texty::Uloz.Klic), "Úloz");
    EXPECT_EQ(QString::fromUtf8(Texty::LCelkovyCasVRoce.Sekce), "FDenikStat");
}

// Records hold a type as a position in these lists, so moving or inserting an entry would change
// the meaning of saved regions.
TEST(SlovnikyTest, VocabulariesHaveTheirSizesAndCodeOrder)
{
    EXPECT_EQ(TypyMist.size(), 40u);
    EXPECT_EQ(TypyMist[0], "(Neznámý)");
    EXPECT_EQ(TypyMist[17], "Zastávka ČD");
    EXPECT_EQ(TypyMist[21], "Křižovatka/Křížení");
    EXPECT_EQ(TypyMist[39], "Vrchol");
    // The code for a place outside the database is one past the last type, 40 with types 0 to 39,
    // so it must not be used as an index.
    EXPECT_EQ(TypMimoDatabazi, int(TypyMist.size()));
    EXPECT_EQ(TypyCest.size(), 9u);
    EXPECT_EQ(TypyCest[4], "Silnice III.třídy/MK");
    EXPECT_EQ(TypyCest[5], "Silnice II. třídy");
    EXPECT_EQ(TypyCest[8], "Dálnice");
    EXPECT_EQ(TypyZnaceni.size(), 18u);
    EXPECT_EQ(TypyZnaceni[0], "(Neznámé)");
    EXPECT_EQ(TypyZnaceni[13], "Doporučená cyklo");
    EXPECT_EQ(TypyZnaceni[17], "Stezka cyklo");
}

} // namespace
