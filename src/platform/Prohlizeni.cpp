/*
 * Turns plain text, HTML and RTF into something a Qt text document can lay out within fixed
 * limits. Plain text is split into bounded lines and cut at a maximum count. HTML goes through
 * Prestavba, which reads the page once and builds two results side by side: a reduced page with
 * balanced tags, and its bare text. When a limit is passed the page is given up for good, while
 * the text is still collected to the end. RTF is checked as raw bytes by DelkaCteniRtf() and as a
 * finished document by RtfVejdeSe().
 */
#include "platform/Prohlizeni.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextCharFormat>
#include <QFontMetricsF>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {


namespace {

// Vertical tab, form feed, U+0085 and the Unicode line and paragraph separators count too, so no
// line end slips past the line limit. TextProZobrazeni() writes each of them as "\n".
bool konecRadku(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

QString UpozorneniBezFormatu()
{
    return QStringLiteral("Text je pro zobrazení příliš rozsáhlý nebo složitý, proto je zobrazen bez formátování.");
}

QString UpozorneniZacatek()
{
    return QStringLiteral("Text je příliš dlouhý, zobrazen je jen jeho začátek.");
}

// Copies the text line by line, giving each line end as "\n" and counting every piece of a long
// line as a line. The notice is appended when lines were left out, or when `zacatek` says that the
// text passed in is itself only a beginning. An empty text counts as one empty line and comes back
// empty unless `zacatek` is set.
QString TextProZobrazeni(const QString& text, bool zacatek)
{
    const char16_t* z = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    QString vysledek;
    // Room for one added "\n" per full piece of a long line, and for the notice at the end.
    vysledek.reserve(n + n / MaxDelkaRadku + 128);
    qsizetype i = 0;
    int radku = 0;
    bool vynechano = false;
    for (;;) {
        qsizetype konec = i;
        while (konec < n && !konecRadku(z[konec]))
            ++konec;
        // A long line in pieces, each ending after a blank in its last quarter when it has one.
        while (konec - i > MaxDelkaRadku && radku < MaxPocetRadku) {
            // Without a blank to break at, the piece is cut at full length. If the limit were
            // 1000, j would run from i + 1000 down to i + 751, so a piece would hold 751 to 1000
            // characters and its blank would stay at its end.
            qsizetype zlom = i + MaxDelkaRadku;
            for (qsizetype j = zlom; j > i + MaxDelkaRadku * 3 / 4; --j)
                if (z[j - 1] == u' ' || z[j - 1] == u'\t') {
                    zlom = j;
                    break;
                }
            // The cut must not fall between the halves of a surrogate pair, so the whole pair
            // moves to the next piece.
            if (QChar::isHighSurrogate(z[zlom - 1]))
                --zlom;
            vysledek.append(QStringView(z + i, zlom - i));
            vysledek.append(u'\n');
            ++radku;
            i = zlom;
        }
        // The pieces of one long line can use up the last allowed lines by themselves. What
        // remains of that line is then left out and the notice is due.
        if (radku == MaxPocetRadku) {
            vynechano = true;
            break;
        }
        vysledek.append(QStringView(z + i, konec - i));
        ++radku;
        if (konec == n)
            break;
        // "\r\n" is one line end and is skipped as two characters; any other line end is one.
        i = konec + (z[konec] == u'\r' && konec + 1 < n && z[konec + 1] == u'\n' ? 2 : 1);
        // A line end was just passed, so at least one more line follows, even if it is empty, and
        // there is no room for it.
        if (radku == MaxPocetRadku) {
            vynechano = true;
            break;
        }
        vysledek.append(u'\n');
    }
    if (vynechano || zacatek) {
        vysledek.append(QStringLiteral("\n\n"));
        vysledek.append(UpozorneniZacatek());
    }
    return vysledek;
}

namespace {

// The elements the rebuilt page keeps, and how the rest is read.
enum class Z : std::uint8_t {
    // The order carries meaning. Everything up to Hr is a block for jeBlok(), the values before
    // Body index kJmena, those before Skryty have their attributes read, and Pocet sizes the array
    // of counters. A new element must go into the right group and into kJmena at the same place.
    P, Div, Center, Blockquote, Pre, Address, H1, H2, H3, H4, H5, H6, Ul, Ol, Dl, Li, Dt, Dd,
    Table, Tr, Td, Th, Hr, Br, Img,
    B, Strong, I, Em, U, S, Strike, Del, Ins, Sub, Sup, Small, Big, Tt, Code, Kbd, Samp, Var, Cite,
    Dfn, Font, Span, A,
    Body,   // its colours go to the page, the element itself is implied
    Skryty, // its content is no text of the page (scripts, styles, the title)
    Jiny,   // not kept; its content is
    Pocet
};

// Used both ways: druhZnacky() finds the element by its name, and the rebuilt page takes the name
// by the element's number. The assertion below compares only the counts, so the order must be kept
// in step with the enum by hand.
constexpr const char* kJmena[] = {
    "p", "div", "center", "blockquote", "pre", "address", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol",
    "dl", "li", "dt", "dd", "table", "tr", "td", "th", "hr", "br", "img",
    "b", "strong", "i", "em", "u", "s", "strike", "del", "ins", "sub", "sup", "small", "big", "tt", "code",
    "kbd", "samp", "var", "cite", "dfn", "font", "span", "a"};
static_assert(std::size(kJmena) == std::size_t(Z::Body));

// Expects the name in lower case, as both callers pass it. Several names may share one kind: a
// section is opened, counted and written as a div, and its end tag closes the nearest open Div
// whichever name opened it.
Z druhZnacky(const QString& jmeno)
{
    static const QHash<QString, Z> znacky = [] {
        QHash<QString, Z> h;
        for (std::size_t i = 0; i < std::size(kJmena); ++i)
            h.insert(QString::fromLatin1(kJmena[i]), Z(i));
        // The sections of newer pages are blocks like div; a table caption too.
        for (const char* oddil : {"section", "article", "header", "footer", "nav", "main", "aside", "figure",
                                  "figcaption", "caption", "form", "fieldset", "details", "summary", "hgroup"})
            h.insert(QString::fromLatin1(oddil), Z::Div);
        h.insert(QStringLiteral("body"), Z::Body);
        for (const char* skryty : {"script", "style", "title", "textarea", "xmp", "noembed", "noframes",
                                   "iframe", "template", "svg", "math"})
            h.insert(QString::fromLatin1(skryty), Z::Skryty);
        return h;
    }();
    return znacky.value(jmeno, Z::Jiny);
}

bool jeBlok(Z z) { return z <= Z::Hr; }
// These hold no content, so they are never put on the stack, and an end tag for one is ignored.
bool jePrazdny(Z z) { return z == Z::Hr || z == Z::Br || z == Z::Img; }
// A block that starts here ends an open paragraph first, as browsers do.
bool uzaviraOdstavec(Z z) { return jeBlok(z) && z != Z::Tr && z != Z::Td && z != Z::Th; }

// The named character references of HTML 4 and the Czech letters of newer pages.
const QHash<QString, char16_t>& entity()
{
    // Names are case sensitive, since "Agrave" and "agrave" are different letters. The table is
    // built once, on the first call.
    static const QHash<QString, char16_t> tabulka = [] {
        QHash<QString, char16_t> h;
        static const char* const latin1[] = {
            "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf",
            "laquo", "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para",
            "middot", "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave",
            "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc",
            "Euml", "Igrave", "Iacute", "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc",
            "Otilde", "Ouml", "times", "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN",
            "szlig", "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil", "egrave",
            "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml", "eth", "ntilde", "ograve",
            "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave", "uacute", "ucirc", "uuml",
            "yacute", "thorn", "yuml"};
        static_assert(std::size(latin1) == 96);
        // The names stand in code point order from U+00A0, so the index gives the character:
        // "copy" is at index 9 and becomes 0xA0 + 9 = 0xA9. The 96 names reach exactly to U+00FF,
        // and one missing would shift all that follow.
        for (std::size_t i = 0; i < std::size(latin1); ++i)
            h.insert(QString::fromLatin1(latin1[i]), char16_t(0xA0 + i));
        static const std::pair<const char*, char16_t> dalsi[] = {
            {"quot", 34}, {"amp", 38}, {"apos", 39}, {"lt", 60}, {"gt", 62}, {"OElig", 338}, {"oelig", 339},
            {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376}, {"fnof", 402}, {"circ", 710}, {"tilde", 732},
            {"ensp", 8194}, {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205}, {"lrm", 8206},
            {"rlm", 8207}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216}, {"rsquo", 8217},
            {"sbquo", 8218}, {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222}, {"dagger", 8224},
            {"Dagger", 8225}, {"bull", 8226}, {"hellip", 8230}, {"permil", 8240}, {"prime", 8242},
            {"Prime", 8243}, {"lsaquo", 8249}, {"rsaquo", 8250}, {"euro", 8364}, {"trade", 8482},
            {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595}, {"harr", 8596}, {"minus", 8722},
            {"infin", 8734}, {"asymp", 8776}, {"ne", 8800}, {"le", 8804}, {"ge", 8805}, {"sdot", 8901},
            {"loz", 9674}, {"hearts", 9829}, {"Ccaron", 268}, {"ccaron", 269}, {"Dcaron", 270},
            {"dcaron", 271}, {"Ecaron", 282}, {"ecaron", 283}, {"Lacute", 313}, {"lacute", 314},
            {"Lcaron", 317}, {"lcaron", 318}, {"Ncaron", 327}, {"ncaron", 328}, {"Racute", 340},
            {"racute", 341}, {"Rcaron", 344}, {"rcaron", 345}, {"Tcaron", 356}, {"tcaron", 357},
            {"Uring", 366}, {"uring", 367}, {"Zcaron", 381}, {"zcaron", 382}};
        for (const auto& [jmeno, znak] : dalsi)
            h.insert(QString::fromLatin1(jmeno), znak);
        return h;
    }();
    return tabulka;
}

bool pismeno(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool cislice(char16_t c) { return c >= u'0' && c <= u'9'; }
// A no-break space is not blank here, so runs of it are not collapsed. "\r" is missing because
// cti() turns it into "\n" before text gets this far; inside a tag it is still raw, which is why
// bilyVZnacce() adds it.
bool bily(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f'; }
bool bilyVZnacce(char16_t c) { return bily(c) || c == u'\r'; }

// The code point of a numeric character reference, or U+FFFD for one that names none.
char32_t platnyZnak(char32_t c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0xFFFD;
    return c;
}

// Reads a character reference at s[i] == '&'. A known one gives its characters in `znaky`;
// an unknown named one gives nothing and `surovy` true, for Qt to read as it likes; no
// reference at all gives "&". Returns the position after what was read.
qsizetype ctiEntitu(QStringView s, qsizetype i, QString& znaky, bool& surovy)
{
    const qsizetype n = s.size();
    znaky.clear();
    surovy = false;
    qsizetype j = i + 1;
    if (j < n && s[j] == u'#') {
        ++j;
        const bool hex = j < n && (s[j] == u'x' || s[j] == u'X');
        if (hex)
            ++j;
        const qsizetype zacatek = j;
        char32_t hodnota = 0;
        bool velka = false;
        // All digits are consumed even when the value is already too large, so that none of them
        // ends up in the text. For "&#x41;" the digits give 4 * 16 + 1 = 65, the letter A.
        while (j < n) {
            const char16_t c = s[j].unicode();
            int d = -1;
            if (cislice(c))
                d = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                d = c - u'A' + 10;
            if (d < 0)
                break;
            // Once the value passes 0x10FFFF no more digits are added. The largest it can reach is
            // 0x10FFFF * 16 + 15, which still fits in 32 bits.
            if (!velka) {
                hodnota = hodnota * (hex ? 16 : 10) + char32_t(d);
                velka = hodnota > 0x10FFFF;
            }
            ++j;
        }
        // "&#" or "&#x" without a digit is no reference: only the "&" is taken, and the characters
        // after it are read again as plain text.
        if (j == zacatek) {
            znaky = QStringLiteral("&");
            return i + 1;
        }
        if (j < n && s[j] == u';')
            ++j;
        const char32_t c = velka ? 0xFFFD : platnyZnak(hodnota);
        znaky = QString::fromUcs4(&c, 1);
        return j;
    }
    const qsizetype zacatek = j;
    // The name is read for at most 33 letters and digits, so a long word after an "&" is not
    // scanned to its end.
    while (j < n && j - zacatek <= 32 && (pismeno(s[j].unicode()) || cislice(s[j].unicode())))
        ++j;
    // A named reference needs its semicolon, while a numeric one above does without. "&copy;"
    // gives the sign, but "&copy x" gives just "&" and leaves "copy x" to be read as text.
    if (j > zacatek && j < n && s[j] == u';') {
        const auto it = entity().constFind(s.mid(zacatek, j - zacatek).toString());
        if (it != entity().constEnd())
            znaky = QString(QChar(*it));
        else
            surovy = true;
        return j + 1;
    }
    znaky = QStringLiteral("&");
    return i + 1;
}

// Gives the plain value, so that the filters see the real characters and not their references. An
// unknown reference stays as written, and its "&" is escaped again when the value is put on the
// page.
QString dekodujAtribut(QStringView s)
{
    QString v;
    v.reserve(s.size());
    QString znaky;
    bool surovy = false;
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] == u'&') {
            const qsizetype j = ctiEntitu(s, i, znaky, surovy);
            v += surovy ? s.mid(i, j - i).toString() : znaky;
            i = j;
        } else {
            v += s[i++];
        }
    }
    return v;
}

// Escaping the quote keeps a value inside the quotes that atributy() writes around it. Escaping
// "&" keeps text such as "&lt;" in a decoded value from being decoded a second time.
void pridejEscapovany(QString& cil, QStringView s)
{
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'&': cil += QLatin1String("&amp;"); break;
        case u'<': cil += QLatin1String("&lt;"); break;
        case u'>': cil += QLatin1String("&gt;"); break;
        case u'"': cil += QLatin1String("&quot;"); break;
        default: cil += c;
        }
    }
}

