/*
 * Shows the map in a modal dialog, turns mouse and keys into view changes, route steps and edits,
 * and prints the same map on one page. View changes go through the shared view state of
 * map/Mapa.h, and Prekresli then draws it into the picture, which also rebuilds the hot-spot
 * lists. A mouse press looks up those lists to build a menu whose first entry fixes the action and
 * whose other entries carry list positions; PopMapaClick turns a position back into a place or
 * path. FormShow has to run before resizing has any effect on the view, because it computes the
 * boxes and records the panel's size. Printing borrows the scale for one drawing and leaves the
 * hot spots alone, so the screen stays usable afterwards.
 */
#include "map/okna/MapaOkno.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/Art.h"
#include "database/Model.h"
#include "database/Oznameni.h"
#include "database/Texty.h"
#include "map/Mapa.h"
#include "map/okna/Vysvetlivky.h"
#include "planning/Hledej.h"
#include "planning/Trasa.h"
#include "planning/okna/Hledej.h"
#include "planning/okna/Pas.h"
#include "planning/okna/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Error.h"
#include "ui/Editace.h"
#include "ui/Hlidej.h"
#include "ui/Klavesy.h"
#include "ui/Nastaveni.h"
#include "ui/Panel.h"

using platform::Canvas;
using platform::Round;

