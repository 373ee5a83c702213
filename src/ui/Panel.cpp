/*
 * Builds the main window's controls at fixed positions and links the window to the core. The
 * constructor lays out the strip panel, the routes list and the profile area, registers the window
 * as the receiver of the core's notifications, and then lets the vytvor... methods and PripojDenik
 * add the rest. The notifications come back as small overrides that clear the search box, mark the
 * route as changed or refresh what is on show. The destructor withdraws the registration and the
 * global pointer.
 */
#include "Panel.h"

#include <QColor>
#include <QFont>

#include "art/Art.h"
#include "diary/okna/Denik.h"
#include "database/Oznameni.h"
#include "output/okna/Profil.h"
#include "planning/okna/Pas.h"
#include "planning/okna/Trasa.h"
#include "platform/okna/MessageBox.h"
#include "ui/SeznamMist.h"

namespace {
const QColor& kPozadi = BarvaPozadi;
const QColor& kKarta = BarvaKarty;
const QColor& kNavy = BarvaTextu;

// Window and Base are both set because panels and labels paint with the first, edits and lists
// with the second; one call therefore serves either kind of widget.
void setColour(QWidget* w, const QColor& background, const QColor& text = kNavy)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    w->setPalette(pal);
    // A plain child QWidget does not paint its palette background by itself; without this the
    // panels would show their parent through.
    w->setAutoFillBackground(true);
}

// The components' sizes are the window's design, whatever size the artwork has.
platform::ImageBox* pictureBox(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* box = new platform::ImageBox(parent);
    box->setPicture(art::picture(name));
    box->setGeometry(x, y, w, h);
    return box;
}
} // namespace