struct Atribut {
    QString jmeno;
    QString hodnota;
};

// A number written in an attribute, within [od, do_]; "%" after it kept when `procenta`
// (within 1..100). Empty when the value begins with no number.
QString cisloAtributu(const QString& v, int od, int do_, bool procenta = false, bool znamenko = false)
{
    // What follows the number is ignored, so "12px" gives "12". With `procenta` "150%" gives
    // "100%", without it "150%" is read as the number 150. With `znamenko` "+9" gives "+6".
    qsizetype i = 0;
    while (i < v.size() && bilyVZnacce(v[i].unicode()))
        ++i;
    QString predpona;
    if (znamenko && i < v.size() && (v[i] == u'+' || v[i] == u'-'))
        predpona = v[i++];
    long long hodnota = 0;
    const qsizetype zacatek = i;
    while (i < v.size() && cislice(v[i].unicode())) {
        // The value stops growing at a thousand million, which keeps it far from overflow. The
        // remaining digits are still skipped, so that a "%" after them is found.
        if (hodnota < 1000000000)
            hodnota = hodnota * 10 + (v[i].unicode() - u'0');
        ++i;
    }
    if (i == zacatek)
        return QString();
    if (procenta && i < v.size() && v[i] == u'%')
        return QString::number(std::clamp<long long>(hodnota, 1, 100)) + u'%';
    if (!predpona.isEmpty()) // a size relative to the base one, which Qt keeps within 1..7
        return predpona + QString::number(std::clamp<long long>(hodnota, 0, 6));
    return QString::number(std::clamp<long long>(hodnota, od, do_));
}