namespace {

// Height of the tool strip; the map panel starts right below it and takes the rest of the window.
constexpr int VyskaListy = 33;
// The picture is made once at this size. Each drawing covers only the panel's current size, from
// the picture's top left corner.
constexpr int SirkaObrazu = 1600;
constexpr int VyskaObrazu = 1300;
// Half the side of the square under the mouse, not reached: a square of 39 x 39 pixels.
constexpr int Dosah = 20;
// Paths are sampled every this many pixels from their first place.
constexpr int KrokVzorku = 5;

// The virtual-key codes of the window's keys.
constexpr int VkVlevo = 37;
constexpr int VkNahoru = 38;
constexpr int VkVpravo = 39;
constexpr int VkDolu = 40;
constexpr int VkDelete = 46;
constexpr int VkPlus = 107;  // numeric keypad
constexpr int VkMinus = 109; // numeric keypad

// Returns 0 for a key the map does not use, which the callers take as leave to pass the key on.
// Plus and minus count only from the numeric keypad; the same signs on the main keyboard give 0.
int KodKlavesy(const QKeyEvent& k)
{
    const bool numericka = k.modifiers().testFlag(Qt::KeypadModifier);
    switch (k.key()) {
    case Qt::Key_Left: return VkVlevo;
    case Qt::Key_Up: return VkNahoru;
    case Qt::Key_Right: return VkVpravo;
    case Qt::Key_Down: return VkDolu;
    case Qt::Key_Delete: return VkDelete;
    case Qt::Key_Plus: return numericka ? VkPlus : 0;
    case Qt::Key_Minus: return numericka ? VkMinus : 0;
    default: return 0;
    }
}

// Both comparisons are strict: with the mouse at column 100, columns 81 to 119 match, while 80 and
// 120 do not.
bool podMysi(int x, int y, int mysX, int mysY)
{
    return std::abs(x - mysX) < Dosah && std::abs(y - mysY) < Dosah;
}

// The first sample of the segment under the mouse, walking from its first place toward the
// second every KrokVzorku pixels, the far end itself not sampled.
bool cestaPodMysi(const TMapaHrana& h, int mysX, int mysY)
{
    // Every sample lies within the box of the two ends, so a segment whose box stays a
    // square's half away from the mouse has none under it; most paths end here.
    if (std::max(h.X1, h.X2) <= mysX - Dosah || std::min(h.X1, h.X2) >= mysX + Dosah
        || std::max(h.Y1, h.Y2) <= mysY - Dosah || std::min(h.Y1, h.Y2) >= mysY + Dosah)
        return false;
    // The subtraction is done in doubles, so ends far apart cannot overflow an int.
    const double dx = double(h.X2) - h.X1;
    const double dy = double(h.Y2) - h.Y1;
    double delka = std::sqrt(dx * dx + dy * dy);
    // A path whose ends share a pixel would divide by zero below. Length 1 gives it exactly one
    // sample, at that pixel.
    if (delka == 0)
        delka = 1;
    // The clamp keeps a quotient rounded just past 1 from turning acos into NaN. The angle lies
    // between 0 and pi, so its sine carries no up or down; the sign is put back where y is
    // computed.
    const double a = std::acos(std::clamp(dx / delka, -1.0, 1.0));
    const double kosinus = std::cos(a);
    const double sinus = std::sin(a);
    // From (0, 0) to (30, -40) the length is 50, the cosine 0.6 and the sine 0.8. Step 2 has s =
    // 10, so x = 6 and posun = 8, and since the second end lies higher, y = -8. The last sample is
    // at s = 45.
    for (int krok = 0; double(krok) * KrokVzorku < delka; ++krok) {
        const double s = double(krok) * KrokVzorku;
        const int x = h.X1 + Round(kosinus * s);
        const int posun = Round(sinus * s);
        const int y = h.Y1 + (h.Y2 < h.Y1 ? -posun : posun);
        if (podMysi(x, y, mysX, mysY))
            return true;
    }
    return false;
}

// A menu takes "&" for its shortcut letter; a name shows it as it is.
QString textPolozky(const QString& text)
{
    QString t = text;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The name serves twice: as the object name and as the key of the picture in art. A button without
// a picture of its name there would have no proper icon.
QToolButton* tlacitko(QWidget* rodic, const char* nazev)
{
    auto* b = new QToolButton(rodic);
    b->setObjectName(QString::fromLatin1(nazev));
    b->setIcon(QIcon(QPixmap::fromImage(art::picture(QString::fromLatin1(nazev)))));
    b->setIconSize(QSize(16, 16));
    b->resize(23, 22);
    // The keys belong to the map: no button takes the focus from BPOm.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The scale the screen drew with comes back whatever ends the print drawing.
class DocasneMeritko {
public:
    // Changes the shared Meritko itself, since the drawing takes its scale from there. The view's
    // edges are not touched, so their tie to the panel's size does not hold while this object
    // lives.
    explicit DocasneMeritko(double nasobek) : puvodni_(Meritko) { Meritko = Meritko * nasobek; }
    ~DocasneMeritko() { Meritko = puvodni_; }
    // A copy would write the old scale back a second time, at a moment of its own.
    DocasneMeritko(const DocasneMeritko&) = delete;
    DocasneMeritko& operator=(const DocasneMeritko&) = delete;

private:
    double puvodni_;
};

} // namespace

// The first item is the title, and its Tag tells PopMapaClick what to do with the rest. Further
// items carry the position in MapaBody, or TagCesty plus the position in MapaHrany. A button other
// than left or right gives an empty result; a press with nothing near gives the title alone.
std::vector<PolozkaMapy> PolozkyMapy(Qt::MouseButton tlacitko, int x, int y)
{
    std::vector<PolozkaMapy> polozky;
    int titulek;
    QString text;
    if (tlacitko == Qt::LeftButton) {
        titulek = PocetBoduTrasy() == 0 ? TagStart : TagHledat;
        text = titulek == TagStart ? QStringLiteral("Startovní místo...") : QStringLiteral("Najdi cestu k...");
    } else if (tlacitko == Qt::RightButton) {
        titulek = TagUpravit;
        text = QStringLiteral("Uprav...");
    } else {
        return polozky;
    }
    polozky.push_back({text, titulek});

    // The route's end is no goal of a search from it.
    const QString konec = titulek == TagHledat ? PosledniBod()->Nazev : QString();
    // The limit in pridano is shared by places and paths. poradi counts skipped spots too, because
    // Polozka looks an item up by its position in the whole list: if the third spot is the first
    // match, its Tag must be 3.
    int pridano = 0;
    int poradi = 0;
    for (const TMapaBod& b : MapaBody) {
        ++poradi;
        if (!podMysi(b.X, b.Y, x, y) || !b.Uzel)
            continue;
        if (titulek == TagHledat && b.Uzel->Nazev == konec)
            continue;
        polozky.push_back({QStringLiteral(" ") + b.Uzel->Nazev, poradi});
        if (++pridano == NejvicePolozekMapy)
            break;
    }
    // Paths are offered for editing only, and only in the room the places have left.
    if (titulek == TagUpravit && pridano < NejvicePolozekMapy) {
        poradi = 0;
        for (const TMapaHrana& h : MapaHrany) {
            ++poradi;
            if (h.Hrana && cestaPodMysi(h, x, y)) {
                polozky.push_back({QStringLiteral("  cesta ") + h.Hrana->Uzel1 + QStringLiteral(" | ") + h.Hrana->Uzel2,
                                   TagCesty + poradi});
                if (++pridano == NejvicePolozekMapy)
                    break;
            }
        }
    }
    return polozky;
}

// PW and PH are the page's size, W and H the panel's, all in pixels. The map is enlarged by the
// smaller of the two ratios, so the whole view fits on the page. A panel without area skips the
// map and leaves just the white margins.
void KresliTiskMapy(Canvas& c, int PW, int PH, int W, int H)
{
    if (PW <= 0 || PH <= 0)
        return;
    // A printer's page lies inside the paper, and paths run on beyond the view's edges:
    // nothing may reach the paper around the page.
    QPainter& malir = c.painter();
    // The clip is undone by the destructor of obnov, so the painter gets its state back even if
    // the drawing throws.
    malir.save();
    malir.setClipRect(QRect(0, 0, PW, PH), Qt::IntersectClip);
    struct Obnov {
        QPainter& m;
        ~Obnov() { m.restore(); }
    } obnov{malir};
    if (W > 0 && H > 0) {
        // A panel of 800 x 400 on a page of 3000 x 2000 gives ratios 3.75 and 5. The width limits,
        // r is 3.75, and the map takes 3000 x 1500 at the bottom, because rows are counted up from
        // the page's lower edge. The upper 500 rows are whitened below.
        const double podleSirky = double(PW) / W;
        const double podleVysky = double(PH) / H;
        const bool vyssi = podleSirky < podleVysky;
        const double r = vyssi ? podleSirky : podleVysky;
        {
            // The inner block ends the borrowed scale as soon as the map is drawn.
            const DocasneMeritko meritko(r);
            // Symbols grow half as much as the map. The zoom band goes by Meritko / f, so paper
            // uses the band of twice the screen's scale and may show other detail than the window
            // does.
            KresliMapu(c, PW, PH, r * 0.5, true);
        }
        c.brush.color = QColor(255, 255, 255);
        c.brush.style = platform::BrushStyle::Solid;
        // The page beyond the view's extent: above the map when the page is relatively
        // taller than the panel, right of it when it is wider. Paths that leave the view run
        // on there otherwise.
        if (vyssi)
            c.FillRect(0, 0, PW, PH - Round(double(PW) * H / W));
        else
            c.FillRect(Round(double(PH) * W / H), 0, PW, PH);
    }
    // The brush is set again because the block above may have been skipped. The white strips cover
    // one hundredth of the page along each edge, 30 columns and 20 rows on a page of 3000 x 2000,
    // and must come after the map to lie on top of it.
    c.brush.color = QColor(255, 255, 255);
    c.brush.style = platform::BrushStyle::Solid;
    c.FillRect(0, 0, PW, Round(PH * 0.01));
    c.FillRect(0, Round(PH * 0.99), PW, PH);
    c.FillRect(0, 0, Round(PW * 0.01), PH);
    c.FillRect(Round(PW * 0.99), 0, PW, PH);
}

// W and H are the panel's size, which fixes how much of the map the page shows. Either failure is
// reported by an exception.
void TiskniMapu(QPrinter& tiskarna, int W, int H)
{
    const QString titul = QStringLiteral("Mapa trasy ") + JmenoTrasy;
    // Title and orientation are set before the canvas starts painting on the printer, and the
    // page's size is read after that, so it is the landscape one.
    tiskarna.setDocName(titul);
    tiskarna.setPageOrientation(QPageLayout::Landscape);
    Canvas c(static_cast<QPaintDevice*>(&tiskarna));
    if (!c.painter().isActive())
        throw platform::BrindelError(QStringLiteral("Tiskárnu se nepodařilo připravit k tisku dokumentu „%1“.").arg(titul));
    const QRectF stranka = tiskarna.pageRect(QPrinter::DevicePixel);
    KresliTiskMapy(c, Round(stranka.width()), Round(stranka.height()), W, H);
    // Painting is ended here explicitly, so that a failure at the end of the job is noticed rather
    // than lost in a destructor.
    if (!c.painter().end())
        throw platform::BrindelError(QStringLiteral("Tisk dokumentu „%1“ se nepodařilo dokončit.").arg(titul));
}

// ---------------------------------------------------------------------------------------------
// The window

TFMapa::TFMapa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FMapa"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Mapa"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setMinimumSize(300, 300);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    struct Nastroj {
        QToolButton** b;
        const char* nazev;
        int left;
        void (TFMapa::*akce)();
    };
    // Each row ties a button's member, its name, its left edge and its handler together; the loop
    // below creates, places and connects them.
    const Nastroj nastroje[] = {
        {&SBZoomOblasti, "SBZoomOblasti", 8, &TFMapa::PomClick},
        {&SBZoomTrasy, "SBZoomTrasy", 40, &TFMapa::SBZoomTrasyClick},
        {&SBZoomMista, "SBZoomMista", 72, &TFMapa::SBZoomMistaClick},
        {&SpeedButton2, "SpeedButton2", 104, &TFMapa::Oddalit},
        {&SpeedButton3, "SpeedButton3", 136, &TFMapa::Priblizit},
        {&SpeedButton1, "SpeedButton1", 168, &TFMapa::SpeedButton1Click},
        {&SpeedButton5, "SpeedButton5", 200, &TFMapa::SpeedButton5Click},
        {&SpeedButton4, "SpeedButton4", 232, &TFMapa::Button2Click},
    };
    for (const Nastroj& n : nastroje) {
        *n.b = tlacitko(Panel1, n.nazev);
        (*n.b)->move(n.left, 5);
        auto akce = n.akce;
        connect(*n.b, &QToolButton::clicked, this, ui::Hlidane([this, akce] { (this->*akce)(); }));
    }

    Mapa = new QWidget(this);
    Mapa->setObjectName(QStringLiteral("Mapa"));
    Mapa->setAutoFillBackground(true);
    IMapa = new platform::ImageBox(Mapa);
    IMapa->setObjectName(QStringLiteral("IMapa"));
    // The picture box keeps its full size whatever the window's size; the panel, as its parent,
    // cuts off what sticks out.
    IMapa->setGeometry(0, 0, SirkaObrazu, VyskaObrazu);
    IMapa->makePicture(SirkaObrazu, VyskaObrazu, BarvaPodkladuMapy());
    IMapa->onMouseDown = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        IMapaMouseDown(e->button(), p.x(), p.y());
    };
    // These four are children of the map panel and lie over the picture, hence the raise.
    // FormResize gives them their places.
    const std::tuple<QToolButton**, const char*, void (TFMapa::*)()> posuny[] = {
        {&BUp, "BUp", &TFMapa::PosunVyrezNahoru},
        {&BDown, "BDown", &TFMapa::PosunVyrezDolu},
        {&BLeft, "BLeft", &TFMapa::PosunVyrezVlevo},
        {&BRight, "BRight", &TFMapa::PosunVyrezVpravo},
    };
    for (const auto& [b, nazev, akce] : posuny) {
        *b = tlacitko(Mapa, nazev);
        (*b)->raise();
        auto a = akce;
        connect(*b, &QToolButton::clicked, this, ui::Hlidane([this, a] { (this->*a)(); }));
    }

