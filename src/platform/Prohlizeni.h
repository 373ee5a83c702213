#pragma once
// What the description viewers are given: a text, page or rich text cut down to what Qt lays
// out in a fraction of a second. Plain functions over texts, shared by every dialog that shows
// a description file.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace platform {

// Qt's text layout takes time that grows faster than the text for long lines and words, for
// tables in tables and for long lists; it overflows its fixed-point coordinates, and then
// never ends, on a document some 33 million pixels tall; and it recurses once for each table
// inside a table, until the stack runs out.
// So the viewers get only what they lay out in a fraction of a second; a description beyond
// that is shown as its text in the memo, with a notice, or from its beginning only.

// The memo: lines longer than this are broken for display, and no more lines than this are
// shown (the text builds its document at about 3 µs a line).
inline constexpr int MaxDelkaRadku = 4000;
inline constexpr int MaxPocetRadku = 100000;
// The HTML page as rebuilt for the viewer: its length, its elements open at once, tables
// within tables, the work of its tables, items of one list and of all lists (Qt numbers them
// in time that grows with the square), lines (blocks and breaks), the characters of one
// paragraph, and pictures.
inline constexpr int MaxDelkaStranky = 256 * 1024;
inline constexpr int MaxHloubkaPrvku = 64;
inline constexpr int MaxHloubkaTabulek = 8;
// Qt lays out what a cell holds once more for each table around it: the work of the tables
// is their characters, their elements (PracePrvku each, PraceBunky a cell times its spans),
// each counted 2^(n-1) times inside n tables.
inline constexpr int MaxPraceTabulek = 250000;
inline constexpr int PraceBunky = 100;
inline constexpr int PracePrvku = 50;
inline constexpr int MaxPolozekSeznamu = 1000;
inline constexpr int MaxPolozek = 3000;
inline constexpr int MaxRadkuStranky = 10000;
inline constexpr int MaxDelkaOdstavce = 30000;
inline constexpr int MaxObrazku = 100;
// A word of the page longer than MaxDelkaSlova gets a break opportunity (a zero-width space),
// a preformatted line longer than MaxDelkaRadkuPre a line break; a rich text with a word
// longer than MaxDelkaSlovaRtf is shown as text.
inline constexpr int MaxDelkaSlova = 200;
inline constexpr int MaxDelkaRadkuPre = 1000;
inline constexpr int MaxDelkaSlovaRtf = 1000;
// Rich text: control words and groups read (each may change the format), and the height of
// the document in pixels as estimated from its characters and their sizes.
inline constexpr int MaxPrvkuRtf = 100000;
inline constexpr double MaxVyskaDokumentu = 5e6;
// Pictures of a page: the pixels decoded for all its pictures together, and the longer side
// a larger picture is decoded down to.
inline constexpr qint64 MaxPixelu = 30'000'000;
inline constexpr int MaxStranaObrazku = 1024;

// The memo's first line above a page or rich text shown as its text, and its last line
// below a text shown from its beginning only.
QString UpozorneniBezFormatu();
QString UpozorneniZacatek();

// The text as the memo shows it: each kind of line end as one, a line longer than
// MaxDelkaRadku broken (at a blank near the bound when there is one), no more than
// MaxPocetRadku lines; when lines are left out, or `zacatek` says the text is the beginning
// of a longer file, the notice UpozorneniZacatek() ends it.
QString TextProZobrazeni(const QString& text, bool zacatek = false);

// An HTML page rebuilt for the viewer from the elements and attributes Qt lays out quickly,
// every element closed, numbers in attributes within small bounds and styles without
// lengths; or, when the page is beyond one of the bounds above, its text only.
struct TStranka {
    bool vejdeSe = true; // `html` is the page for the viewer; else only `text` is shown
    QString html;
    QString text;        // the page's text without markup, its blocks on lines of their own
};
TStranka StrankaProZobrazeni(const QString& html);

// How much of a rich text the reader is given: the bytes before its MaxRadkuStranky-th
// paragraph mark or its MaxPrvkuRtf-th control word or group, or all of them.
qsizetype DelkaCteniRtf(const QByteArray& rtf);

// Whether a document read from rich text lies within what the rich edit lays out in time:
// its characters, paragraphs, words and estimated height.
bool RtfVejdeSe(const QTextDocument& dokument);

} // namespace platform
