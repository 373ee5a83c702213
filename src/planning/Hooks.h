#pragma once
// Calls from the route's code into windows that are built on top of it. Each window sets its
// hook when it is created; an unset hook does nothing.
#include <QString>
#include <array>
#include <functional>

// The search settings of the settings dialog, read at every search.
struct NastaveniHledani {
    bool ChBrindel = true;
    bool ChDoporucene = true;
    std::array<bool, 9> Ch = {true, true, true, true, true, true, true, true, true};
};
inline std::function<NastaveniHledani()> DejNastaveniHledani;
inline NastaveniHledani AktualniNastaveniHledani()
{
    return DejNastaveniHledani ? DejNastaveniHledani() : NastaveniHledani{};
}

// Redraw of the elevation profile.
inline std::function<void()> ObnovProfilHook;
inline void ObnovProfil() { if (ObnovProfilHook) ObnovProfilHook(); }

// The place dialog for a new place with the given name (empty: the name is typed in).
inline std::function<void(const QString&)> PridejMistoHook;
inline void PridejMisto(const QString& nazev) { if (PridejMistoHook) PridejMistoHook(nazev); }
