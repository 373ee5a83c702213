// The main window's profile box.
#include <gtest/gtest.h>

#include <QImage>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "database/Model.h"
#include "output/ProfilVypocet.h"
#include "output/okna/Profil.h"
#include "planning/Trasa.h"
#include "platform/okna/ImageBox.h"
#include "ui/Panel.h"

namespace {

// Checks that refreshing the route profile paints only an area the size of Profil within the
// larger picture of ImProfil. The picture is first flooded with a marker colour, so a pixel that
// still has it was not reached by the drawing.
const QColor White(255, 255, 255);
const QColor Grid(219, 219, 219);
const QColor Outside(10, 200, 10);

using ProfilOkna = testsupport::OknoTest;

TEST_F(ProfilOkna, ObnovProfilDrawsIntoTheMainWindowsBox)
{
    testsupport::misto("A", "300");
    testsupport::misto("B", "700");
    testsupport::cesta("A", "B", "25.00");
    BodyTrasy = {TBod{"A"}, TBod{"B"}};
    okno->ImProfil->picture().fill(Outside);
    ObnovProfil();
    const QImage& p = okno->ImProfil->picture();
    const int w = okno->Profil->width(), h = okno->Profil->height();
    EXPECT_EQ(p.pixelColor(w - 1, 5), White);
    EXPECT_EQ(p.pixelColor(w + 5, 5), Outside);
    EXPECT_EQ(p.pixelColor(5, h + 5), Outside);
    // The expected grid column comes from the scale for this route, 25 km long between 300 and
    // 700, so the check follows the box's size.
    EXPECT_EQ(p.pixelColor(MeritkoProfilu{w, h, 0, 0, 25, 300, 700}.x(2), 5), Grid);
}

} // namespace
