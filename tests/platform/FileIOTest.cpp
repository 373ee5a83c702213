// Whole-file reads and writes: only regular files are read, a failed save leaves the old file
// whole, and every reason the user reads is Czech.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/Error.h"
#include "platform/FileIO.h"
#include "platform/IniStore.h"

using platform::BrindelError;

namespace {

// Runs the action and returns the message of the BrindelError it throws, or a null string when it
// throws nothing, so a test comparing with a full message also fails when no error came. Other
// exception types are not caught here.
QString failure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const BrindelError& e) {
        return e.message();
    }
    return QString();
}

// The names that appear in the folder while the action runs.
QStringList createdDuring(const QString& folder, const std::function<void()>& action)
{
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE), 0);
    action();
    QStringList names;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (const char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0)
                names << QFile::decodeName(event->name);
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    return names;
}

// The temporary file a save of `path` uses, seen while it saves `bytes` there.
QString temporaryOf(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    QStringList names = createdDuring(info.absolutePath(), [&] { platform::writeFileAtomically(path, bytes); });
    names.removeAll(info.fileName());
    EXPECT_EQ(names.size(), 1) << names.join(' ').toStdString();
    return names.isEmpty() ? QString() : info.absolutePath() + "/" + names.first();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(FileIO, RefusesWhatIsNoRegularFileAtOnceWithACzechReason)
{
    QTemporaryDir dir;
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
    // reader that simply opened the path would hang the test.
    const QString fifo = dir.filePath("roura.hrn");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // 300 characters is over the 255 bytes that common file systems allow for one name.
    const QString longName = dir.filePath(QString(300, 'a'));
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {fifo, "není to obyčejný soubor."},
        {"/dev/zero", "není to obyčejný soubor."},
        {dir.path(), "na jeho místě je složka."},
        {dir.filePath("neni.trs"), "soubor neexistuje."},
        {longName, "název souboru je příliš dlouhý."},
    };
    for (const Case& c : cases) {
        const QString m = failure([&] { platform::readFile(c.path); });
        EXPECT_EQ(m, "Soubor " + c.path + " nelze otevřít: " + c.reason);
    }
    // The ini store reads through the same door: a FIFO as a route file is refused too.
    EXPECT_TRUE(failure([&] { platform::IniStore ini(fifo); }).endsWith("není to obyčejný soubor."));
}

TEST(FileIO, ReadsAtMostTheLimitAndWritesKeepingTheFilesRights)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    platform::writeFileAtomically(path, "0123456789");
    EXPECT_EQ(platform::readFile(path), "0123456789");
    // Going over the limit is no error: the first 4 of the 10 bytes come back.
    EXPECT_EQ(platform::readFile(path, 4), "0123");
    // Mode 0604, readable by others but not by the group, is an unlikely default for a new file,
    // so finding it after the second write shows that the rights were carried over.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    platform::writeFileAtomically(path, "new");
    EXPECT_EQ(platform::readFile(path), "new");
    // Qt adds the User flags for what the current user may do, here the same as the owner.
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                            | QFileDevice::WriteUser | QFileDevice::ReadOther);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
    EXPECT_EQ(failure([&] { platform::writeFileAtomically(dir.filePath("chybi/b.txt"), "x"); }),
              "Soubor " + dir.filePath("chybi/b.txt") + " nelze uložit: soubor neexistuje.");
}

TEST(FileIO, AFullDiskLeavesTheOldFileWholeAndSaysSo)
{
    testsupport::TinyDisk disk;
    if (!disk.available())
        GTEST_SKIP() << "mounting a tiny disk needs root";
    const QString path = disk.path() + "Trasy.Trs";
    const QByteArray old = QByteArray("[Zaklad]\r\nPocet=1\r\n") + QByteArray(2000, 'a');
    platform::writeFileAtomically(path, old);
    disk.fill();
    // Small enough to sit in a buffer until the last moment.
    EXPECT_EQ(failure([&] { platform::writeFileAtomically(path, QByteArray(10000, 'b')); }),
              "Soubor " + path + " nelze uložit: disk je plný.");
    EXPECT_EQ(platform::readFile(path), old);
    // Hidden files are counted too, so a leftover temporary file with a dot name would make three.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the file and the filler only";

    // The ini store keeps its change, so a later save can still succeed.
    {
        // Fifty values of 200 characters make over 10,000 bytes, which the full disk cannot take.
        // Once the filler is removed, the same store is saved again without repeating the writes.
        platform::IniStore ini(path);
        for (int i = 0; i < 50; ++i)
            ini.writeString("Zaklad", QString::number(i), QString(200, '7'));
        EXPECT_TRUE(failure([&] { ini.save(); }).endsWith("disk je plný."));
        QFile::remove(disk.path() + "vypln");
        ini.save();
    }
    // A fresh store reads the last key written, so the value comes from the disk and not from
    // memory.
    EXPECT_EQ(platform::IniStore(path).readString("Zaklad", "49", ""), QString(200, '7'));
}

