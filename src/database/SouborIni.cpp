/*
 * Keeps a region as INI text and chooses between this form and the fixed records by the name of
 * the open region. nactiVse and ulozVse handle the numbered sections and the count, while the
 * lambdas passed to them map one section to one place or path. A path's shape travels as a single
 * text value through TvarNaText and TextNaTvar. Loading appends to Uzly and then Hrany, which must
 * start empty; saving fills an IniStore and reaches the file through save().
 */
#include "SouborIni.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "database/SouborBin.h"
#include "database/Soubory.h"
#include "platform/Convert.h"
#include "platform/Error.h"
#include "platform/IniStore.h"
#include "platform/Plural.h"

using platform::BrindelError;
using platform::IniStore;

namespace {

// Shared by reading and writing, so the count is looked up where it was stored.
const QString Zaklad = QStringLiteral("Zaklad");
const QString Pocet = QStringLiteral("Pocet");

// The count of records; a negative one or one that is no number reads as 0.
int pocetZaznamu(const IniStore& ini)
{
    // A missing count also gives 0, so a missing file loads as an empty region.
    const int n = ini.readInteger(Zaklad, Pocet, 0);
    if (n <= 0)
        return 0;
    const int oddilu = ini.sectionCount();
    // Checked before records are created, because a damaged count would otherwise fill the list
    // with that many default records. With 200 sections a count of 1200 passes and 1201 throws.
    // The sum is 64-bit so that it cannot overflow.
    if (qint64(n) > qint64(oddilu) + MaxChybejicichOddilu)
        // In one pass, so that a "%" in the path is left as it is.
        throw BrindelError(QStringLiteral("Soubor %1 je poškozený: udává %2 %3, ale obsahuje jen %4 %5.")
                               .arg(QDir::toNativeSeparators(ini.path()), QString::number(n),
                                    platform::czechPlural(n, QStringLiteral("záznam"), QStringLiteral("záznamy"),
                                                          QStringLiteral("záznamů")),
                                    QString::number(oddilu),
                                    platform::czechPlural(oddilu, QStringLiteral("oddíl"), QStringLiteral("oddíly"),
                                                          QStringLiteral("oddílů"))));
    return n;
}

std::uint8_t nizkyBajt(const IniStore& ini, const QString& sekce, const QString& klic)
{
    // Keeps the low 8 bits, as the field is one byte: 300 becomes 44 and -1 becomes 255. A missing
    // key gives 0.
    return std::uint8_t(ini.readInteger(sekce, klic, 0) & 0xFF);
}

// A coordinate that is no number is taken as no coordinate rather than failing the region.
double souradnice(const IniStore& ini, const QString& sekce, const QString& klic, const QString& vychozi)
{
    // The default text stands in for a missing key, and value_or covers text that does not parse.
    // The range is not checked here, unlike in DekodujUzel.
    return platform::parseReal(ini.readString(sekce, klic, vychozi)).value_or(0);
}

// Records 1..Pocet in section order; the record body reads its keys from section s.
template <typename T, typename Cti>
void nactiVse(const IniStore& ini, std::list<T>& cil, Cti cti)
{
    // A rejected count throws here, before the list has changed.
    const int n = pocetZaznamu(ini);
    for (int k = 1; k <= n; ++k)
        cil.push_back(cti(QString::number(k)));
}

// Every record into its numbered section, then the count; older sections above it stay.
template <typename T, typename Zapis>
void ulozVse(IniStore& ini, const std::list<T>& zdroj, Zapis zapis)
{
    // The counter names the sections from 1 and ends as the count. When a list shrinks from 5
    // records to 3, sections 4 and 5 may stay in the file, but Pocet = 3 keeps them from being
    // read.
    int k = 0;
    for (const T& z : zdroj)
        zapis(QString::number(++k), z);
    ini.writeInteger(Zaklad, Pocet, k);
}

void nactiUzly(const IniStore& ini)
{
    // The defaults decide what a missing section becomes: a place called "(název)" with elevation
    // 0, kind 0 and no coordinates.
    nactiVse(ini, Uzly, [&](const QString& s) {
        TUzel u;
        u.Nazev = ini.readString(s, QStringLiteral("Nazev"), QStringLiteral("(název)"));
        u.Vyska = ini.readString(s, QStringLiteral("Vyska"), QStringLiteral("0"));
        u.Typ = nizkyBajt(ini, s, QStringLiteral("Typ"));
        u.Pozn = ini.readString(s, QStringLiteral("Pozn"), QString());
        u.Obr = ini.readString(s, QStringLiteral("Obr"), QString());
        u.Text = ini.readString(s, QStringLiteral("Text"), QString());
        u.X = souradnice(ini, s, QStringLiteral("X"), QStringLiteral("0.000000"));
        // Negative zero compares equal to 0, so this default still means no coordinate.
        u.Y = souradnice(ini, s, QStringLiteral("Y"), QStringLiteral("-0.000000"));
        return u;
    });
}

// The key names must match those in ulozHrany exactly. A mismatch raises no error; the field would
// quietly read as its default.
void nactiHrany(const IniStore& ini)
{
    nactiVse(ini, Hrany, [&](const QString& s) {
        THrana h;
        h.Uzel1 = ini.readString(s, QStringLiteral("Uzel1"), QStringLiteral("(1.uzel)"));
        h.Uzel2 = ini.readString(s, QStringLiteral("Uzel2"), QStringLiteral("(2.uzel)"));
        // The length stays text as written in the file, without the two-decimal form that
        // DekodujHranu gives it.
        h.Delka = ini.readString(s, QStringLiteral("Delka"), QStringLiteral("0"));
        h.Cesta = nizkyBajt(ini, s, QStringLiteral("Cesta"));
        h.Znaceni = nizkyBajt(ini, s, QStringLiteral("Znaceni"));
        h.Znaceni2 = nizkyBajt(ini, s, QStringLiteral("Znaceni2"));
        h.Pozn = ini.readString(s, QStringLiteral("Pozn"), QString());
        // A missing shape reads as empty text, which gives a shape of 0 points.
        h.Tvar = TextNaTvar(ini.readString(s, QStringLiteral("Tvar"), QString()));
        return h;
    });
}

// Keys written here are the ones nactiUzly reads, so a new field needs a line in both.
void ulozUzly(IniStore& ini)
{
    ulozVse(ini, Uzly, [&](const QString& s, const TUzel& u) {
        ini.writeString(s, QStringLiteral("Nazev"), u.Nazev);
        ini.writeString(s, QStringLiteral("Vyska"), u.Vyska);
        ini.writeInteger(s, QStringLiteral("Typ"), u.Typ);
        ini.writeString(s, QStringLiteral("Pozn"), u.Pozn);
        ini.writeString(s, QStringLiteral("Obr"), u.Obr);
        ini.writeString(s, QStringLiteral("Text"), u.Text);
        // Coordinates are stored with six decimals; finer digits are lost on saving.
        ini.writeString(s, QStringLiteral("X"), platform::FloatToStrF(u.X, 6));
        ini.writeString(s, QStringLiteral("Y"), platform::FloatToStrF(u.Y, 6));
    });
}

void ulozHrany(IniStore& ini)
{
    ulozVse(ini, Hrany, [&](const QString& s, const THrana& h) {
        ini.writeString(s, QStringLiteral("Uzel1"), h.Uzel1);
        ini.writeString(s, QStringLiteral("Uzel2"), h.Uzel2);
        ini.writeString(s, QStringLiteral("Delka"), h.Delka);
        ini.writeInteger(s, QStringLiteral("Cesta"), h.Cesta);
        ini.writeInteger(s, QStringLiteral("Znaceni"), h.Znaceni);
        ini.writeInteger(s, QStringLiteral("Znaceni2"), h.Znaceni2);
        ini.writeString(s, QStringLiteral("Pozn"), h.Pozn);
        ini.writeString(s, QStringLiteral("Tvar"), TvarNaText(h.Tvar));
    });
}

} // namespace

