/*
 * Checks coordinate texts and the plausibility filter against tables of examples. FormatStupnu
 * takes its format and sign mode as arguments, whereas FormatujSouradnici takes them from the
 * current settings and turns zero into an empty text. PlatnaSouradnice replaces implausible values
 * with 0, so the two together show such a value as blank.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "database/Oznameni.h"
#include "database/Souradnice.h"

namespace {

TEST(FormatStupnuTest, GivesTheDocumentedTexts)
{
    struct Priklad {
        double hodnota;
        bool delka;
        int format;
        bool seZnamenkem;
        const char* text;
    };
    // For 18.2543 the fraction gives 0.2543 * 60 = 15.258 minutes, and 0.258 * 60 = 15.48 seconds.
    // In sign mode the minus must survive whole degrees of 0, as in -0°30.0000'.
    const Priklad priklady[] = {
        {18.2543, true, 3, false, "18.254300°v.d."},
        {18.2543, true, 2, false, "18°15.2580'v.d."},
        {18.2543, true, 1, false, "18°15'15.48''v.d."},
        {-33.8765, false, 1, false, "33°52'35.40''j.š."},
        {49.5, false, 1, true, "49°30'0.00''"},
        {49.5, false, 3, true, "49.500000°"},
        {-18.5, true, 2, true, "-18°30.0000'"},
        {-0.5, true, 2, true, "-0°30.0000'"},
        {49.999999, true, 1, false, "49°59'60.00''v.d."},
        // Edges: a tiny value is formatted, the other hemispheres, no suffix for 0.
        {0.0000001, true, 3, false, "0.000000°v.d."},
        {-180, true, 3, false, "180.000000°z.d."},
        {49.5, false, 3, false, "49.500000°s.š."},
        {-0.5, false, 1, true, "-0°30'0.00''"},
        {0, true, 3, false, "0.000000°"},
    };
    for (const Priklad& p : priklady)
        EXPECT_EQ(FormatStupnu(p.format, p.seZnamenkem, p.delka, p.hodnota), QString::fromUtf8(p.text))
            << p.hodnota << " format " << p.format;
}

TEST(FormatujSouradniciTest, ZeroIsEmptyInEveryFormatAndMode)
{
    testsupport::Settings nastaveni;
    for (int f = 0; f < 4; ++f)
        for (bool znamenko : {false, true}) {
            // Values 1 and 2 of f each raise one format flag; 0 and 3 leave both down, which
            // selects decimal degrees.
            nastaveni.coordinates = FormatSouradnic{f == 1, f == 2, znamenko};
            EXPECT_EQ(FormatujSouradnici(true, 0), "");
            EXPECT_EQ(FormatujSouradnici(false, -0.0), "");
        }
}

TEST(FormatujSouradniciTest, ReadsTheSettingsAtEveryCall)
{
    // No settings dialog yet: degrees-minutes-seconds, suffix.
    EXPECT_EQ(FormatujSouradnici(true, 18.2543), "18°15'15.48''v.d.");

    testsupport::Settings nastaveni;
    // Bound by reference, so each assignment below changes the live settings without any further
    // call.
    FormatSouradnic& f = nastaveni.coordinates;
    f = {false, true, false};
    EXPECT_EQ(FormatujSouradnici(true, 18.2543), "18°15.2580'v.d.");
    f = {false, false, true}; // neither format button: decimal degrees
    EXPECT_EQ(FormatujSouradnici(false, -33.8765), "-33.876500°");
    f = {true, true, true}; // format 1 wins
    EXPECT_EQ(FormatujSouradnici(false, 49.5), "49°30'0.00''");
}

TEST(PlatnaSouradniceTest, KeepsPlausibleValuesOnly)
{
    struct Pripad { bool delka; double hodnota; double vysledek; };
    // Limits are inclusive, and a value outside them becomes 0 instead of being clamped: longitude
    // 180.5 gives 0, not 180. The value 100 appears for both axes because only longitude allows
    // it. Magnitudes below 1 are dropped as well.
    const Pripad pripady[] = {
        {true, 180, 180}, {true, -180, -180}, {true, 1, 1}, {true, -1, -1}, {true, 18.25, 18.25},
        {true, 180.5, 0}, {true, 0.999, 0}, {true, -0.3, 0}, {true, 0, 0}, {true, -200, 0},
        {false, 90, 90}, {false, -90, -90}, {false, 90.01, 0}, {false, 95, 0}, {false, 0.5, 0},
        {false, 100, 0}, {true, 100, 100},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(PlatnaSouradnice(p.delka, p.hodnota), p.vysledek) << p.delka << " " << p.hodnota;
}

} // namespace
