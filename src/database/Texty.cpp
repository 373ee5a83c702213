/*
 * Answers a text lookup with the default; the struct form converts its UTF-8 fields first.
 */
#include "Texty.h"

QString DejText(const QString& /*sekce*/, const QString& /*klic*/, const QString& vychozi)
{
    return vychozi;
}

QString DejText(const KlicTextu& t)
{
    return DejText(QString::fromUtf8(t.Sekce), QString::fromUtf8(t.Klic), QString::fromUtf8(t.Vychozi));
}
