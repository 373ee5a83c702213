/*
 * Shows the route statistics in a dialog with two tabs: labels for the elevation figures and a
 * drawn picture for the km of each path kind. StatistikaTrasy computes the figures from the global
 * route and either reports why it cannot or passes the finished texts to ZobrazTexty. One window
 * is built on first need and reused, so each successful run replaces the texts of the last.
 * Filling and opening are separate steps, so the texts can be had without showing the window.
 */
#include "output/okna/Stat.h"

#include <QFont>
#include <QPalette>

#include "database/Slovniky.h"
#include "database/Texty.h"
#include "planning/Symboly.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "ui/Panel.h"
#include "ui/Hlidej.h"

namespace {

const QColor Kastanova(128, 0, 0); // climbing rows
const QColor Namornicka(0, 0, 128); // descending rows

// A default QColor is invalid and leaves the normal text colour. The size is adjusted after the
// font is set, because bold text is wider.
QLabel* Popisek(QWidget* rodic, const QString& text, int x, int y, bool tucny, const QColor& barva)
{
    auto* l = new QLabel(text, rodic);
    QFont f = l->font();
    f.setBold(tucny);
    l->setFont(f);
    if (barva.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, barva);
        l->setPalette(pal);
    }
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

TFStatistika::TFStatistika(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Statistika"));
    setFixedSize(450, 367);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    // First in the tab order, so it has the focus when the window opens.
    BZavri = new QPushButton(QStringLiteral("&Zavřít"), this);
    BZavri->setGeometry(182, 334, 75, 25);
    connect(BZavri, &QPushButton::clicked, this, ui::Hlidane([this] { BZavriClick(); }));

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(8, 8, 425, 313);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Výškové údaje"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Cesta"));
    PageControl1->setCurrentIndex(0);

    // Holds the addresses of the label members, so that one loop can create the labels and store
    // them.
    struct Popis {
        QLabel** popis;
        const char* text;
        QLabel** hodnota;
        QColor barva;
    };
    // The order here sets only the position of the rows on the tab; the pairing of texts with
    // labels is made in ZobrazTexty.
    const Popis popisy[] = {
        {&LNejvyssiBod, "Nejvyšší bod", &Nejvyssi, QColor()},
        {&LNejnizsiBod, "Nejnižší bod", &Nejnizsi, QColor()},
        {&LPrevyseni, "Převýšení", &Prevyseni, QColor()},
        {&LNastoupano, "Nastoupáno", &Nastoupano, Kastanova},
        {&LSjeto, "Sjeto", &Sjeto, Namornicka},
        {&LStoupaniVUseku, "Stoupání v úseku", &Stoupani, Kastanova},
        {&LKlesaniVUseku, "Klesání v úseku", &Klesani, Namornicka},
        {&LPrumSklonVzhuru, "Prům. sklon vzhůru", &SklonVzhuru, Kastanova},
        {&LPrumSklonDolu, "Prům. sklon dolů", &SklonDolu, Namornicka},
        {&LNejprudsiStoupani, "Nejprudší stoupání", &NejStoupani, Kastanova},
        {&LNejprudsiKlesani, "Nejprudší klesání", &NejKlesani, Namornicka},
    };
    int radek = 0;
    for (const Popis& p : popisy) {
        // Rows are 24 pixels apart, from 14 for the first to 254 for the eleventh. The first three
        // have short captions, so their values start at 90 instead of 114.
        const int y = 14 + 24 * radek;
        *p.popis = Popisek(TabSheet1, QString::fromUtf8(p.text), 18, y, false, p.barva);
        *p.hodnota = Popisek(TabSheet1, QString(), radek < 3 ? 90 : 114, y, true, p.barva);
        ++radek;
    }

    ICesty = new platform::ImageBox(TabSheet2);
    ICesty->setGeometry(16, 10, 345, 255);
    // The picture keeps this fixed size and has the window's button colour as its background.
    ICesty->makePicture(345, 255, palette().color(QPalette::Button));
}

