#include "platform/Jpeg.h"

#include "platform/Error.h"
#include "platform/FileIO.h"

#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace platform {

namespace {

// libjpeg's default error handler prints and calls exit(). Ours jumps back to the routine
// that started the work, keeping the code of the message for a Czech reason. The jump crosses
// only libjpeg's C frames; the routines holding the jump point keep no C++ objects of their own.
struct ErrorJump {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    int code; // the libjpeg message code that ended the work, or TooManyScans
};

// Our own cause, beside libjpeg's message codes, which are never negative.
constexpr int TooManyScans = -1;

[[noreturn]] void stop(j_common_ptr cinfo, int code)
{
    auto* err = reinterpret_cast<ErrorJump*>(cinfo->err);
    err->code = code;
    std::longjmp(err->jump, 1);
}

void errorExit(j_common_ptr cinfo)
{
    stop(cinfo, cinfo->err->msg_code);
}

// Warnings are kept silent, except that a file ending early is a damaged file: libjpeg would
// otherwise hand back a picture padded with grey.
void emitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        errorExit(cinfo);
    if (level < 0)
        cinfo->err->num_warnings++;
}

void outputMessage(j_common_ptr) {}

void installErrors(ErrorJump& err)
{
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = errorExit;
    err.mgr.emit_message = emitMessage;
    err.mgr.output_message = outputMessage;
    err.code = JMSG_NOMESSAGE;
}

// The scans of one decoding as they come: their number and the samples they pass over.
struct ScanWatch {
    jpeg_progress_mgr mgr; // first, for libjpeg hands back only its address
    qint64 work;           // of the scans let through
    qint64 limit;
    int scan;              // the last scan let through
};

// The scan whose header was read last, let through or refused before any of its data. Every
// scan decodes each block of its components, however few of the coefficients it carries.
void countScan(j_decompress_ptr cinfo)
{
    auto* watch = reinterpret_cast<ScanWatch*>(cinfo->progress);
    if (cinfo->input_scan_number == watch->scan)
        return;
    if (cinfo->input_scan_number > MaxJpegScans)
        stop(reinterpret_cast<j_common_ptr>(cinfo), TooManyScans);
    qint64 work = 0;
    for (int i = 0; i < cinfo->comps_in_scan; ++i)
        work += qint64(cinfo->cur_comp_info[i]->width_in_blocks) * cinfo->cur_comp_info[i]->height_in_blocks
                * DCTSIZE2;
    if (work > watch->limit - watch->work)
        stop(reinterpret_cast<j_common_ptr>(cinfo), TooManyScans);
    watch->work += work;
    watch->scan = cinfo->input_scan_number;
}

// libjpeg calls this while it takes in a file of many scans, after each scan's header and
// before its data, and while it gives out the rows of a file of one scan, before the first.
void watchScans(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor)
        countScan(reinterpret_cast<j_decompress_ptr>(cinfo));
}

// The largest side libjpeg handles either way.
constexpr long MaxJpegSide = JPEG_MAX_DIMENSION;

// What a user reads after the opening of the message, for what stopped libjpeg.
QString reason(int code, bool decoding)
{
    switch (code) {
    case TooManyScans:
        return QStringLiteral("obrázek má příliš mnoho průchodů.");
    case JERR_NO_SOI:
        return QStringLiteral("soubor nezačíná jako obrázek JPEG.");
    case JERR_NO_IMAGE:
        return QStringLiteral("soubor neobsahuje žádný obrázek.");
    case JWRN_JPEG_EOF:
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY:
        return QStringLiteral("soubor je zkrácený.");
    case JERR_OUT_OF_MEMORY:
    case JERR_NO_BACKING_STORE:
    case JERR_TFILE_CREATE:
    case JERR_TFILE_READ:
    case JERR_TFILE_SEEK:
    case JERR_TFILE_WRITE:
        return QStringLiteral("nestačí paměť.");
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return QStringLiteral("obrázek je širší nebo vyšší než %1 bodů.").arg(MaxJpegSide);
    case JERR_ARITH_NOTIMPL:
    case JERR_SOF_UNSUPPORTED:
    case JERR_NOT_COMPILED:
    case JERR_NOTIMPL:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_PRECISION:
    case JERR_CCIR601_NOTIMPL:
    case JERR_FRACT_SAMPLE_NOTIMPL:
        if (decoding)
            return QStringLiteral("obrázek je uložen způsobem, který program neumí přečíst.");
        break;
    default:
        break;
    }
    return decoding ? QStringLiteral("obrázek je poškozený.") : QStringLiteral("knihovna JPEG ohlásila chybu.");
}