    // The edit lies wholly left of the window, from -200 to -79, and exists to hold the keyboard
    // focus. The event filter sees its keys first, and the focus proxy sends focus meant for the
    // window to it.
    BPOm = new QLineEdit(this);
    BPOm->setObjectName(QStringLiteral("BPOm"));
    BPOm->setGeometry(-200, 0, 121, 21);
    BPOm->installEventFilter(this);
    setFocusProxy(BPOm);

    PopMapa = new QMenu(this);
    PopMapa->setObjectName(QStringLiteral("PopMapa"));

    // Stands last because the resize handler uses the panels and the pan buttons, which must exist
    // by then.
    resize(520, 433);
}

void TFMapa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example on restoring a minimized
    // window. It must not fit the view anew and lose the user's position.
    if (e->spontaneous())
        return;
    ui::VycentrujNaObrazovce(this);
    ui::Hlidej([this] { FormShow(); });
    BPOm->setFocus();
}

void TFMapa::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The panels get their new sizes first, since FormResize reads the size of Mapa.
    Panel1->setGeometry(0, 0, width(), VyskaListy);
    Mapa->setGeometry(0, VyskaListy, width(), std::max(0, height() - VyskaListy));
    ui::Hlidej([this] { FormResize(); });
}

void TFMapa::keyPressEvent(QKeyEvent* e)
{
    const int kod = KodKlavesy(*e);
    ui::Hlidej([this, kod] { BPomKeyDown(kod); });
    // The window closes by its button and its frame only: Esc and Enter do nothing here.
    if (kod == 0 && !ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

bool TFMapa::eventFilter(QObject* o, QEvent* e)
{
    if (o == BPOm && e->type() == QEvent::KeyPress) {
        const int kod = KodKlavesy(*static_cast<QKeyEvent*>(e));
        ui::Hlidej([this, kod] { BPomKeyDown(kod); });
        // The hidden edit has nothing to do with the map's keys; the rest it may see, and
        // those it does not take reach the window, which does not act on them again.
        return kod != 0;
    }
    return QDialog::eventFilter(o, e);
}

// Must follow every change of the view, the route or the model: it also renews MapaBody and
// MapaHrany, and a press would otherwise pick from the old positions. The canvas is gone before
// the picture box is told to repaint.
void TFMapa::Prekresli()
{
    {
        Canvas c(IMapa->picture());
        KresliMapu(c, Mapa->width(), Mapa->height(), 1.0);
    }
    IMapa->update();
}

// Fits the view to what the route offers: the whole region without a route, the place and its
// neighbours for one point, the route itself for two or more. The region's box is computed in each
// case, as zooming out and panning take their bounds from it.
void TFMapa::FormShow()
{
    setWindowTitle(QStringLiteral("Mapa oblasti ") + JmenoOblasti);
    RozsahOblasti();
    const int W = Mapa->width();
    const int H = Mapa->height();
    const int bodu = PocetBoduTrasy();
    if (bodu == 0) {
        NastavVyrez(RamecOblasti, W, H);
    } else if (bodu == 1) {
        RozsahMist();
        NastavVyrez(RamecMist, W, H);
    } else {
        // Not needed for this view, but the button that zooms to the places uses the box.
        RozsahMist();
        RozsahTrasy();
        NastavVyrez(RamecTrasy, W, H);
    }
    SBZoomTrasy->setEnabled(bodu >= 2);
    SBZoomMista->setEnabled(bodu >= 1);
    Prekresli();
    // From here on both sizes are nonzero for a panel with an area, which lets FormResize act on
    // the view.
    StaraSirka = W;
    StaraVyska = H;
}

void TFMapa::FormResize()
{
    const int W = Mapa->width();
    const int H = Mapa->height();
    // The buttons move even when the view stays as it is. For a panel of 520 x 400 and buttons of
    // 23 x 22, BLeft lands at (0, 378), BRight at (474, 378), BDown at (497, 356) and BUp at (497,
    // 0).
    BLeft->move(0, H - BLeft->height());
    BRight->move(W - BRight->width() - BDown->width(), H - BRight->height());
    BDown->move(W - BDown->width(), H - BDown->height() - BRight->height());
    BUp->move(W - BUp->width(), 0);
    // A panel squeezed to nothing would leave a view without extent, which no later size
    // could widen again; the view waits for a panel with an area.
    if (StaraSirka == 0 || StaraVyska == 0 || W <= 0 || H <= 0)
        return;
    ZmenVelikostVyrezu(W, H);
    Prekresli();
}

void TFMapa::BPomKeyDown(int klavesa)
{
    switch (klavesa) {
    case VkVlevo: PosunVyrezVlevo(); break;
    case VkNahoru: PosunVyrezNahoru(); break;
    case VkVpravo: PosunVyrezVpravo(); break;
    case VkDolu: PosunVyrezDolu(); break;
    case VkDelete: ZpetNaMape(); break;
    case VkPlus: Priblizit(); break;
    case VkMinus: Oddalit(); break;
    default: break;
    }
    // Any key, even one without a meaning here, brings the focus back to the hidden edit.
    BPOm->setFocus();
}

void TFMapa::PomClick()
{
    // Uses the box as FormShow last computed it.
    NastavVyrez(RamecOblasti, Mapa->width(), Mapa->height());
    Prekresli();
}

void TFMapa::SBZoomTrasyClick()
{
    NastavVyrez(RamecTrasy, Mapa->width(), Mapa->height());
    Prekresli();
}

void TFMapa::SBZoomMistaClick()
{
    NastavVyrez(RamecMist, Mapa->width(), Mapa->height());
    Prekresli();
}

// A step refused at the view's bound leaves the picture as it is: a key held there costs no
// drawing.
void TFMapa::PosunVyrezNahoru() { if (PosunVyrez(0, 1)) Prekresli(); }
void TFMapa::PosunVyrezDolu() { if (PosunVyrez(0, -1)) Prekresli(); }
void TFMapa::PosunVyrezVlevo() { if (PosunVyrez(-1, 0)) Prekresli(); }
void TFMapa::PosunVyrezVpravo() { if (PosunVyrez(1, 0)) Prekresli(); }
void TFMapa::Priblizit() { if (PriblizVyrez()) Prekresli(); }
void TFMapa::Oddalit() { if (OddalVyrez()) Prekresli(); }

// Takes the last place off the route without moving the view. The buttons are set by the same
// limits as in FormShow: two points for the route, one for the places. The route's box is renewed
// only while its button can use it.
void TFMapa::ZpetNaMape()
{
    if (PocetBoduTrasy() < 1)
        return;
    OdeberPosledniMisto();
    const int bodu = PocetBoduTrasy();
    SBZoomTrasy->setEnabled(bodu > 1);
    SBZoomMista->setEnabled(bodu >= 1);
    if (bodu > 1)
        RozsahTrasy();
    Prekresli();
}

void TFMapa::Button2Click() { close(); }

void TFMapa::SpeedButton1Click() { ZobrazVysvetlivky(); }

void TFMapa::SpeedButton5Click()
{
    // The dialog keeps its printer, and so the user's choice, between prints.
    static QPrinter* tiskarna = new QPrinter(QPrinter::HighResolution);
    QPrintDialog dialog(tiskarna, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TiskniMapu(*tiskarna, Mapa->width(), Mapa->height());
}

void TFMapa::IMapaMouseDown(Qt::MouseButton tlacitko, int x, int y)
{
    // The old entries go first: PopMapaClick reads the title from the menu, so the menu must hold
    // the entries of the latest press only.
    PopMapa->clear();
    const std::vector<PolozkaMapy> polozky = PolozkyMapy(tlacitko, x, y);
    for (const PolozkaMapy& p : polozky) {
        QAction* a = PopMapa->addAction(textPolozky(p.text));
        a->setData(p.Tag);
        // The title only says what the entries below it do.
        if (PopMapa->actions().size() > 1) {
            // The tag is copied into the handler, which then does not depend on the action or on
            // the local list, gone by the time of the click because popup returns at once.
            const int tag = p.Tag;
            connect(a, &QAction::triggered, this, ui::Hlidane([this, tag] { PopMapaClick(tag); }));
        }
    }
    if (polozky.size() > 1)
        PopMapa->popup(IMapa->mapToGlobal(QPoint(x, y)));
}

// The title's data chooses the action, the tag chooses the target. Tags below TagCesty are
// positions in MapaBody, the others positions in MapaHrany. A position outside its list gives
// nullptr and ends the call.
void TFMapa::PopMapaClick(int tag)
{
    const QList<QAction*> polozky = PopMapa->actions();
    if (polozky.isEmpty())
        return;
    const int titulek = polozky.first()->data().toInt();
    if (tag < TagCesty) {
        const TMapaBod* bod = MapaBody.Polozka(tag);
        if (!bod || !bod->Uzel)
            return;
        // The place's pointer is taken out of the hot spot now, since Prekresli rebuilds MapaBody
        // and bod must not be used after it.
        TUzel* uzel = bod->Uzel;
        if (titulek == TagStart) {
            VybranyUzel = uzel;
            if (form1)
                form1->Starty->hide();
            // The order matters: the new route needs its first point before RozsahMist can compute
            // a box, and the box must be ready before the button that uses it is enabled.
            BodyTrasy.clear();
            PridejBod(uzel->Nazev);
            KresliTrasu(1, 1);
            RozsahMist();
            Prekresli();
            SBZoomMista->setEnabled(true);
            PrekresliTrasu();
            ObnovProfil();
        } else if (titulek == TagHledat) {
            if (!PosledniBod())
                return;
            // Both names are held as copies, so they do not hang on the route's last point while
            // the search runs.
            const QString start = PosledniBod()->Nazev;
            const QString cil = uzel->Nazev;
            if (FCekej) {
                FCekej->setWindowTitle(QStringLiteral("najdi"));
                FCekej->Panel1->setText(DejText(Texty::VyhledavamTrasu));
                FCekej->StartHledani = start;
                FCekej->CilHledani = cil;
                // Blocks until the dialog closes, so the box and the drawings below are renewed
                // after the search. Without the dialog the search is called directly.
                FCekej->exec();
            } else {
                NajdiTrasu(start, cil);
            }
            RozsahTrasy();
            Prekresli();
            SBZoomTrasy->setEnabled(true);
            PrekresliTrasu();
            NastavListu();
            ObnovProfil();
        } else if (titulek == TagUpravit) {
            VybranyUzel = uzel;
            // Only an edit that answers true costs a redraw; the map, the route and the profile
            // are then renewed together.
            if (UpravMisto(*uzel)) {
                Prekresli();
                PrekresliTrasu();
                ObnovProfil();
            }
        }
        return;
    }
    // Undoes the sum made in PolozkyMapy: TagCesty + 3 is the third path from the head, the third
    // last drawn.
    const TMapaHrana* hrana = MapaHrany.Polozka(tag - TagCesty);
    if (!hrana || !hrana->Hrana)
        return;
    // Refers to the path in the model, not to the hot spot, so rebuilding the list does not affect
    // it.
    THrana& h = *hrana->Hrana;
    VybranyUzel = NajdiUzel(h.Uzel1);
    VybranyUzel2 = NajdiUzel(h.Uzel2);
    if (UpravCestu(h)) {
        Prekresli();
        PrekresliTrasu();
        ObnovProfil();
    }
}

// Returns only when the window is closed, and does nothing while no map window exists.
void ZobrazMapu()
{
    if (FMapa)
        FMapa->exec();
}
