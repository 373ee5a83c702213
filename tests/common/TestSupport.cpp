/*
 * Gives the tests a temporary program folder, a disk that can be filled, scripted message answers,
 * JPEG pictures and small networks. The scope objects put an override, a responder or a mount in
 * place in their constructors and take it back in their destructors, so they must outlive the code
 * under test. Both public JPEG helpers end in writeJpeg; retezMist builds on misto and cesta,
 * which append to the global network and announce each addition.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

#include "planning/Trasa.h"
#include "platform/Files.h"

extern "C" {
#include <jpeglib.h>
}

namespace testsupport {

ProgramFolder::ProgramFolder() : dir_(QDir::tempPath() + "/brindel-prog-XXXXXX")
{
    platform::setProgramFolderOverride(path());
}

// This body runs before dir_ is destroyed, so the override is cleared before the folder is
// deleted.
ProgramFolder::~ProgramFolder() { platform::setProgramFolderOverride(QString()); }

QString ProgramFolder::path() const { return dir_.path() + "/"; }

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

namespace {

QByteArray writeJpeg(const QImage& image, JpegLayout layout, bool progressive,
                     const std::vector<jpeg_scan_info>& script)
{
    const bool grey = layout == JpegLayout::Grey;
    const QImage in = image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(in.width());
    cinfo.image_height = JDIMENSION(in.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // The default halves the chroma in both directions; a luminance factor of 1 equals that of the
    // chroma and keeps every pixel's colour.
    if (layout == JpegLayout::FullColour)
        cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
    // Must follow jpeg_set_defaults, which clears the scan script. libjpeg keeps only the pointer,
    // so the vector must live until compression finishes. A non-empty script overrides
    // progressive.
    if (!script.empty()) {
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    } else if (progressive) {
        jpeg_simple_progression(&cinfo);
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = const_cast<JSAMPROW>(in.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // jpeg_mem_dest allocated the buffer and leaves freeing it to the caller, so the bytes are
    // copied out first.
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

} // namespace

QByteArray writtenJpeg(const QImage& image, JpegLayout layout, bool progressive)
{
    return writeJpeg(image, layout, progressive, {});
}

QByteArray jpegInScans(const QImage& image, int scans)
{
    if (scans < 1 || scans > 127)
        throw std::invalid_argument("a grey picture has 1 to 127 scans here");
    // For 100 scans this is 36: one DC scan, 63 AC scans of which the first 36 omit the lowest
    // bit, then 36 scans adding it. For 3 scans it is negative, so nothing is refined and the AC
    // scans cover 1 and 2 to 63.
    const int refined = scans - 64;
    std::vector<jpeg_scan_info> script;
    script.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < std::min(scans, 64); ++k)
        script.push_back({1, {0}, k, k == scans - 1 ? 63 : k, 0, k <= refined ? 1 : 0});
    for (int k = 1; k <= refined; ++k)
        script.push_back({1, {0}, k, k, 1, 0});
    return writeJpeg(image, JpegLayout::Grey, true, script);
}

void retezMist(int n)
{
    VymazDatabazi();
    BodyTrasy.clear();
    // Each place is added before the path that ends at it; kinds wrap, so M40 has kind 0.
    for (int i = 1; i <= n; ++i) {
        const QString nazev = QStringLiteral("M%1").arg(i);
        misto(nazev, QString::number(200 + i), i % 40);
        BodyTrasy.push_back(TBod{nazev});
        if (i > 1)
            cesta(QStringLiteral("M%1").arg(i - 1), nazev, QStringLiteral("1.25"));
    }
}

TinyDisk::TinyDisk(int kilobytes) : dir_(QDir::tempPath() + "/brindel-disk-XXXXXX")
{
    // Without the mount, path() names an ordinary temporary folder, so check available() before
    // calling fill().
    if (::geteuid() != 0)
        return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

TinyDisk::~TinyDisk()
{
    // Detaching works even while a file on the disk is still open, and comes before dir_ removes
    // the folder.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QString TinyDisk::path() const { return dir_.path() + "/"; }

void TinyDisk::fill()
{
    QFile f(path() + "vypln");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw std::runtime_error("cannot fill the tiny disk");
    const QByteArray block(512, 'x');
    while (f.write(block) == block.size()) {
    }
    // Single bytes use up a remainder smaller than a block; the unbuffered file reports the full
    // disk at the write itself.
    const QByteArray one(1, 'x');
    while (f.write(one) == 1) {
    }
}

ScriptedMessages::ScriptedMessages()
{
    platform::setMessageResponder([this](const platform::MessageShown& m) {
        shown.push_back(m);
        if (answers.empty())
            return platform::MsgResult::Ok;
        const platform::MsgResult r = answers.front();
        answers.pop_front();
        return r;
    });
}

ScriptedMessages::~ScriptedMessages() { platform::setMessageResponder(nullptr); }

TUzel& misto(const QString& nazev, const QString& vyska, int typ, const QString& pozn)
{
    TUzel& u = Uzly.emplace_back();
    u.Nazev = nazev;
    u.Vyska = vyska;
    u.Typ = std::uint8_t(typ);
    u.Pozn = pozn;
    // Announced last, so listeners see the place with its fields filled.
    UzelPridan(u);
    return u;
}

THrana& cesta(const QString& a, const QString& b, const QString& delka)
{
    THrana& h = Hrany.emplace_back();
    h.Uzel1 = a;
    h.Uzel2 = b;
    h.Delka = delka;
    HranaPridana(h);
    return h;
}

QString buildFolder() { return QString::fromUtf8(BRINDEL_BUILD_DIR) + "/"; }

} // namespace testsupport