enum class DecodeResult { Ok, Error, TooLarge };

struct Decoding {
    jpeg_decompress_struct cinfo;
    ErrorJump err;
    ScanWatch watch;
    QImage* out;
    qint64 maxPixels;
    int maxSide;   // 0 for the full size
    qint64 pixels; // of the picture at full size, once its header is accepted
    int width, height; // its full size
};

// libjpeg's own memory for a picture within MaxJpegPixels: a picture of many scans is held
// whole as coefficients, two bytes a sample for each of up to four full-size components, and
// the rest (tables, rows, the padding of blocks) stays far below the slack. Beyond this
// libjpeg stops with an error instead of allocating.
constexpr long MaxJpegWorkingBytes = long(MaxJpegPixels * 8 + 64LL * 1024 * 1024);

// CMYK as Adobe writes it (inverted) or plain, into RGB.
void cmykRow(const JSAMPLE* in, QRgb* out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

DecodeResult decode(Decoding& d, const unsigned char* data, unsigned long size)
{
    installErrors(d.err);
    d.cinfo.err = &d.err.mgr;
    if (setjmp(d.err.jump)) {
        jpeg_destroy_decompress(&d.cinfo);
        return DecodeResult::Error;
    }
    jpeg_create_decompress(&d.cinfo);
    d.cinfo.mem->max_memory_to_use = MaxJpegWorkingBytes;
    d.watch.mgr = {};
    d.watch.mgr.progress_monitor = watchScans;
    d.watch.scan = 0;
    d.cinfo.progress = &d.watch.mgr;
    jpeg_mem_src(&d.cinfo, data, size);
    jpeg_read_header(&d.cinfo, TRUE);
    const qint64 pixels = qint64(d.cinfo.image_width) * qint64(d.cinfo.image_height);
    if (pixels <= 0 || pixels > d.maxPixels) {
        jpeg_destroy_decompress(&d.cinfo);
        return DecodeResult::TooLarge;
    }
    d.pixels = pixels;
    d.width = int(d.cinfo.image_width);
    d.height = int(d.cinfo.image_height);
    countScan(&d.cinfo);

    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    // Straight into the 32-bit pixels of the image, alpha filled.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
#else
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_ARGB;
#endif
    // The least eighth whose longer side still reaches maxSide.
    const JDIMENSION longer = std::max(d.cinfo.image_width, d.cinfo.image_height);
    if (d.maxSide > 0 && longer > JDIMENSION(d.maxSide)) {
        unsigned eighths = 1;
        while (eighths < 8 && (longer * eighths + 7) / 8 < JDIMENSION(d.maxSide))
            ++eighths;
        d.cinfo.scale_num = eighths;
        d.cinfo.scale_denom = 8;
    }
    jpeg_calc_output_dimensions(&d.cinfo);

    jpeg_start_decompress(&d.cinfo);
    *d.out = QImage(int(d.cinfo.output_width), int(d.cinfo.output_height), QImage::Format_RGB32);
    if (d.out->isNull()) {
        jpeg_destroy_decompress(&d.cinfo);
        return DecodeResult::TooLarge;
    }
    JSAMPARRAY row = nullptr;
    if (cmyk)
        row = (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE,
                                           d.cinfo.output_width * 4, 1);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        auto* line = reinterpret_cast<QRgb*>(d.out->scanLine(int(d.cinfo.output_scanline)));
        if (cmyk) {
            jpeg_read_scanlines(&d.cinfo, row, 1);
            cmykRow(row[0], line, d.cinfo.output_width, d.cinfo.saw_Adobe_marker);
        } else {
            JSAMPROW target = reinterpret_cast<JSAMPROW>(line);
            jpeg_read_scanlines(&d.cinfo, &target, 1);
        }
    }
    jpeg_finish_decompress(&d.cinfo);
    jpeg_destroy_decompress(&d.cinfo);
    return DecodeResult::Ok;
}

struct Encoding {
    jpeg_compress_struct cinfo;
    ErrorJump err;
    unsigned char* buffer;
    unsigned long size;
};

