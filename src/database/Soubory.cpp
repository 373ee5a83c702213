/*
 * Builds the path of a region's file from the program folder and passes writing on to the atomic
 * file writer.
 */
#include "Soubory.h"

#include "platform/FileIO.h"
#include "platform/Files.h"

QString SouborOblasti(const QString& oblast, const QString& pripona)
{
    return platform::findFileIgnoringCase(platform::AdresarProgramu() + oblast + QLatin1Char('/') + oblast + pripona);
}

void ZapisSoubor(const QString& cesta, const QByteArray& obsah)
{
    platform::writeFileAtomically(cesta, obsah, true);
}
