/*
 * Converts places and paths between the lists Uzly and Hrany and fixed-size byte records. The
 * record functions place single fields with the small helpers, dekodujVse and zakodujVse repeat
 * them over many records, and ctiSoubor feeds dekodujVse from an open file block by block. Loading
 * appends to the shared lists, places first, so they must start empty. Saving builds a complete
 * image in memory before it hands it to ZapisSoubor, and the flags ZmenaUzlu and ZmenaHran decide
 * which files are written.
 */
#include "SouborBin.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "database/Oznameni.h"
#include "database/Soubory.h"
#include "database/Souradnice.h"
#include "platform/Convert.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"
#include "platform/FileIO.h"
#include "platform/Real48.h"

using platform::BrindelError;

namespace {

// Field offsets of the places record.
constexpr int U_Nazev = 0, U_Obr = 51, U_Text = 102, U_Vyska = 156, U_Pozn = 160, U_Typ = 416, U_X = 420, U_Y = 426;
// Field offsets of the paths record.
constexpr int H_Uzel1 = 0, H_Uzel2 = 51, H_Delka = 102, H_Pozn = 108, H_Cesta = 364, H_Znaceni = 365,
              H_Znaceni2 = 366, H_Tvar = 368;
// Offsets inside the shape block.
constexpr int T_Pocet = 0, T_Vzdalenosti = 4, T_Vysky = 36;
// Both sizes include the length byte, so the fields hold at most 50 and 255 characters.
constexpr int KratkyText = 51, DlouhyText = 256;

// A length byte larger than its field takes the field's size, so a damaged byte never reads
// into the next field.
QString ctiText(const std::uint8_t* pole, int velikostPole)
{
    // In a 51-byte field a length byte of 200 gives min(200, 50) = 50 characters.
    const int delka = std::min<int>(pole[0], velikostPole - 1);
    return platform::fromCp1250(reinterpret_cast<const char*>(pole + 1), delka);
}

// Bytes after the text are left alone, so the record must be zeroed beforehand.
void pisText(std::uint8_t* pole, int velikostPole, const QString& text)
{
    // The cut comes after the conversion, so it counts stored bytes. 60 characters in a 51-byte
    // field become 50, and the length always fits its single byte.
    const QByteArray b = platform::toCp1250(text).left(velikostPole - 1);
    pole[0] = std::uint8_t(b.size());
    std::memcpy(pole + 1, b.constData(), std::size_t(b.size()));
}

// Works from any address and on any byte order, since it assembles the value byte by byte. 2C 01
// 00 00 gives 0x012C = 300.
std::int32_t ctiInt32(const std::uint8_t* p)
{
    // Widening to unsigned first matters for the top byte: 128 or more shifted by 24 would
    // overflow a signed int.
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

void pisInt32(std::uint8_t* p, std::int32_t v)
{
    // Shifting the unsigned form makes negative numbers plain bit patterns, so -1 is stored as
    // four FF bytes.
    const auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(u >> (8 * i));
}

void pisReal(std::uint8_t* p, double v)
{
    // Throws for a value beyond the range of a 6-byte real; ulozSoubor adds the file name to that
    // error.
    const platform::Real48 r = platform::toReal48(v);
    std::memcpy(p, r.data(), r.size());
}

// Distances lie 6 bytes apart and elevations 4. The point with index 2 has its distance at 4 + 12
// = 16 and its elevation at 36 + 8 = 44 within the block.
void ctiTvar(const std::uint8_t* b, TTvarCesty& t)
{
    // A stored count of -3 becomes 0 and one of 9 becomes 5. The loop still reads all the slots,
    // whatever the count.
    t.PocetBodu = std::clamp<std::int32_t>(ctiInt32(b + T_Pocet), 0, MaxBoduTvaru);
    for (int i = 0; i < MaxBoduTvaru; ++i) {
        t.Vzdalenosti[std::size_t(i)] = platform::fromReal48(b + T_Vzdalenosti + 6 * i);
        t.Vysky[std::size_t(i)] = ctiInt32(b + T_Vysky + 4 * i);
    }
}

// Slots beyond the count are written too, so the block has the same size for a path without a
// shape.
void pisTvar(std::uint8_t* b, const TTvarCesty& t)
{
    pisInt32(b + T_Pocet, t.PocetBodu);
    for (int i = 0; i < MaxBoduTvaru; ++i) {
        pisReal(b + T_Vzdalenosti + 6 * i, t.Vzdalenosti[std::size_t(i)]);
        pisInt32(b + T_Vysky + 4 * i, t.Vysky[std::size_t(i)]);
    }
}

template <typename T, typename Dekoduj>
void dekodujVse(QByteArrayView data, int velikost, std::list<T>& cil, Dekoduj dekoduj)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    // The division drops an incomplete tail: 1000 bytes of places give 2 records, and the last 136
    // bytes are left.
    const qsizetype pocet = data.size() / velikost;
    for (qsizetype i = 0; i < pocet; ++i) {
        // Appending rather than replacing lets ctiSoubor call this once per block and still build
        // one list.
        cil.push_back(dekoduj(p + i * velikost));
        KrokPrubehu();
    }
}

template <typename T, typename Zakoduj>
QByteArray zakodujVse(const std::list<T>& zdroj, int velikost, Zakoduj zakoduj)
{
    // The full size is reserved up front, so p stays valid while it advances. Three places take 3
    // * 432 = 1296 bytes.
    QByteArray out(qsizetype(zdroj.size()) * velikost, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(out.data());
    for (const T& z : zdroj) {
        zakoduj(z, p);
        p += velikost;
    }
    return out;
}


// Reads the file in blocks of whole records, so memory holds the records and one block, not a
// copy of the whole file.
template <typename T, typename Dekoduj>
void ctiSoubor(QFile& f, int velikost, std::list<T>& cil, Dekoduj dekoduj)
{
    // A block is a whole number of records, so no record is split between two reads. For places it
    // is 256 * 432 = 110592 bytes.
    constexpr int ZaznamuVBloku = 256;
    QByteArray blok(qsizetype(velikost) * ZaznamuVBloku, '\0');
    for (;;) {
        // When the file ends exactly at a block boundary, one more read returns 0 bytes, decodes
        // nothing and ends the loop.
        const qint64 precteno = platform::readOpened(f, blok.data(), blok.size());
        dekodujVse(QByteArrayView(blok.constData(), precteno), velikost, cil, dekoduj);
        // A short block is the end of the file; its part of a record, if any, is ignored.
        if (precteno < blok.size())
            return;
    }
}

// The image is encoded completely before the file is touched, so a value that cannot be stored
// leaves the old file as it was.
template <typename T>
void ulozSoubor(const QString& cesta, const std::list<T>& zaznamy, QByteArray (*zakoduj)(const std::list<T>&))
{
    QByteArray obsah;
    try {
        obsah = zakoduj(zaznamy);
    } catch (const BrindelError& e) {
        // The encoders know no file, so the path is added here. ZapisSoubor stays outside the try
        // because its own errors already name the file.
        throw BrindelError(platform::cannotSave(cesta, e.message()));
    }
    ZapisSoubor(cesta, obsah);
}

} // namespace

TUzel DekodujUzel(const std::uint8_t* z)
{
    TUzel u;
    u.Nazev = ctiText(z + U_Nazev, KratkyText);
    u.Obr = ctiText(z + U_Obr, KratkyText);
    u.Text = ctiText(z + U_Text, KratkyText);
    if (!u.Text.isEmpty() && u.Text.at(0).unicode() < 32)
        u.Text.clear();
    // Elevation is kept as text in memory; ZakodujUzel parses it back.
    u.Vyska = QString::number(ctiInt32(z + U_Vyska));
    u.Pozn = ctiText(z + U_Pozn, DlouhyText);
    u.Typ = z[U_Typ];
    // An implausible coordinate turns into 0, which FormatujSouradnici shows as empty text.
    u.X = PlatnaSouradnice(true, platform::fromReal48(z + U_X));
    u.Y = PlatnaSouradnice(false, platform::fromReal48(z + U_Y));
    return u;
}

THrana DekodujHranu(const std::uint8_t* z)
{
    THrana h;
    h.Uzel1 = ctiText(z + H_Uzel1, KratkyText);
    h.Uzel2 = ctiText(z + H_Uzel2, KratkyText);
    // The length becomes text with two decimals, so 12.5 reads as "12.50".
    h.Delka = platform::FloatToStrF(platform::fromReal48(z + H_Delka), 2);
    h.Pozn = ctiText(z + H_Pozn, DlouhyText);
    h.Cesta = z[H_Cesta];
    h.Znaceni = z[H_Znaceni];
    h.Znaceni2 = z[H_Znaceni2];
    ctiTvar(z + H_Tvar, h.Tvar);
    return h;
}

void DekodujUzly(QByteArrayView data, std::list<TUzel>& cil) { dekodujVse(data, VelikostZaznamuUzlu, cil, DekodujUzel); }
void DekodujHrany(QByteArrayView data, std::list<THrana>& cil) { dekodujVse(data, VelikostZaznamuHrany, cil, DekodujHranu); }

void ZakodujUzel(const TUzel& u, std::uint8_t* z)
{
    // Must come first: pisText fills just the used part of a field, and old bytes would otherwise
    // stay in the record.
    std::memset(z, 0, VelikostZaznamuUzlu);
    pisText(z + U_Nazev, KratkyText, u.Nazev);
    pisText(z + U_Obr, KratkyText, u.Obr);
    pisText(z + U_Text, KratkyText, u.Text);
    // The place dialog can leave an elevation that is no whole number (an empty one); 0 keeps
    // the file whole.
    pisInt32(z + U_Vyska, platform::parseInt(u.Vyska).value_or(0));
    pisText(z + U_Pozn, DlouhyText, u.Pozn);
    z[U_Typ] = u.Typ;
    pisReal(z + U_X, u.X);
    pisReal(z + U_Y, u.Y);
}

void ZakodujHranu(const THrana& h, std::uint8_t* z)
{
    std::memset(z, 0, VelikostZaznamuHrany);
    pisText(z + H_Uzel1, KratkyText, h.Uzel1);
    pisText(z + H_Uzel2, KratkyText, h.Uzel2);
    pisReal(z + H_Delka, platform::parseReal(h.Delka).value_or(0));
    pisText(z + H_Pozn, DlouhyText, h.Pozn);
    z[H_Cesta] = h.Cesta;
    z[H_Znaceni] = h.Znaceni;
    z[H_Znaceni2] = h.Znaceni2;
    pisTvar(z + H_Tvar, h.Tvar);
}

QByteArray ZakodujUzly(const std::list<TUzel>& uzly) { return zakodujVse(uzly, VelikostZaznamuUzlu, ZakodujUzel); }
QByteArray ZakodujHrany(const std::list<THrana>& hrany) { return zakodujVse(hrany, VelikostZaznamuHrany, ZakodujHranu); }

void NactiDatabaziBin()
{
    QFile uzly;
    QFile hrany;
    // Both files are opened before a record is read, so a missing paths file fails while the lists
    // are still untouched.
    platform::openForReading(uzly, SouborOblasti(JmenoOblasti, QStringLiteral(".uzl")));
    platform::openForReading(hrany, SouborOblasti(JmenoOblasti, QStringLiteral(".hrn")));
    // A place counts five times and a path once: 1000 places and 3000 paths give 5 * 1000 + 3000 =
    // 8000. Decoding itself makes one step per record.
    const qint64 maximum = 5 * (uzly.size() / VelikostZaznamuUzlu) + hrany.size() / VelikostZaznamuHrany;
    // Limited while still 64-bit, because the cast to int could otherwise change the value.
    NastavPrubeh(int(std::min<qint64>(maximum, INT_MAX)));
    try {
        ctiSoubor(uzly, VelikostZaznamuUzlu, Uzly, DekodujUzel);
        ctiSoubor(hrany, VelikostZaznamuHrany, Hrany, DekodujHranu);
    } catch (...) {
        // An error in the paths comes after the places are loaded; clearing both lists avoids
        // leaving half a region.
        Uzly.clear();
        Hrany.clear();
        throw;
    }
}

// If writing the places throws, the paths are not tried and both flags stay set, so a later save
// repeats both. If the paths fail, only their flag remains.
void UlozDatabaziBin()
{
    if (ZmenaUzlu) {
        ulozSoubor(SouborOblasti(JmenoOblasti, QStringLiteral(".uzl")), Uzly, ZakodujUzly);
        ZmenaUzlu = false;
    }
    if (ZmenaHran) {
        ulozSoubor(SouborOblasti(JmenoOblasti, QStringLiteral(".hrn")), Hrany, ZakodujHrany);
        ZmenaHran = false;
    }
}
