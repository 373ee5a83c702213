#pragma once
// Whether a value typed by the user comes back whole from an ini file (the route file, the
// diary): a dialog refuses what a reload would change, before anything is written.
#include <QString>
#include <QStringView>

namespace platform {

// The ini reader keeps this many characters of a line, key and "=" included.
inline constexpr qsizetype DelkaRadkuIni = 255;

// The longest value of the key `klic` that a reload gives back whole.
constexpr qsizetype DelkaHodnotyIni(QStringView klic) { return DelkaRadkuIni - klic.size() - 1; }

// Whether a blank may end the value. The file keeps it; a route name refuses it all the same.
enum class MezeraNaKonci { Povolena, Odmitnuta };

// Why the value would not come back as written from a file of the kind `soubor` (for
// example "soubor tras"): more than `delka` characters, a tab or a line break, a blank at its
// end where `mezera` refuses it, or a character that code page 1250 lacks. Empty when it
// holds, else the sentence about `co` (for example "Jméno trasy").
QString ChybaHodnotyIni(const QString& text, qsizetype delka, const QString& co, const QString& soubor,
                        MezeraNaKonci mezera = MezeraNaKonci::Povolena);

} // namespace platform
