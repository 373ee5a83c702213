#pragma once
// The route strip: place cards 97 pixels apart, the segments between them and, after the
// last card, the continuation choices; the start panel while the route is empty. Drawing
// records the hot spots that the mouse is tested against. This unit paints onto a canvas;
// what draws onto the main window's strip and moves its controls is planning/okna/Pas.h.
#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

namespace platform { class Canvas; }

struct TObdelnik {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool obsahuje(int x, int y) const { return Left <= x && x <= Right && Top <= y && y <= Bottom; }
};
struct TPamBod {
    QString Nazev;
    TObdelnik Obdelnik;
};
struct TPamHran {
    QString Nazev;            // the card right of the segment
    QString NazevPredchoziho; // the card left of it
    TObdelnik Obdelnik;
};

inline const QColor BarvaPozadi(168, 152, 144);
inline const QColor BarvaKarty(233, 197, 99);
inline const QColor BarvaTextu(0, 0, 128);

// Hot spots of the last drawing; index 0 unused so that the indexes read as on the strip.
inline std::array<TPamBod, 21> PamBody;
inline std::array<TPamHran, 21> PamHrany;
inline std::array<TPamBod, 9> PamVolby;
inline std::uint8_t PocetKaret = 0;
inline std::uint8_t PocetVoleb = 0;
inline TObdelnik Zvyrazneni;

void KresliKartuMista(platform::Canvas& c, int x, int y, const QString& nazev, const QString& vyska,
                      const QString& vzdalenost, const QString& pozn, int typ, bool maObrazek, bool maText);
void KresliUsek(platform::Canvas& c, int x, int y, const QString& delka, const QString& vyskaOd,
                const QString& vyskaDo, const QString& pozn, int cesta, int znaceni1, int znaceni2);
void KresliZalomenyText(platform::Canvas& c, int x, int y, const QString& text, int w, int h, int n);
void KresliVolbu(platform::Canvas& c, int x, int y, int typ, const QString& nazev, const QString& delka,
                 const QString& stoupani, int i);
void KresliVolbuNove(platform::Canvas& c, int x, int y, const QString& text, int i);
// The search choice's picture; the window puts its combo beside it.
void KresliVolbuHledat(platform::Canvas& c, int x, int y);
void NastavZvyrazneni(int left, int top, int right, int bottom);
// A place's elevation text as a climb reads it: empty and "-" count as 0; any other text that
// is no whole number throws BrindelError.
int VyskaProStoupani(const QString& vyska);
// A climb with its sign: "+" in front unless it is negative.
QString TextStoupani(int rozdil);
