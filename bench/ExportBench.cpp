// The export of a 2000 x 2000 picture of a 1,000-point route, against yardsticks that do the
// same drawing and then only a plain libjpeg encode of the same buffer, or only a plain
// write of the same bitmap bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <jpeglib.h>

#include "Priprava.h"
#include "database/Model.h"
#include "output/Expo.h"
#include "output/Ozi.h"
#include "planning/Trasa.h"
#include "platform/FileIO.h"

namespace {

constexpr int Rozmer = 2000;

// A walk of 1,000 points along the generated network.
bool Trasa1000(benchmark::State& stav)
{
    // The walk becomes the program's current route, which the drawing and export calls below use
    // without taking it as an argument.
    TrasaPoSiti(Oblast(10000), 1000);
    // A shorter route would mean less to draw, and its time could not be set beside the others.
    // SkipWithError does not leave the function, so the false result is what makes each caller
    // return before its loop.
    if (PocetBoduTrasy() < 1000) {
        stav.SkipWithError("the walk met a dead end");
        return false;
    }
    return true;
}

// libjpeg as its manual shows it, reading the RGB32 rows in place (libjpeg-turbo's BGRX).
QByteArray ProstyJpeg(const QImage& img)
{
    jpeg_compress_struct c;
    jpeg_error_mgr chyby;
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it. The standard one ends the process on a fatal error, so no call below checks for
    // failure.
    c.err = jpeg_std_error(&chyby);
    jpeg_create_compress(&c);
    // With a null pointer and zero size, jpeg_mem_dest allocates the output with malloc and
    // enlarges it as needed; the caller has to free it.
    unsigned char* buffer = nullptr;
    unsigned long velikost = 0;
    jpeg_mem_dest(&c, &buffer, &velikost);
    c.image_width = JDIMENSION(img.width());
    c.image_height = JDIMENSION(img.height());
    // Four bytes per pixel, the fourth ignored. Both input fields must be set before
    // jpeg_set_defaults, which picks the file's colour space from them.
    c.input_components = 4;
    c.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&c);
    // Comes after the defaults, which would otherwise put the quantization tables back to their
    // own quality.
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // The cast only satisfies libjpeg's non-const row type, since compression just reads the
        // row. constScanLine avoids the copy that scanLine makes of a shared image. Writing a row
        // advances next_scanline, which ends the loop.
        JSAMPROW radek = const_cast<JSAMPROW>(img.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &radek, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // buffer and velikost are final only after jpeg_finish_compress. QByteArray copies the bytes,
    // so the malloc block can be freed right after.
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(velikost));
    std::free(buffer);
    return out;
}

// Overwrites the file in place. A failed or short write aborts the whole run, as it would
// otherwise count as a fast one.
void ProstyZapis(const QString& soubor, const QByteArray& bajty)
{
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size())
        std::abort();
}

// The drawing alone: the part to subtract from the timings below that draw inside their loops.
void BM_KresliObrazek(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QImage img;
    for (auto _ : stav)
        KresliObrazekProfilu(img, Rozmer, Rozmer);
}

void BM_ExportJpeg(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QTemporaryDir dir;
    QImage img;
    for (auto _ : stav) {
        KresliObrazekProfilu(img, Rozmer, Rozmer);
        UlozObrazekDoSouboru(img, dir.filePath("profil.jpg"), FormatObrazku::Jpeg);
    }
    // Read once after the loop, so it is the size of the last file written and costs no measured
    // time.
    stav.counters["bytes"] = double(QFileInfo(dir.filePath("profil.jpg")).size());
}

// Yardstick for BM_ExportJpeg: the same drawing, then the plain encoder and the plain write.
void BM_ExportJpegMeritko(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QTemporaryDir dir;
    QImage img;
    for (auto _ : stav) {
        KresliObrazekProfilu(img, Rozmer, Rozmer);
        ProstyZapis(dir.filePath("profil.jpg"), ProstyJpeg(img));
    }
}

// Drawing and encoding with the bytes kept in memory, which takes the disk out of the comparison
// with ProstyJpeg.
void BM_ExportJpegBezZapisu(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QImage img;
    for (auto _ : stav) {
        KresliObrazekProfilu(img, Rozmer, Rozmer);
        benchmark::DoNotOptimize(BajtyObrazku(img, FormatObrazku::Jpeg));
    }
}

void BM_ExportJpegBezZapisuMeritko(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QImage img;
    for (auto _ : stav) {
        KresliObrazekProfilu(img, Rozmer, Rozmer);
        benchmark::DoNotOptimize(ProstyJpeg(img));
    }
}

void BM_ExportBmp(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QTemporaryDir dir;
    QImage img;
    for (auto _ : stav) {
        KresliObrazekProfilu(img, Rozmer, Rozmer);
        UlozObrazekDoSouboru(img, dir.filePath("profil.bmp"), FormatObrazku::Bmp);
    }
}

void BM_ExportBmpMeritko(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QTemporaryDir dir;
    QImage img;
    // BmpBajty needs a finished picture, so one drawing is made before the timing starts.
    KresliObrazekProfilu(img, Rozmer, Rozmer);
    const QByteArray bajty = BmpBajty(img); // the same bytes, made once outside the loop
    for (auto _ : stav) {
        // Drawn again although the bytes are ready, so that the loop shares its drawing cost with
        // BM_ExportBmp.
        KresliObrazekProfilu(img, Rozmer, Rozmer);
        ProstyZapis(dir.filePath("profil.bmp"), bajty);
    }
}

// The two parts of the bitmap's export beyond the drawing: making its bytes, and the write
// that checks and syncs them against the plain one.
void BM_BmpBajty(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QImage img;
    KresliObrazekProfilu(img, Rozmer, Rozmer);
    for (auto _ : stav)
        benchmark::DoNotOptimize(BmpBajty(img));
}

// Writes the same bytes under the same name as BM_ZapisBmpProsty, so the two differ only in the
// way of writing.
void BM_ZapisBmpBezpecne(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QTemporaryDir dir;
    QImage img;
    KresliObrazekProfilu(img, Rozmer, Rozmer);
    const QByteArray bajty = BmpBajty(img);
    for (auto _ : stav)
        platform::writeFileAtomically(dir.filePath("profil.bmp"), bajty);
}

void BM_ZapisBmpProsty(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    QTemporaryDir dir;
    QImage img;
    KresliObrazekProfilu(img, Rozmer, Rozmer);
    const QByteArray bajty = BmpBajty(img);
    for (auto _ : stav)
        ProstyZapis(dir.filePath("profil.bmp"), bajty);
}

// Builds the text from the route itself; no picture is involved.
void BM_TextOzi(benchmark::State& stav)
{
    if (!Trasa1000(stav))
        return;
    for (auto _ : stav)
        benchmark::DoNotOptimize(TextOzi(FormatOzi::Body));
}

} // namespace

// Each export is registered next to its yardstick and in the same unit, so the rows can be read in
// pairs.
BENCHMARK(BM_KresliObrazek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJpegMeritko)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJpegBezZapisu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJpegBezZapisuMeritko)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBmpMeritko)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BmpBajty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisBmpBezpecne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisBmpProsty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextOzi)->Unit(benchmark::kMillisecond);
