#include "TrasaSoub.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <utility>

#include "database/Model.h"
#include "planning/Trasa.h"
#include "platform/Convert.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/IniValue.h"

using platform::IniStore;

namespace {
const QString kZaklad = QStringLiteral("Zaklad");
const QString kPocet = QStringLiteral("Pocet");
const QString kNazev = QStringLiteral("Nazev");
const QString kPozn = QStringLiteral("Pozn");

// A section or key name that is a number as this file writes them (decimal digits, no sign,
// no leading zero); 0 for any other name. Lookups go by exactly that spelling, so "07" or
// " 7" never stands for 7.
int cisloJmena(QStringView jmeno)
{
    if (jmeno.isEmpty() || jmeno.size() > 10 || jmeno[0] == QLatin1Char('0'))
        return 0;
    qlonglong v = 0;
    for (const QChar c : jmeno) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v > INT_MAX ? 0 : int(v);
}

int pocet(const IniStore& ini, const QString& sekce)
{
    return std::max(0, ini.readInteger(sekce, kPocet, 0));
}

// Numbers of the route sections that exist within the count, ascending.
std::vector<int> sekceTras(const IniStore& ini)
{
    const int n = PocetTras(ini);
    std::vector<int> out;
    ini.forEachSection([&](QStringView s) {
        const int c = cisloJmena(s);
        if (c >= 1 && c <= n)
            out.push_back(c);
    });
    std::sort(out.begin(), out.end());
    return out;
}

// The point keys 1..Pocet that the section holds, with their values, in number order. Only
// keys that exist are visited, so a huge count costs nothing.
std::vector<std::pair<int, QString>> bodySekce(const IniStore& ini, const QString& sekce)
{
    const int m = pocet(ini, sekce);
    std::vector<std::pair<int, QString>> out;
    ini.forEachKey(sekce, [&](QStringView k, QStringView hodnota) {
        const int j = cisloJmena(k);
        if (j >= 1 && j <= m)
            out.emplace_back(j, hodnota.toString());
    });
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}
} // namespace

QString SouborTras()
{
    return platform::findFileIgnoringCase(platform::AdresarProgramu() + JmenoOblasti + QLatin1Char('/') + JmenoOblasti
                                          + QStringLiteral(".Trs"));
}

bool StejneJmenoTrasy(const QString& a, const QString& b)
{
    return platform::lowerCp1250(a) == platform::lowerCp1250(b);
}

int PocetTras(const IniStore& ini)
{
    int nejvyssi = 0;
    ini.forEachSection([&](QStringView s) { nejvyssi = std::max(nejvyssi, cisloJmena(s)); });
    // One below the largest int, so that a new route always has a section number.
    return std::min({pocet(ini, kZaklad), nejvyssi, INT_MAX - 1});
}

int NajdiTrasu(const IniStore& ini, const QString& nazev)
{
    const QString hledane = platform::lowerCp1250(nazev);
    for (const int i : sekceTras(ini))
        if (platform::lowerCp1250(ini.readString(QString::number(i), kNazev, QString())) == hledane)
            return i;
    return 0;
}

QStringList BodyTrasyVSekci(const IniStore& ini, int sekce)
{
    const auto body = bodySekce(ini, QString::number(sekce));
    QStringList out;
    if (body.empty())
        return out;
    // A key missing inside the count is a point with an empty name. Only a damaged file has
    // gaps far larger than what it holds; there the existing points alone are read.
    const int nejvyssi = body.back().first;
    if (nejvyssi > int(body.size()) + 1000) {
        for (const auto& bod : body)
            out << bod.second;
        return out;
    }
    out.reserve(nejvyssi);
    for (const auto& [j, nazev] : body) {
        while (out.size() < j - 1)
            out << QString();
        out << nazev;
    }
    return out;
}

std::vector<UlozenaTrasa> NactiTrasy(const IniStore& ini)
{
    std::vector<UlozenaTrasa> out;
    for (const int i : sekceTras(ini)) {
        const QString s = QString::number(i);
        out.push_back(UlozenaTrasa{i, ini.readString(s, kNazev, QString()), ini.readString(s, kPozn, QString()),
                                   BodyTrasyVSekci(ini, i)});
    }
    return out;
}

std::vector<UlozenaTrasa> UlozeneTrasy()
{
    const IniStore ini(SouborTras());
    return NactiTrasy(ini);
}

QString DelkaBodu(const QStringList& body)
{
    double km = 0;
    for (qsizetype j = 1; j < body.size(); ++j)
        km += DelkaVKm(DelkaHrany(NajdiHranu(body[j - 1], body[j]), QStringLiteral("0.001")));
    return platform::FloatToStrF(km, 2);
}

