/*
 * Adds points to the shared route, sums path lengths along it, and builds the window caption and
 * the list of places that can be joined next.
 */
#include "Trasa.h"

#include <QSet>
#include <algorithm>

#include "database/Model.h"
#include "database/Texty.h"
#include "platform/Convert.h"

void PridejBod(const QString& nazev) { BodyTrasy.push_back(TBod{nazev}); }

double DelkaVKm(const QString& delka) { return platform::StrToFloat(delka); }

VzdalenostBoduVysledek VzdalenostBodu(int n)
{
    VzdalenostBoduVysledek v;
    std::size_t i = 0;
    // The leg into point n is not added: for A, B, C and n = 3 only A–B counts, and the result
    // points at C. With n past the end, the whole route is summed.
    for (int cislo = 1; i < BodyTrasy.size() && cislo < n; ++i, ++cislo)
        if (i > 0)
            v.km += DelkaVKm(DelkaHrany(NajdiHranu(BodyTrasy[i].Nazev, BodyTrasy[i - 1].Nazev),
                                        QStringLiteral("0.001")));
    // An n below 1 yields the first point. The pointer goes stale once BodyTrasy grows.
    v.bod = i < BodyTrasy.size() ? &BodyTrasy[i] : nullptr;
    return v;
}

QString TitulekOkna(const QString& jmenoTrasy)
{
    return QStringLiteral("Brindel (") + JmenoOblasti + QStringLiteral(") - ")
        + (jmenoTrasy.isEmpty() ? DejText(Texty::BezNazvu) : jmenoTrasy);
}

QStringList KandidatiNavazujicihoMista(const QString& from, const TUzel* vybrany, const TUzel* vybrany2)
{
    // One pass over the paths instead of a path lookup per place: the same places are
    // joined to `from` either way.
    QSet<QString> spojene;
    for (const THrana& h : Hrany) {
        if (h.Uzel1 == from)
            spojene.insert(h.Uzel2);
        if (h.Uzel2 == from)
            spojene.insert(h.Uzel1);
    }
    QStringList out;
    for (const TUzel& u : Uzly) {
        // Places are matched by address, so both pointers must point into Uzly; a copy would never
        // match.
        if (&u == vybrany)
            continue;
        if (&u != vybrany2 && spojene.contains(u.Nazev))
            continue;
        out << u.Nazev;
    }
    return out;
}
