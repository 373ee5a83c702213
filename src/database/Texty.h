/*
 * Gives the rest of the program one way to fetch its texts. A caller passes a constant from the
 * namespace Texty to the KlicTextu overload of DejText, which converts the three fields to QString
 * and calls the overload with three strings.
 */
#pragma once
// The text lookup through which the code fetches every text it composes. It returns the
// default text; section and key name the text for a future translation.
#include <QString>

#include "platform/Files.h"

using platform::AdresarProgramu;

// For texts without a constant in Texty; the caller supplies the default itself.
QString DejText(const QString& sekce, const QString& klic, const QString& vychozi);

// The program's texts with their section and key, so callers cannot mistype a default.
struct KlicTextu {
    // Plain pointers to literals let the constants be constexpr, and the literals live as long as
    // the program. The struct owns nothing, so it must not be given a pointer to a temporary
    // buffer.
    const char* Sekce;
    const char* Klic;
    const char* Vychozi; // UTF-8
};
// The fields are decoded as UTF-8, so the literals must be stored in that encoding for the
// accented letters to survive.
QString DejText(const KlicTextu& t);

namespace Texty {
inline constexpr KlicTextu BezNazvu{"Ostatni", "BezNazvu", "Bez názvu"};
inline constexpr KlicTextu CelkovaVzdalenost{"Ostatni", "CelkovaVzdalenost", "Celková vzdálenost"};
inline constexpr KlicTextu MistoNeniVDatabazi{"Ostatni", "MistoNeniVDatabazi", "Místo není v databázi"};
inline constexpr KlicTextu NovaCesta{"Ostatni", "NovaCesta", "Nová cesta"};
// Differs from NoveMisto2 in its capital letters, so the two need separate keys.
inline constexpr KlicTextu NoveMisto{"Ostatni", "NoveMisto", "NOVÉ MÍSTO"};
inline constexpr KlicTextu NoveMisto2{"Ostatni", "NoveMisto2", "Nové místo"};
inline constexpr KlicTextu NoveNavazujiciMisto{"Ostatni", "NoveNavazujiciMisto", "Nové navazující místo"};
inline constexpr KlicTextu OdstraneniTrasy{"Ostatni", "OdstraneniTrasy", "Odstranění trasy"};
inline constexpr KlicTextu OpravaZaznamuVDeniku{"Ostatni", "OpravaZaznamuVDeniku", "Oprava záznamu v deníku"};
inline constexpr KlicTextu Oteveri{"Ostatni", "Oteveri", "Otevři"};
inline constexpr KlicTextu OtevreniTrasy{"Ostatni", "OtevreniTrasy", "Otevření trasy"};
inline constexpr KlicTextu PridaniZaznamuDoDeniku{"Ostatni", "PridaniZaznamuDoDeniku", "Přidání záznamu do deníku"};
inline constexpr KlicTextu PristupZ{"Ostatni", "PristupZ", "Přístup z"};
inline constexpr KlicTextu Smaz{"Ostatni", "Smaz", "Smaž"};
// TFOblast shows this as the state of a region that has no place on the maps.
inline constexpr KlicTextu StavUzivatelskeOblasti{"Ostatni", "StavUzivatelskeOblasti",
    "Do této oblasti si můžete zadat vlastní místa, cesty, trasy a vytvářet si mapu své oblasti"};
inline constexpr KlicTextu Ukladani{"Ostatni", "Ukladani", "Ukládám databázi míst a cest. Moment, prosím."};
inline constexpr KlicTextu UlozeniTrasy{"Ostatni", "UlozeniTrasy", "Uložení trasy"};
inline constexpr KlicTextu Uloz{"Ostatni", "Úloz", "Ulož"};
inline constexpr KlicTextu UpravaCesty{"Ostatni", "UpravaCesty", "Úprava cesty"};
inline constexpr KlicTextu UpravaMista{"Ostatni", "UpravaMista", "Úprava místa"};
inline constexpr KlicTextu UpravaNavazujicihoMista{"Ostatni", "UpravaNavazujicihoMista", "Úprava navazujícího místa"};
inline constexpr KlicTextu VyhledavamTrasu{"Ostatni", "VyhledavamTrasu", "Vyhledám trasu. Moment, prosím."};
inline constexpr KlicTextu ZvolMisto{"Ostatni", "ZvolMisto", "zvol místo a <Enter>"};
// A key need not equal the name of its constant: the units use "hodin", "km" and "km/h", and the
// last could not be a C++ name.
inline constexpr KlicTextu Hodin{"Ostatni", "hodin", "hodin"};
inline constexpr KlicTextu Km{"Ostatni", "km", "km"};
inline constexpr KlicTextu KmH{"Ostatni", "km/h", "km/h"};
// The yearly statistics texts have a section of their own, FDenikStat, apart from the shared
// section Ostatni.
inline constexpr KlicTextu LCelkovaZavislostVRoce{"FDenikStat", "LCelkovaZavislostVRoce", "Celková vzdálenost v roce"};
inline constexpr KlicTextu LCelkovyCasVRoce{"FDenikStat", "LCelkovyCasVRoce", "Celkový čas v roce"};
inline constexpr KlicTextu LCelkovaPrumernaRychlostVRoce{"FDenikStat", "LCelkovaPrumernaRychlostVRoce",
    "Celková průměrná rychlost v roce"};
} // namespace Texty
