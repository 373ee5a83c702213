#pragma once
// The figures of the route statistics and their texts, computed from the route and the
// network without any window: the statistics window and the printed page only show them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "planning/Trasa.h"

inline constexpr int PocetTypuCest = 9; // path kinds 0..8

struct StatistikaTrasyData {
    int Nejvyssi = 0;
    int Nejnizsi = 0;
    QString MistoNejvyssiho;
    QString MistoNejnizsiho;
    std::int64_t Nastoupano = 0;
    std::int64_t Sjeto = 0;
    double DelkaVzhuru = 0; // km along which the elevation rises
    double DelkaDolu = 0;
    double NejStoupani = 0; // percent, positive
    double NejKlesani = 0;  // percent, positive
    QString MistoNejStoupani;
    QString MistoNejKlesani;
    double Celkem = 0;
    // Kinds outside 0..8 have no slot; their length counts in the total only.
    std::array<double, PocetTypuCest> PodleTypu{};
};

// Why the statistics cannot be computed, in the order the route is checked.
enum class OdmitnutiStatistiky { Zadne, MaloBodu, NeznameMisto, NeznamaCesta, NulovaDelka };

struct VysledekStatistiky {
    OdmitnutiStatistiky odmitnuti = OdmitnutiStatistiky::Zadne;
    StatistikaTrasyData data;
};

// Walks the route's sub-segments. An elevation or length text that is no number throws
// BrindelError. A sub-segment of no length still counts its climb or descent but has no
// gradient, so it never becomes the steepest.
VysledekStatistiky SpoctiStatistiku(const std::vector<TBod>& body);

// The information text of a refusal; empty for Zadne.
QString TextOdmitnuti(OdmitnutiStatistiky odmitnuti);

// The texts of the statistics window's value labels and of its per-kind list.
struct TextyStatistiky {
    QString Nejvyssi, Nejnizsi, Prevyseni, Nastoupano, Sjeto, Stoupani, Klesani;
    QString SklonVzhuru, SklonDolu, NejStoupani, NejKlesani;
    // 1..8 the km of path kind k, 9 the total; element 0 is unused.
    std::array<QString, 10> TextyCest;
};
TextyStatistiky FormatujStatistiku(const StatistikaTrasyData& d);
