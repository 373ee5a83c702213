// The main window's shell: the skin frame, the tabs with their panels and lists, the button
// row, and the layout that follows the window's size.
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <functional>

#include "art/Art.h"
#include "diary/okna/Denik.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "ui/Nastaveni.h"
#include "ui/Panel.h"
#include "ui/PanelVzhled.h"
#include "ui/SeznamMist.h"
#include "ui/Start.h"
#include "ui/Hlidej.h"
#include "ui/Klavesy.h"

namespace {

// Parts of fixed size, the corners and the two upper sides, come with roztazeny false. The rest
// are stretched, so FormResize has to set geometry but no pictures.
platform::ImageBox* dilRamu(QWidget* okno, const char* nazev, QRect misto, bool roztazeny)
{
    auto* dil = new platform::ImageBox(okno);
    dil->setPicture(art::picture(QString::fromLatin1(nazev)));
    dil->setStretch(roztazeny);
    dil->setGeometry(misto);
    return dil;
}

// The tab picture's white is where the top bar shows through.
QImage bezBile(const QImage& obrazek)
{
    // The conversion guarantees 32-bit pixels, which the QRgb cast of the scan lines relies on.
    // The work is done on vysledek, so the picture passed in keeps its white.
    QImage vysledek = obrazek.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < vysledek.height(); ++y) {
        auto* radek = reinterpret_cast<QRgb*>(vysledek.scanLine(y));
        // The mask drops the alpha byte, so 0xFFFFFFFF and 0x00FFFFFF both count as white and
        // become 0, fully transparent. A near-white such as 0xFFFEFEFE stays.
        for (int x = 0; x < vysledek.width(); ++x)
            if ((radek[x] & 0xFFFFFF) == 0xFFFFFF)
                radek[x] = 0;
    }
    return vysledek;
}

platform::ImageBox* tlacitko(QWidget* okno, const char* nazev, int x, int y)
{
    auto* t = new platform::ImageBox(okno);
    t->setPicture(art::picture(QString::fromLatin1(nazev)));
    t->setGeometry(x, y, 50, 20);
    t->hide();
    return t;
}

// While an image button is held down its pressed twin stands in for it; letting go over the
// button is the click.
void stiskni(platform::ImageBox* tlacitko, platform::ImageBox* stisknute, std::function<void()> klik)
{
    // The grab brings the release to the twin even when the pointer has left the button; without
    // it the twin could stay on screen after the mouse is let go elsewhere.
    tlacitko->onMouseDown = [tlacitko, stisknute](QMouseEvent*) {
        tlacitko->hide();
        stisknute->show();
        stisknute->grabMouse();
    };
    // Both images get the same release handler because either may receive the event. The isHidden
    // test makes a second release, or one without a press, do nothing.
    const auto pusteni = [tlacitko, stisknute, klik](QMouseEvent* e) {
        if (stisknute->isHidden())
            return;
        stisknute->releaseMouse();
        stisknute->hide();
        tlacitko->show();
        // The hit test uses the normal button's rectangle, not the twin's shifted one. The grab is
        // given up and the images are swapped back before klik runs, so a dialog opened by klik
        // can receive the mouse.
        const QPoint v = tlacitko->mapFromGlobal(e->globalPosition().toPoint());
        if (tlacitko->rect().contains(v))
            klik();
    };
    tlacitko->onMouseUp = pusteni;
    stisknute->onMouseUp = pusteni;
}

Stitek* stitekListy(QWidget* okno, const QString& text, int x, int y)
{
    auto* s = new Stitek(text, okno);
    vzhled::UpravStitek(s);
    s->adjustSize();
    s->move(x, y);
    return s;
}

