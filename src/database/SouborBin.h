#pragma once
// The fixed-record form of a region: a places file of 432-byte records and a paths file of
// 424-byte records, little-endian, texts as a length byte and cp1250 characters, reals as
// 6-byte reals. The record functions work on bytes only, so tests and benchmarks use them
// without files.
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <list>

#include "database/Model.h"

inline constexpr int VelikostZaznamuUzlu = 432;
inline constexpr int VelikostZaznamuHrany = 424;

// One record of exactly the record size. Coordinates pass the plausibility check, a Text
// reference beginning with a control character is dropped, a shape count outside 0..5 is
// clamped into it so that no user of the shape indexes past its five points.
TUzel DekodujUzel(const std::uint8_t* zaznam);
THrana DekodujHranu(const std::uint8_t* zaznam);
// Whole file images: every whole record in order; a trailing part shorter than a record is
// ignored. Each record steps the loading window's progress bar.
void DekodujUzly(QByteArrayView data, std::list<TUzel>& cil);
void DekodujHrany(QByteArrayView data, std::list<THrana>& cil);

// One record, zeros in the gaps and after each text. Texts are cut to their field; an
// elevation text that is no whole number and a length text that is no number are stored as 0.
// Throws BrindelError for a value too large for a 6-byte real.
void ZakodujUzel(const TUzel& u, std::uint8_t* zaznam);
void ZakodujHranu(const THrana& h, std::uint8_t* zaznam);
QByteArray ZakodujUzly(const std::list<TUzel>& uzly);
QByteArray ZakodujHrany(const std::list<THrana>& hrany);

// Reads the open region's two files into the empty lists Uzly and Hrany. On any error both
// lists are left empty and BrindelError names the file.
void NactiDatabaziBin();
// Writes the places file when ZmenaUzlu is set and the paths file when ZmenaHran is set,
// each clearing its flag only once its file is safely in place.
void UlozDatabaziBin();
