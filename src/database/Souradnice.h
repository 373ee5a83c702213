#pragma once
// Longitude and latitude as text, and the plausibility check of stored coordinates.
#include <QString>

// Empty for 0; otherwise in the format that the settings dialog selects.
QString FormatujSouradnici(bool jeDelka, double hodnota);
// format: 1 degrees-minutes-seconds, 2 degrees and decimal minutes, anything else decimal degrees.
QString FormatStupnu(int format, bool seZnamenkem, bool jeDelka, double hodnota);
// The value when it is a plausible coordinate, otherwise 0.
double PlatnaSouradnice(bool jeDelka, double hodnota);