// A value made only of the characters `povolene` allows, and not longer than `delka`.
QString slovoAtributu(const QString& v, int delka, bool (*povolene)(char16_t))
{
    // One character that is not allowed refuses the whole value instead of being cut out. The
    // empty string returned then makes atributy() leave the attribute out.
    const QString t = v.trimmed();
    if (t.isEmpty() || t.size() > delka)
        return QString();
    for (const QChar c : t)
        if (!povolene(c.unicode()))
            return QString();
    return t;
}

bool znakBarvy(char16_t c) { return pismeno(c) || cislice(c) || c == u'#'; }
bool znakSlova(char16_t c) { return pismeno(c) || cislice(c); }
bool znakPisma(char16_t c) { return QChar(c).isLetterOrNumber() || c == u' ' || c == u',' || c == u'-' || c == u'_'; }
// A colon, slash or backslash is not allowed, so a declaration whose value holds one is dropped by
// filtrujStyl().
bool znakStylu(char16_t c)
{
    return QChar(c).isLetterOrNumber() || c == u' ' || c == u'#' || c == u',' || c == u'-' || c == u'.'
           || c == u'%' || c == u'(' || c == u')' || c == u'\'' || c == u'"';
}

// The declarations of a style attribute that change no lengths: colours, weight, slant,
// decoration, alignment, the font family and a font size in px or pt of at most 48 px.
// Lengths, relative sizes and white-space rules are left out: they may make a document
// that Qt cannot lay out in time or at all.
QString filtrujStyl(const QString& styl)
{
    static const QStringList vlastnosti = {QStringLiteral("color"), QStringLiteral("background-color"),
                                           QStringLiteral("font-weight"), QStringLiteral("font-style"),
                                           QStringLiteral("text-decoration"), QStringLiteral("text-align"),
                                           QStringLiteral("font-family"), QStringLiteral("font-size")};
    static const QStringList velikosti = {QStringLiteral("xx-small"), QStringLiteral("x-small"),
                                          QStringLiteral("small"), QStringLiteral("medium"),
                                          QStringLiteral("large"), QStringLiteral("x-large"),
                                          QStringLiteral("xx-large")};
    static const QRegularExpression delka(QStringLiteral(R"(^(\d{1,9})(\.\d{1,3})?(px|pt)$)"));
    QString vysledek;
    for (const QStringView deklarace : QStringView(styl).split(u';')) {
        const qsizetype dvojtecka = deklarace.indexOf(u':');
        if (dvojtecka < 0)
            continue;
        const QString vlastnost = deklarace.left(dvojtecka).trimmed().toString().toLower();
        QString hodnota = deklarace.mid(dvojtecka + 1).trimmed().toString();
        // Only the listed properties pass, so a property not known here is dropped without further
        // checks. Names are compared in lower case.
        if (!vlastnosti.contains(vlastnost) || hodnota.isEmpty() || hodnota.size() > 100)
            continue;
        if (!std::all_of(hodnota.cbegin(), hodnota.cend(), [](QChar c) { return znakStylu(c.unicode()); }))
            continue;
        if (vlastnost == QLatin1String("font-size")) {
            hodnota = hodnota.toLower();
            if (!velikosti.contains(hodnota)) {
                const auto m = delka.match(hodnota);
                if (!m.hasMatch())
                    continue;
                const bool px = m.captured(3) == QLatin1String("px");
                // Only the whole part of the size is used, so "12.5pt" becomes "12pt". The caps
                // are the same height in both units, as 36 pt is 48 px at 96 dots per inch: "60pt"
                // becomes "36pt". "0.5px" becomes 0 here and is raised to "1px" on the next line.
                const double v = std::min(m.captured(1).toDouble(), px ? 48.0 : 36.0);
                hodnota = QString::number(std::max(v, 1.0)) + m.captured(3);
            }
        }
        vysledek += vlastnost + QStringLiteral(": ") + hodnota + u';';
    }
    return vysledek;
}

