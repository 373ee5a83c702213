/*
 * Walks the route once to collect climbs, descents, extremes and lengths by path type, then turns
 * these figures into display texts. SpoctiStatistiku cuts each path into sub-segments and hands
 * them in travel order to Chuze, which compares each end with the elevation reached before it. A
 * route that cannot be evaluated comes back with a reason, which TextOdmitnuti words for the user.
 * FormatujStatistiku divides by the total length, so it needs a result that was not refused.
 */
#include "StatVypocet.h"

#include "output/ProfilVypocet.h"
#include "platform/Convert.h"

using platform::FloatToStrF;

namespace {

// The walk along the route: where the elevation stands and what has been met so far.
struct Chuze {
    // A reference to the caller's result, which each step updates in place.
    StatistikaTrasyData& d;
    int aktualni;

    // The sub-segment of `delka` km ending at `h`; `misto` names a new extreme, `usek` a new
    // steepest gradient, which `sklon` gives when the sub-segment has a length.
    void krok(int h, double delka, const QString& misto, const QString& usek,
              const std::optional<double>& sklon)
    {
        // The strict comparison keeps the first spot that reached an extreme; a later one of equal
        // height does not replace its name.
        if (h > d.Nejvyssi) {
            d.Nejvyssi = h;
            d.MistoNejvyssiho = misto;
        }
        if (h < d.Nejnizsi) {
            d.Nejnizsi = h;
            d.MistoNejnizsiho = misto;
        }
        // No gradient counts as 0, which never beats a steepest value (they start at 0).
        const double g = sklon.value_or(0);
        // A level sub-segment enters neither branch, so the uphill and downhill lengths together
        // can be less than the whole route.
        if (h > aktualni) {
            d.Nastoupano += std::int64_t(h) - aktualni;
            d.DelkaVzhuru += delka;
            if (g > d.NejStoupani) {
                d.NejStoupani = g;
                d.MistoNejStoupani = usek;
            }
        } else if (h < aktualni) {
            d.Sjeto += std::int64_t(aktualni) - h;
            d.DelkaDolu += delka;
            // Descents are kept as positive figures: going from 500 m to 440 m over 2 km has the
            // gradient -3, recorded as 3, and adds 60 to Sjeto.
            if (-g > d.NejKlesani) {
                d.NejKlesani = -g;
                d.MistoNejKlesani = usek;
            }
        }
        aktualni = h;
    }
};

QString Procenta(double cast, double celek) { return FloatToStrF(cast / celek * 100, 2); }

// An average gradient over the distance, or a steepest one: "0.0" when there was none.
QString Prumer(std::int64_t metru, double km)
{
    // The average covers only the climbing or descending distance: 240 m over 4 km is 240 / 40 = 6
    // percent. The fixed text avoids a division by zero on a route without such a stretch.
    return km > 0 ? FloatToStrF(double(metru) / (km * 10), 2) : QStringLiteral("0.0");
}
QString Nejprudsi(double sklon) { return sklon > 0 ? FloatToStrF(sklon, 2) : QStringLiteral("0.0"); }

} // namespace

VysledekStatistiky SpoctiStatistiku(const std::vector<TBod>& body)
{
    VysledekStatistiky v;
    if (body.size() < 2) {
        v.odmitnuti = OdmitnutiStatistiky::MaloBodu;
        return v;
    }
    const PrvkyTrasy prvky = NajdiPrvkyTrasy(body);
    // The first place is checked ahead of the loop because its elevation seeds both extremes and
    // the walk.
    const TUzel* z = prvky.uzly.front();
    if (!z) {
        v.odmitnuti = OdmitnutiStatistiky::NeznameMisto;
        return v;
    }
    StatistikaTrasyData& d = v.data;
    int vyskaZ = VyskaMista(z);
    d.Nejvyssi = d.Nejnizsi = vyskaZ;
    d.MistoNejvyssiho = d.MistoNejnizsiho = z->Nazev;
    Chuze chuze{d, vyskaZ};

    // One array serves every path; only the first pocet entries belong to the current one.
    std::array<KonecUseku, MaxBoduTvaru + 1> konce;
    for (std::size_t k = 1; k < body.size(); ++k) {
        const TUzel* na = prvky.uzly[k];
        if (!na) {
            // The figures gathered so far stay in v.data, so a caller has to look at odmitnuti
            // before using them.
            v.odmitnuti = OdmitnutiStatistiky::NeznameMisto;
            return v;
        }
        const THrana* p = prvky.hrany[k - 1];
        if (!p) {
            v.odmitnuti = OdmitnutiStatistiky::NeznamaCesta;
            return v;
        }
        const QString& odkud = body[k - 1].Nazev;
        const QString& kam = body[k].Nazev;
        const QString mezi = QStringLiteral("mezi ") + odkud + QStringLiteral(" | ") + kam;
        const QString usek = odkud + QStringLiteral(" | ") + kam;
        const double delka = DelkaCesty(p);
        const int vyskaNa = VyskaMista(na);
        const int pocet = KonceUseku(p, odkud, delka, vyskaNa, konce);
        double predchozi = 0;
        for (int i = 1; i <= pocet; ++i) {
            const KonecUseku& konec = konce[std::size_t(i - 1)];
            const double l = konec.e - predchozi;
            const bool posledni = i == pocet;
            // SklonUsekuVysek finds the neighbouring shape points itself, so it is given the
            // elevation at the path's entry, not the running one. A level sub-segment skips the
            // calculation, as krok would not use the gradient.
            const auto sklon = konec.h != chuze.aktualni
                                   ? SklonUsekuVysek(p, odkud, vyskaZ, vyskaNa, l, i)
                                   : std::nullopt;
            // The last end is the place itself, so an extreme there carries its name; an earlier
            // end lies on the way and is named by the two places around it.
            chuze.krok(konec.h, l, posledni ? kam : mezi, usek, sklon);
            predchozi = konec.e;
        }
        d.Celkem += delka;
        const int druh = TypHrany(p, 0);
        // A type outside the table still counts in Celkem, so the lengths by type need not add up
        // to the total.
        if (druh >= 0 && druh < PocetTypuCest)
            d.PodleTypu[std::size_t(druh)] += delka;
        // The place just reached is the entry of the next path.
        vyskaZ = vyskaNa;
    }
    // Only the finished sum can show this, and the percentages divide by it.
    if (d.Celkem == 0)
        v.odmitnuti = OdmitnutiStatistiky::NulovaDelka;
    return v;
}