Tform1::Tform1(QWidget* parent) : QWidget(parent)
{
    // Must come before the layout below, which reads W() and H(): at 632 x 425 the panels are 632
    // - 25 = 607 wide and the profile area is 425 - 285 = 140 high.
    resize(632, 425);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setColour(this, kPozadi);

    Trasa = new QWidget(this);
    Trasa->setGeometry(15, 25, W() - 25, 215);
    setColour(Trasa, kPozadi);
    ImTrasa = new platform::ImageBox(Trasa);
    // Wider than the 607 pixel panel, which clips it. It is also the panel's first child, so the
    // controls created after it lie above the strip picture.
    ImTrasa->setGeometry(0, 0, 1600, 215);
    ImTrasa->makePicture(1600, 215, kPozadi);

    TrasaZpet = pictureBox(Trasa, QStringLiteral("TrasaZpet"), 0, 59, 25, 25);
    TrasaZpet->hide();

    Starty = new QFrame(Trasa);
    Starty->setGeometry(16, 0, 313, 215);
    Starty->setFrameShape(QFrame::Panel);
    Starty->setFrameShadow(QFrame::Raised);
    setColour(Starty, kPozadi);
    LStartovniMisto = new QLabel(QStringLiteral("Startovní místo:"), Starty);
    LStartovniMisto->setGeometry(13, 9, 99, 19);
    setColour(LStartovniMisto, kKarta);
    EStart = new QLineEdit(Starty);
    EStart->setGeometry(112, 9, 190, 19);
    setColour(EStart, kKarta);
    ListStartu = new platform::RowListView(Starty);
    ListStartu->setGeometry(13, 28, 290, 178);
    ListStartu->setColumns({QStringLiteral("Název"), QStringLiteral("Výška")}, {190, 80}, false);
    ListStartu->setIcons(&art::Ikonky());
    ListStartu->setSortedByCaption(true);
    setColour(ListStartu, kKarta);
    Starty->hide();

    Dalsi = new QFrame(Trasa);
    Dalsi->setGeometry(0, 0, 306, 185);
    Dalsi->setFrameShape(QFrame::Panel);
    Dalsi->setFrameShadow(QFrame::Raised);
    setColour(Dalsi, kPozadi);
    ListUzlu = new platform::ListView(Dalsi);
    ListUzlu->setGeometry(5, 8, 290, 167);
    ListUzlu->setColumns({QStringLiteral("Název"), QStringLiteral("Vzdál"), QStringLiteral("Výška")}, {170, 50, 50}, false);
    ListUzlu->setIcons(&art::Ikonky());
    ListUzlu->setSortedByCaption(true);
    setColour(ListUzlu, kKarta);
    Dalsi->hide();

    // On the strip panel; its place is set from the window's coordinates of the panel added to
    // the bar's, which puts it over the search bar's right part.
    CHledat = new QComboBox(Trasa);
    CHledat->setEditable(true);
    // An editable combo box would otherwise add the typed text to its items on Enter.
    CHledat->setInsertPolicy(QComboBox::NoInsert);
    CHledat->setGeometry(0, 0, 132, 21);
    setColour(CHledat, QColor(153, 201, 251));
    CHledat->hide();

    BtnZpet = pictureBox(this, QStringLiteral("BtnZpet"), 10, 245, 40, 20);
    BtnVpred = pictureBox(this, QStringLiteral("BtnVpred"), W() - 50, 245, 40, 20);
    Lista = pictureBox(this, QStringLiteral("Lista"), 304, 245, 50, 20);
    Lista2 = pictureBox(this, QStringLiteral("Lista2"), 306, 247, 50, 20);
    for (auto* b : {BtnZpet, BtnVpred, Lista, Lista2})
        b->hide();

    Cesty = new QWidget(this);
    // The same rectangle as Trasa, so just one of the two panels should show at a time; this one
    // starts hidden.
    Cesty->setGeometry(15, 25, W() - 25, 215);
    setColour(Cesty, kPozadi);
    ListTrasy = new platform::ListView(Cesty);
    ListTrasy->setGeometry(0, 0, W() - 25, 215);
    // The last column takes what the others leave: 607 - 180 = 427 pixels. The first has no title
    // and zero width.
    ListTrasy->setColumns({QString(), QStringLiteral("Trasa"), QStringLiteral("km"), QStringLiteral("Poznámka")},
                          {0, 120, 60, W() - 25 - 180}, true);
    ListTrasy->setSortedByCaption(true);
    Cesty->hide();

    Profil = new QScrollArea(this);
    Profil->setGeometry(15, 275, W() - 25, H() - 285);
    Profil->setFrameShape(QFrame::NoFrame);
    Profil->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Profil->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ImProfil = new platform::ImageBox;
    ImProfil->makePicture(1600, 1200, Qt::white);
    // The size has to be set before setWidget, which would otherwise resize the picture to its
    // size hint. The scroll area then becomes its owner.
    ImProfil->resize(1600, 1200);
    Profil->setWidget(ImProfil);

    // These two actions are made ahead of the menus because vytvorMenu puts MPridatDoDeniku into
    // the route menu.
    MUlozit = new QAction(QStringLiteral("Uložit"), this);
    MUlozit->setEnabled(false);
    MPridatDoDeniku = new QAction(QStringLiteral("Přidat do deníku..."), this);
    MPridatDoDeniku->setEnabled(false);

    // From here on notifications can reach this window, so the controls they touch, such as
    // CHledat, are created above.
    NastavOznameni(this);
    platform::InstalujMessageBox();
    vytvorShell();
    vytvorStart();
    vytvorOvladaniPasu();
    vytvorPrikazyTras();
    PripojDenik(*this);
}

void Tform1::SitVymazana() { CHledat->clear(); }
void Tform1::TrasaUpravena() { OznacZmenuTrasy(); }
void Tform1::ProfilZastaral() { ObnovProfilHlavnihoOkna(); }
// The places list shows coordinates in the chosen format.
void Tform1::NastaveniZmenena()
{
    // isHidden() is true only for a panel hidden itself, so the list is also reloaded when just
    // the main window is out of view.
    if (!Mista->isHidden())
        NactiSeznamMist();
}

Tform1::~Tform1()
{
    // Both globals are cleared only while they still point to this window; a registration taken
    // over by another object stays in force.
    if (&Upozorneni() == this)
        NastavOznameni(nullptr);
    if (form1 == this)
        form1 = nullptr;
}