// The page rebuilt in one pass over its text. The elements kept are tracked on a stack that
// closes what a new element implies closed (a paragraph before a block, an item before the
// next item, a cell before the next cell or row), so that the page handed over is exactly
// the tree that is measured.
class Prestavba {
public:
    explicit Prestavba(const QString& vstup) : s_(vstup) {}

    // Each construct is handed to its reader, which returns the position after what it consumed,
    // so the loop only moves forward. It runs to the end of the input even after the page was
    // given up, because the bare text is still wanted whole.
    TStranka cti()
    {
        html_.reserve(std::min<qsizetype>(s_.size(), MaxDelkaStranky) + 64);
        text_.reserve(s_.size() / 2);
        const qsizetype n = s_.size();
        qsizetype i = 0;
        QString znaky;
        bool surovy = false;
        while (i < n) {
            const char16_t c = s_[i].unicode();
            // A "<" opens markup only before "!", "?", a letter, or "/" and a letter. In "1 < 2"
            // it is followed by a blank and stays text, escaped later by znakHtml().
            if (c == u'<' && i + 1 < n) {
                const char16_t d = s_[i + 1].unicode();
                if (d == u'!' || d == u'?') {
                    i = preskocDeklaraci(i);
                    continue;
                }
                if (d == u'/' && i + 2 < n && pismeno(s_[i + 2].unicode())) {
                    i = ctiKonec(i + 2);
                    continue;
                }
                if (pismeno(d)) {
                    i = ctiZnacku(i + 1);
                    continue;
                }
            }
            if (c == u'&') {
                const qsizetype j = ctiEntitu(s_, i, znaky, surovy);
                if (surovy)
                    neznamaEntita(s_.mid(i, j - i));
                else
                    for (const QChar z : std::as_const(znaky))
                        znak(z.unicode());
                i = j;
                continue;
            }
            if (c == u'\r') {
                // "\r\n" and a lone "\r" end a line as "\n" does.
                if (i + 1 < n && s_[i + 1] == u'\n')
                    ++i;
                znak(u'\n');
            } else {
                znak(c);
            }
            ++i;
        }
        TStranka vysledek;
        if (vejdeSe_) {
            // Elements still open at the end of the input get their end tags here, which keeps the
            // page balanced.
            zavri(0);
            vysledek.html = QStringLiteral("<html><body") + telo_ + u'>' + html_ + QStringLiteral("</body></html>");
            // The end tags just written and the colours in telo_ were not measured on the way, so
            // the finished length is checked once more.
            vejdeSe_ = vysledek.html.size() <= MaxDelkaStranky;
        }
        vysledek.vejdeSe = vejdeSe_;
        if (!vejdeSe_)
            vysledek.html.clear();
        while (!text_.isEmpty() && (text_.back() == u' ' || text_.back() == u'\n'))
            text_.chop(1);
        vysledek.text = text_;
        return vysledek;
    }

private:
    // An entry starts as a copy of the one below it, so the top of the stack tells at once which
    // paragraph, item, cell, row or list is open, without a search. The indices point into
    // zasobnik_, and popping an entry brings back the values that held before it.
    struct Otevreny {
        Z z = Z::Jiny;
        // False for an element that is tracked but not written. It is on the stack so that its end
        // tag finds it, and zavri() writes no end tag for it.
        bool vypsan = false;
        bool pre = false;  // inside a preformatted block that is kept
        int vypsany = -1;  // the innermost kept element, this one or one below it
        int tabulek = 0;   // tables kept that are open, this one included
        int polozek = 0;   // items of this list
        // the open element of each kind that a new element may close, -1 for none
        int p = -1, li = -1, dtdd = -1, tr = -1, bunka = -1, tabulka = -1, seznam = -1, dl = -1;
    };

    qsizetype preskocDeklaraci(qsizetype i)
    {
        // A comment may hold ">" and ends only at "-->"; any other declaration ends at the first
        // ">". An unfinished one takes the rest of the page. The search starts past the opening,
        // so the opening's dashes cannot serve as the closing ones.
        if (QStringView(s_).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype j = s_.indexOf(QLatin1String("-->"), i + 4);
            return j < 0 ? s_.size() : j + 3;
        }
        const qsizetype j = s_.indexOf(u'>', i + 2);
        return j < 0 ? s_.size() : j + 1;
    }

    // Moves `i` past the name and returns where the name began. Colons and hyphens belong to the
    // name, so "b-x" is one unknown element and not a "b".
    qsizetype ctiJmeno(qsizetype& i) const
    {
        const qsizetype zacatek = i;
        while (i < s_.size() && (pismeno(s_[i].unicode()) || cislice(s_[i].unicode()) || s_[i] == u'-' || s_[i] == u':'))
            ++i;
        return zacatek;
    }

    qsizetype ctiKonec(qsizetype i)
    {
        const qsizetype zacatek = ctiJmeno(i);
        const Z z = druhZnacky(QStringView(s_).mid(zacatek, i - zacatek).toString().toLower());
        const qsizetype j = s_.indexOf(u'>', i);
        konecZnacky(z);
        return j < 0 ? s_.size() : j + 1;
    }

