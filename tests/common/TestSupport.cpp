#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

#include "planning/Trasa.h"
#include "platform/Files.h"

namespace testsupport {

ProgramFolder::ProgramFolder() : dir_(QDir::tempPath() + "/brindel-prog-XXXXXX")
{
    platform::setProgramFolderOverride(path());
}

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
    // A short write counts as a failure too, not only a file that won't open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void retezMist(int n)
{
    VymazDatabazi();
    BodyTrasy.clear();
    // For n = 3 this gives M1, M2 and M3 with elevations 201 to 203 and two paths, M1-M2 and
    // M2-M3. Kinds wrap at 40: M40 gets 0 and M41 gets 1.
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
    if (::geteuid() != 0)
        return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

TinyDisk::~TinyDisk()
{
    // The detaching unmount works even while a file there is still open. It has to come before
    // dir_ is destroyed, which removes the folder itself.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QString TinyDisk::path() const { return dir_.path() + "/"; }

void TinyDisk::fill()
{
    QFile f(path() + "vypln");
    // Unbuffered, so each write reports at once whether the disk took it; a buffer would hide the
    // failure until a flush.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw std::runtime_error("cannot fill the tiny disk");
    const QByteArray block(512, 'x');
    while (f.write(block) == block.size()) {
    }
    // Where a whole block no longer fits, single bytes use up the rest.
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

// The responder holds a pointer to this object, so it must not outlive it.
ScriptedMessages::~ScriptedMessages() { platform::setMessageResponder(nullptr); }

TUzel& misto(const QString& nazev, const QString& vyska, int typ, const QString& pozn)
{
    TUzel& u = Uzly.emplace_back();
    u.Nazev = nazev;
    u.Vyska = vyska;
    u.Typ = std::uint8_t(typ);
    u.Pozn = pozn;
    // Told last, once the name is set, because the index files the place under it.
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
