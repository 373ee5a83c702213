#pragma once
// The three printouts of the route: the profile page, the itinerary and the statistics page,
// drawn onto a canvas. Positions are percent of the printable area, so every printer gets the
// same layout. The print jobs and the print dialog are in output/okna/Tisk.h.
#include <QString>
#include <functional>
#include <vector>

namespace platform {
class Canvas;
}
struct ProfilData;
struct NastaveniZobrazeni;

// The printable area in device pixels, and percent positions on it.
struct StrankaTisku {
    int sirka = 0;
    int vyska = 0;
    int TiskX(double p) const;
    int TiskY(double p) const;
};

// One itinerary row: a route point with what the itinerary shows of its place.
struct RadekItinerare {
    double km = 0; // from the start to this point
    QString nazev;
    QString vyska;
    QString x, y;  // coordinate texts, empty for a missing place
    QString pozn;
    int typ = 0;   // place kind for the icon; 0 for none
};
// The rows of the current route; throws BrindelError for a length text that is no number.
std::vector<RadekItinerare> SpoctiItinerar();

// What the statistics page prints: the window's captions and value texts, as shown.
struct StrankaStatistiky {
    QString vyskovaZalozka, cestaZalozka;
    std::vector<std::pair<QString, QString>> vyskove; // 11 rows: caption, value
    std::vector<std::pair<QString, QString>> cesty;   // 9 rows: kind name or total, text
};

void KresliStrankuProfilu(platform::Canvas& c, const StrankaTisku& s, const QString& jmeno,
                          const ProfilData& data, const NastaveniZobrazeni& zob);
// `novaStranka` starts the printer's next page.
void KresliItinerar(platform::Canvas& c, const StrankaTisku& s, const QString& jmeno,
                    const std::vector<RadekItinerare>& radky, const std::function<void()>& novaStranka);
void KresliHlavickuItinerare(platform::Canvas& c, const StrankaTisku& s, int y);
void KresliStatistiku(platform::Canvas& c, const StrankaTisku& s, const QString& jmeno,
                      const StrankaStatistiky& obsah);