// A report list on a tab panel: the panel's background, bold navy text, no frame.
template <typename Seznam>
void upravSeznam(Seznam* seznam, QWidget* panel)
{
    seznam->setParent(panel);
    seznam->setGeometry(0, 0, panel->width(), panel->height());
    seznam->setFrameShape(QFrame::NoFrame);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(true);
    seznam->setFont(f);
    QPalette pal = seznam->palette();
    for (auto role : {QPalette::Base, QPalette::Window})
        pal.setColor(role, BarvaPozadi);
    pal.setColor(QPalette::Text, BarvaTextu);
    seznam->setPalette(pal);
    seznam->setAutoFillBackground(true);
    // Column 0 is hidden at width 0; the columns keep their order.
    seznam->header()->setMinimumSectionSize(0);
    seznam->header()->setSectionsClickable(true);
    seznam->header()->setSectionsMovable(false);
    // Without tracking, move events would arrive only while a mouse button is held, and the
    // MouseMove filters of vytvorSeznamy would not run on plain hovering.
    seznam->viewport()->setMouseTracking(true);
    seznam->setSortedByCaption(true);
}

// The panel leaves 15 pixels for the left side of the frame and 10 for the right; 25 + 215 = 240
// is where PaMid begins.
QWidget* panelZalozky(QWidget* okno)
{
    auto* panel = new QWidget(okno);
    panel->setGeometry(15, 25, okno->width() - 25, 215);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, BarvaPozadi);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    return panel;
}

template <typename Seznam>
void zarovnejZahlavi(Seznam* seznam, int sloupec, Qt::Alignment zarovnani)
{
    seznam->setHeaderAlignment(sloupec, zarovnani);
}

// Column click: with sorting off every row gets its new caption, then the list sorts once.
template <typename Klic>
void seradPodle(platform::ListView* seznam, Klic klic)
{
    seznam->setCaptions(klic);
}

// The first two columns share key 0, then the key runs one behind the column: 2 gives 1, 8 gives
// 7. A negative section number also gives 0, so the unsigned cast cannot wrap.
std::uint8_t klicZeSloupce(int sloupec) { return std::uint8_t(sloupec <= 0 ? 0 : sloupec - 1); }

} // namespace

// The order matters: vytvorZalozky makes the Mista and Denik panels in which vytvorSeznamy puts
// its lists. Cesty and ListTrasy must exist before the call. Once vytvorRam has set PaUp,
// FormResize goes past its early return and touches those panels and lists, so the window must not
// be resized until they are made.
void Tform1::vytvorShell()
{
    vytvorRam();
    vytvorZalozky();
    vytvorSeznamy();
    vytvorMenu();

    TlPridej = tlacitko(this, "TlPridej", 56, 245);
    TlPridej2 = tlacitko(this, "TlPridej2", 58, 247);
    TlOprav = tlacitko(this, "TlOprav", 120, 245);
    TlOprav2 = tlacitko(this, "TlOprav2", 122, 247);
    TlSmaz = tlacitko(this, "TlSmaz", 184, 245);
    TlSmaz2 = tlacitko(this, "TlSmaz2", 186, 247);
    TlGrafy = tlacitko(this, "TlGrafy", 248, 245);
    TlGrafy2 = tlacitko(this, "TlGrafy2", 250, 247);
    stiskni(TlPridej, TlPridej2, [this] { PridejClick(); });
    stiskni(TlOprav, TlOprav2, [this] { OprevClick(); });
    stiskni(TlSmaz, TlSmaz2, [this] { SmazClick(); });
    stiskni(TlGrafy, TlGrafy2, [] { TlStatistikaClick(); });
    LSouborDeniku = stitekListy(this, QString(), 311, 248);
    // LPristup lies at the same x as TlGrafy, 248, so the two must not be shown together;
    // PrepniZalozku hides both before it shows what a tab needs.
    LPristup = stitekListy(this, QStringLiteral("Přístup"), 248, 248);
    for (Stitek* s : {LSouborDeniku, LPristup}) {
        s->hide();
        s->onClick = [this, s] { LTrasyClick(s); };
    }
}

