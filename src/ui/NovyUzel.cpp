#include "ui/NovyUzel.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/Model.h"
#include "database/Slovniky.h"
#include "database/Texty.h"
#include "planning/Pas.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"
#include "platform/FileIO.h"
#include "platform/Files.h"
#include "platform/okna/ImageBox.h"
#include "platform/Jpeg.h"
#include "platform/Messages.h"
#include "platform/RtfReader.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Hlidej.h"
#include "ui/NovaHrana.h"
#include "ui/Nastaveni.h"

namespace {

constexpr int SirkaObrazku = 300;
constexpr int VyskaObrazku = 225;
// A description larger than this is shown from its beginning only.
constexpr qint64 MaxDelkaTextu = 8 * 1024 * 1024;

using ui::jeEnter;
using ui::psanyZnak;

bool filtrSouradnice(const QKeyEvent& k) { return FiltrSouradniceMista(k.text()); }

// The file's beginning; `zacatek` says whether the file goes on beyond it.
QByteArray nactiSoubor(const QString& cesta, bool& zacatek)
{
    QByteArray bajty = platform::readFile(cesta, MaxDelkaTextu);
    zacatek = QFileInfo(cesta).size() > MaxDelkaTextu;
    return bajty;
}

// Description files come from many editors: UTF-8 when the bytes say so, else code page 1250.
QString textSouboru(const QByteArray& bajty)
{
    if (bajty.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bajty.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bajty);
    return utf8.hasError() ? platform::fromCp1250(bajty) : text;
}

QLabel* popisek(QWidget* rodic, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, rodic);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QFont tucne(QFont f)
{
    f.setBold(true);
    return f;
}

platform::ImageBox* obrazek(QWidget* rodic, int x, int y, int w, int h)
{
    auto* o = new platform::ImageBox(rodic);
    o->setGeometry(x, y, w, h);
    o->makePicture(w, h, BarvaPozadi);
    return o;
}

QFileDialog* vyberSouboru(QWidget* rodic, const QStringList& filtry)
{
    auto* d = new QFileDialog(rodic);
    d->setFileMode(QFileDialog::ExistingFile);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setNameFilters(filtry);
    return d;
}

} // namespace

QRect UmisteniObrazku(int w, int h, int W, int H)
{
    if (w <= W && h <= H)
        return QRect(QPoint((W - w) / 2, (H - h) / 2), QSize(w, h));
    const int sh = h * W / w;
    if (sh <= H)
        return QRect(QPoint(0, (H - sh) / 2), QSize(W, sh));
    const int sw = w * H / h;
    return QRect(QPoint((W - sw) / 2, 0), QSize(sw, H));
}