QString TextOdmitnuti(OdmitnutiStatistiky odmitnuti)
{
    switch (odmitnuti) {
    case OdmitnutiStatistiky::Zadne:
        return QString();
    case OdmitnutiStatistiky::MaloBodu:
        return QStringLiteral("Pro výpočet statistiky trasy je třeba otevřít nebo vytvořit nějakou trasu.");
    case OdmitnutiStatistiky::NeznameMisto:
        return QStringLiteral("O některém z míst v trase nemám potřebné informace, statistika nemůže být "
                              "vypočtena. Doplňte nadmořské výšky míst v databázi.");
    case OdmitnutiStatistiky::NeznamaCesta:
        return QStringLiteral("O některé z cest v trase nemám potřebné informace, statistika nemůže být "
                              "vypočtena. Doplňte délky cest v databázi.");
    case OdmitnutiStatistiky::NulovaDelka:
        return QStringLiteral("Délka trasy je 0km, proto nemohu vypočíst statistiku. Pro výpočet určete delky cest.");
    }
    return QString();
}

TextyStatistiky FormatujStatistiku(const StatistikaTrasyData& d)
{
    TextyStatistiky t;
    const QString mnm = QStringLiteral(" m.n.m. (");
    t.Nejvyssi = QString::number(d.Nejvyssi) + mnm + d.MistoNejvyssiho + QStringLiteral(")");
    t.Nejnizsi = QString::number(d.Nejnizsi) + mnm + d.MistoNejnizsiho + QStringLiteral(")");
    // Widened first, because the difference of two distant int elevations may not fit in an int.
    t.Prevyseni = QString::number(std::int64_t(d.Nejvyssi) - d.Nejnizsi) + QStringLiteral(" m");
    t.Nastoupano = QString::number(d.Nastoupano) + QStringLiteral(" m");
    t.Sjeto = QString::number(d.Sjeto) + QStringLiteral(" m");
    t.Stoupani = FloatToStrF(d.DelkaVzhuru, 2) + QStringLiteral(" km (z ") + Procenta(d.DelkaVzhuru, d.Celkem)
                 + QStringLiteral("%)");
    t.Klesani = FloatToStrF(d.DelkaDolu, 2) + QStringLiteral(" km (z ") + Procenta(d.DelkaDolu, d.Celkem)
                + QStringLiteral("%)");
    t.SklonVzhuru = Prumer(d.Nastoupano, d.DelkaVzhuru) + QStringLiteral("%");
    t.SklonDolu = Prumer(d.Sjeto, d.DelkaDolu) + QStringLiteral("%");
    t.NejStoupani = Nejprudsi(d.NejStoupani) + QStringLiteral("% (") + d.MistoNejStoupani
                    + QStringLiteral(")");
    t.NejKlesani = Nejprudsi(d.NejKlesani) + QStringLiteral("% (") + d.MistoNejKlesani
                   + QStringLiteral(")");
    // Type 0 gets no text of its own, though its length is part of the total that the percentages
    // refer to.
    for (int k = 1; k < PocetTypuCest; ++k)
        t.TextyCest[std::size_t(k)] = FloatToStrF(d.PodleTypu[std::size_t(k)], 2) + QStringLiteral(" km (")
                                      + Procenta(d.PodleTypu[std::size_t(k)], d.Celkem) + QStringLiteral("%)");
    // Set after the loop, so entry 9 holds the total whatever the loop wrote.
    t.TextyCest[9] = FloatToStrF(d.Celkem, 2) + QStringLiteral(" km");
    return t;
}
