/*
 * Turns the bytes of region files into plain structs and back, for both the fixed-record and the
 * INI form. A reader takes the whole file through cti() and decodes it in one pass; a writer
 * composes the whole file in memory and passes it to pis(). Text in both forms goes through one
 * shared pair of code page tables. The last three functions copy the global lists Uzly and Hrany
 * into such structs, so the lists must be filled before they are called. A file that can't be
 * opened or fully written ends in a std::runtime_error.
 */
#include "Zakladni.h"

#include <QFile>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "database/Model.h"
#include "database/SouborIni.h"
#include "platform/Convert.h"
#include "platform/Cp1250.h"

namespace {

struct Tabulky {
    std::array<char16_t, 256> naUnicode{};
    // Starts full of question marks, so a character outside the code page is written as '?'.
    std::vector<std::uint8_t> naCp1250 = std::vector<std::uint8_t>(65536, '?');
    Tabulky()
    {
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString s = platform::fromCp1250(&c, 1);
            naUnicode[b] = s.isEmpty() ? u'?' : s.at(0).unicode();
        }
        // Counting down lets the lowest byte win when several share a character. If byte 0x81 had
        // become '?' above, the real '?' at 0x3F would still overwrite its entry.
        for (int b = 255; b >= 0; --b)
            naCp1250[naUnicode[b]] = std::uint8_t(b);
    }
};
const Tabulky& tabulky()
{
    static const Tabulky t;
    return t;
}

QString text(const std::uint8_t* p, int n)
{
    // Left uninitialised because the loop fills every position: one byte makes one UTF-16 unit.
    QString s(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(s.data());
    const auto& t = tabulky().naUnicode;
    for (int i = 0; i < n; ++i)
        d[i] = t[p[i]];
    return s;
}

// The field's first byte is the text length, and velikost counts that byte too. The cap keeps the
// read inside the field: in a 51-byte field a length byte of 200 still gives 50 characters.
QString pole(const std::uint8_t* p, int velikost) { return text(p + 1, std::min<int>(p[0], velikost - 1)); }

// Cuts longer text to velikost - 1 characters, at most 255 for the sizes used here, so the length
// fits its byte. What follows the text is left alone and stays zero from the caller's buffer.
void pisPole(std::uint8_t* p, int velikost, const QString& s)
{
    const int n = std::min<int>(int(s.size()), velikost - 1);
    p[0] = std::uint8_t(n);
    const auto& t = tabulky().naCp1250;
    for (int i = 0; i < n; ++i)
        p[1 + i] = t[s.at(i).unicode()];
}

// Copied with memcpy, so the address needn't be aligned; the bytes are taken in the machine's own
// order.
std::int32_t i32(const std::uint8_t* p)
{
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
void pisI32(std::uint8_t* p, std::int32_t v) { std::memcpy(p, &v, 4); }

// Byte 0 is the exponent, with 0 standing for the value zero. The other five hold 39 fraction bits
// under a sign bit, lowest byte first. For -2.5, which is -1.25 * 2^1, byte 0 is 130, the fraction
// is 0.25 * 2^39, and byte 5 is 0xA0.
double real48(const std::uint8_t* p)
{
    if (p[0] == 0)
        return 0;
    std::uint64_t f = 0;
    for (int i = 5; i >= 1; --i)
        f = f << 8 | p[i];
    const double m = 1 + double(f & ((std::uint64_t(1) << 39) - 1)) / double(std::uint64_t(1) << 39);
    const double v = std::ldexp(m, int(p[0]) - 129);
    return (f >> 39) ? -v : v;
}

void pisReal48(std::uint8_t* p, double v)
{
    std::memset(p, 0, 6);
    if (v == 0)
        return;
    int e = 0;
    const double m = std::frexp(std::fabs(v), &e); // [0.5, 1)
    // Doubling moves m into [1, 2), whose leading 1 isn't stored. For 2.5, frexp gives 0.625 and e
    // = 2, so the fraction is 0.25 and the exponent byte 130.
    auto f = std::uint64_t(std::llround((2 * m - 1) * double(std::uint64_t(1) << 39)));
    // Rounding can carry a value just under a power of two up to a full 2^39, which would land in
    // the sign bit. It becomes fraction 0 with the next exponent.
    if (f >> 39) {
        f = 0;
        ++e;
    }
    p[0] = std::uint8_t(e + 128);
    if (v < 0)
        f |= std::uint64_t(1) << 39;
    for (int i = 1; i <= 5; ++i, f >>= 8)
        p[i] = std::uint8_t(f);
}

QByteArray cti(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + soubor.toStdString());
    return f.readAll();
}

void pis(const QString& soubor, const QByteArray& data)
{
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        throw std::runtime_error("cannot write " + soubor.toStdString());
}

// The sizes include unused bytes before some fields: in a place 153 to 155 and 417 to 419, in a
// path 367 and 402 to 403. Readers and writers must keep the same offsets.
constexpr int ZaznamUzlu = 432, ZaznamHrany = 424;

} // namespace