// NAME_MAX is 255 bytes: a name that long is valid on the disk, and saving it must not need more.
TEST(FileIO, AFileNameOfTheLongestLengthCanBeSaved)
{
    QTemporaryDir dir;
    const QString names[] = {
        QString(251, 'a') + ".dnk",
        QString(125, QChar(u'ř')) + "a.dnk", // two bytes a letter
    };
    for (const QString& name : names) {
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        const QString path = dir.filePath(name);
        platform::writeFileAtomically(path, "1");
        platform::writeFileAtomically(path, "2"); // over an existing file too
        EXPECT_EQ(platform::readFile(path), "2");
    }
    {
        platform::IniStore ini(dir.filePath(names[0]));
        ini.writeString("Zaklad", "Pocet", "0");
        ini.save();
    }
    EXPECT_EQ(platform::readFile(dir.filePath(names[0])), "[Zaklad]\r\nPocet=0\r\n\r\n");
    EXPECT_EQ(filesIn(dir.path()).size(), 2) << "no temporary file is left";
}

// A save killed half-way leaves its temporary file; the next save of that file removes it, and
// leaves alone what belongs to other files of the folder.
TEST(FileIO, TheNextSaveOfAFileRemovesWhatAKilledSaveOfItLeft)
{
    QTemporaryDir dir;
    const QString diary = dir.filePath("Denik.dat"), other = dir.filePath("denik.dat");
    const QString diaryTemp = temporaryOf(diary, "old");
    const QString otherTemp = temporaryOf(other, "other");
    ASSERT_FALSE(diaryTemp.isEmpty());
    EXPECT_NE(diaryTemp, otherTemp);
    EXPECT_LE(QFile::encodeName(QFileInfo(diaryTemp).fileName()).size(), 32);

    // The same name at every save, so it can be found again.
    EXPECT_EQ(temporaryOf(diary, "old"), diaryTemp);
    testsupport::writeBytes(diaryTemp, QByteArray(5000, 'x'));
    testsupport::writeBytes(otherTemp, QByteArray(5000, 'y'));
    testsupport::writeBytes(dir.filePath(".Denik.dat.tmp"), "the user's");
    platform::writeFileAtomically(diary, "new");
    EXPECT_EQ(platform::readFile(diary), "new");
    EXPECT_EQ(filesIn(dir.path()),
              QStringList({".Denik.dat.tmp", QFileInfo(otherTemp).fileName(), "Denik.dat", "denik.dat"}));
    platform::writeFileAtomically(other, "other 2");
    EXPECT_EQ(filesIn(dir.path()), QStringList({".Denik.dat.tmp", "Denik.dat", "denik.dat"}));
}

// Only a regular file that no running save holds is taken for a leftover; otherwise the save
// fails with the old file whole and the other thing kept.
TEST(FileIO, ARunningSaveOrAForeignThingAtTheTemporaryNameIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Trasy.Trs");
    const QString temp = temporaryOf(path, "old");
    ASSERT_FALSE(temp.isEmpty());

    // A running save holds its temporary file locked.
    testsupport::writeBytes(temp, "half");
    const int running = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    EXPECT_EQ(failure([&] { platform::writeFileAtomically(path, "new"); }),
              "Soubor " + path + " nelze uložit: soubor je právě používán.");
    EXPECT_EQ(platform::readFile(temp), "half");
    ::close(running);
    platform::writeFileAtomically(path, "new"); // its save is over, or was killed
    EXPECT_EQ(platform::readFile(path), "new");

    // A link at that name is neither followed nor removed.
    const QString mine = dir.filePath("moje.txt");
    testsupport::writeBytes(mine, "mine");
    ASSERT_TRUE(QFile::link(mine, temp));
    EXPECT_EQ(failure([&] { platform::writeFileAtomically(path, "newer"); }),
              "Soubor " + path + " nelze uložit: dočasný soubor " + temp + " nelze použít.");
    EXPECT_TRUE(QFileInfo(temp).isSymLink());
    EXPECT_EQ(platform::readFile(mine), "mine");
    EXPECT_EQ(platform::readFile(path), "new");
}

} // namespace
