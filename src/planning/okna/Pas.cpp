// The strip drawn onto the main window: its image's long-lived canvas, the route's cards,
// the hover outline and the scroll thumb. The continuation choices and the start panel are
// in PasVolby.cpp.
#include "planning/okna/Pas.h"

#include "database/Model.h"
#include "planning/Trasa.h"
#include "planning/okna/PasPlatno.h"
#include "planning/okna/Trasa.h"
#include "platform/Convert.h"
#include "ui/Panel.h"

using platform::Canvas;

namespace {

struct StavPlatna {
    platform::CanvasPen pen;
    platform::CanvasBrush brush;
    platform::CanvasFont font;
};
// Outlives every canvas: the next outermost guard starts with the pen, brush and font that the
// last one left.
StavPlatna stavPlatna;
// The canvas of the outermost live guard, not owned here; null while no guard is alive.
Canvas* otevrenePlatno = nullptr;

} // namespace

PlatnoPasu::PlatnoPasu()
{
    // A nested guard borrows the open canvas and leaves vlastni_ null, so its destructor does
    // nothing. VyplnPas inside KresliTrasu therefore draws on the same canvas and causes no
    // repaint of its own.
    if (otevrenePlatno) {
        platno_ = otevrenePlatno;
        return;
    }
    vlastni_ = std::make_unique<Canvas>(form1->ImTrasa->picture());
    platno_ = vlastni_.get();
    platno_->pen = stavPlatna.pen;
    platno_->brush = stavPlatna.brush;
    platno_->font = stavPlatna.font;
    otevrenePlatno = platno_;
}

PlatnoPasu::~PlatnoPasu()
{
    if (!vlastni_)
        return;
    // Copied out first, because the pen, brush and font live in the canvas that the reset below
    // destroys.
    stavPlatna = {platno_->pen, platno_->brush, platno_->font};
    otevrenePlatno = nullptr;
    vlastni_.reset();
    form1->ImTrasa->update();
}

void VyplnPas(int left, int right)
{
    if (!form1)
        return;
    PlatnoPasu c;
    c->brush = {BarvaPozadi, platform::BrushStyle::Solid};
    c->FillRect(left, 0, right, form1->Trasa->height());
}

void KresliTrasu(int first, int last)
{
    PocetKaret = 0;
    if (!form1)
        return;
    double d = VzdalenostBodu(first).km;
    form1->TrasaZpet->hide();
    form1->CHledat->setCurrentIndex(0);
    form1->CHledat->hide();
    form1->Dalsi->hide();

    PlatnoPasu c;
    VyplnPas(0, form1->Trasa->width());
    NastavZvyrazneni(0, 0, 0, 0);

    // first counts from 1: first = 3 starts at index 2, with index 1 as the previous place. The
    // clamp keeps 0 or a negative value from wrapping to a huge unsigned index.
    std::size_t i = std::size_t(std::max(first, 1) - 1);
    const TUzel* predchozi = (i == 0 || i >= BodyTrasy.size()) ? nullptr : NajdiUzel(BodyTrasy[i - 1].Nazev);
    // last is inclusive and may lie past the route's end, as PrekresliTrasu passes it. At most 20
    // cards are drawn, filling PamBody slots 1 to 20.
    for (int s = 0; s <= last - first && i < BodyTrasy.size() && s <= 19; ++s, ++i) {
        const QString& nazev = BodyTrasy[i].Nazev;
        const TUzel* uzel = NajdiUzel(nazev);
        const int x = s * SirkaKarty;
        PamBody[std::size_t(s + 1)] = {nazev, {x, 89, x + 90, 161}};
        ++PocetKaret;
        const THrana* hrana = nullptr;
        QString vzdalenost = QStringLiteral("START");
        if (i > 0) {
            hrana = NajdiHranu(nazev, BodyTrasy[i - 1].Nazev);
            d += DelkaVKm(DelkaHrany(hrana, QStringLiteral("0.001")));
            vzdalenost = platform::FloatToStrF(d, 2) + QStringLiteral(" km");
        }
        KresliKartuMista(*c, x, 69, nazev, VyskaUzlu(uzel, QStringLiteral("?")), vzdalenost,
                         PoznamkaUzlu(uzel, QString()), TypUzlu(uzel, 40), UzelMaObrazek(uzel, false),
                         UzelMaText(uzel, false));
        if (i > 0) {
            KresliUsek(*c, x - 33, 75, DelkaHrany(hrana, QStringLiteral("0")),
                       VyskaUzlu(predchozi, QStringLiteral("0")), VyskaUzlu(uzel, QStringLiteral("0")),
                       PoznamkaHrany(hrana, QString()), TypHrany(hrana, 0), Znaceni1Hrany(hrana, 0),
                       Znaceni2Hrany(hrana, 0));
            // The segment into the leftmost card lies partly outside the strip; it is not a target.
            if (s >= 1)
                PamHrany[std::size_t(s)] = {nazev, BodyTrasy[i - 1].Nazev, {x - 34, 47, x + 26, 88}};
        }
        predchozi = uzel;
    }
}

void ZvyrazniObdelnik(int left, int top, int right, int bottom)
{
    if (!form1)
        return;
    PlatnoPasu c;
    c->pen.color = QColor(0, 0, 0);
    c->pen.width = 2;
    c->pen.style = platform::PenStyle::Solid;
    // Not inverts the pixels under the line, so a second call with the same rectangle erases the
    // outline.
    c->pen.mode = platform::PenMode::Not;
    c->Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
    // The pen outlasts this guard; left in Not, it would make later drawings invert too.
    c->pen.mode = platform::PenMode::Copy;
}

void NastavListu()
{
    if (!form1)
        return;
    Tform1& f = *form1;
    const int n = KaretVZobrazeni();
    // The largest value of PrvniZobrazeny - 1 that PosunVpred reaches. With 10 points and n = 6 it
    // is 7: PrvniZobrazeny runs from 1 to 8 and the thumb from 0/7 to 7/7 of its travel.
    const int rozsah = PocetBoduTrasy() - n + 3;
    if (rozsah > 0 && !f.Trasa->isHidden()) {
        if (f.Lista2->isHidden())
            f.Lista->show();
        f.BtnZpet->show();
        f.BtnVpred->show();
        // The thumb's free travel: the gap between the two buttons less its own width.
        const int draha = f.BtnVpred->x() - f.BtnZpet->x() - f.BtnZpet->width() - f.Lista->width();
        int left;
        // PocetKaret comes from the last drawing, which PosunZpet and PosunVpred redo only after
        // this call. With n - 4 cards or fewer the thumb rests against the right button.
        if (n - 4 < PocetKaret)
            left = f.BtnZpet->x() + f.BtnZpet->width() + ((PrvniZobrazeny - 1) * draha) / rozsah;
        else
            left = f.BtnVpred->x() - f.Lista->width();
        f.Lista->move(left, f.Lista->y());
        f.Lista2->move(left + 2, f.Lista2->y());
    } else {
        f.Lista->hide();
        f.BtnZpet->hide();
        f.BtnVpred->hide();
    }
}
