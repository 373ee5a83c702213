#pragma once
// The yardstick for the region files: the least work any reader or writer of the same files
// must do. Read every byte of the file at once and decode the fields into plain structs in a
// vector (texts into QString, as the model needs them); or encode such structs and write the
// bytes at once. No checks, no list, no progress bar.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct ProstyUzel {
    QString Nazev, Obr, Text, Pozn;
    std::int32_t Vyska = 0;
    std::uint8_t Typ = 0;
    double X = 0, Y = 0;
};

struct ProstaHrana {
    QString Uzel1, Uzel2, Pozn;
    double Delka = 0;
    std::uint8_t Cesta = 0, Znaceni = 0, Znaceni2 = 0;
    std::int32_t PocetBodu = 0;
    std::array<double, 5> Vzdalenosti{};
    std::array<std::int32_t, 5> Vysky{};
};

// Fixed-record files.
std::vector<ProstyUzel> CtiUzlyZakladne(const QString& soubor);
std::vector<ProstaHrana> CtiHranyZakladne(const QString& soubor);
void PisUzlyZakladne(const QString& soubor, const std::vector<ProstyUzel>& uzly);
void PisHranyZakladne(const QString& soubor, const std::vector<ProstaHrana>& hrany);

// INI files: one section per record, "Klic=hodnota" lines; the values are kept as texts.
struct ProstyOddil {
    QString Nazev;
    std::vector<std::pair<QString, QString>> Hodnoty;
};
std::vector<ProstyOddil> CtiIniZakladne(const QString& soubor);
void PisIniZakladne(const QString& soubor, const std::vector<ProstyOddil>& oddily);

// The model's records as plain structs, for the writing yardsticks.
std::vector<ProstyUzel> ProsteUzly();
std::vector<ProstaHrana> ProsteHrany();
std::vector<ProstyOddil> OddilyUzlu();
