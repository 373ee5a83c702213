#include "UpravaNavazujiciho.h"

#include "database/Model.h"
#include "database/Texty.h"
#include "planning/Trasa.h"
#include "planning/TrasaSoub.h"
#include "platform/Convert.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"

namespace {

// A section or key name as the route file writes numbers (no sign, no leading zero, no
// blanks); 0 for anything else, "Pocet" and "Nazev" included.
int cisloJmena(const QString& jmeno)
{
    bool ok = false;
    const int n = jmeno.toInt(&ok);
    return ok && n > 0 && QString::number(n) == jmeno ? n : 0;
}

void prejmenujVSouboruTras(const QString& stary, const QString& novy)
{
    platform::IniStore ini(SouborTras());
    const int tras = PocetTras(ini);
    // Only the sections and keys the file really holds are visited, so a count from a damaged
    // file costs nothing.
    for (const QString& sekce : ini.sections()) {
        const int t = cisloJmena(sekce);
        if (t < 1 || t > tras)
            continue;
        const int bodu = ini.readInteger(sekce, QStringLiteral("Pocet"), 0);
        for (const QString& klic : ini.keys(sekce)) {
            const int b = cisloJmena(klic);
            if (b < 1 || b > bodu)
                continue;
            if (platform::equalsLoweredCp1250(ini.readString(sekce, klic, QString()), stary))
                ini.writeString(sekce, klic, novy);
        }
    }
    // Written back only when a value was replaced.
    ini.save();
}

} // namespace

PoleUzelHrana PoleUpravyNavazujiciho(const TUzel& uzel, const THrana& hrana)
{
    PoleUzelHrana p;
    p.Caption = DejText(Texty::UpravaNavazujicihoMista);
    p.CNazevRozbalovaci = false;
    p.CNazev = uzel.Nazev;
    p.CTyp = uzel.Typ;
    p.SVyska = uzel.Vyska;
    p.UPozn = uzel.Pozn;
    p.EObr = uzel.Obr;
    p.EText = uzel.Text;
    p.EX = platform::FloatToStrF(uzel.X, 6);
    p.EY = platform::FloatToStrF(uzel.Y, 6);
    p.EDelka = hrana.Delka;
    p.CCesta = hrana.Cesta;
    p.CZnaceni1 = hrana.Znaceni;
    p.CZnaceni2 = hrana.Znaceni2;
    p.HPozn = hrana.Pozn;
    p.Tvar = hrana.Tvar;
    p.Uzel1 = hrana.Uzel1;
    return p;
}

void PrenesNazevMista(const QString& stary, const QString& novy)
{
    const QString maly = platform::lowerCp1250(stary);
    // The file first: when it cannot be written, nothing else has changed yet.
    prejmenujVSouboruTras(maly, novy);
    // The index knows every form of the name, so only the paths that have one are visited.
    for (THrana* h : HranyMistaBezVelikosti(stary)) {
        const bool prvni = platform::equalsLoweredCp1250(h->Uzel1, maly);
        const bool druhy = platform::equalsLoweredCp1250(h->Uzel2, maly);
        const QString stary1 = prvni ? std::exchange(h->Uzel1, novy) : h->Uzel1;
        const QString stary2 = druhy ? std::exchange(h->Uzel2, novy) : h->Uzel2;
        HranaPrejmenovana(*h, stary1, stary2);
    }
    for (TBod& b : BodyTrasy)
        if (platform::equalsLoweredCp1250(b.Nazev, maly))
            b.Nazev = novy;
}

void PrevezmiUpravuNavazujiciho(const PoleUzelHrana& pole, TUzel& uzel, THrana& hrana)
{
    if (pole.CNazev != uzel.Nazev) {
        PrenesNazevMista(uzel.Nazev, pole.CNazev);
        const QString stary = std::exchange(uzel.Nazev, pole.CNazev);
        UzelPrejmenovan(uzel, stary);
    }
    ZmenaUzlu = true;
    ZmenaHran = true;
    hrana.Delka = pole.EDelka;
    hrana.Cesta = std::uint8_t(pole.CCesta);
    hrana.Znaceni = std::uint8_t(pole.CZnaceni1);
    hrana.Znaceni2 = std::uint8_t(pole.CZnaceni2);
    hrana.Pozn = pole.HPozn;
    hrana.Tvar = pole.Tvar;

    uzel.Typ = std::uint8_t(pole.CTyp);
    // The spin edit's value: its text as a whole number, the lower bound -999 when it is none.
    uzel.Vyska = QString::number(platform::parseInt(pole.SVyska).value_or(-999));
    uzel.Pozn = pole.UPozn;
    uzel.Obr = pole.EObr;
    uzel.Text = pole.EText;
    // A coordinate that is no number stores as 0, the value for "no coordinate".
    uzel.X = platform::parseReal(pole.EX).value_or(0);
    uzel.Y = platform::parseReal(pole.EY).value_or(0);
}
