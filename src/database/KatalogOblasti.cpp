/*
 * Holds the fixed table of regions and answers questions about their files on disk. For the
 * information panel it builds one line per file, a count with the file's date, and falls back to
 * "?" when the file is missing or cannot be read. The count comes either from dividing the file
 * size by a record size or from a key inside the file, depending on the file and the region. A
 * separate check tells whether a region's three files exist, and the last functions word the
 * messages for the user. Nothing is cached, so each query looks at the disk again.
 */
#include "KatalogOblasti.h"

#include <QFileInfo>
#include <optional>

#include "database/Model.h"
#include "database/SouborBin.h"
#include "database/Soubory.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

#ifndef BRINDEL_REGION_URL
#error "BRINDEL_REGION_URL names the download address of the region files; the build sets it"
#endif

namespace {

constexpr const char* Ano = "Ano";
constexpr const char* Ne = "Ne";
constexpr const char* AnoBezWgs = "Ano, ale souřadnice neodpovídají WGS84";
constexpr const char* Hotovo = "Dokončeno, probíhá zpřesňování";
// Two regions have always been described with this spelling.
constexpr const char* HotovoN = "Dokončeno, probíhá zpřesnování";

constexpr MapaZeme M = MapaZeme::Cesko;
constexpr MapaZeme N = MapaZeme::Slovensko;

// The array's size is PocetOblasti, so a new row needs that constant raised too. One row too many
// does not compile, but one too few does, and leaves a last row with null texts. The two numbers
// closing a row are the marker's X and Y on the country picture.
constexpr std::array<RadekKatalogu, PocetOblasti> Katalog{{
    {"Beskydy a Javorníky", "Beskydy", Ano, HotovoN, M, 147, 53},
    {"Broumovsko, Adršpašsko-teplické skály", "Broumovsko", Ano, Hotovo, M, 95, 16},
    {"Děčínsko", "Děčínsko", Ne, Hotovo, M, 51, 2},
    {"Havlíčkobrodsko", "Havlíčkobrodsko", Ano, Hotovo, M, 80, 47},
    {"Chřiby", "Chřiby", Ano, Hotovo, M, 123, 64},
    {"Krušnohorsko", "Krušnohorsko", Ano, HotovoN, M, 30, 17},
    {"Jeseníky a Kralický Sněžník", "Jeseníky", Ano, Hotovo, M, 117, 33},
    {"Jizerské hory", "Jizerky", Ano, "Probíhá zpřesňování a ověřování", M, 69, 4},
    {"Lounsko", "Lounsko", Ano, Hotovo, M, 38, 25},
    {"Okolí Brna", "Brno", Ne, Hotovo, M, 104, 61},
    {"Okolí Prahy", "Praha", AnoBezWgs, Hotovo, M, 47, 37},
    {"Orlické hory", "Orlické hory", Ano, Hotovo, M, 98, 25},
    {"Orlickoústecko", "Orlickoústecko", Ano, Hotovo, M, 102, 38},
    {"Pálava, Lednicko-valtický areál", "Pálava", AnoBezWgs, Hotovo, M, 109, 79},
    {"Pardubicko, Železné hory ", "Pardubicko", Ano, Hotovo, M, 85, 40},
    {"Plzeňsko-jih", "Plzeňsko-jih", Ano, Hotovo, M, 21, 47},
    {"Podkrkonoší", "Podkrkonoší", Ano, Hotovo, M, 80, 18},
    {"Pošumaví - Prachaticko", "Prachaticko", Ne, "Vytváří se", M, 43, 67},
    {"Svitavsko", "Svitavsko", Ano, Hotovo, M, 100, 47},
    {"Šumava - Lipensko", "Lipensko", Ne, "Dokončeno", M, 46, 82},
    {"Šumava - Železnorudsko", "Železnorudsko", Ano, Hotovo, M, 27, 67},
    {"Třebíčsko", "Třebíčsko", Ano, Hotovo, M, 95, 58},
    {"Velkomeziříčsko", "Velkomeziříčsko", Ano, Hotovo, M, 90, 51},
    {"Západočeské lázně", "Západočeské lázně", Ne, Hotovo, M, 6, 30},
    {"Znojemsko", "Znojemsko", Ano, Hotovo, M, 110, 70},
    {"Žďárské vrchy, Železné hory", "Žďárské vrchy", Ano, Hotovo, M, 89, 45},
    {"Bratislava, Záhorie", "Bratislava", Ano, Hotovo, N, 5, 45},
    {"Okolí Košic", "Košice", Ano, Hotovo, N, 118, 29},
    {"Okolí Žiliny", "Žilina", Ne, "Vytváří se", N, 45, 12},
    {"Orava a Liptov", "Orava a Liptov", Ano, Hotovo, N, 65, 13},
    {"Považie a Záhorie", "Považie a Záhorie", Ano, Hotovo, N, 20, 33},
    {"Šariš", "Šariš", Ne, Hotovo, N, 122, 15},
    {"Tatry, Spiš, Zamagurie", "Tatry", Ne, Hotovo, N, 80, 20},
    {"Uživatelská oblast", "Uživatelská oblast", "", "", MapaZeme::Zadna, 0, 0},
}};

bool jeSoubor(const QString& cesta) { return QFileInfo(cesta).isFile(); }

// "count (date)" for an existing file; the count is taken from the file by the caller.
QString radekSouboru(const QString& cesta, const QString& pocet)
{
    // Day and month are written without leading zeros. Both callers make sure that the file exists
    // before they ask for its date.
    return pocet + QStringLiteral(" (") + platform::fileModified(cesta).toString(QStringLiteral("d.M.yyyy"))
         + QLatin1Char(')');
}

// Pocet of Zaklad as the file holds it. A file that cannot be read tells nothing about the
// region, so its line shows the same "?" as a missing one.
std::optional<QString> pocetVIni(const QString& cesta)
{
    // Opening and reading both stand inside the try, so a failure in either gives nullopt. That
    // differs from "0", which is the answer for a file that reads well but has no Pocet key.
    try {
        const platform::IniStore ini(cesta);
        return ini.readString(QStringLiteral("Zaklad"), QStringLiteral("Pocet"), QStringLiteral("0"));
    } catch (const platform::BrindelError&) {
        return std::nullopt;
    }
}

// The line for a paths or places file. The user's own region keeps its count in the file under
// Pocet; for the other regions the file is taken as a plain run of records of equal size, so
// velikostZaznamu must not be 0 there.
QString radekDatabaze(const QString& oblast, const QString& pripona, qint64 velikostZaznamu)
{
    const QString cesta = SouborOblasti(oblast, pripona);
    // Tested first because QFileInfo reports size 0 for a missing file, which would show as a
    // count of 0 instead of "?".
    if (!jeSoubor(cesta))
        return QStringLiteral("?");
    // With records of 40 bytes a file of 1000 bytes counts as 25. The division is whole, so an
    // incomplete record at the end is not counted.
    const std::optional<QString> pocet = oblast == UzivatelskaOblast
        ? pocetVIni(cesta) : QString::number(QFileInfo(cesta).size() / velikostZaznamu);
    return pocet ? radekSouboru(cesta, *pocet) : QStringLiteral("?");
}

} // namespace

