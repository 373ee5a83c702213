#pragma once
// The regions the program knows: the catalogue of the open-region dialog, what its information
// panel says about a region's files, and the checks before a region is opened. Plain data and
// file look-ups, so that they are tested without the dialog.
#include <QString>
#include <array>

// Which country picture shows a region's position.
enum class MapaZeme { Zadna, Cesko, Slovensko };

struct RadekKatalogu {
    const char* Dlouhy;   // the long name of the list, UTF-8
    const char* Kratky;   // folder and base file name, UTF-8
    const char* Mapa;     // whether its places have map coordinates
    const char* Stav;     // the state of its data
    MapaZeme Obrazek;
    int X;                // marker offset from the picture's top-left corner
    int Y;
};

inline constexpr int PocetOblasti = 34;

// The catalogue in list order; the last row is the user's own region, whose state text comes
// from the text lookup and which has no map and no position.
const std::array<RadekKatalogu, PocetOblasti>& SeznamOblasti();

// The texts of the information panel's file lines for a region.
struct InfoSouboru {
    QString Mist;  // places: count and file date, "?" when the file is missing
    QString Cest;  // paths
    QString Tras;  // stored routes
};
InfoSouboru ZjistiInfoSouboru(const QString& oblast);

// Whether the places, paths and routes files of the region all exist (letter case ignored).
bool SouboryOblastiUplne(const QString& oblast);

// Where the region files are downloaded from; set when the program is built.
QString AdresaStazeniOblasti();

QString ZpravaNeuplneOblasti(const QString& oblast);
QString ZpravaOblastOtevrena(const QString& oblast);
