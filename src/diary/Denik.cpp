#include "diary/Denik.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/Convert.h"
#include "platform/DateFormat.h"
#include "platform/Error.h"
#include "platform/FileIO.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

namespace {

const QString kZaklad = QStringLiteral("Zaklad");
const QString kPocet = QStringLiteral("Pocet");
// The keys of an entry section in the order they are written, with their sub-items.
struct KlicSekce {
    const char* nazev;
    int sloupec;
};
constexpr KlicSekce kKlice[] = {{"Datum", DenikDatum}, {"Oblast", DenikOblast}, {"Trasa", DenikTrasa},
                                {"Delka", DenikDelka},  {"AVS", DenikAVS},       {"Pozn", DenikPozn},
                                {"Text", DenikText}};

[[noreturn]] void neniDatum(const QString& datum)
{
    // Quoting nothing would tell the user nothing: a missing entry section, or one without
    // its date, reads as a blank date.
    if (QStringView(datum).trimmed().isEmpty())
        throw platform::BrindelError(QStringLiteral("Jízda v deníku nemá datum."));
    throw platform::BrindelError(QStringLiteral("'%1' není platné datum.").arg(datum.left(100)));
}

// One number of a date: up to four digits.
bool cislo(QStringView text, int& hodnota)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    hodnota = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        hodnota = hodnota * 10 + (c.unicode() - '0');
    }
    return true;
}

// The count as the file writes it, when that is a whole number of rides ("+06" gives "6"),
// kept as its digits also beyond the integer range; otherwise empty.
QString pocetJakoCislo(const QString& text)
{
    QStringView t = QStringView(text).trimmed();
    if (t.startsWith(QLatin1Char('+')))
        t = t.sliced(1);
    if (t.isEmpty())
        return {};
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    while (t.size() > 1 && t.front() == QLatin1Char('0'))
        t = t.sliced(1);
    return t.toString();
}

// A file without a count is an empty diary only when it holds nothing else either: entry
// sections, or text that the store read as no section at all, are rides that an empty diary
// saved over it would throw away.
bool jenPrazdnyDenik(const platform::IniStore& ini)
{
    bool jine = false;
    ini.forEachSection([&jine](QStringView nazev) {
        if (nazev.compare(kZaklad, Qt::CaseInsensitive) != 0)
            jine = true;
    });
    return !jine && !ini.linesDropped();
}

} // namespace

QStringList SloupceZaznamu(const QString& datum, const QString& oblast, const QString& trasa, const QString& delka,
                           const QString& avs, const QString& pozn, const QString& text)
{
    return {datum, oblast, trasa, delka, avs, text.isEmpty() ? QStringLiteral("ne") : QStringLiteral("ano"), pozn, text};
}

int DenZData(const QString& datum)
{
    // Day, month and year in the order of the short date format, split at its separator. As
    // the platform read dates: blanks around the text, one or two digits where the format
    // has one, a year of two digits in the current century, and no year for the current one.
    // Read in place, without copies: a diary's statistics read every row's date several times.
    const QString format = platform::ShortDateFormat();
    const QStringView text = QStringView(datum).trimmed();
    QStringView casti[3];
    int pocet = 0;
    for (qsizetype i = 0, zacatek = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('.'))
            continue;
        if (pocet == 3)
            neniDatum(datum);
        casti[pocet++] = text.sliced(zacatek, i - zacatek);
        zacatek = i + 1;
    }
    if (text.isEmpty() || pocet < 2)
        neniDatum(datum);
    // The parts stand in the order of the letters in the format.
    std::array<std::pair<qsizetype, int>, 3> poradi = {
        {{format.indexOf(QLatin1Char('d')), 0}, {format.indexOf(QLatin1Char('M')), 1}, {format.indexOf(QLatin1Char('y')), 2}}};
    std::sort(poradi.begin(), poradi.end());
    int hodnoty[3] = {0, 0, -1};
    int rokCifer = 0;
    int i = 0;
    for (const auto& [pozice, co] : poradi) {
        if (i >= pocet)
            break;
        const QStringView cast = casti[i].trimmed();
        if (!cislo(cast, hodnoty[co]))
            neniDatum(datum);
        if (co == 2)
            rokCifer = int(cast.size());
        ++i;
    }
    // Only a short year asks for today: the clock reads the time zone's file each time.
    int rok = hodnoty[2];
    if (rok < 0)
        rok = QDate::currentDate().year();
    else if (rokCifer <= 2)
        rok += QDate::currentDate().year() / 100 * 100;
    const QDate d(rok, hodnoty[1], hodnoty[0]);
    if (!d.isValid() || rok < 1 || rok > 9999)
        neniDatum(datum);
    return int(QDate(1899, 12, 30).daysTo(d));
}