std::vector<ProstyUzel> CtiUzlyZakladne(const QString& soubor)
{
    const QByteArray data = cti(soubor);
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.constData());
    // The division drops an incomplete record at the end: 1000 bytes give two places, and the last
    // 136 bytes are ignored.
    std::vector<ProstyUzel> v(std::size_t(data.size() / ZaznamUzlu));
    for (ProstyUzel& u : v) {
        u.Nazev = pole(p, 51);
        u.Obr = pole(p + 51, 51);
        u.Text = pole(p + 102, 51);
        u.Vyska = i32(p + 156);
        u.Pozn = pole(p + 160, 256);
        u.Typ = p[416];
        u.X = real48(p + 420);
        u.Y = real48(p + 426);
        p += ZaznamUzlu;
    }
    return v;
}

std::vector<ProstaHrana> CtiHranyZakladne(const QString& soubor)
{
    const QByteArray data = cti(soubor);
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.constData());
    std::vector<ProstaHrana> v(std::size_t(data.size() / ZaznamHrany));
    for (ProstaHrana& h : v) {
        h.Uzel1 = pole(p, 51);
        h.Uzel2 = pole(p + 51, 51);
        h.Delka = real48(p + 102);
        h.Pozn = pole(p + 108, 256);
        h.Cesta = p[364];
        h.Znaceni = p[365];
        h.Znaceni2 = p[366];
        h.PocetBodu = i32(p + 368);
        // All five slots are read whatever PocetBodu says, just as the writer stores all five.
        for (int i = 0; i < 5; ++i) {
            h.Vzdalenosti[i] = real48(p + 372 + 6 * i);
            h.Vysky[i] = i32(p + 404 + 4 * i);
        }
        p += ZaznamHrany;
    }
    return v;
}