// The parts meet edge to edge: at a width of 600 PaUp runs from 15 to 590, where PaRightUp takes
// the last 10 pixels. The upper sides end at 270 and the lower sides go on to h - 10. FormResize
// repeats these numbers, so both must change together.
void Tform1::vytvorRam()
{
    const int w = W(), h = H();
    PaUp = dilRamu(this, "PaUp", {15, 0, w - 25, 25}, true);
    PaLeftUp = dilRamu(this, "PaLeftUp", {0, 0, 15, 270}, false);
    PaRightUp = dilRamu(this, "PaRightUp", {w - 10, 0, 10, 270}, false);
    PaMid = dilRamu(this, "PaMid", {15, 240, w - 25, 35}, true);
    PaLeftMid = dilRamu(this, "PaLeftMid", {0, 270, 15, h - 280}, true);
    PaRightMid = dilRamu(this, "PaRightMid", {w - 10, 270, 10, h - 280}, true);
    PaLeftDown = dilRamu(this, "PaLeftDown", {0, h - 10, 10, 10}, false);
    PaDown = dilRamu(this, "PaDown", {10, h - 10, w - 20, 10}, true);
    PaRightDown = dilRamu(this, "PaRightDown", {w - 10, h - 10, 10, 10}, false);
    // The frame lies under everything: the strip's scroll buttons sit on the middle bar.
    for (auto* dil : {PaRightDown, PaDown, PaLeftDown, PaRightMid, PaLeftMid, PaMid, PaRightUp, PaLeftUp, PaUp})
        dil->lower();

    // Made after the frame was lowered and before the tab labels, the face lies above the top bar
    // and under the captions. It starts 6 pixels left of the first tab at 360.
    Zalozka = new platform::ImageBox(this);
    Zalozka->setPicture(bezBile(art::picture(QStringLiteral("Zalozka"))));
    Zalozka->setGeometry(354, 0, 70, 25);
}

void Tform1::vytvorZalozky()
{
    const std::pair<Stitek**, const char*> zalozky[] = {
        {&LEdit, "Edit"}, {&LTrasy, "Trasy"}, {&LMista, "Místa"}, {&LDenik, "Deník"}};
    int x = 360;
    for (const auto& [stitek, text] : zalozky) {
        auto* s = stitekListy(this, QString::fromUtf8(text), x, 0);
        s->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        s->resize(62, s->height());
        s->onClick = [this, s] { LTrasyClick(s); };
        *stitek = s;
        x += 64;
    }

    Mista = panelZalozky(this);
    Mista->hide();
    Denik = panelZalozky(this);
    Denik->hide();
}