QString SouborPrilohy(const QString& odkaz)
{
    if (odkaz.isEmpty())
        return QString();
    QString cesta = odkaz.startsWith(QLatin1Char('.')) ? platform::AdresarProgramu() + odkaz.mid(2) : odkaz;
    cesta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    cesta = platform::findFileIgnoringCase(cesta);
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

double CisloSouradnice(const QString& text)
{
    static const QRegularExpression cislo(QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)"));
    const auto shoda = cislo.match(text);
    if (!shoda.hasMatch())
        return 0;
    const auto v = platform::parseReal(shoda.captured(0));
    return v && std::isfinite(*v) ? *v : 0;
}

bool KorektniNazevMista(const QString& nazev)
{
    if (!nazev.isEmpty() && nazev.at(0).unicode() > 32)
        return true;
    platform::Informace(QStringLiteral("\"") + nazev + QStringLiteral("\" není korektní název místa.\r\r")
                        + QStringLiteral("Doporučuji začínat názvy míst písmenem nebo závorkou."));
    return false;
}

bool FiltrSouradniceMista(const QString& znak)
{
    for (const QChar c : znak)
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-'))
            return true;
    return false;
}

// ---- what the viewers are given ----

namespace {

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

QString TextProZobrazeni(const QString& text, bool zacatek)
{
    const char16_t* z = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    QString vysledek;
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
            qsizetype zlom = i + MaxDelkaRadku;
            for (qsizetype j = zlom; j > i + MaxDelkaRadku * 3 / 4; --j)
                if (z[j - 1] == u' ' || z[j - 1] == u'\t') {
                    zlom = j;
                    break;
                }
            if (QChar::isHighSurrogate(z[zlom - 1]))
                --zlom;
            vysledek.append(QStringView(z + i, zlom - i));
            vysledek.append(u'\n');
            ++radku;
            i = zlom;
        }
        if (radku == MaxPocetRadku) {
            vynechano = true;
            break;
        }
        vysledek.append(QStringView(z + i, konec - i));
        ++radku;
        if (konec == n)
            break;
        i = konec + (z[konec] == u'\r' && konec + 1 < n && z[konec + 1] == u'\n' ? 2 : 1);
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
    P, Div, Center, Blockquote, Pre, Address, H1, H2, H3, H4, H5, H6, Ul, Ol, Dl, Li, Dt, Dd,
    Table, Tr, Td, Th, Hr, Br, Img,
    B, Strong, I, Em, U, S, Strike, Del, Ins, Sub, Sup, Small, Big, Tt, Code, Kbd, Samp, Var, Cite,
    Dfn, Font, Span, A,
    Body,   // its colours go to the page, the element itself is implied
    Skryty, // its content is no text of the page (scripts, styles, the title)
    Jiny,   // not kept; its content is
    Pocet
};

constexpr const char* kJmena[] = {
    "p", "div", "center", "blockquote", "pre", "address", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol",
    "dl", "li", "dt", "dd", "table", "tr", "td", "th", "hr", "br", "img",
    "b", "strong", "i", "em", "u", "s", "strike", "del", "ins", "sub", "sup", "small", "big", "tt", "code",
    "kbd", "samp", "var", "cite", "dfn", "font", "span", "a"};
static_assert(std::size(kJmena) == std::size_t(Z::Body));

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
bool jePrazdny(Z z) { return z == Z::Hr || z == Z::Br || z == Z::Img; }
// A block that starts here ends an open paragraph first, as browsers do.
bool uzaviraOdstavec(Z z) { return jeBlok(z) && z != Z::Tr && z != Z::Td && z != Z::Th; }

// The named character references of HTML 4 and the Czech letters of newer pages.
const QHash<QString, char16_t>& entity()
{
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
            if (!velka) {
                hodnota = hodnota * (hex ? 16 : 10) + char32_t(d);
                velka = hodnota > 0x10FFFF;
            }
            ++j;
        }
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
    while (j < n && j - zacatek <= 32 && (pismeno(s[j].unicode()) || cislice(s[j].unicode())))
        ++j;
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
    qsizetype i = 0;
    while (i < v.size() && bilyVZnacce(v[i].unicode()))
        ++i;
    QString predpona;
    if (znamenko && i < v.size() && (v[i] == u'+' || v[i] == u'-'))
        predpona = v[i++];
    long long hodnota = 0;
    const qsizetype zacatek = i;
    while (i < v.size() && cislice(v[i].unicode())) {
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
            zavri(0);
            vysledek.html = QStringLiteral("<html><body") + telo_ + u'>' + html_ + QStringLiteral("</body></html>");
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
    struct Otevreny {
        Z z = Z::Jiny;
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
        if (QStringView(s_).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype j = s_.indexOf(QLatin1String("-->"), i + 4);
            return j < 0 ? s_.size() : j + 3;
        }
        const qsizetype j = s_.indexOf(u'>', i + 2);
        return j < 0 ? s_.size() : j + 1;
    }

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

    qsizetype ctiZnacku(qsizetype i)
    {
        const qsizetype n = s_.size();
        const qsizetype zacatek = ctiJmeno(i);
        const QString jmeno = QStringView(s_).mid(zacatek, i - zacatek).toString().toLower();
        const Z z = druhZnacky(jmeno);
        const bool sAtributy = z < Z::Skryty;
        std::vector<Atribut> atributy;
        for (;;) {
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
            if (sAtributy && kj > zj && atributy.size() < 32)
                atributy.push_back({QStringView(s_).mid(zj, kj - zj).toString().toLower(),
                                    dekodujAtribut(QStringView(s_).mid(zh, kh - zh))});
            if (i == zj)
                ++i; // never stands still
        }
        if (z == Z::Skryty) {
            // Its content runs to its own end tag, whatever it holds.
            const qsizetype j = s_.indexOf(QStringLiteral("</") + jmeno, i, Qt::CaseInsensitive);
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
        prace_ += jednotek << (zasobnik_.back().tabulek - 1);
        if (prace_ > MaxPraceTabulek)
            prekroceno();
    }

    void pridejDoOdstavce()
    {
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
                if (vejdeSe_)
                    pracuj(PracePrvku);
                return;
            }
            if (++slovo_ > MaxDelkaRadkuPre && !QChar::isLowSurrogate(c)) {
                html_ += u'\n';
                slovo_ = 1;
                odstavec_ = 0;
                dalsiRadek();
                if (!vejdeSe_)
                    return;
            }
        } else if (bily(c)) {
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
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\f')
            return;
        znakTextu(c);
        if (vejdeSe_)
            znakHtml(c);
    }

    void neznamaEntita(QStringView surovy)
    {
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
        slovo_ = odstavec_ = 0;
        mezera_ = true;
    }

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
            o.li = -1;
            break;
        case Z::Dl:
            o.dl = i;
            o.dtdd = -1;
            break;
        case Z::Table:
            o.tabulka = i;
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
                if (h.size() <= 2000)
                    pridej(j == QLatin1String("href") ? "href" : "name", h);
            } else if (z == Z::Img && j == QLatin1String("src")) {
                if (h.size() <= 2000)
                    pridej("src", h);
            } else if ((z == Z::Img || z == Z::Table || z == Z::Td || z == Z::Th) && j == QLatin1String("width")) {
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
                const QString c = cisloAtributu(at.hodnota, 1, 10);
                return c.isEmpty() ? 1 : c.toInt();
            }
        return 1;
    }

    void zacatekZnacky(Z z, const std::vector<Atribut>& a)
    {
        if (z == Z::Pre)
            ++preTextu_;
        if (z == Z::Br) {
            while (!text_.isEmpty() && text_.back() == u' ')
                text_.chop(1);
            text_ += u'\n';
        } else if (z == Z::Td || z == Z::Th) {
            if (!text_.isEmpty() && text_.back() != u'\n')
                text_ += u'\t';
        } else if (jeBlok(z)) {
            radekTextu();
        }
        if (!vejdeSe_ || z == Z::Jiny)
            return;
        if (z == Z::Body) {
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
                zacatekZnacky(Z::Tr, {});
                if (!vejdeSe_)
                    return;
            }
        }

        // Whether it is kept: a table holds rows only, a row cells only, and an item, a term
        // or a definition needs its list.
        const Otevreny vrch = zasobnik_.empty() ? Otevreny{} : zasobnik_.back();
        const Z vnejsi = vrch.vypsany >= 0 ? zasobnik_[vrch.vypsany].z : Z::Body;
        bool vypsat = true;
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
                if (z == Z::Td || z == Z::Th)
                    pracuj(qint64(PraceBunky) * rozpeti(a, "colspan") * rozpeti(a, "rowspan"));
                else
                    pracuj(jeBlok(z) || jePrazdny(z) ? PracePrvku : 1);
            }
            if (vejdeSe_ && z == Z::Li
                && (++zasobnik_[vrch.seznam].polozek > MaxPolozekSeznamu || ++polozek_ > MaxPolozek))
                prekroceno();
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
            znakHtml(u' ');
        }
        if (vejdeSe_ && !jePrazdny(z))
            otevri(z, vypsat);
    }

    void konecZnacky(Z z)
    {
        if (z == Z::Pre && preTextu_ > 0)
            --preTextu_;
        if (jeBlok(z) && z != Z::Td && z != Z::Th)
            radekTextu();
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

    const QString& s_;
    QString html_;
    QString text_;
    QString telo_;
    bool teloPrecteno_ = false;
    bool vejdeSe_ = true;
    std::vector<Otevreny> zasobnik_;
    std::array<int, std::size_t(Z::Pocet)> otevrenych_{};
    qint64 prace_ = 0;  // the work of the tables
    int polozek_ = 0;
    int radku_ = 0;
    int obrazku_ = 0;
    int slovo_ = 0;     // characters since the last blank (in preformatted text, the line's)
    int odstavec_ = 0;  // characters of the current paragraph
    bool mezera_ = true;
    int preTextu_ = 0;  // preformatted blocks open, for the memo's text
};

} // namespace

