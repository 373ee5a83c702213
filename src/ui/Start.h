#pragma once
// Start-up and shut-down of the program: the windows made once, in a fixed order, the
// settings of the main window read when it is made and every setting written when it closes.
#include <QString>
#include <array>
#include <cstdint>

// Sort column of the places list: the sub-item its sort key is made from (0 kind and name,
// 1 name, ...). Kept in the settings.
inline std::uint8_t ListMistaKlic = 1;
// Sort column of the diary list (0 date). Kept in the settings.
inline std::uint8_t ListDenikKlic = 0;
// The diary file in use, as stored: the first start has a bare file name.
inline QString DenikSoubor = QStringLiteral("Denik.dat");

namespace start {

// The message of the refusal to run on a screen whose resolution is not 96 DPI.
QString ZpravaNepodporovaneRozliseni();
// True at 96 DPI; otherwise shows the refusal and answers false.
bool RozliseniPodporovano(int dpi);

// Makes the main window (form1) and the other windows, once, in the program's order. False
// when the main window refused the screen: nothing else was made and the program must end.
bool VytvorFormulare(int dpi);
// Frees every window made by VytvorFormulare and clears their form variables.
void ZrusFormulare();

// Readable limits on stored window values: the position stays within the window system's
// coordinates, a column width within a sane size.
inline constexpr int MaxSouradnice = 32767;
inline constexpr int MaxSirkaSloupce = 4000;

} // namespace start
