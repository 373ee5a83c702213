/*
 * Reads files whole and saves them by replacement, turning failures into a BrindelError whose
 * Czech text names the file and the reason. A read opens the file, makes sure the descriptor
 * belongs to a regular file, hands it to a QFile and then reads straight from that descriptor. A
 * save checks the target, writes a temporary file beside it, flushes and closes that, and renames
 * it over the target last, so a failure at an earlier step leaves the old content in place.
 */
#include "FileIO.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Error.h"

namespace platform {
namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString notRegular(mode_t mode)
{
    return S_ISDIR(mode) ? QStringLiteral("na jeho místě je složka.") : QStringLiteral("není to obyčejný soubor.");
}

// ::read until `size` bytes or the end of the file; EINTR is no error.
qint64 readAll(int fd, char* data, qint64 size, const QString& path)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw BrindelError(cannotRead(path, czechReason(errno)));
        }
        // The end of the file came early; the caller learns it from a result smaller than size.
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

} // namespace

QString czechReason(int e)
{
    switch (e) {
    case ENOENT: return QStringLiteral("soubor neexistuje.");
    case EACCES:
    case EPERM: return QStringLiteral("přístup odepřen.");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("disk je plný.");
    case EROFS: return QStringLiteral("disk je jen pro čtení.");
    case ENAMETOOLONG: return QStringLiteral("název souboru je příliš dlouhý.");
    case EISDIR: return QStringLiteral("na jeho místě je složka.");
    case ENOTDIR: return QStringLiteral("část cesty není složka.");
    case ELOOP: return QStringLiteral("cesta obsahuje příliš mnoho odkazů.");
    case EFBIG: return QStringLiteral("soubor je příliš velký.");
    case ENOMEM: return QStringLiteral("nedostatek paměti.");
    case EMFILE:
    case ENFILE: return QStringLiteral("je otevřeno příliš mnoho souborů.");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("soubor je právě používán.");
    case EIO: return QStringLiteral("chyba při čtení nebo zápisu na disk.");
    case EAGAIN: return QStringLiteral("soubor není k dispozici.");
    case ENXIO:
    case ENODEV: return QStringLiteral("zařízení není k dispozici.");
    default: return QStringLiteral("systémová chyba č. %1.").arg(e);
    }
}

QString cannotOpen(const QString& path, const QString& reason)
{
    // Both values go in with one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    return QStringLiteral("Soubor %1 nelze otevřít: %2").arg(native(path), reason);
}

QString cannotRead(const QString& path, const QString& reason)
{
    return QStringLiteral("Soubor %1 nelze přečíst: %2").arg(native(path), reason);
}

QString cannotSave(const QString& path, const QString& reason)
{
    return QStringLiteral("Soubor %1 nelze uložit: %2").arg(native(path), reason);
}

void openForReading(QFile& file, const QString& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw BrindelError(cannotOpen(path, czechReason(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, so the reason is kept first.
        const int e = errno;
        ::close(fd);
        throw BrindelError(cannotOpen(path, czechReason(e)));
    }
    // Opening a folder read-only succeeds, so the type has to be checked on the descriptor.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw BrindelError(cannotOpen(path, notRegular(st.st_mode)));
    }
    file.close();
    // readOpened takes the path for its messages from the QFile, which a descriptor alone would
    // not supply.
    file.setFileName(path);
    // Unbuffered keeps QFile from reading ahead of the direct ::read calls on the same descriptor.
    // Once open succeeds, the QFile owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw BrindelError(cannotOpen(path, QStringLiteral("soubor nelze použít.")));
    }
}

QByteArray readOpened(QFile& file, qint64 limit)
{
    const QString path = file.fileName();
    struct stat st {};
    const qint64 size = ::fstat(file.handle(), &st) == 0 ? qint64(st.st_size) : 0;
    // A negative limit means the whole file; with a size of 1000, a limit of 64 gives 64 and a
    // limit of 5000 gives 1000.
    const qint64 want = limit < 0 ? size : std::min(size, limit);
    QByteArray bytes;
    bytes.resize(want);
    qint64 got = readAll(file.handle(), bytes.data(), want, path);
    // A file that grows while it is read is taken as it was when opened.
    bytes.truncate(got);
    return bytes;
}

qint64 readOpened(QFile& file, char* data, qint64 size)
{
    return readAll(file.handle(), data, size, file.fileName());
}

QByteArray readFile(const QString& path, qint64 limit)
{
    QFile file;
    openForReading(file, path);
    return readOpened(file, limit);
}

void writeFileAtomically(const QString& path, const QByteArray& bytes, bool createFolder)
{
    // A link is followed, so the file it names is replaced and the link kept.
    QString target = path;
    if (QFileInfo(path).isSymLink()) {
        // Empty for a link whose target is missing; the path itself then stays the target.
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (!resolved.isEmpty())
            target = resolved;
    }
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (createFolder && !QDir().mkpath(folder))
        throw BrindelError(cannotSave(path, QStringLiteral("složku %1 nelze vytvořit.").arg(native(folder))));
    const QByteArray targetName = QFile::encodeName(info.absoluteFilePath());
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        throw BrindelError(cannotSave(path, notRegular(old.st_mode)));
    // rename asks for write permission on the folder only, so without this check a read-only file
    // would be replaced.
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        throw BrindelError(cannotSave(path, czechReason(errno)));

    // The same folder keeps both names on one file system, which rename requires. mkostemp
    // overwrites the X's in place, so temp then holds the real name.
    QByteArray temp = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw BrindelError(cannotSave(path, czechReason(errno)));
    // Takes the error by value before close and unlink can change errno, and always throws, so
    // nothing after a call to it runs.
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(temp.constData());
        throw BrindelError(cannotSave(path, czechReason(e)));
    };
    // mkostemp creates the file for its owner alone, so the old file's permissions are carried
    // over, or those a new file would get: 0666 under a mask of 022 gives 0644.
    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        // umask can be read only by setting it, hence the second call that puts it back.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        fail(errno);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        done += n;
    }
    // Space the file system promised may still be refused when the data reaches the disk.
    if (::fsync(fd) != 0)
        fail(errno);
    // Handled without fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        throw BrindelError(cannotSave(path, czechReason(e)));
    }
    // Swaps the name in one step: whoever opens the target gets either the old content or the
    // complete new one.
    if (::rename(temp.constData(), targetName.constData()) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        throw BrindelError(cannotSave(path, czechReason(e)));
    }
}

} // namespace platform
