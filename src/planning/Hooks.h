#pragma once
// The connected-place dialog FUzelHrana, shown by the strip's and the route's window code and
// set by the dialog when it is made. Unset or cancelled: false.
#include <functional>

#include "planning/UpravaNavazujiciho.h"

inline std::function<bool(PoleUzelHrana&)> UzelHranaHook;
inline bool ZobrazUzelHranu(PoleUzelHrana& pole) { return UzelHranaHook && UzelHranaHook(pole); }
