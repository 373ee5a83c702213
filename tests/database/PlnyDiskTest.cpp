// Saving a region onto a full disk: the old files stay whole, the change flags stay set, and
// the error says why.
#include <QDir>

#include "DatabazeTestSupport.h"
#include "database/SouborIni.h"
#include "database/Soubory.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace {

TEST(PlnyDisk, ARegionSaveThatDoesNotFitKeepsTheOldFilesAndTheFlags)
{
    // The user's region and an ordinary one are kept in different file forms, so the promise is
    // checked for both.
    for (const QString& oblast : {UzivatelskaOblast, QStringLiteral("Malá")}) {
        SCOPED_TRACE(oblast.toStdString());
        testsupport::TinyDisk disk(128);
        if (!disk.available())
            GTEST_SKIP() << "mounting a tiny disk needs root";
        platform::setProgramFolderOverride(disk.path());
        VymazDatabazi();
        JmenoOblasti = oblast;
        testsupport::misto("Lysá hora", "1323");
        testsupport::cesta("Lysá hora", "Ostravice", "9.50");
        ZmenaUzlu = ZmenaHran = true;
        // This first save still fits and lays down the files that the failed save must leave
        // alone.
        UlozDatabazi();
        const QString uzly = SouborOblasti(oblast, ".uzl");
        const QString hrany = SouborOblasti(oblast, ".hrn");
        const QByteArray stareUzly = testsupport::readBytes(uzly);
        const QByteArray stareHrany = testsupport::readBytes(hrany);

        disk.fill();
        // Forty places with notes of 200 characters make the new places file far larger than the
        // old one, which held a single place.
        for (int i = 0; i < 40; ++i)
            testsupport::misto(QStringLiteral("Místo %1").arg(i), "500", 1, QString(200, 'p'));
        ZmenaUzlu = ZmenaHran = true;
        try {
            UlozDatabazi();
            ADD_FAILURE() << "the save reported success";
        } catch (const platform::BrindelError& e) {
            EXPECT_TRUE(e.message().endsWith("nelze uložit: disk je plný.")) << e.message().toStdString();
        }
        // A flag that stays set lets a later save try again.
        EXPECT_TRUE(ZmenaUzlu);
        EXPECT_EQ(testsupport::readBytes(uzly), stareUzly);
        EXPECT_EQ(testsupport::readBytes(hrany), stareHrany);
        // The override is dropped before the disk object ends with this pass of the loop.
        VymazDatabazi();
        platform::setProgramFolderOverride(QString());
    }
}

} // namespace
