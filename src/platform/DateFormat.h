#pragma once
// The program-wide short date format: every date the program turns into text or reads
// from text (diary dates, the About box date) uses it. The main window sets it at start-up.
#include <QString>

namespace platform {

inline QString& shortDateFormatSetting()
{
    static QString format = QStringLiteral("d.M.yyyy");
    return format;
}
inline QString ShortDateFormat() { return shortDateFormatSetting(); }
inline void setShortDateFormat(const QString& format) { shortDateFormatSetting() = format; }

} // namespace platform