    // Starts at the name, just past the "<". The attributes are walked for every element, kept or
    // not, because a quoted value may hold a ">" that does not end the tag.
    qsizetype ctiZnacku(qsizetype i)
    {
        const qsizetype n = s_.size();
        const qsizetype zacatek = ctiJmeno(i);
        const QString jmeno = QStringView(s_).mid(zacatek, i - zacatek).toString().toLower();
        const Z z = druhZnacky(jmeno);
        const bool sAtributy = z < Z::Skryty;
        std::vector<Atribut> atributy;
        for (;;) {
            // A "/" counts as a blank, so "br/" reads as "br". It closes nothing by itself: a div
            // written that way is opened like any other.
            while (i < n && (bilyVZnacce(s_[i].unicode()) || s_[i] == u'/'))
                ++i;
            if (i >= n)
                break;
            if (s_[i] == u'>') {
                ++i;
                break;
            }
            const qsizetype zj = i;
            while (i < n && !bilyVZnacce(s_[i].unicode()) && s_[i] != u'/' && s_[i] != u'>' && s_[i] != u'=')
                ++i;
            const qsizetype kj = i;
            while (i < n && bilyVZnacce(s_[i].unicode()))
                ++i;
            qsizetype zh = i, kh = i;
            if (i < n && s_[i] == u'=') {
                ++i;
                while (i < n && bilyVZnacce(s_[i].unicode()))
                    ++i;
                // A quote that is never closed takes everything up to the end of the page as its
                // value.
                if (i < n && (s_[i] == u'"' || s_[i] == u'\'')) {
                    const qsizetype j = s_.indexOf(s_[i], i + 1);
                    zh = i + 1;
                    kh = j < 0 ? n : j;
                    i = j < 0 ? n : j + 1;
                } else {
                    zh = i;
                    while (i < n && !bilyVZnacce(s_[i].unicode()) && s_[i] != u'>')
                        ++i;
                    kh = i;
                }
            }
            // At most 32 attributes are kept, which bounds the work a single tag causes later.
            // Further ones are read over but not stored.
            if (sAtributy && kj > zj && atributy.size() < 32)
                atributy.push_back({QStringView(s_).mid(zj, kj - zj).toString().toLower(),
                                    dekodujAtribut(QStringView(s_).mid(zh, kh - zh))});
            if (i == zj)
                ++i; // never stands still
        }
        if (z == Z::Skryty) {
            // Its content runs to its own end tag, whatever it holds.
            const qsizetype j = s_.indexOf(QStringLiteral("</") + jmeno, i, Qt::CaseInsensitive);
            // Without an end tag the rest of the page belongs to the hidden element and reaches
            // neither the page nor the text.
            if (j < 0)
                return n;
            const qsizetype k = s_.indexOf(u'>', j);
            return k < 0 ? n : k + 1;
        }
        zacatekZnacky(z, atributy);
        return i;
    }

    // ---- the page's text, for the memo ----

    void radekTextu()
    {
        // A line is ended only if something stands on it, so nested blocks do not pile up empty
        // lines: a paragraph "a" inside a div, followed by a paragraph "b", gives "a", one line
        // break and "b".
        while (!text_.isEmpty() && text_.back() == u' ')
            text_.chop(1);
        if (!text_.isEmpty() && text_.back() != u'\n')
            text_ += u'\n';
    }

    void znakTextu(char16_t c)
    {
        if (preTextu_ > 0) {
            text_ += QChar(c);
            return;
        }
        // A run of blanks becomes one space, and none is added at the start of a line or after the
        // tab between cells. Preformatted text was already copied as it stands above.
        if (bily(c)) {
            if (!text_.isEmpty() && text_.back() != u' ' && text_.back() != u'\n' && text_.back() != u'\t')
                text_ += u' ';
            return;
        }
        text_ += QChar(c);
    }

    // ---- the rebuilt page ----

    void prekroceno()
    {
        // Nothing turns the page back on after this. The stack is emptied too, so any code that
        // may have led here must test vejdeSe_ before it uses back() or an index into the stack
        // again.
        vejdeSe_ = false;
        html_ = QString();
        zasobnik_ = {};
    }

    // Text is kept except directly in a table or a row, where Qt would place it nowhere.
    bool textVen() const
    {
        if (zasobnik_.empty())
            return true;
        const int v = zasobnik_.back().vypsany;
        return v < 0 || (zasobnik_[v].z != Z::Table && zasobnik_[v].z != Z::Tr);
    }

    void dalsiRadek()
    {
        if (++radku_ > MaxRadkuStranky)
            prekroceno();
    }

    // Work inside the tables open, counted once more for each table around.
    void pracuj(qint64 jednotek)
    {
        if (zasobnik_.empty() || zasobnik_.back().tabulek == 0)
            return;
        // Each further table doubles the cost: one unit counts 1 in a single table, 2 in a table
        // within it and 4 in a third. MaxHloubkaTabulek is tested before a table is opened, which
        // bounds the shift.
        prace_ += jednotek << (zasobnik_.back().tabulek - 1);
        if (prace_ > MaxPraceTabulek)
            prekroceno();
    }

    void pridejDoOdstavce()
    {
        // The length of the page is tested with every character, so html_ grows only slightly past
        // its limit before it is dropped.
        if (++odstavec_ > MaxDelkaOdstavce || html_.size() > MaxDelkaStranky)
            prekroceno();
        else
            pracuj(1);
    }

    void znakHtml(char16_t c)
    {
        if (!textVen())
            return;
        if (!zasobnik_.empty() && zasobnik_.back().pre) {
            // A line of its own is a block of its own; a long one is broken.
            if (c == u'\n') {
                html_ += u'\n';
                slovo_ = odstavec_ = 0;
                dalsiRadek();
                // dalsiRadek() may have given up the page, and then there is no work left to
                // count.
                if (vejdeSe_)
                    pracuj(PracePrvku);
                return;
            }
            // When the limit falls on the second half of a surrogate pair, the break waits for the
            // next character. The count restarts at 1 because the current character opens the new
            // line.
            if (++slovo_ > MaxDelkaRadkuPre && !QChar::isLowSurrogate(c)) {
                html_ += u'\n';
                slovo_ = 1;
                odstavec_ = 0;
                dalsiRadek();
                if (!vejdeSe_)
                    return;
            }
        } else if (bily(c)) {
            // Only the first blank of a run is written. mezera_ is also true at the start of a
            // block, so leading blanks disappear there.
            if (!mezera_) {
                html_ += u' ';
                mezera_ = true;
                slovo_ = 0;
                pridejDoOdstavce();
            }
            return;
        } else {
            mezera_ = false;
            // Qt breaks a word longer than a line where it can, in time that grows with the
            // square of the word; a zero-width space lets it break there at once.
            if (++slovo_ > MaxDelkaSlova && !QChar::isLowSurrogate(c)) {
                html_ += QChar(0x200B);
                slovo_ = 1;
            }
        }
        switch (c) {
        case u'&': html_ += QLatin1String("&amp;"); break;
        case u'<': html_ += QLatin1String("&lt;"); break;
        case u'>': html_ += QLatin1String("&gt;"); break;
        default: html_ += QChar(c);
        }
        pridejDoOdstavce();
    }

    void znak(char16_t c)
    {
        // Control characters are dropped, including those made by a numeric reference. The text
        // takes every other character, the page only while it still fits.
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\f')
            return;
        znakTextu(c);
        if (vejdeSe_)
            znakHtml(c);
    }

