// The lists of the main window on the generated region, through the window's own handlers:
// opening the places tab, sorting the places list by a column with a row selected at the top
// or in the middle, committing an edit of a place's note, refilling the start list when the
// route empties; and the resident memory of the whole program once every tab has been opened.
//
// Baseline in the same run: sorting the same names with the same collator in a plain vector.
#include <QApplication>
#include <QCollatorSortKey>
#include <QFile>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Priprava.h"
#include "database/Model.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "platform/okna/ListView.h"
#include "ui/Editace.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Start.h"

namespace {

Tform1* Okno(benchmark::State& stav)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        stav.SkipWithError("the lists need a QApplication in the benchmarks' main");
        return nullptr;
    }
    if (!form1)
        form1 = new Tform1;
    if (!FUzel)
        FUzel = new TFUzel(form1);
    form1->show();
    QApplication::processEvents();
    return form1;
}

double RezidentniMB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pole = f.readAll().split(' ');
    return pole.size() > 1 ? pole[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The places tab shown with a fresh list of the generated region.
void ZalozkaMist(int n)
{
    NactenaOblast(n);
    ListMistaKlic = 1;
    form1->PrepniZalozku(form1->LEdit);
    form1->PrepniZalozku(form1->LMista);
    QApplication::processEvents();
}

// Selects the row at the given share of the list the way a click does and scrolls it into view.
void Vyber(double podil)
{
    platform::RowListView* l = form1->ListMista;
    const int r = std::min(l->rowCount() - 1, int(podil * l->rowCount()));
    l->selectRow(r);
    l->scrollToRow(r);
}

void BM_OtevreniZalozkyMist(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    NactenaOblast(int(stav.range(0)));
    ListMistaKlic = 1;
    for (auto _ : stav) {
        stav.PauseTiming();
        form1->PrepniZalozku(form1->LEdit);
        QApplication::processEvents();
        stav.ResumeTiming();
        form1->PrepniZalozku(form1->LMista);
        QApplication::processEvents(); // the first paint of the list
    }
    stav.counters["rows"] = form1->ListMista->rowCount();
}

// A header click on elevation or name, alternating so that every click really reorders;
// the selected place stays the one picked before the first click.
void RazeniMist(benchmark::State& stav, double podil)
{
    if (!Okno(stav))
        return;
    ZalozkaMist(int(stav.range(0)));
    Vyber(podil);
    const int sloupce[2] = {3, 2}; // "Výška", "Název"
    int i = 0;
    for (auto _ : stav) {
        form1->ListMistaColumnClick(sloupce[i ^= 1]);
        QApplication::processEvents();
    }
    ListMistaKlic = 1;
    stav.counters["rows"] = form1->ListMista->rowCount();
}

void BM_RazeniMistVyberUprostred(benchmark::State& stav) { RazeniMist(stav, 0.5); }
void BM_RazeniMistVyberNahore(benchmark::State& stav) { RazeniMist(stav, 0.0); }

// The baseline: the names of the places sorted with the lists' collator in a vector.
void BM_RazeniNazvuVeVektoru(benchmark::State& stav)
{
    Oblast(int(stav.range(0)));
    QStringList nazvy;
    for (const TUzel& u : Uzly)
        nazvy << u.Nazev;
    for (auto _ : stav) {
        std::vector<std::pair<QCollatorSortKey, qsizetype>> klice;
        klice.reserve(std::size_t(nazvy.size()));
        for (qsizetype k = 0; k < nazvy.size(); ++k)
            klice.emplace_back(platform::ListView::collator().sortKey(nazvy[k]), k);
        std::stable_sort(klice.begin(), klice.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        benchmark::DoNotOptimize(klice.data());
    }
}

// The place dialog opened on the selected row in the middle of the list, its note changed
// and accepted with Enter.
void BM_PotvrzeniPoznamky(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    ZalozkaMist(int(stav.range(0)));
    Vyber(0.5);
    int i = 0;
    for (auto _ : stav) {
        const QString pozn = QStringLiteral("poznámka %1").arg(++i);
        QTimer::singleShot(0, [pozn] {
            auto* d = qobject_cast<TFUzel*>(QApplication::activeModalWidget());
            if (!d)
                return;
            d->UPozn->setPlainText(pozn);
            QKeyEvent dolu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(d->SVyska, &dolu);
        });
        OpravMisto();
        QApplication::processEvents();
    }
    ZmenaUzlu = false;
    OblastZmenena();
}

// The route's only point removed while the places have changed since the last save: the strip
// cleared and the start list refilled, the search combo shown for that point just before.
void BM_VyprazdneniTrasy(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    NactenaOblast(int(stav.range(0)));
    const QString bod = std::next(Uzly.begin(), std::ptrdiff_t(Uzly.size() / 2))->Nazev;
    form1->PrepniZalozku(form1->LEdit);
    for (auto _ : stav) {
        stav.PauseTiming();
        NovaTrasa();
        PridejBod(bod);
        ZmenaUzlu = true;
        PrekresliTrasu();
        stav.ResumeTiming();
        OdeberPosledniMisto();
    }
    ZmenaUzlu = false;
    stav.counters["rows"] = form1->ListStartu->rowCount();
}

// Everything the tabs hold at once: the start list and the search combo of the strip, the
// routes list and the places list; the figure is the process's resident memory after.
void BM_PametVsechZalozek(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    NactenaOblast(int(stav.range(0)));
    for (auto _ : stav) {
        NovaTrasa();
        ZmenaUzlu = true;
        form1->PrepniZalozku(form1->LEdit);
        NaplnStarty();
        PridejBod(Uzly.front().Nazev);
        PrekresliTrasu();
        form1->PrepniZalozku(form1->LTrasy);
        form1->PrepniZalozku(form1->LMista);
        form1->PrepniZalozku(form1->LDenik);
        QApplication::processEvents();
        ZmenaUzlu = false;
    }
    stav.counters["resident_MB"] = RezidentniMB();
}

} // namespace

BENCHMARK(BM_OtevreniZalozkyMist)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RazeniNazvuVeVektoru)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RazeniMistVyberNahore)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RazeniMistVyberUprostred)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VyprazdneniTrasy)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PotvrzeniPoznamky)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PametVsechZalozek)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond)->Iterations(1);
