/*
 * Produces the bytes of a profile picture and stores them. The file name selects the format,
 * KresliObrazekProfilu prepares the image, and UlozObrazekDoSouboru has it encoded by BajtyObrazku
 * before writing. The bitmap format is assembled here byte by byte, while JPEG is left to the
 * platform code.
 */
#include "output/Expo.h"

#include <QtEndian>
#include <cstring>

#include "output/Profil.h"
#include "platform/Canvas.h"
#include "platform/FileIO.h"
#include "platform/Jpeg.h"

bool MaKoncovku(const QString& jmeno, const QString& koncovka)
{
    const QString velke = jmeno.toUpper();
    const qsizetype kde = velke.indexOf(koncovka);
    // The test for a found ending is needed: in a three-letter name such as "JPG" the search gives
    // -1, and 3 - 4 is -1 too.
    return kde >= 0 && kde == velke.size() - koncovka.size();
}

FormatObrazku FormatObrazkuZeJmena(const QString& jmeno)
{
    if (MaKoncovku(jmeno, QStringLiteral(".JPG")))
        return FormatObrazku::Jpeg;
    if (MaKoncovku(jmeno, QStringLiteral(".BMP")))
        return FormatObrazku::Bmp;
    return FormatObrazku::Neznamy;
}

void KresliObrazekProfilu(QImage& bitmapa, int W, int H)
{
    if (bitmapa.width() != W || bitmapa.height() != H || bitmapa.format() != QImage::Format_RGB32)
        bitmapa = QImage(W, H, QImage::Format_RGB32);
    // The screen's 96 DPI, so that the texts have the size they have in the main window.
    bitmapa.setDotsPerMeterX(3780);
    bitmapa.setDotsPerMeterY(3780);
    // A new QImage has undefined pixels, so it is filled before anything is drawn.
    bitmapa.fill(Qt::white);
    platform::Canvas c(bitmapa);
    KresliProfil(c, W, H, 0, 0, 40, false);
}

namespace {

// Writes the value in little-endian order on any host and moves the caller's pointer past it.
void zapis16(char*& p, quint16 v)
{
    qToLittleEndian(v, p);
    p += 2;
}
void zapis32(char*& p, quint32 v)
{
    qToLittleEndian(v, p);
    p += 4;
}

} // namespace

QByteArray BmpBajty(const QImage& obrazek)
{
    // Both accepted formats hold one QRgb per pixel, which the cast below relies on; others are
    // converted. Alpha is not written.
    const QImage rgb = obrazek.format() == QImage::Format_RGB32 || obrazek.format() == QImage::Format_ARGB32
                           ? obrazek
                           : obrazek.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // Rounds the row up to a multiple of four bytes: 3 pixels take 9 bytes and become 12, 4 pixels
    // stay at 12.
    const qsizetype radek = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    constexpr int hlavicka = 14 + 40;
    const qsizetype data = radek * h;
    // The buffer starts uninitialized, so every byte has to be written, the row padding included.
    QByteArray out(hlavicka + data, Qt::Uninitialized);
    char* p = out.data();
    // File header.
    *p++ = 'B';
    *p++ = 'M';
    zapis32(p, quint32(hlavicka + data));
    zapis32(p, 0);
    zapis32(p, hlavicka);
    // BITMAPINFOHEADER: positive height = rows bottom-up, 24 bits, no compression.
    zapis32(p, 40);
    zapis32(p, quint32(w));
    zapis32(p, quint32(h));
    zapis16(p, 1);
    zapis16(p, 24);
    zapis32(p, 0);
    zapis32(p, quint32(data));
    zapis32(p, 3780);
    zapis32(p, 3780);
    zapis32(p, 0);
    zapis32(p, 0);
    // Pixels: B, G, R per pixel, each row padded to four bytes with zeros.
    for (int y = 0; y < h; ++y) {
        // The last image row is read first, because the file stores rows from the bottom up.
        const auto* zdroj = reinterpret_cast<const QRgb*>(rgb.constScanLine(h - 1 - y));
        auto* cil = reinterpret_cast<unsigned char*>(p + qsizetype(y) * radek);
        for (int x = 0; x < w; ++x) {
            const QRgb c = zdroj[x];
            cil[0] = static_cast<unsigned char>(qBlue(c));
            cil[1] = static_cast<unsigned char>(qGreen(c));
            cil[2] = static_cast<unsigned char>(qRed(c));
            cil += 3;
        }
        for (qsizetype i = qsizetype(w) * 3; i < radek; ++i)
            *cil++ = 0;
    }
    return out;
}

QByteArray BajtyObrazku(const QImage& obrazek, FormatObrazku format)
{
    switch (format) {
    case FormatObrazku::Jpeg: return platform::encodeJpeg(obrazek, 90);
    case FormatObrazku::Bmp: return BmpBajty(obrazek);
    case FormatObrazku::Neznamy: break;
    }
    return {};
}

void UlozObrazekDoSouboru(const QImage& obrazek, const QString& soubor, FormatObrazku format)
{
    // Returning before the write keeps an unknown format from replacing an existing file with an
    // empty one.
    if (format == FormatObrazku::Neznamy)
        return;
    platform::writeFileAtomically(soubor, BajtyObrazku(obrazek, format));
}