    void neznamaEntita(QStringView surovy)
    {
        // The reference goes out unescaped, for Qt to decode, and counts as a single character
        // towards the word and the paragraph. The bare text shows it as it was written.
        text_ += surovy;
        if (!vejdeSe_ || !textVen())
            return;
        mezera_ = false;
        if (++slovo_ > MaxDelkaSlova) {
            html_ += QChar(0x200B);
            slovo_ = 1;
        }
        html_ += surovy;
        pridejDoOdstavce();
    }

    void hraniceBloku()
    {
        // Marking a blank as already written is what drops the blanks that follow a block's start
        // or end tag.
        slovo_ = odstavec_ = 0;
        mezera_ = true;
    }

    // Closes entries from the innermost outwards until `k` are left, so the entry at index `k` is
    // closed as well. That order is what keeps the written end tags properly nested.
    void zavri(std::size_t k)
    {
        while (zasobnik_.size() > k) {
            const Otevreny& o = zasobnik_.back();
            if (o.vypsan) {
                html_ += QStringLiteral("</") + QLatin1String(kJmena[int(o.z)]) + u'>';
                if (jeBlok(o.z))
                    hraniceBloku();
            }
            --otevrenych_[int(o.z)];
            zasobnik_.pop_back();
        }
    }

    void otevri(Z z, bool vypsan)
    {
        if (zasobnik_.size() >= std::size_t(MaxHloubkaPrvku)) {
            prekroceno();
            return;
        }
        // Everything not set below is inherited from the enclosing element, so a new field of
        // Otevreny must be either right to inherit or reset here.
        Otevreny o = zasobnik_.empty() ? Otevreny{} : zasobnik_.back();
        const int i = int(zasobnik_.size());
        o.z = z;
        o.vypsan = vypsan;
        o.polozek = 0;
        if (jeBlok(z))
            o.p = -1;
        switch (z) {
        case Z::P: o.p = i; break;
        case Z::Li: o.li = i; break;
        case Z::Dt:
        case Z::Dd: o.dtdd = i; break;
        case Z::Ul:
        case Z::Ol:
            o.seznam = i;
            // An inner list starts with no open item, so its first li does not close the item of
            // the outer list that holds it.
            o.li = -1;
            break;
        case Z::Dl:
            o.dl = i;
            o.dtdd = -1;
            break;
        case Z::Table:
            o.tabulka = i;
            // Rows, cells, items and lists outside the table are out of reach from within it. A td
            // of an inner table therefore cannot close the outer cell it stands in.
            o.tr = o.bunka = o.li = o.dtdd = o.seznam = o.dl = -1;
            o.tabulek += vypsan ? 1 : 0;
            break;
        case Z::Tr:
            o.tr = i;
            o.bunka = -1;
            break;
        case Z::Td:
        case Z::Th:
            o.bunka = i;
            o.li = o.dtdd = o.seznam = o.dl = -1;
            break;
        case Z::Pre: o.pre = o.pre || vypsan; break;
        default: break;
        }
        if (vypsan)
            o.vypsany = i;
        ++otevrenych_[int(z)];
        zasobnik_.push_back(o);
    }

    // Writes only the attributes named here, each through a filter of its own; all others are left
    // out. The names arrive in lower case from ctiZnacku(), and a value that its filter refused is
    // empty and skipped by `pridej`.
    QString atributy(Z z, const std::vector<Atribut>& a) const
    {
        QString v;
        const auto pridej = [&v](const char* jmeno, const QString& hodnota) {
            if (hodnota.isEmpty())
                return;
            v += u' ';
            v += QLatin1String(jmeno);
            v += QLatin1String("=\"");
            pridejEscapovany(v, hodnota);
            v += u'"';
        };
        const bool tabulkova = z == Z::Table || z == Z::Tr || z == Z::Td || z == Z::Th;
        for (const Atribut& at : a) {
            const QString& j = at.jmeno;
            const QString& h = at.hodnota;
            if (j == QLatin1String("style")) {
                pridej("style", filtrujStyl(h));
            } else if (j == QLatin1String("align") && z != Z::Tr) {
                static const QStringList zarovnani = {QStringLiteral("left"), QStringLiteral("right"),
                                                      QStringLiteral("center"), QStringLiteral("justify"),
                                                      QStringLiteral("middle"), QStringLiteral("top"),
                                                      QStringLiteral("bottom")};
                const QString t = h.trimmed().toLower();
                if (zarovnani.contains(t))
                    pridej("align", t);
            } else if (j == QLatin1String("valign") && (z == Z::Tr || z == Z::Td || z == Z::Th)) {
                const QString t = h.trimmed().toLower();
                if (t == QLatin1String("top") || t == QLatin1String("middle") || t == QLatin1String("bottom"))
                    pridej("valign", t);
            } else if ((j == QLatin1String("bgcolor") && tabulkova) || (j == QLatin1String("color") && z == Z::Font)) {
                pridej(j == QLatin1String("color") ? "color" : "bgcolor", slovoAtributu(h, 32, znakBarvy));
            } else if (z == Z::Font && j == QLatin1String("face")) {
                pridej("face", slovoAtributu(h, 200, znakPisma));
            } else if (z == Z::Font && j == QLatin1String("size")) {
                pridej("size", cisloAtributu(h, 1, 7, false, true));
            } else if (z == Z::A && (j == QLatin1String("href") || j == QLatin1String("name"))) {
                // A longer address is left out whole, since a shortened one would point elsewhere.
                if (h.size() <= 2000)
                    pridej(j == QLatin1String("href") ? "href" : "name", h);
            } else if (z == Z::Img && j == QLatin1String("src")) {
                if (h.size() <= 2000)
                    pridej("src", h);
            } else if ((z == Z::Img || z == Z::Table || z == Z::Td || z == Z::Th) && j == QLatin1String("width")) {
                // Percentages are kept for tables and cells but not for images: "50%" stays "50%"
                // on a table and becomes 50 on an image.
                pridej("width", cisloAtributu(h, 1, 2000, z != Z::Img));
            } else if ((z == Z::Img || z == Z::Td || z == Z::Th) && j == QLatin1String("height")) {
                pridej("height", cisloAtributu(h, 1, z == Z::Img ? 2000 : 500));
            } else if (z == Z::Table && j == QLatin1String("border")) {
                pridej("border", cisloAtributu(h, 0, 10));
            } else if (z == Z::Table && (j == QLatin1String("cellpadding") || j == QLatin1String("cellspacing"))) {
                pridej(j == QLatin1String("cellpadding") ? "cellpadding" : "cellspacing", cisloAtributu(h, 0, 20));
            } else if ((z == Z::Td || z == Z::Th) && (j == QLatin1String("colspan") || j == QLatin1String("rowspan"))) {
                pridej(j == QLatin1String("colspan") ? "colspan" : "rowspan", cisloAtributu(h, 1, 10));
            } else if ((z == Z::Ol || z == Z::Ul) && j == QLatin1String("type")) {
                pridej("type", slovoAtributu(h, 10, znakSlova));
            } else if (z == Z::Ol && j == QLatin1String("start")) {
                pridej("start", cisloAtributu(h, 0, 1000000));
            }
        }
        return v;
    }