// The reference is to a constant with static lifetime, so callers may keep it.
const std::array<RadekKatalogu, PocetOblasti>& SeznamOblasti() { return Katalog; }

InfoSouboru ZjistiInfoSouboru(const QString& oblast)
{
    InfoSouboru info;
    info.Cest = radekDatabaze(oblast, QStringLiteral(".Hrn"), VelikostZaznamuHrany);
    info.Mist = radekDatabaze(oblast, QStringLiteral(".Uzl"), VelikostZaznamuUzlu);
    // The routes file has its count read from the Pocet key for every region, not just the user's,
    // which is why it does not go through radekDatabaze().
    const QString trasy = SouborOblasti(oblast, QStringLiteral(".Trs"));
    const std::optional<QString> pocet = jeSoubor(trasy) ? pocetVIni(trasy) : std::nullopt;
    info.Tras = pocet ? radekSouboru(trasy, *pocet) : QStringLiteral("?");
    return info;
}

bool SouboryOblastiUplne(const QString& oblast)
{
    // Stops at the first file that is absent. Only existence is tested: an empty or unreadable
    // file passes here, even though its panel line may show "?".
    for (const char* pripona : {".Hrn", ".Uzl", ".Trs"})
        if (!jeSoubor(SouborOblasti(oblast, QLatin1String(pripona))))
            return false;
    return true;
}

// The address is a compile-time string, read as UTF-8; a build that does not define it stops at
// the #error above.
QString AdresaStazeniOblasti() { return QString::fromUtf8(BRINDEL_REGION_URL); }

// Only composes the text, with the region's name put in exactly as passed; showing it is left to
// the caller.
QString ZpravaNeuplneOblasti(const QString& oblast)
{
    return QStringLiteral("Databázové soubory oblasti ") + oblast
         + QStringLiteral(" jsou neúplné, nebo nejsou nainstalovány. Stáhněte si je z internetové adresy ")
         + AdresaStazeniOblasti();
}

QString ZpravaOblastOtevrena(const QString& oblast)
{
    return QStringLiteral("Oblast ") + oblast + QStringLiteral(" je již otevřena. Zvolte \"Storno\" pro další práci s ní.");
}
