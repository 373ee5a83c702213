#pragma once
// Calls from the network's code into windows built on top of it. Each window sets its hook
// when it is created; an unset hook does nothing, so the model and the file code run and are
// tested without windows.
#include <functional>

// The loading window's progress bar: set the maximum and put the position at 0, then step by 1.
// The loaders step once per record, so the window's step should stay cheap (repaint seldom).
inline std::function<void(int maximum)> NastavPrubehHook;
inline std::function<void()> KrokPrubehuHook;
inline void NastavPrubeh(int maximum) { if (NastavPrubehHook) NastavPrubehHook(maximum); }
inline void KrokPrubehu() { if (KrokPrubehuHook) KrokPrubehuHook(); }

// Clears the items of the main window's place search combo CHledat.
inline std::function<void()> VymazHledatHook;
inline void VymazHledat() { if (VymazHledatHook) VymazHledatHook(); }

// The coordinate-format radio buttons of the settings dialog, read at every formatting.
struct FormatSouradnic {
    bool StupneFormat1 = true;        // degrees, minutes, seconds
    bool StupneFormat2 = false;       // degrees, decimal minutes; neither: decimal degrees
    bool StupneSeZnamenkem = false;   // sign instead of a hemisphere suffix
};
inline std::function<FormatSouradnic()> DejFormatSouradnicHook;
inline FormatSouradnic AktualniFormatSouradnic()
{
    return DejFormatSouradnicHook ? DejFormatSouradnicHook() : FormatSouradnic{};
}