    static int rozpeti(const std::vector<Atribut>& a, const char* jmeno)
    {
        for (const Atribut& at : a)
            if (at.jmeno == QLatin1String(jmeno)) {
                // The same range as atributy() writes, so the work counted for a cell matches the
                // span that Qt is given. A missing or unreadable span counts as 1.
                const QString c = cisloAtributu(at.hodnota, 1, 10);
                return c.isEmpty() ? 1 : c.toInt();
            }
        return 1;
    }

    // The steps depend on their order. The bare text comes first, as it is needed even without the
    // page; then the elements this one implies closed are closed; only then is the parent known,
    // which decides whether the element is kept. Limits are tested before the tag is written, and
    // the element is put on the stack last.
    void zacatekZnacky(Z z, const std::vector<Atribut>& a)
    {
        if (z == Z::Pre)
            ++preTextu_;
        if (z == Z::Br) {
            while (!text_.isEmpty() && text_.back() == u' ')
                text_.chop(1);
            text_ += u'\n';
        } else if (z == Z::Td || z == Z::Th) {
            // A tab separates the cells of a row, and none is put before the first one: cells "a"
            // and "b" give "a", a tab and "b".
            if (!text_.isEmpty() && text_.back() != u'\n')
                text_ += u'\t';
        } else if (jeBlok(z)) {
            radekTextu();
        }
        if (!vejdeSe_ || z == Z::Jiny)
            return;
        if (z == Z::Body) {
            // Only the first body tag sets the page's colours; a later one would repeat the same
            // attributes.
            if (!teloPrecteno_) {
                teloPrecteno_ = true;
                for (const Atribut& at : a)
                    if (at.jmeno == QLatin1String("bgcolor") || at.jmeno == QLatin1String("text")) {
                        const QString barva = slovoAtributu(at.hodnota, 32, znakBarvy);
                        if (!barva.isEmpty())
                            telo_ += u' ' + at.jmeno + QStringLiteral("=\"") + barva + u'"';
                    }
            }
            return;
        }

        // What this element closes.
        if (uzaviraOdstavec(z) && !zasobnik_.empty() && zasobnik_.back().p >= 0)
            zavri(std::size_t(zasobnik_.back().p));
        // The index means an item of the innermost list only. In a list "a", "b" the second li
        // closes the first, while an li in a list nested in "a" leaves "a" open.
        if (z == Z::Li && !zasobnik_.empty() && zasobnik_.back().li >= 0)
            zavri(std::size_t(zasobnik_.back().li));
        if ((z == Z::Dt || z == Z::Dd) && !zasobnik_.empty() && zasobnik_.back().dtdd >= 0)
            zavri(std::size_t(zasobnik_.back().dtdd));
        if (z == Z::Tr && !zasobnik_.empty() && zasobnik_.back().tr >= 0)
            zavri(std::size_t(zasobnik_.back().tr));
        if (z == Z::Td || z == Z::Th) {
            if (!zasobnik_.empty() && zasobnik_.back().bunka >= 0)
                zavri(std::size_t(zasobnik_.back().bunka));
            // A cell straight in a table opens its row.
            if (!zasobnik_.empty() && zasobnik_.back().tr < 0 && zasobnik_.back().tabulka >= 0) {
                // The recursion goes one level deep, since a row does not open anything itself. It
                // can exceed a limit and empty the stack, so the result is tested before going on.
                zacatekZnacky(Z::Tr, {});
                if (!vejdeSe_)
                    return;
            }
        }

        // Whether it is kept: a table holds rows only, a row cells only, and an item, a term
        // or a definition needs its list.
        const Otevreny vrch = zasobnik_.empty() ? Otevreny{} : zasobnik_.back();
        // The parent is read after the closing above, or it would still be the element just
        // closed. vrch is a copy, so it stays usable even if prekroceno() empties the stack. Body
        // stands for no kept element around.
        const Z vnejsi = vrch.vypsany >= 0 ? zasobnik_[vrch.vypsany].z : Z::Body;
        bool vypsat = true;
        // A caption straight in a table is therefore not kept, and textVen() holds its words back
        // from the page; they are still in the bare text.
        if (vnejsi == Z::Table)
            vypsat = z == Z::Tr;
        else if (vnejsi == Z::Tr)
            vypsat = z == Z::Td || z == Z::Th;
        else if (z == Z::Tr || z == Z::Td || z == Z::Th)
            vypsat = false;
        else if (z == Z::Li)
            vypsat = vrch.seznam >= 0 && zasobnik_[vrch.seznam].vypsan;
        else if (z == Z::Dt || z == Z::Dd)
            vypsat = vrch.dl >= 0 && zasobnik_[vrch.dl].vypsan;

        if (vypsat) {
            if (jeBlok(z) || z == Z::Br)
                dalsiRadek();
            if (z == Z::Table && vrch.tabulek + 1 > MaxHloubkaTabulek)
                prekroceno();
            if (vejdeSe_) {
                // A cell is charged for the area it spans: 3 columns by 2 rows cost 6 times
                // PraceBunky. The element is not on the stack yet, so the work goes to the tables
                // around it, and an outermost table costs nothing itself.
                if (z == Z::Td || z == Z::Th)
                    pracuj(qint64(PraceBunky) * rozpeti(a, "colspan") * rozpeti(a, "rowspan"));
                else
                    pracuj(jeBlok(z) || jePrazdny(z) ? PracePrvku : 1);
            }
            // One counter belongs to the list and one to the whole page. The list's is raised in
            // the stack entry itself, as a change to the copy in vrch would be lost.
            if (vejdeSe_ && z == Z::Li
                && (++zasobnik_[vrch.seznam].polozek > MaxPolozekSeznamu || ++polozek_ > MaxPolozek))
                prekroceno();
            // Too many images do not give up the page: the surplus ones are left out and the rest
            // goes on.
            if (z == Z::Img && ++obrazku_ > MaxObrazku)
                vypsat = false;
            if (!vejdeSe_)
                return;
        }
        if (vypsat) {
            html_ += u'<';
            html_ += QLatin1String(kJmena[int(z)]);
            html_ += atributy(z, a);
            html_ += u'>';
            if (jeBlok(z)) {
                hraniceBloku();
            } else if (z == Z::Br) {
                // A break is a line of the same paragraph.
                slovo_ = 0;
                mezera_ = true;
                pridejDoOdstavce();
            }
            if (html_.size() > MaxDelkaStranky)
                prekroceno();
        } else if (jeBlok(z) && textVen()) {
            // A block that is not kept still parts the words around it. An li outside any list
            // turns "a" and "b" on its two sides into "a b" instead of "ab".
            znakHtml(u' ');
        }
        // Elements that are not kept are put on the stack too, so that their end tags match them
        // and not an outer element of the same kind.
        if (vejdeSe_ && !jePrazdny(z))
            otevri(z, vypsat);
    }

