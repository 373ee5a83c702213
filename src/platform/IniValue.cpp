#include "platform/IniValue.h"

#include "platform/Cp1250.h"

namespace platform {

QString ChybaHodnotyIni(const QString& text, qsizetype delka, const QString& co, const QString& soubor,
                        MezeraNaKonci mezera)
{
    if (text.size() > delka)
        return co + QStringLiteral(" může mít nejvýše ") + QString::number(delka) + QStringLiteral(" znaků.");
    for (const QChar c : text)
        if (c.unicode() < 32)
            return co + QStringLiteral(" nesmí obsahovat tabulátor ani konec řádku.");
    if (mezera == MezeraNaKonci::Odmitnuta && !text.isEmpty() && text.back().isSpace())
        return co + QStringLiteral(" nesmí končit mezerou.");
    // A character the code page lacks would come back as "?". The message names the whole
    // character, also one made of two UTF-16 units.
    if (fromCp1250(toCp1250(text)) != text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            const QString znak = text.mid(i, n);
            if (fromCp1250(toCp1250(znak)) != znak)
                return co + QStringLiteral(" obsahuje znak \"") + znak + QStringLiteral("\", který ") + soubor
                       + QStringLiteral(" neumí uložit.");
            i += n - 1;
        }
    }
    return QString();
}

} // namespace platform
