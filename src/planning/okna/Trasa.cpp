#include "planning/okna/Trasa.h"

#include <algorithm>

#include "database/Model.h"
#include "database/Texty.h"
#include "planning/UpravaNavazujiciho.h"
#include "ui/Editace.h"
#include "ui/NovaHrana.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "platform/Convert.h"
#include "ui/Panel.h"

int KaretVZobrazeni() { return (form1 ? form1->Trasa->width() : 607) / SirkaKarty; }

int KoncovaPozice() { return std::max(1, PocetBoduTrasy() - KaretVZobrazeni() + 4); }

void OznacZmenuTrasy()
{
    if (form1 && !JmenoTrasy.isEmpty())
        form1->MUlozit->setEnabled(true);
}

namespace {

QString noveMistoRadek() { return QStringLiteral(" ") + DejText(Texty::NoveMisto); }

// The left edge of the continuation choices, just after the last card.
int xPokracovani() { return (PocetBoduTrasy() - PrvniZobrazeny + 1) * SirkaKarty; }

void skryjHledani()
{
    form1->TrasaZpet->hide();
    form1->CHledat->setCurrentIndex(0);
    form1->CHledat->hide();
}

} // namespace

void NovaTrasa()
{
    BodyTrasy.clear();
    PrvniZobrazeny = 1;
    PocetKaret = 0;
    PocetVoleb = 0;
    NastavListu();
    JmenoTrasy.clear();
    if (!form1)
        return;
    form1->MUlozit->setEnabled(false);
    form1->MPridatDoDeniku->setEnabled(false);
    form1->setWindowTitle(TitulekOkna(QString()));
    skryjHledani();
    VyplnPas(0, form1->Trasa->width());
    form1->ImProfil->picture().fill(Qt::white);
    form1->ImProfil->update();
    NastavZvyrazneni(0, 0, 0, 0);
}

void ZacniTrasu()
{
    if (!form1)
        return;
    const int radek = form1->ListStartu->selectedRow();
    if (radek < 0)
        return;
    const QString nazev = form1->ListStartu->caption(radek);
    if (nazev == noveMistoRadek()) {
        PridejMisto(QString());
        return;
    }
    TUzel* uzel = NajdiUzel(nazev);
    if (!uzel) {
        // A row left over from a place that is gone: offer the places as they are now
        // instead of starting from a record that does not exist.
        form1->ListStartu->clearRows();
        NaplnStarty();
        return;
    }
    VybranyUzel = uzel;
    form1->Starty->hide();
    // The start list is only offered for an empty route; starting anew keeps the count equal
    // to the list even if a caller forgot to clear it.
    BodyTrasy.clear();
    PridejBod(uzel->Nazev);
    KresliTrasu(1, 1);
    PrekresliTrasu();
    ObnovProfil();
}

void PridejDalsiMisto()
{
    if (!form1 || BodyTrasy.empty())
        return;
    const int radek = form1->ListUzlu->selectedRow();
    if (radek < 0)
        return;
    const QString nazev = form1->ListUzlu->caption(radek);
    const QString posledni = PosledniBod()->Nazev;
    VybranyUzel = NajdiUzel(posledni);
    if (nazev == noveMistoRadek()) {
        PridejNavazujiciMisto(posledni);
        return;
    }
    VybranyUzel2 = NajdiUzel(nazev);
    PridejBod(nazev);
    OznacZmenuTrasy();
    PrvniZobrazeny = KoncovaPozice();
    form1->Dalsi->hide();
    KresliTrasu(PrvniZobrazeny, PocetBoduTrasy());
    KresliPokracovani(xPokracovani());
    NastavListu();
    ObnovProfil();
}

