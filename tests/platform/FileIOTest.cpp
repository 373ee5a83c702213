// Whole-file reads and writes: only regular files are read, a failed save leaves the old file
// whole, and every reason the user reads is Czech.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

} // namespace
