// The place search combo of the strip on the generated region: a strip click while the region
// has unsaved edits, the commit of a place's rename with the lookup and the strip redraw after
// it, and the first route start after loading. Each beside its yardstick in the same run: the
// combo refilled whole (refill:1), as it was before it followed the edits, or the rename carried
// with a lowered copy of every name it compares.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <iterator>

#include "Priprava.h"
#include "database/Model.h"
#include "database/Oznameni.h"
#include "planning/okna/Pas.h"
#include "planning/okna/Trasa.h"
#include "planning/Trasa.h"
#include "planning/TrasaSoub.h"
#include "planning/UpravaNavazujiciho.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "ui/Panel.h"

namespace {

bool celym(const benchmark::State& stav) { return stav.range(1) != 0; }

Tform1* Okno(benchmark::State& stav)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        stav.SkipWithError("the strip needs a QApplication in the benchmarks' main");
        return nullptr;
    }
    if (!form1)
        form1 = new Tform1;
    return form1;
}

TUzel& prostredni() { return *std::next(Uzly.begin(), std::ptrdiff_t(Uzly.size() / 2)); }

// A short route ending in the middle of the list, drawn at its end.
int KratkaTrasa()
{
    NovaTrasa();
    PridejBod(Uzly.front().Nazev);
    PridejBod(prostredni().Nazev);
    PrvniZobrazeny = KoncovaPozice();
    return (PocetBoduTrasy() - PrvniZobrazeny + 1) * SirkaKarty;
}

void Prekresli(int x)
{
    KresliTrasu(PrvniZobrazeny, PocetBoduTrasy());
    KresliPokracovani(x);
}

// Every click redraws the strip; the places have changed since the last save.
void BM_KliknutiPoUprave(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    Oblast(int(stav.range(0)));
    const int x = KratkaTrasa();
    ZmenaUzlu = true;
    Prekresli(x);
    for (auto _ : stav) {
        if (celym(stav))
            form1->CHledat->clear();
        Prekresli(x);
    }
    stav.counters["items"] = form1->CHledat->count();
    ZmenaUzlu = false;
}

// A route file of 50 routes of 20 points in the region's folder, one of them through the place.
void SouborTrasS(const QString& nazev)
{
    static QTemporaryDir slozka;
    platform::setProgramFolderOverride(slozka.path() + QLatin1Char('/'));
    JmenoOblasti = QStringLiteral("Hledat");
    QDir().mkpath(platform::AdresarProgramu() + JmenoOblasti);
    platform::IniStore ini(SouborTras());
    ini.writeInteger(QStringLiteral("Zaklad"), QStringLiteral("Pocet"), 50);
    auto it = Uzly.begin();
    for (int t = 1; t <= 50; ++t) {
        const QString sekce = QString::number(t);
        ini.writeInteger(sekce, QStringLiteral("Pocet"), 20);
        for (int b = 1; b <= 20; ++b, ++it)
            ini.writeString(sekce, QString::number(b), t == 25 && b == 10 ? nazev : it->Nazev);
    }
    ini.save();
}

// The place's old name carried the way it was: a lowered copy of every name compared.
void PrenesSKopiemi(const QString& stary, const QString& novy)
{
    const QString maly = platform::lowerCp1250(stary);
    for (THrana& h : Hrany) {
        const bool prvni = platform::lowerCp1250(h.Uzel1) == maly;
        const bool druhy = platform::lowerCp1250(h.Uzel2) == maly;
        if (!prvni && !druhy)
            continue;
        const QString s1 = prvni ? std::exchange(h.Uzel1, novy) : h.Uzel1;
        const QString s2 = druhy ? std::exchange(h.Uzel2, novy) : h.Uzel2;
        HranaPrejmenovana(h, s1, s2);
    }
    for (TBod& b : BodyTrasy)
        if (platform::lowerCp1250(b.Nazev) == maly)
            b.Nazev = novy;
}

// The commit of the place dialog with a new name (the names carried into the paths, the
// route and the route file, the index told), the lookup of the new name, and the strip's
// redraw that follows, with its search combo.
void BM_PrejmenovaniMista(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    Oblast(int(stav.range(0)));
    TUzel& misto = prostredni();
    const QString puvodni = misto.Nazev, jiny = misto.Nazev + QStringLiteral(" (nové)");
    SouborTrasS(puvodni);
    const int x = KratkaTrasa();
    ZmenaUzlu = true;
    Prekresli(x);
    for (auto _ : stav) {
        const QString stary = misto.Nazev;
        const QString& novy = stary == puvodni ? jiny : puvodni;
        if (celym(stav)) {
            PrenesSKopiemi(stary, novy);
            form1->CHledat->clear();
        } else {
            PrenesNazevMista(stary, novy);
        }
        misto.Nazev = novy;
        UzelPrejmenovan(misto, stary);
        benchmark::DoNotOptimize(NajdiUzel(novy));
        Prekresli(x);
    }
    if (misto.Nazev != puvodni) {
        const QString stary = std::exchange(misto.Nazev, puvodni);
        PrenesNazevMista(stary, puvodni);
        UzelPrejmenovan(misto, stary);
    }
    if (NajdiUzel(puvodni) != &misto || form1->CHledat->findText(puvodni) >= 0)
        stav.SkipWithError("the index or the combo disagrees with the rename");
    ZmenaUzlu = false;
}

// The region just loaded (the lookup index stale, the combo empty; with refill:0 the index
// and the combo's names made behind the loading window), then the first place of a route
// chosen and the strip drawn with its choices.
void BM_PrvniStartTrasy(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    Oblast(int(stav.range(0)));
    for (auto _ : stav) {
        stav.PauseTiming();
        NovaTrasa();
        ZmenaUzlu = false;
        VymazHledat();
        SitZmenena();
        if (!celym(stav))
            PripravHledani();
        stav.ResumeTiming();
        PridejBod(prostredni().Nazev);
        PrvniZobrazeny = KoncovaPozice();
        Prekresli((PocetBoduTrasy() - PrvniZobrazeny + 1) * SirkaKarty);
    }
    stav.counters["items"] = form1->CHledat->count();
}

#define PRIPADY \
    ArgsProduct({{1000, 10000, 100000}, {0, 1}})->ArgNames({"places", "refill"})->Unit(benchmark::kMillisecond)

BENCHMARK(BM_KliknutiPoUprave)->PRIPADY;
BENCHMARK(BM_PrejmenovaniMista)->PRIPADY;
BENCHMARK(BM_PrvniStartTrasy)->PRIPADY;

} // namespace