void Tform1::vytvorSeznamy()
{
    upravSeznam(ListTrasy, Cesty);
    ListTrasy->setColumnWidth(0, 0);
    zarovnejZahlavi(ListTrasy, 2, Qt::AlignRight);
    connect(ListTrasy->header(), &QHeaderView::sectionClicked, this, ui::Hlidane([this](int sloupec) { ListTrasyColumnClick(sloupec); }));
    // When a column width has changed, the next mouse move over the rows refits the last column.
    new FiltrUdalosti(ListTrasy->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove)
            ListTrasyMouseMove();
        return false;
    });

    ListMista = new platform::RowListView;
    upravSeznam(ListMista, Mista);
    ListMista->setColumns({QString(), QString(), QStringLiteral("Název"), QStringLiteral("Výška"), QStringLiteral("Obr"),
                           QStringLiteral("Txt"), QStringLiteral("Poloha X"), QStringLiteral("Poloha Y"),
                           QStringLiteral("Poznámka")},
                          {20, 0, 150, 80, 35, 35, 80, 80, 100}, true);
    ListMista->setIcons(&art::Ikonky());
    ListMista->setTextElideMode(Qt::ElideNone);
    zarovnejZahlavi(ListMista, 3, Qt::AlignRight);
    zarovnejZahlavi(ListMista, 4, Qt::AlignHCenter);
    zarovnejZahlavi(ListMista, 5, Qt::AlignHCenter);
    connect(ListMista->header(), &QHeaderView::sectionClicked, this, ui::Hlidane([this](int sloupec) { ListMistaColumnClick(sloupec); }));
    // The release counts as the click because the list changes its selection on the press, so
    // ListMistaClick finds the new row already selected.
    new FiltrUdalosti(ListMista->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove)
            ListMistaMouseMove();
        else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            ListMistaClick();
        else if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            ListMistaDblClick();
        return false;
    });
    new FiltrUdalosti(ListMista, [this](QEvent* e) {
        if (e->type() == QEvent::KeyRelease)
            ListMistaKeyUp(static_cast<QKeyEvent*>(e)->key());
        if (e->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(e)->key();
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                ListMistaKeyPress(klavesa);
                return true;
            }
        }
        return false;
    });

    ListDenik = new platform::ListView;
    upravSeznam(ListDenik, Denik);
    // Titles and widths are matched by position. Column 8 has width 0, so the stretched column is
    // 7.
    ListDenik->setColumns({QString(), QStringLiteral("Datum"), QStringLiteral("Oblast"), QStringLiteral("Trasa"),
                           QStringLiteral("km"), QStringLiteral("km/h"), QStringLiteral("Txt"), QStringLiteral("Poznámka"),
                           QString()},
                          {0, 80, 120, 120, 60, 50, 35, 100, 0}, true);
    zarovnejZahlavi(ListDenik, 4, Qt::AlignRight);
    zarovnejZahlavi(ListDenik, 5, Qt::AlignRight);
    zarovnejZahlavi(ListDenik, 6, Qt::AlignHCenter);
    new FiltrUdalosti(ListDenik->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove)
            ListDenikMouseMove();
        return false;
    });

    // The widths above must be set first, as the last column gets what the others leave. The
    // indexes 3, 8 and 7 are repeated in FormResize and the mouse-move handlers and must follow a
    // change of columns.
    for (QTreeView* seznam : std::initializer_list<QTreeView*>{ListTrasy, ListMista, ListDenik})
        RoztahniPosledniSloupec(seznam, seznam == ListTrasy ? 3 : seznam == ListMista ? 8 : 7);
}

void Tform1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ui::Hlidej([this] { FormResize(); });
}

void Tform1::FormResize()
{
    // A resize can come before vytvorShell has run; PaUp is then still null and there is nothing
    // to lay out.
    if (!PaUp)
        return;
    const int w = W(), h = H();
    PaUp->resize(w - 25, 25);
    PaMid->resize(w - 25, 35);
    PaDown->setGeometry(10, h - 10, w - 20, 10);
    PaRightUp->move(w - 10, 0);
    PaRightMid->setGeometry(w - 10, 270, 10, h - 280);
    PaRightDown->move(w - 10, h - 10);
    PaLeftDown->move(0, h - 10);
    PaLeftMid->resize(15, h - 280);

    const std::pair<QWidget*, QTreeView*> panely[] = {{Denik, ListDenik}, {Mista, ListMista}, {Cesty, ListTrasy}};
    for (const auto& [panel, seznam] : panely) {
        panel->resize(w - 25, 215);
        seznam->resize(w - 25, 215);
    }
    RoztahniPosledniSloupec(ListDenik, 7);
    RoztahniPosledniSloupec(ListMista, 8);
    RoztahniPosledniSloupec(ListTrasy, 3);

    Trasa->resize(w - 25, 215);
    // The profile starts under the middle bar, 240 + 35 = 275, and ends at h - 10, where the
    // bottom frame begins.
    Profil->setGeometry(15, 275, w - 25, h - 285);
    BtnVpred->move(w - BtnVpred->width() - 10, 245);

    // Without a first point there is no route to draw. A hidden strip is skipped, but the profile
    // is refreshed whichever tab is shown. NastavListu runs after BtnVpred has moved, since that
    // button bounds the thumb's track.
    if (PrvniBod()) {
        if (!Trasa->isHidden())
            PrekresliTrasu();
        ObnovProfil();
    }
    NastavListu();
}