TStranka StrankaProZobrazeni(const QString& html)
{
    return Prestavba(html).cti();
}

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
        if (c != '\\' || i + 1 >= n)
            continue;
        const char d = rtf[i + 1];
        qsizetype j = i + 2;
        bool odstavec = d == '\r' || d == '\n';
        if (jePismeno(d)) {
            while (j < n && jePismeno(rtf[j]))
                ++j;
            odstavec = j - i - 1 == 3 && rtf[i + 1] == 'p' && rtf[i + 2] == 'a' && rtf[i + 3] == 'r';
        }
        if ((jePismeno(d) || odstavec) && ++prvku > MaxPrvkuRtf)
            return i;
        if (odstavec && ++odstavcu >= MaxRadkuStranky)
            return i;
        i = j - 1; // past an escaped symbol or the control word's letters
    }
    return n;
}

bool RtfVejdeSe(const QTextDocument& dokument)
{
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
        int slovo = 0;
        double radek = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const double bodu = f.charFormat().fontPointSize();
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
            plocha += double(t.size()) * 0.6 * px * 1.2 * px;
            radek = std::max(radek, 1.2 * px);
        }
        vyska += radek > 0 ? radek : 16;
    }
    return vyska + plocha / sirka <= MaxVyskaDokumentu;
}

