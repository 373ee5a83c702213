#pragma once
// The current route for the OziExplorer mapping program: a track file (.plt) with one track
// point per route point, or a waypoint file (.wpt) with one waypoint per route point, as text
// in code page 1250 with CR LF line ends. The menu command and its save dialog are in
// output/okna/Ozi.h.
#include <QByteArray>
#include <QString>

enum class FormatOzi { Trasa, Body, Neznamy };
// A track for a name ending in ".plt", waypoints for ".wpt", in any case; "a.plt.plt" is
// neither, because only the first occurrence of the extension counts.
FormatOzi FormatOziZeJmena(const QString& jmeno);

// The waypoint's short name: the first ten characters of the name, the Czech and Slovak
// accented letters of code page 1250 turned into their base letters, then a-z upper-cased.
// Other characters stay as they are.
QString KratkyNazevOzi(const QString& nazev);

// The file's bytes for the current route. A place missing from the network lies at 0, 0 with
// the elevation -9999. Names are written as they are, except that a comma inside a name or an
// elevation text is written as character 209 (Ń), which OziExplorer reads back as a comma, so
// that every line keeps its fields; a line break there is written as a blank, so that every
// route point stays one line.
QByteArray TextOzi(FormatOzi format);

// Writes the current route to the file in the layout its extension selects. An unknown
// extension shows the information and writes nothing (false). A file that cannot be written
// throws BrindelError naming it, and an old file stays whole.
bool ZapisOzi(const QString& soubor);