// Points (1.5, 300) and (4, 420) give "1.50 300 4.00 420"; a shape without points gives empty
// text.
QString TvarNaText(const TTvarCesty& tvar)
{
    QStringList casti;
    // A count outside 0..5 would index past the arrays, so it is limited before the loop.
    const int n = std::clamp(int(tvar.PocetBodu), 0, MaxBoduTvaru);
    for (int i = 0; i < n; ++i) {
        casti << platform::FloatToStrF(tvar.Vzdalenosti[std::size_t(i)], 2);
        casti << QString::number(tvar.Vysky[std::size_t(i)]);
    }
    return casti.join(QLatin1Char(' '));
}

// Splits the text in one pass and uses the token's number to choose the array and the index. Two
// blanks in a row make an empty token, which still takes a number and so shifts the ones after it.
TTvarCesty TextNaTvar(const QString& text)
{
    TTvarCesty tvar;
    QString token;
    int k = 1; // number of the token being read; odd = a distance, even = an elevation
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            token += c;
        // A token ends at a blank or at the last character. That last character has already been
        // added above, so the final token is complete without a trailing blank.
        if (c != QLatin1Char(' ') && i != n - 1)
            continue;
        // Tokens 1 and 2 go to index 0 of the two arrays, tokens 3 and 4 to index 1. From token 11
        // on nothing is stored.
        if (k <= 2 * MaxBoduTvaru) {
            if (k % 2 == 1)
                tvar.Vzdalenosti[std::size_t((k - 1) / 2)] = platform::parseReal(token).value_or(0);
            else
                tvar.Vysky[std::size_t(k / 2 - 1)] = platform::parseInt(token).value_or(0);
        }
        token.clear();
        ++k;
    }
    // Here k is one more than the number of tokens. Four tokens give 5 / 2 = 2 points, and three
    // give 4 / 2 = 2, so a last distance without an elevation still counts as a point. Empty text
    // gives 1 / 2 = 0.
    tvar.PocetBodu = std::min(k / 2, MaxBoduTvaru);
    return tvar;
}