// ---- the edits and the HTML viewer ----

namespace {

// Refuses a typed change that makes the text longer than the limit. QLineEdit's own limit
// would cut a longer text that the program sets; a validator is not asked about setText.
class OmezeniDelky : public QValidator {
public:
    OmezeniDelky(QLineEdit* edit, int maxDelka) : QValidator(edit), maxDelka_(maxDelka)
    {
        // The length before a change: the edit already holds the new text when it asks.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { delka_ = t.size(); });
    }
    State validate(QString& vstup, int&) const override
    {
        return vstup.size() > maxDelka_ && vstup.size() > delka_ ? Invalid : Acceptable;
    }

private:
    int maxDelka_;
    qsizetype delka_ = 0;
};

} // namespace

TOmezenaPolozka::TOmezenaPolozka(int maxDelka, QWidget* parent) : QLineEdit(parent)
{
    setValidator(new OmezeniDelky(this, maxDelka));
}

void TOmezenaPolozka::Nastav(const QString& text)
{
    if (this->text() != text)
        setText(text);
}

TProhlizecHtml::TProhlizecHtml(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void TProhlizecHtml::Otevri(const QString& soubor, const QString& html)
{
    const QFileInfo info(soubor);
    slozka_ = info.canonicalPath();
    if (!slozka_.endsWith(QLatin1Char('/')))
        slozka_ += QLatin1Char('/');
    pixelu_ = 0;
    setSearchPaths({slozka_});
    document()->setBaseUrl(QUrl::fromLocalFile(slozka_));
    setHtml(html);
}

QVariant TProhlizecHtml::loadResource(int type, const QUrl& name)
{
    // A refusal is an empty value, not a null one: on a null one the document would read
    // the local file itself.
    const QVariant odmitnuto = QVariant(QByteArray());
    if (type != QTextDocument::ImageResource || slozka_.isEmpty())
        return odmitnuto;
    const QUrl url = name.isRelative() ? QUrl::fromLocalFile(slozka_).resolved(name) : name;
    if (!url.isLocalFile())
        return odmitnuto;
    const QString cesta = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (cesta.isEmpty() || !cesta.startsWith(slozka_))
        return odmitnuto;
    // Only regular files: a FIFO or a device named by a page would block or never end.
    QByteArray bajty;
    try {
        bajty = platform::readFile(cesta, MaxDelkaTextu);
    } catch (const platform::BrindelError&) {
        return odmitnuto;
    }
    // The picture is decoded here, within the page's budget of pixels and down to a size
    // the page shows, and only in formats whose size is known before decoding.
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::ReadOnly);
    QImageReader ctecka(&buffer);
    static const QList<QByteArray> formaty = {"jpeg", "png", "gif", "bmp"};
    if (!formaty.contains(ctecka.format()))
        return odmitnuto;
    const QSize velikost = ctecka.size();
    if (velikost.isEmpty())
        return odmitnuto;
    const qint64 pixelu = qint64(velikost.width()) * velikost.height();
    if (pixelu > MaxPixelu - pixelu_)
        return odmitnuto;
    pixelu_ += pixelu;
    if (std::max(velikost.width(), velikost.height()) > MaxStranaObrazku)
        ctecka.setScaledSize(velikost.scaled(MaxStranaObrazku, MaxStranaObrazku, Qt::KeepAspectRatio)
                                 .expandedTo(QSize(1, 1)));
    const QImage obrazek = ctecka.read();
    return obrazek.isNull() ? odmitnuto : QVariant(obrazek);
}

