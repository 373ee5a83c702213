// Builds the program's region folders from the readable region sources:
//   brindel-region <source folder> <program folder>
// Every folder <Region> under the source folder holds the region in its INI form as
// <Region>.uzl and <Region>.hrn, and may hold its route file <Region>.Trs. The user's own
// region stays in the INI form; every other region is written in the fixed-record form that
// the program reads for shipped regions.
// A file the program folder already holds is never written over: it may hold the user's
// edits, which a rebuild must keep, even when the shipped data has changed since.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "database/Model.h"
#include "database/SouborBin.h"
#include "database/SouborIni.h"
#include "database/Soubory.h"
#include "platform/Error.h"
#include "platform/FileIO.h"
#include "platform/Files.h"

using platform::BrindelError;

namespace {

// The file <folder>/<name> as the program would find it, ignoring case.
QString vProgramu(const QString& slozka, const QString& jmeno)
{
    return platform::findFileIgnoringCase(slozka + jmeno);
}

// The existing file <folder>/<name> found ignoring case, or an empty text.
QString najdi(const QString& slozka, const QString& jmeno)
{
    const QString cesta = platform::findFileIgnoringCase(slozka + jmeno);
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

void kopiruj(const QString& zdroj, const QString& cilovaSlozka)
{
    const QString cil = vProgramu(cilovaSlozka, QFileInfo(zdroj).fileName());
    if (QFileInfo::exists(cil))
        return;
    ZapisSoubor(cil, platform::readFile(zdroj));
}

void prevedOblast(const QString& zdroje, const QString& program, const QString& oblast)
{
    const QString zdrojovaSlozka = zdroje + oblast + QLatin1Char('/');
    const QString cilovaSlozka = program + oblast + QLatin1Char('/');
    const QString uzly = najdi(zdrojovaSlozka, oblast + QStringLiteral(".uzl"));
    const QString hrany = najdi(zdrojovaSlozka, oblast + QStringLiteral(".hrn"));
    if (uzly.isEmpty() || hrany.isEmpty())
        throw BrindelError(QStringLiteral("Ve složce %1 chybí soubor %2.uzl nebo %2.hrn.").arg(zdrojovaSlozka, oblast));

    if (oblast == UzivatelskaOblast) {
        kopiruj(uzly, cilovaSlozka);
        kopiruj(hrany, cilovaSlozka);
    } else {
        const bool chybiUzly = !QFileInfo::exists(vProgramu(cilovaSlozka, oblast + QStringLiteral(".uzl")));
        const bool chybiHrany = !QFileInfo::exists(vProgramu(cilovaSlozka, oblast + QStringLiteral(".hrn")));
        if (chybiUzly || chybiHrany) {
            VymazDatabazi();
            JmenoOblasti = oblast;
            platform::setProgramFolderOverride(zdroje);
            NactiDatabaziIni();
            platform::setProgramFolderOverride(program);
            ZmenaUzlu = chybiUzly;
            ZmenaHran = chybiHrany;
            UlozDatabaziBin();
            VymazDatabazi();
        }
    }
    const QString trasy = najdi(zdrojovaSlozka, oblast + QStringLiteral(".Trs"));
    if (!trasy.isEmpty())
        kopiruj(trasy, cilovaSlozka);
}

QString slozkaSLomitkem(const QString& s)
{
    const QString a = QDir(s).absolutePath();
    return a.endsWith(QLatin1Char('/')) ? a : a + QLatin1Char('/');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "Použití: brindel-region <složka zdrojů oblastí> <složka programu>\n");
        return 2;
    }
    const QString zdroje = slozkaSLomitkem(args[1]);
    const QString program = slozkaSLomitkem(args[2]);
    try {
        if (!QFileInfo(zdroje).isDir())
            throw BrindelError(QStringLiteral("Složka %1 neexistuje.").arg(zdroje));
        const QStringList oblasti = QDir(zdroje).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& oblast : oblasti)
            prevedOblast(zdroje, program, oblast);
    } catch (const BrindelError& e) {
        std::fprintf(stderr, "brindel-region: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brindel-region: %s\n", e.what());
        return 1;
    }
    return 0;
}
