// The strip's cards and segments, the wrapped texts on them, the hover outline and the scroll
// thumb. The continuation choices and the start panel are in PasVolby.cpp.
#include "Pas.h"

#include "PasPlatno.h"
#include "art/Art.h"
#include "database/Model.h"
#include "planning/Symboly.h"
#include "planning/Trasa.h"
#include "platform/Convert.h"
#include "ui/Panel.h"

using platform::Canvas;

namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kArial = QStringLiteral("Arial");
const QString kMetru = QStringLiteral(" m n.m.");

struct StavPlatna {
    platform::CanvasPen pen;
    platform::CanvasBrush brush;
    platform::CanvasFont font;
};
StavPlatna stavPlatna;
Canvas* otevrenePlatno = nullptr;

void pismo(Canvas& c, const QString& jmeno, int body)
{
    c.font.name = jmeno;
    c.font.size = body;
    c.font.pixelHeight = 0;
}

} // namespace

PlatnoPasu::PlatnoPasu()
{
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
    stavPlatna = {platno_->pen, platno_->brush, platno_->font};
    otevrenePlatno = nullptr;
    vlastni_.reset();
    form1->ImTrasa->update();
}

int VyskaProStoupani(const QString& vyska)
{
    if (vyska.isEmpty() || vyska == QLatin1String("-"))
        return 0;
    return platform::StrToInt(vyska);
}

QString TextStoupani(int rozdil)
{
    const QString text = QString::number(rozdil);
    return text.startsWith(QLatin1Char('-')) ? text : QStringLiteral("+") + text;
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

    std::size_t i = std::size_t(std::max(first, 1) - 1);
    const TUzel* predchozi = (i == 0 || i >= BodyTrasy.size()) ? nullptr : NajdiUzel(BodyTrasy[i - 1].Nazev);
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

void KresliKartuMista(Canvas& c, int x, int y, const QString& nazev, const QString& vyska,
                      const QString& vzdalenost, const QString& pozn, int typ, bool maObrazek, bool maText)
{
    c.Draw(x, y, art::picture(QStringLiteral("ImSlozka")));
    c.font.color = BarvaTextu;
    c.font.bold = false;
    c.font.italic = false;
    c.brush = {BarvaKarty, platform::BrushStyle::Solid};
    c.TextOut(x + (97 - c.TextWidth(vzdalenost)) / 2 - 4, y + 74, vzdalenost);
    const QString metru = vyska + kMetru;
    c.TextOut(x + (97 - c.TextWidth(metru)) / 2 - 4, y + 62, metru);

    c.font.bold = true;
    KresliZalomenyText(c, x + 2, y + 23, nazev, 83, 13, 3);

    c.font.bold = false;
    pismo(c, kArial, 7);
    c.brush.color = BarvaPozadi;
    KresliZalomenyText(c, x + 1, 169, pozn, 87, 10, 4);
    pismo(c, kSansSerif, 8);

    KresliIkonu(typ, c, x + 37, y + 5);
    if (maObrazek)
        c.Draw(x + 38, y - 27, art::picture(QStringLiteral("ImFoto")));
    if (maText)
        c.Draw(x + 38, y - 14, art::picture(QStringLiteral("ImText")));
}

void KresliUsek(Canvas& c, int x, int y, const QString& delka, const QString& vyskaOd,
                const QString& vyskaDo, const QString& pozn, int cesta, int znaceni1, int znaceni2)
{
    if (znaceni1 != 0 || znaceni2 != 0 || cesta != 0) {
        c.brush = {BarvaPozadi, platform::BrushStyle::Solid};
        KresliZnaceni(znaceni1, c, x, y + 5, 59);
        KresliZnaceni(znaceni2, c, x, y + 9, 59);
        KresliCestu(cesta, c, x, y - 1, x + 59, y - 1, 1);
    } else {
        KresliSipku(c, x, y + 3, x + 59, y + 3);
    }

    c.font.color = BarvaTextu;
    c.brush = {BarvaPozadi, platform::BrushStyle::Solid};
    c.font.italic = true;
    c.TextOut(x + 3, y - 16, QStringLiteral("+") + delka + QStringLiteral(" km"));

    const QString stoupani = TextStoupani(VyskaProStoupani(vyskaDo) - VyskaProStoupani(vyskaOd));
    c.font.color = stoupani.startsWith(QLatin1Char('-')) ? QColor(0, 0, 255) : QColor(255, 0, 0);
    c.TextOut(x + 3, y - 28, stoupani + kMetru);

    c.font.italic = false;
    c.font.bold = false;
    pismo(c, kArial, 7);
    c.font.color = BarvaTextu;
    KresliZalomenyText(c, x - 13, 0, pozn, 87, 10, 4);
    pismo(c, kSansSerif, 8);
}

void KresliZalomenyText(Canvas& c, int x, int y, const QString& text, int w, int h, int n)
{
    QString zbytek = text + QLatin1Char(' ');
    for (int i = 0; !zbytek.isEmpty() && i < n; ++i) {
        QString radek;
        while (!zbytek.isEmpty()) {
            const qsizetype mezera = zbytek.indexOf(QLatin1Char(' '));
            const QString slovo = zbytek.left(mezera);
            // A line takes at least one word, however long.
            if (!radek.isEmpty() && c.TextWidth(radek + QLatin1Char(' ') + slovo) > w)
                break;
            zbytek.remove(0, mezera + 1);
            radek = radek.isEmpty() ? slovo : radek + QLatin1Char(' ') + slovo;
        }
        const int top = y + i * h;
        c.TextRect(x, top, x + w, top + h, x + (w - c.TextWidth(radek)) / 2, top, radek);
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
    c->pen.mode = platform::PenMode::Not;
    c->Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
    c->pen.mode = platform::PenMode::Copy;
}

void NastavZvyrazneni(int left, int top, int right, int bottom) { Zvyrazneni = {left, top, right, bottom}; }

void NastavListu()
{
    if (!form1)
        return;
    Tform1& f = *form1;
    const int n = KaretVZobrazeni();
    const int rozsah = PocetBoduTrasy() - n + 3;
    if (rozsah > 0 && !f.Trasa->isHidden()) {
        if (f.Lista2->isHidden())
            f.Lista->show();
        f.BtnZpet->show();
        f.BtnVpred->show();
        const int draha = f.BtnVpred->x() - f.BtnZpet->x() - f.BtnZpet->width() - f.Lista->width();
        int left;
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