bool encode(Encoding& e, const QImage& rgb, int quality)
{
    installErrors(e.err);
    e.cinfo.err = &e.err.mgr;
    e.buffer = nullptr;
    e.size = 0;
    if (setjmp(e.err.jump)) {
        jpeg_destroy_compress(&e.cinfo);
        return false;
    }
    jpeg_create_compress(&e.cinfo);
    jpeg_mem_dest(&e.cinfo, &e.buffer, &e.size);
    e.cinfo.image_width = JDIMENSION(rgb.width());
    e.cinfo.image_height = JDIMENSION(rgb.height());
    // 32-bit pixels are read in place, a byte order that libjpeg-turbo knows; the rest as RGB.
#if defined(JCS_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const bool bgrx = rgb.format() == QImage::Format_RGB32;
#else
    const bool bgrx = false;
#endif
    e.cinfo.input_components = bgrx ? 4 : 3;
#if defined(JCS_EXTENSIONS)
    e.cinfo.in_color_space = bgrx ? JCS_EXT_BGRX : JCS_RGB;
#else
    e.cinfo.in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, quality, TRUE);
    jpeg_start_compress(&e.cinfo, TRUE);
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        JSAMPROW line = const_cast<JSAMPROW>(rgb.constScanLine(int(e.cinfo.next_scanline)));
        jpeg_write_scanlines(&e.cinfo, &line, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    jpeg_destroy_compress(&e.cinfo);
    return true;
}

QString damaged(const QString& name, int code)
{
    return QStringLiteral("Soubor %1 není čitelný obrázek JPEG: %2").arg(name, reason(code, true));
}

QString tooLarge(const QString& name)
{
    return QStringLiteral("Obrázek %1 je příliš velký.").arg(name);
}

} // namespace

QImage decodeJpeg(const QByteArray& bytes, const QString& name, JpegBudget& budget, int maxSide)
{
    if (bytes.isEmpty())
        throw BrindelError(QStringLiteral("Soubor %1 je prázdný, není to obrázek JPEG.").arg(name));
    if (bytes.size() > MaxJpegFileBytes)
        throw BrindelError(tooLarge(name));
    QImage image;
    Decoding d{};
    d.out = &image;
    d.watch.limit = std::min(budget.work, MaxJpegWork);
    d.maxPixels = std::min(budget.pixels, MaxJpegPixels);
    d.maxSide = std::max(maxSide, 0);
    const DecodeResult result =
        decode(d, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    budget.work -= d.watch.work;
    budget.pixels -= d.pixels;
    switch (result) {
    case DecodeResult::Ok:
        break;
    case DecodeResult::TooLarge:
        throw BrindelError(tooLarge(name));
    case DecodeResult::Error:
        throw BrindelError(damaged(name, d.err.code));
    }
    if (d.maxSide > 0 && std::max(d.width, d.height) > d.maxSide) {
        const QSize size =
            QSize(d.width, d.height).scaled(d.maxSide, d.maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QImage decodeJpeg(const QByteArray& bytes, const QString& name)
{
    JpegBudget budget;
    return decodeJpeg(bytes, name, budget);
}

bool looksLikeJpeg(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayView("\xFF\xD8\xFF", 3));
}

QImage loadJpeg(const QString& path)
{
    const QByteArray bytes = readFile(path, MaxJpegFileBytes + 1);
    if (bytes.size() > MaxJpegFileBytes)
        throw BrindelError(tooLarge(path));
    return decodeJpeg(bytes, path);
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        throw BrindelError(QStringLiteral("Prázdný obrázek nelze uložit jako JPEG."));
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB888);
    Encoding e{};
    const bool ok = encode(e, rgb, quality);
    QByteArray out;
    if (ok && e.buffer)
        out = QByteArray(reinterpret_cast<const char*>(e.buffer), qsizetype(e.size));
    std::free(e.buffer);
    if (!ok)
        throw BrindelError(QStringLiteral("Obrázek nelze zapsat jako JPEG: %1").arg(reason(e.err.code, false)));
    return out;
}

void saveJpeg(const QImage& image, const QString& path, int quality)
{
    const QByteArray bytes = encodeJpeg(image, quality);
    writeFileAtomically(path, bytes);
}

} // namespace platform