void NactiDatabaziIni()
{
    try {
        nactiUzly(IniStore(SouborOblasti(JmenoOblasti, QStringLiteral(".uzl"))));
        nactiHrany(IniStore(SouborOblasti(JmenoOblasti, QStringLiteral(".hrn"))));
    } catch (...) {
        // The places may already be loaded when the paths fail, so both lists are emptied before
        // the error goes on.
        Uzly.clear();
        Hrany.clear();
        throw;
    }
}

void UlozDatabaziIni()
{
    if (ZmenaUzlu) {
        // The store is opened on the region's present file and the records are written over what
        // it holds.
        IniStore ini(SouborOblasti(JmenoOblasti, QStringLiteral(".uzl")));
        ulozUzly(ini);
        ini.save();
        // Reached only when save() has not thrown; after a failure the flag stays set and the next
        // save tries again.
        ZmenaUzlu = false;
    }
    if (ZmenaHran) {
        IniStore ini(SouborOblasti(JmenoOblasti, QStringLiteral(".hrn")));
        ulozHrany(ini);
        ini.save();
        ZmenaHran = false;
    }
}

void NactiDatabazi()
{
    if (JmenoOblasti == UzivatelskaOblast)
        NactiDatabaziIni();
    else
        NactiDatabaziBin();
}

void UlozDatabazi()
{
    // This test must match the one in NactiDatabazi, so that a region is written in the form it
    // was read from.
    if (JmenoOblasti == UzivatelskaOblast)
        UlozDatabaziIni();
    else
        UlozDatabaziBin();
}
