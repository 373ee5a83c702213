#include "output/Ozi.h"

#include "database/Model.h"
#include "output/Expo.h"
#include "planning/Trasa.h"
#include "platform/Cp1250.h"
#include "platform/FileIO.h"
#include "platform/Messages.h"

FormatOzi FormatOziZeJmena(const QString& jmeno)
{
    if (MaKoncovku(jmeno, QStringLiteral(".PLT")))
        return FormatOzi::Trasa;
    if (MaKoncovku(jmeno, QStringLiteral(".WPT")))
        return FormatOzi::Body;
    return FormatOzi::Neznamy;
}

namespace {

// Both cases of an accented letter go straight to the capital, so the arithmetic below serves
// plain a-z alone: 'b' - 'a' + 'A' is 'B'.
QChar zakladniPismeno(QChar c)
{
    switch (c.unicode()) {
    case u'Á': case u'Ä': case u'á': case u'ä': return u'A';
    case u'Ć': case u'Č': case u'ć': case u'č': return u'C';
    case u'Ď': case u'ď': return u'D';
    case u'É': case u'Ë': case u'Ě': case u'é': case u'ë': case u'ě': return u'E';
    case u'Í': case u'í': return u'I';
    case u'Ľ': case u'ľ': case u'Ĺ': case u'ĺ': return u'L';
    case u'Ń': case u'Ň': case u'ń': case u'ň': return u'N';
    case u'Ó': case u'Ö': case u'ó': case u'ö': return u'O';
    case u'Ŕ': case u'Ř': case u'ŕ': case u'ř': return u'R';
    case u'Š': case u'Ś': case u'š': case u'ś': return u'S';
    case u'Ť': case u'ť': return u'T';
    case u'Ů': case u'Ú': case u'Ü': case u'ů': case u'ú': case u'ü': return u'U';
    case u'Ý': case u'ý': return u'Y';
    case u'Ž': case u'Ź': case u'ž': case u'ź': return u'Z';
    default: break;
    }
    if (c >= u'a' && c <= u'z')
        return QChar(c.unicode() - u'a' + u'A');
    return c;
}

// OziExplorer reads a record per line: a CR or LF inside a field (a CR LF pair counts as
// one break) would split it.
QString jedenRadek(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            out += u' ';
            // The LF of a CR LF pair is skipped here, so "a\r\nb" gives "a b", while an LF
            // followed by a CR gives two blanks.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// A value of a record: OziExplorer's comma-separated lines hold no comma inside a field, and
// it reads character 209 of the code page (Ń) back as one.
QString poleOzi(const QString& text)
{
    QString pole = jedenRadek(text);
    pole.replace(u',', QChar(0x0143));
    return pole;
}

// Fixed-point with 6 decimals and "."; a value that rounds to zero is written without a sign.
QString stupne(double v)
{
    QString s = QString::number(v, 'f', 6);
    // -0.0000004 is formatted as "-0.000000" and loses its sign; -0.0000006 becomes "-0.000001"
    // and keeps it.
    if (s == QLatin1String("-0.000000"))
        s.remove(0, 1);
    return s;
}

} // namespace

QString KratkyNazevOzi(const QString& nazev)
{
    // Ten characters, not ten UTF-16 units: a character outside the code page is one "?" in
    // the file and must not be cut in half.
    qsizetype konec = 0;
    // An unpaired surrogate counts as one character. The test of konec + 1 keeps at() inside the
    // string when a high surrogate comes last.
    for (int znaku = 0; znaku < 10 && konec < nazev.size(); ++znaku)
        konec += nazev.at(konec).isHighSurrogate() && konec + 1 < nazev.size() && nazev.at(konec + 1).isLowSurrogate() ? 2 : 1;
    QString kratky = nazev.left(konec);
    for (QChar& c : kratky)
        c = zakladniPismeno(c);
    return kratky;
}

QByteArray TextOzi(FormatOzi format)
{
    QString text = QStringLiteral("Datum,WGS 84\r\n");
    for (const TBod& bod : BodyTrasy) {
        const TUzel* u = NajdiUzel(bod.Nazev);
        const QString sirka = stupne(PolohaYUzlu(u, 0));
        const QString delka = stupne(PolohaXUzlu(u, 0));
        const QString vyska = poleOzi(VyskaUzlu(u, QStringLiteral("-9999")));
        if (format == FormatOzi::Trasa) {
            text += QStringLiteral("TP,D,") + sirka + u',' + delka + QStringLiteral(",,,1,") + vyska
                    + QStringLiteral(".0,,,,,\r\n");
        } else {
            text += QStringLiteral("WP,D,") + poleOzi(KratkyNazevOzi(bod.Nazev)) + u',' + sirka + u',' + delka
                    + QStringLiteral(",,,") + poleOzi(bod.Nazev) + QStringLiteral(",],N,") + vyska
                    + QStringLiteral(",1\r\n");
        }
    }
    return platform::toCp1250(text);
}

bool ZapisOzi(const QString& soubor)
{
    // TextOzi would write Neznamy as waypoints, so that value has to be turned away here.
    const FormatOzi format = FormatOziZeJmena(soubor);
    if (format == FormatOzi::Neznamy) {
        platform::Informace(
            QStringLiteral("Bylo zadáno uložení do neznámého formátu. Podporovany jsou pouze PLT a WPT."));
        return false;
    }
    // The bytes are complete before the writer is called, so an exception while building them
    // leaves the file untouched.
    platform::writeFileAtomically(soubor, TextOzi(format));
    return true;
}