    void konecZnacky(Z z)
    {
        if (z == Z::Pre && preTextu_ > 0)
            --preTextu_;
        // The end of a cell does not end the line, because the next cell continues it after a tab.
        if (jeBlok(z) && z != Z::Td && z != Z::Th)
            radekTextu();
        // An end tag with nothing to close is ignored, and the counter tells so without searching
        // the stack. After bold and then italic, the end of bold closes both, and the later end of
        // italic finds none open.
        if (!vejdeSe_ || z >= Z::Body || jePrazdny(z) || otevrenych_[int(z)] == 0)
            return;
        // Closes the nearest open one and all opened after it; each is closed once, so the
        // search takes no longer than the page.
        std::size_t k = zasobnik_.size();
        while (k > 0 && zasobnik_[k - 1].z != z)
            --k;
        if (k > 0)
            zavri(k - 1);
    }

    // Held by reference, so the page must outlive the object. The state below is never reset, so
    // one object reads one page.
    const QString& s_;
    QString html_;
    QString text_;
    QString telo_;
    bool teloPrecteno_ = false;
    bool vejdeSe_ = true;
    std::vector<Otevreny> zasobnik_;
    // Raised by otevri() and lowered by zavri(), so each number equals the entries of that kind on
    // the stack while the page fits.
    std::array<int, std::size_t(Z::Pocet)> otevrenych_{};
    qint64 prace_ = 0;  // the work of the tables
    int polozek_ = 0;
    int radku_ = 0;
    int obrazku_ = 0;
    int slovo_ = 0;     // characters since the last blank (in preformatted text, the line's)
    int odstavec_ = 0;  // characters of the current paragraph
    // True when another blank would add nothing: at the start of the page or a block, and after a
    // blank.
    bool mezera_ = true;
    int preTextu_ = 0;  // preformatted blocks open, for the memo's text
};

} // namespace

TStranka StrankaProZobrazeni(const QString& html)
{
    return Prestavba(html).cti();
}

// Returns how many bytes can be read before a limit is passed, or the full size when none is.
// Groups and control words share one count, and paragraph ends have another. It looks at the raw
// bytes only, so it can run before anything parses them.
qsizetype DelkaCteniRtf(const QByteArray& rtf)
{
    const qsizetype n = rtf.size();
    const auto jePismeno = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    int prvku = 0;
    int odstavcu = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            if (++prvku > MaxPrvkuRtf)
                return i;
            continue;
        }
        // A backslash takes the next character with it, so an escaped brace is not counted as a
        // group. A lone backslash at the very end is passed over.
        if (c != '\\' || i + 1 >= n)
            continue;
        const char d = rtf[i + 1];
        qsizetype j = i + 2;
        bool odstavec = d == '\r' || d == '\n';
        if (jePismeno(d)) {
            while (j < n && jePismeno(rtf[j]))
                ++j;
            // Exactly the three letters "par" end a paragraph; in "\pard" the word has four
            // letters and counts only as a control word. A backslash before a line end means the
            // same as "\par".
            odstavec = j - i - 1 == 3 && rtf[i + 1] == 'p' && rtf[i + 2] == 'a' && rtf[i + 3] == 'r';
        }
        if ((jePismeno(d) || odstavec) && ++prvku > MaxPrvkuRtf)
            return i;
        // Text after the last mark is a paragraph too, so one mark fewer than the limit is let
        // through. That agrees with the block count that RtfVejdeSe() accepts.
        if (odstavec && ++odstavcu >= MaxRadkuStranky)
            return i;
        i = j - 1; // past an escaped symbol or the control word's letters
    }
    return n;
}

bool RtfVejdeSe(const QTextDocument& dokument)
{
    // Judges by the text and its font sizes alone and asks for no layout, since the layout is what
    // could take too long. The cheap totals come first and spare the walk through a document that
    // is too big anyway.
    if (dokument.characterCount() > MaxDelkaStranky || dokument.blockCount() > MaxRadkuStranky)
        return false;
    // The height from the area of the characters over a narrow width, each line at least one
    // line high: far more than the document takes, and far less than Qt overflows at.
    constexpr double sirka = 200;
    double plocha = 0;
    double vyska = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        if (b.length() > MaxDelkaOdstavce)
            return false;
        // Counted across the fragments of a block, so a word whose formatting changes in the
        // middle is still measured as one.
        int slovo = 0;
        double radek = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const double bodu = f.charFormat().fontPointSize();
            // Points become pixels at 96 per inch, and a missing size is taken as 12 points, which
            // is 16 pixels. That is also the height given to an empty block below.
            const double px = (bodu > 0 ? bodu : 12) * 96 / 72;
            const QString t = f.text();
            for (const QChar c : t) {
                if (c == QChar::LineSeparator)
                    vyska += 1.2 * px;
                if (c.isSpace())
                    slovo = 0;
                else if (++slovo > MaxDelkaSlovaRtf)
                    return false;
            }
            // A character is taken as 0.6 of the font size wide and 1.2 high. A thousand of them
            // at 12 points cover 1000 * 9.6 * 19.2 = 184320 square pixels, which over the width of
            // 200 adds about 922 pixels of height.
            plocha += double(t.size()) * 0.6 * px * 1.2 * px;
            radek = std::max(radek, 1.2 * px);
        }
        vyska += radek > 0 ? radek : 16;
    }
    return vyska + plocha / sirka <= MaxVyskaDokumentu;
}

} // namespace platform