void UlozTrasuDoSouboru(const QString& nazev, const QString& popis, const QStringList& body)
{
    IniStore ini(SouborTras());
    int k = NajdiTrasu(ini, nazev);
    if (k == 0) {
        k = PocetTras(ini) + 1;
        // A section beyond the count is a leftover; the new route must not inherit its
        // description or points.
        ini.eraseSection(QString::number(k));
        ini.writeInteger(kZaklad, kPocet, k);
        ini.writeString(QString::number(k), kNazev, nazev);
    }
    const QString s = QString::number(k);
    // Keys above the new count may stay from a longer route; readers stop at the count.
    for (qsizetype j = 0; j < body.size(); ++j)
        ini.writeString(s, QString::number(j + 1), body[j]);
    ini.writeInteger(s, kPocet, int(body.size()));
    if (!popis.isEmpty())
        ini.writeString(s, kPozn, popis);
    ini.save();
}

bool OdstranTrasuZeSouboru(const QString& nazev)
{
    IniStore ini(SouborTras());
    const int n = PocetTras(ini);
    const int i = NajdiTrasu(ini, nazev);
    if (i == 0)
        return false;
    ini.writeInteger(kZaklad, kPocet, n - 1);
    const QString si = QString::number(i);
    const QString sn = QString::number(n);
    ini.eraseSection(si);
    if (i != n && ini.sectionExists(sn)) {
        // The last route fills the gap, so the sections stay numbered 1..N.
        ini.writeString(si, kNazev, ini.readString(sn, kNazev, QString()));
        if (ini.valueExists(sn, kPozn))
            ini.writeString(si, kPozn, ini.readString(sn, kPozn, QString()));
        ini.writeInteger(si, kPocet, pocet(ini, sn));
        for (const auto& [j, bod] : bodySekce(ini, sn))
            ini.writeString(si, QString::number(j), bod);
        ini.eraseSection(sn);
    }
    ini.save();
    return true;
}

namespace {
// What the route file gives back as written; a route's name and description also end with no
// blank.
QString chybaHodnoty(const QString& text, qsizetype delka, const QString& co)
{
    return platform::ChybaHodnotyIni(text, delka, co, QStringLiteral("soubor tras"), platform::MezeraNaKonci::Odmitnuta);
}
} // namespace

QString ChybaJmenaTrasy(const QString& nazev)
{
    return chybaHodnoty(nazev, platform::DelkaHodnotyIni(kNazev), QStringLiteral("Jméno trasy"));
}

QString ChybaPopisuTrasy(const QString& popis)
{
    return chybaHodnoty(popis, platform::DelkaHodnotyIni(kPozn), QStringLiteral("Popis trasy"));
}

bool PrejmenujTrasuVSouboru(const QString& stary, const QString& novy)
{
    IniStore ini(SouborTras());
    for (const int i : sekceTras(ini)) {
        const QString s = QString::number(i);
        if (ini.readString(s, kNazev, QString()) == stary) {
            ini.writeString(s, kNazev, novy);
            ini.save();
            return true;
        }
    }
    return false;
}

QString KlicRazeniTras(const RadekTras& radek)
{
    switch (ListTrasyKlic) {
    case 1: {
        // Blanks in front line the lengths up by their decimal points, so that the text
        // order of the keys is the order of the lengths.
        QString klic = radek.Km;
        for (;;) {
            const qsizetype tecka = klic.indexOf(QLatin1Char('.'));
            if ((tecka >= 0 && tecka < 4) || (tecka < 0 && klic.size() < 4))
                klic.prepend(QLatin1Char(' '));
            else
                return klic;
        }
    }
    case 2:
        return radek.Pozn;
    default: // a stored setting beyond the columns sorts by name
        return radek.Nazev;
    }
}

std::vector<RadekTras> RadkySeznamuTras()
{
    const std::vector<UlozenaTrasa> trasy = UlozeneTrasy();
    // A route's length is that of the first route of its name, as a lookup by name finds it.
    QHash<QString, QString> delky;
    for (const UlozenaTrasa& t : trasy) {
        const QString klic = platform::lowerCp1250(t.Nazev);
        if (!t.Nazev.isEmpty() && !delky.contains(klic))
            delky.insert(klic, DelkaBodu(t.Body));
    }
    std::vector<RadekTras> out;
    out.reserve(trasy.size());
    for (const UlozenaTrasa& t : trasy) {
        RadekTras r{QString(), t.Nazev, delky.value(platform::lowerCp1250(t.Nazev)), t.Pozn};
        r.Klic = KlicRazeniTras(r);
        out.push_back(std::move(r));
    }
    return out;
}

void DelkaTrasy(const QString& nazev, QString& delka)
{
    if (nazev.isEmpty())
        return;
    const IniStore ini(SouborTras());
    const int k = NajdiTrasu(ini, nazev);
    if (k != 0)
        delka = DelkaBodu(BodyTrasyVSekci(ini, k));
}
