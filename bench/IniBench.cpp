// The ini store behind the route files and the user's region: one section of many keys (a
// long route), many small sections (many routes or records), and the memory that a large
// file takes once it is open. Every case doubles as a check of linear work: the fitted
// complexity is printed beside the times.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "database/Model.h"
#include "planning/TrasaSoub.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

using platform::IniStore;

namespace {

QTemporaryDir& slozka()
{
    static QTemporaryDir dir;
    return dir;
}

QString cesta(const QString& jmeno) { return slozka().path() + "/" + jmeno; }

void zapis(const QString& soubor, const QByteArray& data)
{
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

// A route of n points: the shape of a route file holding one long route.
QString souborJednohoOddilu(int n)
{
    const QString soubor = cesta(QStringLiteral("oddil-%1.ini").arg(n));
    if (!QFile::exists(soubor)) {
        QByteArray data = "[Zaklad]\r\nPocet=1\r\n\r\n[1]\r\nNazev=Dlouha\r\nPocet=" + QByteArray::number(n) + "\r\n";
        for (int j = 1; j <= n; ++j)
            data += QByteArray::number(j) + "=Misto " + QByteArray::number(j) + "\r\n";
        zapis(soubor, data);
    }
    return soubor;
}

// n sections of one key, about 25 bytes each: a route file of n routes cut to their names.
QString souborOddilu(int n)
{
    const QString soubor = cesta(QStringLiteral("oddily-%1.ini").arg(n));
    if (!QFile::exists(soubor)) {
        QByteArray data;
        data.reserve(qsizetype(n) * 26);
        for (int k = 1; k <= n; ++k) {
            const QByteArray c = QByteArray::number(k);
            data += '[' + c + "]\r\nNazev=T" + c + "\r\n";
        }
        zapis(soubor, data);
    }
    return soubor;
}

QStringList cisla(int n)
{
    QStringList out;
    out.reserve(n);
    for (int j = 1; j <= n; ++j)
        out << QString::number(j);
    return out;
}

void Slozitost(benchmark::State& stav, int n)
{
    stav.SetComplexityN(n);
    stav.SetItemsProcessed(std::int64_t(stav.iterations()) * n);
}

// Opening the file and reading every key of its one section.
void BM_IniCtiOddil(benchmark::State& stav)
{
    const int n = int(stav.range(0));
    const QString soubor = souborJednohoOddilu(n);
    const QStringList klice = cisla(n);
    for (auto _ : stav) {
        const IniStore ini(soubor);
        std::size_t delka = 0;
        for (const QString& k : klice)
            delka += std::size_t(ini.readString(QStringLiteral("1"), k, QString()).size());
        benchmark::DoNotOptimize(delka);
    }
    Slozitost(stav, n);
}

// Writing n new keys into one section, writing each of them again with another value, and
// saving the file.
void BM_IniPisOddil(benchmark::State& stav)
{
    const int n = int(stav.range(0));
    const QString soubor = cesta(QStringLiteral("pis-oddil.ini"));
    const QStringList klice = cisla(n);
    for (auto _ : stav) {
        stav.PauseTiming();
        QFile::remove(soubor);
        stav.ResumeTiming();
        IniStore ini(soubor);
        for (const QString& k : klice)
            ini.writeString(QStringLiteral("1"), k, QStringLiteral("Misto ") + k);
        for (const QString& k : klice)
            ini.writeString(QStringLiteral("1"), k, QStringLiteral("Jine misto ") + k);
        ini.save();
    }
    Slozitost(stav, n);
}

// Opening the file and reading the one key of every section.
void BM_IniCtiOddily(benchmark::State& stav)
{
    const int n = int(stav.range(0));
    const QString soubor = souborOddilu(n);
    const QStringList sekce = cisla(n);
    for (auto _ : stav) {
        const IniStore ini(soubor);
        std::size_t delka = 0;
        for (const QString& s : sekce)
            delka += std::size_t(ini.readString(s, QStringLiteral("Nazev"), QString()).size());
        benchmark::DoNotOptimize(delka);
    }
    Slozitost(stav, n);
}

// Writing n new sections of one key and saving the file.
void BM_IniPisOddily(benchmark::State& stav)
{
    const int n = int(stav.range(0));
    const QString soubor = cesta(QStringLiteral("pis-oddily.ini"));
    const QStringList sekce = cisla(n);
    for (auto _ : stav) {
        stav.PauseTiming();
        QFile::remove(soubor);
        stav.ResumeTiming();
        IniStore ini(soubor);
        for (const QString& s : sekce)
            ini.writeString(s, QStringLiteral("Nazev"), QStringLiteral("T") + s);
        ini.save();
    }
    Slozitost(stav, n);
}

// Erasing every other section of an open file and writing them anew, as deleting and saving
// routes does; then saving.
void BM_IniMazOddily(benchmark::State& stav)
{
    const int n = int(stav.range(0));
    const QString soubor = souborOddilu(n);
    const QString kopie = cesta(QStringLiteral("maz-oddily.ini"));
    const QStringList sekce = cisla(n);
    for (auto _ : stav) {
        stav.PauseTiming();
        QFile::remove(kopie);
        QFile::copy(soubor, kopie);
        IniStore ini(kopie);
        stav.ResumeTiming();
        for (int k = 0; k < n; k += 2)
            ini.eraseSection(sekce[k]);
        for (int k = 0; k < n; k += 2)
            ini.writeString(sekce[k], QStringLiteral("Nazev"), QStringLiteral("Nova"));
        ini.save();
    }
    Slozitost(stav, n);
}

long rssKB()
{
    std::ifstream f("/proc/self/statm");
    long stranky = 0, rezidentni = 0;
    f >> stranky >> rezidentni;
    return rezidentni * 4;
}

// Heap in use: the small blocks and the large ones that malloc maps on their own.
double haldaMB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// What an open store of n small sections occupies, against the size of its file; the peak is
// the resident growth while it opens, the file's bytes and the arrays' growth included.
void BM_IniPamet(benchmark::State& stav)
{
    const int n = int(stav.range(0));
    const QString soubor = souborOddilu(n);
    const double souborMB = double(QFileInfo(soubor).size()) / (1024.0 * 1024.0);
    double drzeno = 0, vlastni = 0, spicka = 0;
    for (auto _ : stav) {
        malloc_trim(0);
        const double halda0 = haldaMB();
        const long rss0 = rssKB();
        const IniStore ini(soubor);
        drzeno = haldaMB() - halda0;
        spicka = double(rssKB() - rss0) / 1024.0;
        vlastni = double(ini.memoryUse()) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(ini.sectionCount());
    }
    stav.counters["file_MB"] = souborMB;
    stav.counters["heap_MB"] = drzeno;
    stav.counters["heap_per_file"] = drzeno / souborMB;
    stav.counters["arrays_MB"] = vlastni;
    stav.counters["rss_peak_MB"] = spicka;
}

// The route operations on one route of n points: saving it beside a route of n points, reading
// every stored route, and deleting the first, which moves the last into its section.
void BM_TrasaOddil(benchmark::State& stav)
{
    const int n = int(stav.range(0));
    const QString program = platform::AdresarProgramu();
    const QString jmeno = JmenoOblasti;
    platform::setProgramFolderOverride(cesta(QStringLiteral("program")));
    JmenoOblasti = QStringLiteral("Trasy");
    QDir().mkpath(platform::AdresarProgramu() + JmenoOblasti);
    QStringList body;
    for (int j = 1; j <= n; ++j)
        body << QStringLiteral("Misto %1").arg(j);
    for (auto _ : stav) {
        stav.PauseTiming();
        QFile::remove(SouborTras());
        UlozTrasuDoSouboru(QStringLiteral("Prvni"), QString(), body);
        stav.ResumeTiming();
        UlozTrasuDoSouboru(QStringLiteral("Druha"), QStringLiteral("popis"), body);
        benchmark::DoNotOptimize(UlozeneTrasy().size());
        OdstranTrasuZeSouboru(QStringLiteral("Prvni"));
    }
    Slozitost(stav, n);
    JmenoOblasti = jmeno;
    platform::setProgramFolderOverride(program);
}

#define KLICE Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)
#define ODDILY Arg(1000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)

BENCHMARK(BM_IniCtiOddil)->KLICE;
BENCHMARK(BM_IniPisOddil)->KLICE;
BENCHMARK(BM_TrasaOddil)->KLICE;
BENCHMARK(BM_IniCtiOddily)->ODDILY;
BENCHMARK(BM_IniPisOddily)->ODDILY;
BENCHMARK(BM_IniMazOddily)->ODDILY;
BENCHMARK(BM_IniPamet)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
