#pragma once
// The loading window's progress bar, still reached through settable calls; the rest of the
// way upward is database/Oznameni.h, which this joins as the strip's code moves over to it.
#include <functional>

#include "database/Oznameni.h"

// Set the maximum and put the position at 0, then step by 1. The loaders step once per
// record, so the window's step should stay cheap (repaint seldom).
inline std::function<void(int maximum)> NastavPrubehHook;
inline std::function<void()> KrokPrubehuHook;
inline void NastavPrubeh(int maximum) { if (NastavPrubehHook) NastavPrubehHook(maximum); }
inline void KrokPrubehu() { if (KrokPrubehuHook) KrokPrubehuHook(); }
