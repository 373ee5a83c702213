#pragma once
// The form of a Czech noun after a count: 1 oddíl, 2 to 4 oddíly, 0 and 5 or more oddílů.
// A compound count takes the last form too (21 oddílů, 22 oddílů), as messages write it.
#include <QString>
#include <QtGlobal>

namespace platform {

inline QString czechPlural(qint64 n, const QString& one, const QString& few, const QString& many)
{
    const quint64 magnitude = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    if (magnitude == 1)
        return one;
    if (magnitude >= 2 && magnitude <= 4)
        return few;
    return many;
}

} // namespace platform
