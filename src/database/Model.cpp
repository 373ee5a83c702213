#include "Model.h"

#include <algorithm>

#include "database/Hooks.h"
#include "platform/Cp1250.h"

TUzel* NajdiUzel(const QString& nazev)
{
    for (TUzel& u : Uzly)
        if (u.Nazev == nazev)
            return &u;
    return nullptr;
}

TUzel* NajdiUzelBezVelikosti(const QString& nazev)
{
    const QString hledany = platform::lowerCp1250(nazev);
    for (TUzel& u : Uzly)
        if (platform::lowerCp1250(u.Nazev) == hledany)
            return &u;
    return nullptr;
}

THrana* NajdiHranu(const QString& nazev1, const QString& nazev2)
{
    for (THrana& h : Hrany)
        if ((h.Uzel1 == nazev1 && h.Uzel2 == nazev2) || (h.Uzel1 == nazev2 && h.Uzel2 == nazev1))
            return &h;
    return nullptr;
}

// A count outside 0..5 can only come from a damaged record or a careless caller; clamping
// here keeps every user of the shape inside its five points.
int PocetBoduTvaru(const THrana* h, int vychozi)
{
    return h ? std::clamp(int(h->Tvar.PocetBodu), 0, MaxBoduTvaru) : vychozi;
}
QString DelkaHrany(const THrana* h, const QString& vychozi) { return h ? h->Delka : vychozi; }
QString VyskaUzlu(const TUzel* u, const QString& vychozi) { return u ? u->Vyska : vychozi; }
double PolohaXUzlu(const TUzel* u, double vychozi) { return u ? u->X : vychozi; }
double PolohaYUzlu(const TUzel* u, double vychozi) { return u ? u->Y : vychozi; }
QString PoznamkaUzlu(const TUzel* u, const QString& vychozi) { return u ? u->Pozn : vychozi; }
QString PoznamkaHrany(const THrana* h, const QString& vychozi) { return h ? h->Pozn : vychozi; }
int TypUzlu(const TUzel* u, int vychozi) { return u ? int(u->Typ) : vychozi; }
bool UzelMaText(const TUzel* u, bool vychozi) { return u ? !u->Text.isEmpty() : vychozi; }
bool UzelMaObrazek(const TUzel* u, bool vychozi) { return u ? !u->Obr.isEmpty() : vychozi; }
int TypHrany(const THrana* h, int vychozi) { return h ? int(h->Cesta) : vychozi; }
int Znaceni1Hrany(const THrana* h, int vychozi) { return h ? int(h->Znaceni) : vychozi; }
int Znaceni2Hrany(const THrana* h, int vychozi) { return h ? int(h->Znaceni2) : vychozi; }

void VymazDatabazi()
{
    Uzly.clear();
    Hrany.clear();
    // The records are gone; a selection left pointing at one would dangle.
    VybranyUzel = nullptr;
    VybranyUzel2 = nullptr;
    VybranaHrana = nullptr;
    VymazHledat();
    ZmenaUzlu = false;
    ZmenaHran = false;
}
