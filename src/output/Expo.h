#pragma once
// The route's elevation profile as a picture file: the picture drawn for a chosen size, the
// file format read from the file's name, and the bytes of a JPEG or a Windows bitmap. The
// export dialog and the preview window are in output/okna/.
#include <QByteArray>
#include <QImage>
#include <QString>

// A picture is 100..2000 pixels each way.
inline constexpr int MinRozmerObrazku = 100;
inline constexpr int MaxRozmerObrazku = 2000;
inline bool RozmerObrazkuPlati(int rozmer)
{
    return rozmer >= MinRozmerObrazku && rozmer <= MaxRozmerObrazku;
}

// True when the first occurrence of `koncovka` (upper case, such as ".JPG") in the name, upper-cased,
// begins four characters before its end: "a.jpg" and "A.Jpg" match, "a.jpg.jpg" does not,
// because only the first occurrence counts.
bool MaKoncovku(const QString& jmeno, const QString& koncovka);

enum class FormatObrazku { Jpeg, Bmp, Neznamy };
// JPEG when the name ends in ".jpg", else a Windows bitmap when it ends in ".bmp", in any case.
FormatObrazku FormatObrazkuZeJmena(const QString& jmeno);

// The picture the preview shows and the export saves: `bitmapa` becomes a white W x H picture
// with the current route's profile drawn on it in screen mode. A route whose elevation or
// length text is no number throws BrindelError and leaves the white picture.
void KresliObrazekProfilu(QImage& bitmapa, int W, int H);

// The picture as an uncompressed 24-bit Windows bitmap (bottom-up rows, 96 DPI).
QByteArray BmpBajty(const QImage& obrazek);
// The bytes of the file in the format: a baseline colour JPEG of quality 90, or the bitmap.
QByteArray BajtyObrazku(const QImage& obrazek, FormatObrazku format);
// Writes them so that a failed write leaves an old file whole; BrindelError names the file.
void UlozObrazekDoSouboru(const QImage& obrazek, const QString& soubor, FormatObrazku format);
