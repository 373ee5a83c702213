/*
 * Finds the program's folder and locates files whatever the letter case of the path given. A
 * stored reference first gets its separators turned and its leading "./" replaced by the program
 * folder, then goes through the same case-blind walk that the existence and date lookups use. The
 * folder override is one string shared by the whole process, kept with a final slash so that a
 * name can be appended directly.
 */
#include "Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString AdresarProgramu()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    QString path = QCoreApplication::applicationFilePath();
    while (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.isEmpty() ? QStringLiteral("./") : path;
}

void setProgramFolderOverride(const QString& folder)
{
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    programFolderOverride() = f;
}

QString findFileIgnoringCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    // Here current is empty or ends with "/". An exact match is tried before the folder is listed,
    // so of "a.uzl" and "A.uzl" the spelling asked for wins.
    for (const QString& part : parts) {
        const QString candidate = current + part;
        if (QFileInfo::exists(candidate)) {
            current = candidate + QLatin1Char('/');
            continue;
        }
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        const QString lower = part.toLower();
        QString found;
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (entry.toLower() == lower) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return path;
        current += found + QLatin1Char('/');
    }
    // Every matched part left a slash behind it, the last one too, and a file name must not end
    // with one.
    current.chop(1);
    return current;
}

bool fileExistsIgnoringCase(const QString& path)
{
    return QFileInfo::exists(findFileIgnoringCase(path));
}

QDateTime fileModified(const QString& path)
{
    const QFileInfo info(findFileIgnoringCase(path));
    return info.exists() ? info.lastModified() : QDateTime();
}

QString resolveReference(const QString& reference)
{
    QString ref = reference;
    ref.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ref.startsWith(QLatin1String("./")))
        ref = AdresarProgramu() + ref.mid(2);
    return findFileIgnoringCase(ref);
}

} // namespace platform
