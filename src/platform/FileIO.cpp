#include "FileIO.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// The temporary file of a save, beside its target. Its name is short, so any name the folder
// holds can be saved, and follows from the target's name alone, so the next save of the same
// file finds what a killed one left; the prefix and suffix keep it apart from the user's files.
QByteArray temporaryFor(const QString& folder, const QString& fileName)
{
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(fileName), QCryptographicHash::Sha256).toHex().left(16);
    return QFile::encodeName(folder) + "/.brindel-" + hash + ".tmp";
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Takes the lock that marks a temporary file as in use by a running save; a save that died
// left its file unlocked. File systems without locks let every save take it.
bool lockTemporary(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        return errno != EWOULDBLOCK;
    }
    return true;
}

[[noreturn]] void busy(const QString& path) { throw BrindelError(cannotSave(path, czechReason(EBUSY))); }

// Something else than a file of ours has the temporary file's name.
[[noreturn]] void unusable(const QByteArray& temp, const QString& path)
{
    throw BrindelError(
        cannotSave(path, QStringLiteral("dočasný soubor %1 nelze použít.").arg(native(QFile::decodeName(temp)))));
}

// Removes the temporary file a killed save of the same target left; one that a running save
// holds makes this save fail as busy, and only a regular file is ever removed.
void removeLeftover(const QByteArray& temp, const QString& path)
{
    const int fd = ::open(temp.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return; // its save has just ended
        if (errno == ELOOP)
            unusable(temp, path);
        throw BrindelError(cannotSave(path, czechReason(errno)));
    }
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        unusable(temp, path);
    }
    if (!lockTemporary(fd)) {
        ::close(fd);
        busy(path);
    }
    // Under the lock the name still leads to this file, or another save has removed it first.
    if (::lstat(temp.constData(), &named) == 0 && sameFile(named, opened) && ::unlink(temp.constData()) != 0
        && errno != ENOENT) {
        const int e = errno;
        ::close(fd);
        throw BrindelError(cannotSave(path, czechReason(e)));
    }
    ::close(fd);
}

// Creates the temporary file of a save and locks it until the save ends. The first descriptor
// writes; the second holds the lock past the write's close and the rename.
std::pair<int, int> createTemporary(const QByteArray& temp, const QString& path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST)
                throw BrindelError(cannotSave(path, czechReason(errno)));
            removeLeftover(temp, path);
            continue;
        }
        const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        struct stat opened {}, named {};
        // Between the creation and the lock another save may have taken the file for a leftover.
        const bool ours = lock >= 0 && lockTemporary(lock) && ::fstat(fd, &opened) == 0
                          && ::lstat(temp.constData(), &named) == 0 && sameFile(opened, named);
        if (ours)
            return {fd, lock};
        const int e = lock < 0 ? errno : EBUSY;
        ::close(fd);
        if (lock >= 0)
            ::close(lock);
        throw BrindelError(cannotSave(path, czechReason(e)));
    }
    busy(path);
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

void refuseIrregularSaveTarget(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw BrindelError(cannotSave(path, notRegular(st.st_mode)));
}

void writeFileAtomically(const QString& path, const QByteArray& bytes, bool createFolder)
{
    // A link is followed, so the file it names is replaced and the link kept.
    QString target = path;
    if (QFileInfo(path).isSymLink()) {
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
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        throw BrindelError(cannotSave(path, czechReason(errno)));

    const QByteArray temp = temporaryFor(folder, info.fileName());
    const std::pair<int, int> created = createTemporary(temp, path);
    const int fd = created.first, lock = created.second;
    // The temporary file goes while the lock still keeps other saves off it.
    const auto discard = [&](int e) {
        ::unlink(temp.constData());
        ::close(lock);
        throw BrindelError(cannotSave(path, czechReason(e)));
    };
    const auto fail = [&](int e) {
        ::close(fd);
        discard(e);
    };
    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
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
        done += n;
    }
    // Space the file system promised may still be refused when the data reaches the disk.
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0)
        discard(errno);
    if (::rename(temp.constData(), targetName.constData()) != 0)
        discard(errno);
    ::close(lock);
}

} // namespace platform
