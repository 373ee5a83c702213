#include "Soubory.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Error.h"
#include "platform/Files.h"

QString SouborOblasti(const QString& oblast, const QString& pripona)
{
    return platform::findFileIgnoringCase(platform::AdresarProgramu() + oblast + QLatin1Char('/') + oblast + pripona);
}

QString ChybaUlozeni(const QString& cesta, const QString& duvod)
{
    return QStringLiteral("Soubor %1 nelze uložit: %2").arg(QDir::toNativeSeparators(cesta), duvod);
}

void ZapisSoubor(const QString& cesta, const QByteArray& obsah)
{
    const QString slozka = QFileInfo(cesta).absolutePath();
    if (!QDir().mkpath(slozka))
        throw platform::BrindelError(ChybaUlozeni(cesta, QStringLiteral("složku %1 nelze vytvořit.").arg(QDir::toNativeSeparators(slozka))));
    if (QFileInfo(cesta).isDir())
        throw platform::BrindelError(ChybaUlozeni(cesta, QStringLiteral("na jeho místě je složka.")));
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() || !soubor.commit())
        throw platform::BrindelError(ChybaUlozeni(cesta, soubor.errorString()));
}