// ---- the dialog ----

TFUzel::TFUzel(QWidget* parent)
    : QDialog(parent), klavesy_([this] { ui::Hlidej([this] { PotvrditMisto(); }); }, [this] { reject(); })
{
    ui::NastavRamDialogu(this, QString(), 632, 299);

    GMisto = new QGroupBox(QStringLiteral("Místo"), this);
    GMisto->setGeometry(8, 4, 196, 262);
    const int xo = 64;
    const int so = 124;
    LNazev = popisek(GMisto, QStringLiteral("Název"), 8, 23);
    QFont podtrzene = tucne(LNazev->font());
    podtrzene.setUnderline(true);
    LNazev->setFont(podtrzene);
    LNazev->adjustSize();
    ENazev = new TOmezenaPolozka(50, GMisto);
    ENazev->setGeometry(xo, 20, so, 21);
    ENazev->setFont(tucne(ENazev->font()));
    LVyska = popisek(GMisto, QStringLiteral("Výška"), 8, 49);
    SVyska = new platform::SpinEdit(GMisto);
    SVyska->setGeometry(xo, 46, 58, 21);
    SVyska->setFont(tucne(SVyska->font()));
    LMnm = popisek(GMisto, QStringLiteral("m n.m."), xo + 62, 49);
    LTyp = popisek(GMisto, QStringLiteral("Typ"), 8, 75);
    CTyp = new QComboBox(GMisto);
    for (const QString& t : TypyMist)
        CTyp->addItem(t);
    CTyp->setGeometry(xo, 72, so, 21);
    CTyp->setMaxVisibleItems(16);
    CTyp->setCurrentIndex(0);
    LUPozn = popisek(GMisto, QStringLiteral("Poznámka"), 8, 101);
    UPozn = new TPoznamka(255, GMisto);
    UPozn->setGeometry(xo, 98, so, 52);
    LX = popisek(GMisto, QStringLiteral("Poloha X"), 8, 159);
    EX = new QLineEdit(QStringLiteral("0.000000"), GMisto);
    EX->setGeometry(xo, 156, 80, 21);
    LWgsX = popisek(GMisto, QStringLiteral("WGS 84"), xo + 85, 159);
    LY = popisek(GMisto, QStringLiteral("Poloha Y"), 8, 185);
    EY = new QLineEdit(QStringLiteral("-0.000000"), GMisto);
    EY->setGeometry(xo, 182, 80, 21);
    LWgsY = popisek(GMisto, QStringLiteral("WGS 84"), xo + 85, 185);
    LObr = popisek(GMisto, QStringLiteral("Obrázek"), 8, 211);
    EObr = new TOmezenaPolozka(50, GMisto);
    EObr->setGeometry(xo, 208, so - 24, 21);
    BOtevriObrazek = new QPushButton(QStringLiteral("..."), GMisto);
    BOtevriObrazek->setGeometry(xo + so - 22, 208, 22, 21);
    LText = popisek(GMisto, QStringLiteral("Text"), 8, 237);
    EText = new TOmezenaPolozka(50, GMisto);
    EText->setGeometry(xo, 234, so - 24, 21);
    BOtevriText = new QPushButton(QStringLiteral("..."), GMisto);
    BOtevriText->setGeometry(xo + so - 22, 234, 22, 21);

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setGeometry(26, 270, 75, 25);
    BStorno = new QPushButton(QStringLiteral("Storno"), this);
    BStorno->setGeometry(108, 270, 75, 25);
    for (QPushButton* b : {BOK, BStorno})
        b->setAutoDefault(true);

    Preview = new QWidget(this);
    Preview->setGeometry(210, 9, 100, 215);
    Preview->setAutoFillBackground(true);
    QPalette paleta = Preview->palette();
    paleta.setColor(QPalette::Window, BarvaPozadi);
    Preview->setPalette(paleta);
    ImUkazka = obrazek(Preview, 0, 0, 100, 215);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(316, 4, 308, 258);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Obrázek"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Text"));
    ImObr = obrazek(TabSheet1, 2, 3, SirkaObrazku, VyskaObrazku);
    TextHtml = new TProhlizecHtml(TabSheet2);
    TextTxt = new QPlainTextEdit(TabSheet2);
    TextTxt->setReadOnly(true);
    TextTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextRtf = new QTextEdit(TabSheet2);
    TextRtf->setReadOnly(true);
    TextRtf->setAcceptRichText(true);
    auto* vypln = new QVBoxLayout(TabSheet2);
    vypln->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(TextHtml), static_cast<QWidget*>(TextTxt), static_cast<QWidget*>(TextRtf)})
        vypln->addWidget(w);
    // One viewer shows at a time; the plain memo until a text is chosen.
    TextRtf->hide();
    TextHtml->hide();

    OpenDialog1 = vyberSouboru(this, {QStringLiteral("Obrázek JPEG (*.Jpg)")});
    OpenDialog2 = vyberSouboru(this, {QStringLiteral("Podporované (*.Txt *.Rtf *.Htm *.Html)"),
                                      QStringLiteral("Textový soubor (*.Txt)"),
                                      QStringLiteral("Ritch text (*.Rtf)"),
                                      QStringLiteral("HTML stránka (*.Htm *.Html)")});

    const std::vector<QWidget*> poradi = {ENazev, SVyska, CTyp, UPozn, EX, EY, EObr, BOtevriObrazek,
                                          EText, BOtevriText, BOK, BStorno, PageControl1};
    for (std::size_t i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{ENazev, SVyska, CTyp, UPozn, EObr, BOtevriObrazek,
                                                      EText, BOtevriText, TextTxt, TextRtf})
        nastavKlavesy(w, ui::EnterEsc::Stisk);
    nastavKlavesy(EX, ui::EnterEsc::Stisk, filtrSouradnice);
    nastavKlavesy(EY, ui::EnterEsc::Stisk, filtrSouradnice);
    nastavKlavesy(BOK, ui::EnterEsc::JenEsc);
    nastavKlavesy(BStorno, ui::EnterEsc::JenEsc);

    connect(ENazev, &QLineEdit::textChanged, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(SVyska, &platform::SpinEdit::changed, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(CTyp, &QComboBox::currentIndexChanged, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(UPozn, &QPlainTextEdit::textChanged, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(EObr, &QLineEdit::textChanged, this, ui::Hlidane([this] { EObrChange(); }));
    connect(EText, &QLineEdit::textChanged, this, ui::Hlidane([this] { ETextChange(); }));
    connect(BOtevriObrazek, &QPushButton::clicked, this, ui::Hlidane([this] { BOtevriObrazekClick(); }));
    connect(BOtevriText, &QPushButton::clicked, this, ui::Hlidane([this] { BOtevriTextClick(); }));
    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { PotvrditMisto(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TFUzel::PotvrditMisto()
{
    const QString nazev = ENazev->text();
    if (nazev.isEmpty()) {
        platform::Informace(QStringLiteral("Je nutné vyplnit kolonku Název."));
        return;
    }
    const QString titulek = windowTitle();
    if (titulek == DejText(Texty::NoveMisto2) && NajdiUzel(nazev)) {
        if (platform::DotazAnoNe(QStringLiteral("Místo ") + nazev + QStringLiteral(" již existuje. Přejete si jej přepsat?"))
            != platform::MsgResult::Yes)
            return;
    }
    if (titulek == DejText(Texty::UpravaMista)) {
        const TUzel* jiny = NajdiUzel(nazev);
        if (jiny && jiny != VybranyUzel) {
            platform::Informace(QStringLiteral("Lituji, bod ") + nazev + QStringLiteral(" již existuje. "));
            return;
        }
    }
    if (!KorektniNazevMista(nazev))
        return;
    setWindowTitle(QStringLiteral("OK"));
    accept();
}

void TFUzel::KresliNahledMista()
{
    ImUkazka->picture().fill(BarvaPozadi);
    try {
        // The point after the route's last one, so that the sum covers every path.
        const QString vzdalenost =
            platform::FloatToStrF(VzdalenostBodu(PrvniZobrazeny + PocetBoduTrasy()).km, 2);
        const QString text = EText->text();
        platform::Canvas c(ImUkazka->picture());
        KresliKartuMista(c, 5, 69, ENazev->text(), SVyska->Text(), vzdalenost, UPozn->Text(),
                         std::max(0, CTyp->currentIndex()), !EObr->text().isEmpty(),
                         !text.isEmpty() && text.at(0).unicode() > 32);
    } catch (const platform::BrindelError& e) {
        // A route path's length damaged in its file: the box, and the card stays empty.
        platform::ChybovaZprava(e.message());
    }
    ImUkazka->update();
}

void TFUzel::EObrChange()
{
    KresliNahledMista();
    QImage& plocha = ImObr->picture();
    plocha.fill(BarvaPozadi);
    const QString soubor = SouborPrilohy(EObr->text());
    if (!soubor.isEmpty()) {
        try {
            const QImage obr = platform::loadJpeg(soubor);
            const QRect r = UmisteniObrazku(obr.width(), obr.height(), SirkaObrazku, VyskaObrazku);
            platform::Canvas c(plocha);
            if (r.size() == obr.size())
                c.Draw(r.left(), r.top(), obr);
            else
                c.StretchDraw(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), obr);
        } catch (const platform::BrindelError& e) {
            plocha.fill(BarvaPozadi);
            platform::ChybovaZprava(e.message());
        }
    }
    ImObr->update();
}

void TFUzel::ukazText(QWidget* prohlizec)
{
    for (QWidget* w : {static_cast<QWidget*>(TextHtml), static_cast<QWidget*>(TextTxt), static_cast<QWidget*>(TextRtf)})
        if (w != prohlizec)
            w->hide();
    prohlizec->show();
}

void TFUzel::ETextChange()
{
    KresliNahledMista();
    const QString odkaz = EText->text();
    const QString soubor = SouborPrilohy(odkaz);
    if (soubor.isEmpty()) {
        TextTxt->clear();
        ukazText(TextTxt);
        return;
    }
    const qsizetype tecka = odkaz.lastIndexOf(QLatin1Char('.'));
    const QString pripona = tecka < 0 ? QString() : odkaz.mid(tecka);
    try {
        bool zacatek = false;
        if (pripona == QLatin1String(".txt")) {
            const QByteArray bajty = nactiSoubor(soubor, zacatek);
            TextTxt->setPlainText(TextProZobrazeni(textSouboru(bajty), zacatek));
            ukazText(TextTxt);
        } else if (pripona == QLatin1String(".rtf")) {
            QByteArray bajty = nactiSoubor(soubor, zacatek);
            const qsizetype delka = DelkaCteniRtf(bajty);
            if (delka < bajty.size()) {
                bajty.truncate(delka);
                zacatek = true;
            }
            // Read apart from the rich edit, which would lay it out as it grows.
            auto dokument = std::make_unique<QTextDocument>(TextRtf);
            platform::readRtf(bajty, *dokument);
            if (RtfVejdeSe(*dokument)) {
                if (zacatek) {
                    QTextCursor konec(dokument.get());
                    konec.movePosition(QTextCursor::End);
                    konec.insertBlock();
                    konec.insertText(UpozorneniZacatek());
                }
                // The rich edit deletes the document it showed before, a child of its own.
                TextRtf->setDocument(dokument.release());
                ukazText(TextRtf);
            } else {
                ukazTextBezFormatu(dokument->toPlainText(), zacatek);
            }
        } else if (pripona == QLatin1String(".htm") || pripona == QLatin1String(".html")) {
            const TStranka stranka = StrankaProZobrazeni(textSouboru(nactiSoubor(soubor, zacatek)));
            if (stranka.vejdeSe && !zacatek) {
                TextHtml->Otevri(soubor, stranka.html);
                ukazText(TextHtml);
            } else {
                ukazTextBezFormatu(stranka.text, zacatek);
            }
        }
        // Any other extension leaves the viewers as they were.
    } catch (const platform::BrindelError& e) {
        platform::ChybovaZprava(e.message());
    }
}

void TFUzel::ukazTextBezFormatu(const QString& text, bool zacatek)
{
    TextTxt->setPlainText(UpozorneniBezFormatu() + QStringLiteral("\n\n") + TextProZobrazeni(text, zacatek));
    ukazText(TextTxt);
}

void TFUzel::vyber(QFileDialog* d, TOmezenaPolozka* cil)
{
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return;
    const QString soubor = d->selectedFiles().constFirst();
    d->selectFile(soubor);
    cil->Nastav(OdkazNaPrilohu(soubor));
}

void TFUzel::BOtevriObrazekClick() { vyber(OpenDialog1, EObr); }
void TFUzel::BOtevriTextClick() { vyber(OpenDialog2, EText); }

void TFUzel::nastavKlavesy(QWidget* w, ui::EnterEsc zpusob, std::function<bool(const QKeyEvent&)> filtr)
{
    klavesy_.nastav(w, zpusob, std::move(filtr));
    w->installEventFilter(this);
}

bool TFUzel::eventFilter(QObject* objekt, QEvent* udalost)
{
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

void TFUzel::keyPressEvent(QKeyEvent* e)
{
    if (!ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

void TFUzel::showEvent(QShowEvent* e)
{
    // The route may have changed since the last showing, and with it the card's distance.
    ui::Hlidej([this] { KresliNahledMista(); });
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
    if (ENazev->isEnabled())
        ENazev->setFocus();
    else
        SVyska->setFocus();
}

void TFUzel::setVisible(bool visible)
{
    // After the dialog's own showing, which selects the text of the field with the focus.
    QDialog::setVisible(visible);
    if (visible)
        UkazOdZacatku(ENazev);
}