void PisUzlyZakladne(const QString& soubor, const std::vector<ProstyUzel>& uzly)
{
    // Zero-filled, so the unused bytes and the ends of short texts are the same in every run.
    QByteArray data(qsizetype(uzly.size()) * ZaznamUzlu, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(data.data());
    for (const ProstyUzel& u : uzly) {
        pisPole(p, 51, u.Nazev);
        pisPole(p + 51, 51, u.Obr);
        pisPole(p + 102, 51, u.Text);
        pisI32(p + 156, u.Vyska);
        pisPole(p + 160, 256, u.Pozn);
        p[416] = u.Typ;
        pisReal48(p + 420, u.X);
        pisReal48(p + 426, u.Y);
        p += ZaznamUzlu;
    }
    pis(soubor, data);
}

void PisHranyZakladne(const QString& soubor, const std::vector<ProstaHrana>& hrany)
{
    QByteArray data(qsizetype(hrany.size()) * ZaznamHrany, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(data.data());
    for (const ProstaHrana& h : hrany) {
        pisPole(p, 51, h.Uzel1);
        pisPole(p + 51, 51, h.Uzel2);
        pisReal48(p + 102, h.Delka);
        pisPole(p + 108, 256, h.Pozn);
        p[364] = h.Cesta;
        p[365] = h.Znaceni;
        p[366] = h.Znaceni2;
        pisI32(p + 368, h.PocetBodu);
        for (int i = 0; i < 5; ++i) {
            pisReal48(p + 372 + 6 * i, h.Vzdalenosti[i]);
            pisI32(p + 404 + 4 * i, h.Vysky[i]);
        }
        p += ZaznamHrany;
    }
    pis(soubor, data);
}

std::vector<ProstyOddil> CtiIniZakladne(const QString& soubor)
{
    const QByteArray data = cti(soubor);
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.constData());
    const qsizetype n = data.size();
    std::vector<ProstyOddil> oddily;
    for (qsizetype i = 0; i < n;) {
        qsizetype konec = i;
        while (konec < n && p[konec] != '\n')
            ++konec;
        // Drops a carriage return, so lines ending in CRLF and in LF read alike.
        qsizetype k = konec;
        if (k > i && p[k - 1] == '\r')
            --k;
        if (k > i && p[i] == '[') {
            // Takes off both brackets, counting on the line to end with the closing one: "[12]"
            // has four bytes and gives "12".
            oddily.push_back({text(p + i + 1, int(k - i - 2)), {}});
        } else if (k > i && !oddily.empty()) {
            // Splits at the first equals sign, so "Pozn=a=b" gives the value "a=b". Lines without
            // one are skipped, as are lines before the first section.
            qsizetype rovno = i;
            while (rovno < k && p[rovno] != '=')
                ++rovno;
            if (rovno < k)
                oddily.back().Hodnoty.emplace_back(text(p + i, int(rovno - i)), text(p + rovno + 1, int(k - rovno - 1)));
        }
        i = konec + 1;
    }
    return oddily;
}

void PisIniZakladne(const QString& soubor, const std::vector<ProstyOddil>& oddily)
{
    QByteArray data;
    const auto& t = tabulky().naCp1250;
    auto pridej = [&](const QString& s) {
        for (QChar c : s)
            data += char(t[c.unicode()]);
    };
    for (const ProstyOddil& o : oddily) {
        data += '[';
        pridej(o.Nazev);
        data += "]\r\n";
        for (const auto& [klic, hodnota] : o.Hodnoty) {
            pridej(klic);
            data += '=';
            pridej(hodnota);
            data += "\r\n";
        }
        // The blank line between sections is skipped on reading, since nothing is left of it once
        // its line end is removed.
        data += "\r\n";
    }
    pis(soubor, data);
}

// The values must follow the member order of ProstyUzel: four texts come first, and swapping two
// would still compile. A height that doesn't parse as a number becomes 0.
std::vector<ProstyUzel> ProsteUzly()
{
    std::vector<ProstyUzel> v;
    v.reserve(Uzly.size());
    for (const TUzel& u : Uzly)
        v.push_back({u.Nazev, u.Obr, u.Text, u.Pozn, platform::parseInt(u.Vyska).value_or(0), u.Typ, u.X, u.Y});
    return v;
}

std::vector<ProstaHrana> ProsteHrany()
{
    std::vector<ProstaHrana> v;
    v.reserve(Hrany.size());
    for (const THrana& h : Hrany)
        v.push_back({h.Uzel1, h.Uzel2, h.Pozn, platform::parseReal(h.Delka).value_or(0), h.Cesta, h.Znaceni,
                     h.Znaceni2, h.Tvar.PocetBodu, h.Tvar.Vzdalenosti, h.Tvar.Vysky});
    return v;
}

// The first section holds the count and the places follow as sections "1", "2" and so on, hence
// the one extra in reserve().
std::vector<ProstyOddil> OddilyUzlu()
{
    std::vector<ProstyOddil> v;
    v.reserve(Uzly.size() + 1);
    v.push_back({QStringLiteral("Zaklad"), {{QStringLiteral("Pocet"), QString::number(Uzly.size())}}});
    int k = 0;
    for (const TUzel& u : Uzly)
        v.push_back({QString::number(++k),
                     {{QStringLiteral("Nazev"), u.Nazev}, {QStringLiteral("Vyska"), u.Vyska},
                      {QStringLiteral("Typ"), QString::number(u.Typ)}, {QStringLiteral("Pozn"), u.Pozn},
                      {QStringLiteral("Obr"), u.Obr}, {QStringLiteral("Text"), u.Text},
                      {QStringLiteral("X"), platform::FloatToStrF(u.X, 6)},
                      {QStringLiteral("Y"), platform::FloatToStrF(u.Y, 6)}}});
    return v;
}