// Pairs each caption with its value label from top to bottom. ZobrazTexty relies on this order.
std::array<TFStatistika::Radek, 11> TFStatistika::Radky() const
{
    return {{{LNejvyssiBod, Nejvyssi},
             {LNejnizsiBod, Nejnizsi},
             {LPrevyseni, Prevyseni},
             {LNastoupano, Nastoupano},
             {LSjeto, Sjeto},
             {LStoupaniVUseku, Stoupani},
             {LKlesaniVUseku, Klesani},
             {LPrumSklonVzhuru, SklonVzhuru},
             {LPrumSklonDolu, SklonDolu},
             {LNejprudsiStoupani, NejStoupani},
             {LNejprudsiKlesani, NejKlesani}}};
}

void TFStatistika::ZobrazTexty(const TextyStatistiky& t)
{
    // Entry i must belong to row i of Radky(), as the two are matched by index alone; a row added
    // or moved in one has to change in the other. The pointers lead into t and serve only during
    // this call.
    const QString* hodnoty[] = {&t.Nejvyssi,    &t.Nejnizsi,  &t.Prevyseni,   &t.Nastoupano,
                                &t.Sjeto,       &t.Stoupani,  &t.Klesani,     &t.SklonVzhuru,
                                &t.SklonDolu,   &t.NejStoupani, &t.NejKlesani};
    const auto radky = Radky();
    for (std::size_t i = 0; i < radky.size(); ++i) {
        radky[i].hodnota->setText(*hodnoty[i]);
        // The labels are in no layout, so a longer text would be cut off at the old width.
        radky[i].hodnota->adjustSize();
    }
    // The picture below holds only pixels, so the texts themselves are kept in the window as well.
    TextyCest = t.TextyCest;

    QImage& obraz = ICesty->picture();
    {
        platform::Canvas c(obraz);
        c.brush.color = palette().color(QPalette::Button);
        // Clears the previous run's drawing, which would otherwise show through under the new
        // texts.
        c.FillRect(0, 0, obraz.width(), obraz.height());
        // Kind 0 gets no row. Kind 3, for example, has its text at y 75 and its sample line at 82,
        // from x 10 to 70, about level with the middle of the text.
        for (int k = 1; k <= 8; ++k) {
            const int y = 25 * k;
            KresliCestu(k, c, 10, y + 7, 70, y + 7, 1);
            c.TextOut(90, y, TypyCest[std::size_t(k)]);
            // Only the km are bold; switching back keeps the next kind's name plain.
            c.font.bold = true;
            c.TextOut(200, y, TextyCest[std::size_t(k)]);
            c.font.bold = false;
        }
        // The total takes the ninth place in the same spacing, 25 * 9 = 225, and so still fits
        // into the picture's height of 255.
        c.TextOut(90, 225, DejText(Texty::CelkovaVzdalenost));
        c.font.bold = true;
        c.TextOut(200, 225, TextyCest[9]);
        c.font.bold = false;
    }
    ICesty->update();
}

void TFStatistika::BZavriClick() { close(); }

// The window is a child of the main window, so Qt deletes it together with that one.
TFStatistika* OknoStatistiky()
{
    if (!FStatistika)
        FStatistika = new TFStatistika(form1);
    return FStatistika;
}

// False means that the user has already been told the reason, so a caller needs no message of its
// own.
bool StatistikaTrasy()
{
    // Everything is computed, and may fail, before any text of the window changes.
    const VysledekStatistiky v = SpoctiStatistiku(BodyTrasy);
    // A refusal returns before OknoStatistiky is called, so it neither creates the window nor
    // touches the texts of an earlier run.
    if (v.odmitnuti != OdmitnutiStatistiky::Zadne) {
        platform::Informace(TextOdmitnuti(v.odmitnuti));
        return false;
    }
    OknoStatistiky()->ZobrazTexty(FormatujStatistiku(v.data));
    return true;
}

void MStatistikaClick()
{
    // Opened only once the texts are in place, since exec does not return until the window is
    // closed.
    if (StatistikaTrasy())
        OknoStatistiky()->exec();
}