// The last column gets W() - 45 less the widths before it. For the list of places these start as
// 480 in sum, so a window 700 wide leaves 700 - 45 - 480 = 175, and one 500 wide gives 0.
void Tform1::RoztahniPosledniSloupec(QTreeView* seznam, int posledni)
{
    int ostatni = 0;
    for (int i = 0; i < posledni; ++i)
        ostatni += seznam->columnWidth(i);
    // A list cannot take a negative width; the column then just vanishes.
    seznam->setColumnWidth(posledni, std::max(0, W() - 45 - ostatni));
}

void Tform1::PrepniZalozku(QLabel* zalozka)
{
    // The four tabs go back to y = 0: that position marks a tab as inactive, and LTrasyClick reads
    // it.
    for (QLabel* s : {LEdit, LTrasy, LMista, LDenik}) {
        s->move(s->x(), 0);
        vzhled::NastavBarvuTextu(s, vzhled::BarvaNaDrevu());
    }
    // Everything is hidden first and the branches below show what belongs to the tab, so a control
    // added to a tab must be listed here too, or it stays after a switch.
    for (QWidget* w : std::initializer_list<QWidget*>{Denik, Trasa, Mista, Cesty, TlPridej, TlSmaz, TlOprav, TlGrafy,
                                                      LPristup, LSouborDeniku})
        w->hide();
    // For the second tab, at 424, the face moves to 418. The chosen label drops to y = 4, so
    // another click on it is ignored.
    Zalozka->move(zalozka->x() - 6, 0);
    zalozka->move(zalozka->x(), 4);
    vzhled::NastavBarvuTextu(zalozka, vzhled::BarvaAktivniZalozky());

    if (zalozka == LEdit) {
        Trasa->show();
        if (PrvniBod() && !MUlozit->isEnabled())
            PrekresliTrasu();
        if (!Starty->isHidden())
            EStart->setFocus();
    } else if (zalozka == LDenik) {
        for (QWidget* w : std::initializer_list<QWidget*>{Denik, TlPridej, TlSmaz, TlOprav, TlGrafy, LSouborDeniku})
            w->show();
    } else if (zalozka == LMista) {
        for (QWidget* w : std::initializer_list<QWidget*>{Mista, TlPridej, TlSmaz, TlOprav})
            w->show();
        NactiSeznamMist();
    } else if (zalozka == LTrasy) {
        Cesty->show();
        NactiSeznamTras();
    }
    NastavListu();
}

// Only an inactive tab sits at the top of the bar; the labels of the button row share the
// handler but never lie there.
void Tform1::LTrasyClick(QLabel* stitek)
{
    if (stitek->y() == 0)
        PrepniZalozku(stitek);
}

void Tform1::ListMistaClick() { UkazPristup(); }

void Tform1::ListMistaKeyUp(int klavesa)
{
    if (ui::jeNavigacniKlavesa(klavesa))
        UkazPristup();
}

void Tform1::ListMistaMouseMove() { RoztahniPosledniSloupec(ListMista, 8); }
void Tform1::ListTrasyMouseMove() { RoztahniPosledniSloupec(ListTrasy, 3); }
void Tform1::ListDenikMouseMove() { RoztahniPosledniSloupec(ListDenik, 7); }

void Tform1::ListMistaColumnClick(int sloupec)
{
    ListMistaKlic = klicZeSloupce(sloupec);
    SeradSeznamMist();
}

void Tform1::ListTrasyColumnClick(int sloupec)
{
    // The key is stored first, because KlicRazeniTras is given only the row.
    ListTrasyKlic = klicZeSloupce(sloupec);
    seradPodle(ListTrasy, [](const QTreeWidgetItem& radek) { return KlicRazeniTras(radek); });
}