void PridejNavazujiciMisto(const QString& from)
{
    // The dialog's preview and the new path both start at the route's last point.
    if (!form1 || BodyTrasy.empty())
        return;
    PoleUzelHrana pole;
    pole.Caption = DejText(Texty::NoveNavazujiciMisto);
    pole.CNazevItems = KandidatiNavazujicihoMista(from, VybranyUzel, VybranyUzel2);
    pole.CNazevRozbalovaci = true;
    pole.EDelka = QStringLiteral("0");
    pole.SVyska = QStringLiteral("0");
    pole.EX = QStringLiteral("0.000000");
    pole.EY = QStringLiteral("-0.000000");
    const QString posledni = PosledniBod()->Nazev;
    pole.Uzel1 = posledni;
    if (!ZobrazUzelHranu(pole))
        return;

    ZmenaUzlu = true;
    ZmenaHran = true;
    THrana* hrana = NajdiHranu(posledni, pole.CNazev);
    if (!hrana) {
        hrana = &Hrany.emplace_front();
        hrana->Uzel1 = posledni;
        hrana->Uzel2 = pole.CNazev;
        HranaPridana(*hrana);
    } else {
        const QString stary1 = std::exchange(hrana->Uzel1, posledni);
        const QString stary2 = std::exchange(hrana->Uzel2, pole.CNazev);
        HranaPrejmenovana(*hrana, stary1, stary2);
    }
    hrana->Delka = pole.EDelka;
    hrana->Cesta = std::uint8_t(pole.CCesta);
    hrana->Znaceni = std::uint8_t(pole.CZnaceni1);
    hrana->Znaceni2 = std::uint8_t(pole.CZnaceni2);
    hrana->Pozn = pole.HPozn;
    hrana->Tvar = pole.Tvar;

    TUzel* uzel = NajdiUzel(pole.CNazev);
    if (!uzel) {
        uzel = &Uzly.emplace_front();
        uzel->Nazev = pole.CNazev;
        UzelPridan(*uzel);
    }
    // The spin edit's value: its text as a whole number, the lower bound when it is none.
    uzel->Vyska = QString::number(platform::parseInt(pole.SVyska).value_or(-999));
    uzel->Typ = std::uint8_t(pole.CTyp);
    uzel->Pozn = pole.UPozn;
    // A coordinate that is no number stores as 0, the value for "no coordinate".
    uzel->X = platform::parseReal(pole.EX).value_or(0);
    uzel->Y = platform::parseReal(pole.EY).value_or(0);
    uzel->Obr = pole.EObr;
    uzel->Text = pole.EText;

    const int x = xPokracovani();
    // Cleared to the strip's end, not only under the bars' left part: the bars' shadows
    // would otherwise darken where the old bars were.
    VyplnPas(x - 2, form1->Trasa->width());
    NastavZvyrazneni(0, 0, 0, 0);
    KresliPokracovani(x);
}

void OdeberPosledniMisto()
{
    if (BodyTrasy.empty())
        return;
    BodyTrasy.pop_back();
    OznacZmenuTrasy();
    if (BodyTrasy.empty()) {
        PrvniZobrazeny = 1;
        PocetVoleb = 0;
        PocetKaret = 0;
        if (form1) {
            skryjHledani();
            VyplnPas(0, form1->Trasa->width());
            NaplnStarty();
        }
        ObnovProfil();
    } else {
        if (PrvniZobrazeny > 1)
            --PrvniZobrazeny;
        PrekresliTrasu();
        ObnovProfil();
    }
    NastavListu();
}

void PrekresliTrasu()
{
    if (!form1 || BodyTrasy.empty())
        return;
    const int posledni = KaretVZobrazeni() + PrvniZobrazeny;
    form1->Starty->hide();
    form1->Dalsi->hide();
    KresliTrasu(PrvniZobrazeny, posledni);
    PocetVoleb = 0;
    if (posledni >= PocetBoduTrasy())
        KresliPokracovani(xPokracovani());
}

void PosunZpet()
{
    if (PrvniZobrazeny <= 1)
        return;
    --PrvniZobrazeny;
    NastavListu();
    PrekresliTrasu();
}

void PosunVpred()
{
    if (KaretVZobrazeni() + PrvniZobrazeny - 3 > PocetBoduTrasy())
        return;
    ++PrvniZobrazeny;
    NastavListu();
    PrekresliTrasu();
}

void OtocTrasu()
{
    if (PocetBoduTrasy() <= 1)
        return;
    std::reverse(BodyTrasy.begin(), BodyTrasy.end());
    PrekresliTrasu();
    ObnovProfil();
    OznacZmenuTrasy();
}