QString KlicDne(int den)
{
    // The day number as a real in scientific notation with 15 significant digits; every
    // date between 18.5.1927 and 13.10.2173 shares the exponent 4, so the text order is the
    // date order there.
    const QString vedecky = QString::number(std::abs(double(den)), 'e', 14); // "3.85040000000000e+04"
    const qsizetype e = vedecky.indexOf(QLatin1Char('e'));
    const QString mantisa = vedecky.left(e);
    const QChar znamenko = vedecky.at(e + 1);
    const QString exponent = vedecky.mid(e + 2).rightJustified(4, QLatin1Char('0'));
    return (den < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + mantisa + QLatin1Char('E') + znamenko + exponent;
}

QString DoplnCislo(const QString& text)
{
    const qsizetype tecka = text.indexOf(QLatin1Char('.'));
    const qsizetype pred = tecka < 0 ? text.size() : tecka;
    return pred >= 4 ? text : QString(4 - pred, QLatin1Char(' ')) + text;
}

QString KlicRazeniDeniku(const QStringList& sloupce, int klic)
{
    const QString text = klic >= 0 && klic < sloupce.size() ? sloupce.at(klic) : QString();
    switch (klic) {
    case DenikDatum:
        return KlicDne(DenZData(text));
    case DenikDelka:
    case DenikAVS:
        return DoplnCislo(text);
    default:
        return text;
    }
}

NactenyDenik CtiDenik(const platform::IniStore& ini, int klic)
{
    NactenyDenik vysledek;
    const QString text = ini.readString(kZaklad, kPocet, QString());
    const std::optional<int> cislo = platform::parseInt(text);
    const int pocet = cislo ? std::max(0, *cislo) : 0;
    if (ini.valueExists(kZaklad, kPocet)) {
        vysledek.PocetVSouboru = pocetJakoCislo(text);
        vysledek.Cely = cislo && *cislo >= 0;
    } else {
        vysledek.Cely = jenPrazdnyDenik(ini);
    }
    // Missing entry sections within the count read as empty rides, as the file says; but a
    // few bytes may name any count and any section number, so the empty rows are bounded by
    // what the file holds, not by those numbers.
    qint64 pritomnych = 0;
    ini.forEachSection([&](QStringView nazev) {
        bool ok = false;
        const int n = nazev.toInt(&ok);
        if (ok && n >= 1 && n <= pocet && nazev == QString::number(n))
            ++pritomnych;
    });
    const qint64 prazdnychNejvys = pritomnych + kPrazdnychRadkuNavic;
    vysledek.Radky.reserve(std::size_t(std::min<qint64>(pocet, pritomnych + prazdnychNejvys)));
    qint64 prazdnych = 0;
    for (qint64 i = 1; i <= pocet; ++i) {
        const QString sekce = QString::number(i);
        if (!ini.sectionExists(sekce) && ++prazdnych > prazdnychNejvys)
            break;
        const auto cti = [&](const char* k) { return ini.readString(sekce, QString::fromLatin1(k), QString()); };
        RadekDeniku r;
        r.Sloupce = SloupceZaznamu(cti("Datum"), cti("Oblast"), cti("Trasa"), cti("Delka"), cti("AVS"), cti("Pozn"),
                                   cti("Text"));
        try {
            r.Klic = KlicRazeniDeniku(r.Sloupce, klic);
        } catch (const platform::BrindelError& chyba) {
            vysledek.Chyba = chyba.message();
            vysledek.Radky.push_back(std::move(r));
            break;
        }
        vysledek.Radky.push_back(std::move(r));
    }
    if (!vysledek.Chyba.isEmpty() || qint64(vysledek.Radky.size()) < pocet)
        vysledek.Cely = false;
    vysledek.ZkraceneRadky = ini.linesCut();
    vysledek.VynecheneRadky = ini.linesDropped();
    return vysledek;
}

void ZapisDenik(platform::IniStore& ini, const std::vector<QStringList>& radky)
{
    ini.writeInteger(kZaklad, kPocet, int(radky.size()));
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const QString sekce = QString::number(i + 1);
        const QStringList& r = radky[i];
        for (const KlicSekce& k : kKlice)
            ini.writeString(sekce, QString::fromLatin1(k.nazev), r.value(k.sloupec).left(DelkaHodnotyDeniku));
    }
}

void UlozDenikDoSouboru(const QString& soubor, const std::vector<QStringList>& radky)
{
    // The store reads the old file first; a folder or a FIFO in its place is told as a file
    // that cannot be saved, as every other save tells it, not as one that cannot be opened.
    platform::refuseIrregularSaveTarget(soubor);
    platform::IniStore ini(soubor);
    ZapisDenik(ini, radky);
    ini.save();
}

QString CestaDeniku(const QString& denikSoubor)
{
    if (denikSoubor.isEmpty() || !QFileInfo(denikSoubor).isRelative())
        return denikSoubor;
    return platform::AdresarProgramu() + denikSoubor;
}

QString JmenoSouboruDeniku(const QString& cesta)
{
    const qsizetype lomitko = std::max(cesta.lastIndexOf(QLatin1Char('/')), cesta.lastIndexOf(QLatin1Char('\\')));
    return cesta.mid(lomitko + 1);
}

QString JmenoUlozenehoDeniku(const QString& zvolene)
{
    const QString konec = zvolene.right(4).toLower();
    if (konec == QLatin1String(".dat") || konec == QLatin1String(".dnk"))
        return zvolene;
    return zvolene + QStringLiteral(".dnk");
}
