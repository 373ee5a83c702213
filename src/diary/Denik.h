#pragma once
// The ride diary's file and rows, without windows.
//
//   [Zaklad]  Pocet = number of rides n
//   [1]..[n]  Datum, Oblast, Trasa, Delka, AVS, Pozn, Text
//
// A row of the diary list is its hidden sort key (the caption) and eight texts: date, region,
// route, km, km/h, "ano"/"ne" (has a text file), note, text file. Every field is text as
// entered; only the date is read as a value, for the date key.
//
// The file comes from outside: the count is not trusted beyond what the file can hold, and a
// date that is no date stops a load with the rows read before it kept.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform { class IniStore; }

// Sub-item indexes of a diary row.
enum SloupecDeniku {
    DenikDatum = 0,
    DenikOblast = 1,
    DenikTrasa = 2,
    DenikDelka = 3,
    DenikAVS = 4,
    DenikTxt = 5,
    DenikPozn = 6,
    DenikText = 7,
    PocetSloupcuDeniku = 8
};

// The eight sub-items of a ride; the "Txt" column follows from the text file.
QStringList SloupceZaznamu(const QString& datum, const QString& oblast, const QString& trasa, const QString& delka,
                           const QString& avs, const QString& pozn, const QString& text);

// Day number (days since 30.12.1899) of a date text in the short date format; throws
// BrindelError naming the text when it is no valid date.
int DenZData(const QString& datum);
// A day number as the date key: a blank or "-", one digit, ".", 14 digits, "E", the
// exponent's sign and four digits. 1.6.2005 gives " 3.85040000000000E+0004".
QString KlicDne(int den);
// A km or km/h text with blanks in front until at least four characters stand before its
// first "." (before its end when it has none).
QString DoplnCislo(const QString& text);
// The sort key of a row's sub-items under the sort column `klic` (0..7). Throws BrindelError
// for a date that is no date when sorted by date.
QString KlicRazeniDeniku(const QStringList& sloupce, int klic);

struct RadekDeniku {
    QString Klic;
    QStringList Sloupce; // PocetSloupcuDeniku texts
};

struct NactenyDenik {
    std::vector<RadekDeniku> Radky;
    // Empty, or the message of the conversion that stopped the load. The row it stopped at
    // is the last of Radky and has no key.
    QString Chyba;
    // Radky hold every ride of the file: its count was read and that many rows were made
    // without a stop. A diary that was not read whole must not be written over unasked.
    bool Cely = true;
    // The count of rides as the file gives it, in decimal, also beyond the integer range;
    // empty when the file gives no whole number of rides.
    QString PocetVSouboru;
    // A line of the file was longer than the reader keeps, so a value lost its end, or a line
    // was not read at all (a repeated section or key, a line of no key): the file must not be
    // written over unasked either.
    bool ZkraceneRadky = false;
    bool VynecheneRadky = false;
};

// Rides that a count may name beyond the entry sections of the file: those read as empty
// rows, but for the whole file no more empty rows are made than it holds entry sections
// plus these, however large the count or the section numbers.
inline constexpr int kPrazdnychRadkuNavic = 1000;

// The rows of an open diary file in section order, keyed for the sort column `klic`.
NactenyDenik CtiDenik(const platform::IniStore& ini, int klic);

// A value of the diary file holds this many characters at most.
inline constexpr qsizetype DelkaHodnotyDeniku = 255;

// Writes the rows (sub-items, in display order) into the open store: `Pocet` and sections
// 1..n, each value cut to 255 characters. Other sections and keys stay as they are.
void ZapisDenik(platform::IniStore& ini, const std::vector<QStringList>& radky);
// Reads the file, writes the rows over it and saves it; throws BrindelError naming the file
// when it cannot be read or written, the old file then staying whole.
void UlozDenikDoSouboru(const QString& soubor, const std::vector<QStringList>& radky);

// Where the diary named by a setting lies: a name without a folder, or a relative path, is
// in the program folder, never in the folder the program was started from.
QString CestaDeniku(const QString& denikSoubor);
// The file-name part of a path, "/" or "\" separating folders.
QString JmenoSouboruDeniku(const QString& cesta);
// The name that save-as writes: ".dnk" added unless the name ends in ".dat" or ".dnk"
// (either letter case).
QString JmenoUlozenehoDeniku(const QString& zvolene);
