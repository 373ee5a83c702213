#include "database/okna/Databaze.h"

#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <memory>

#include "ui/Hlidej.h"
#include "art/Art.h"
#include "database/KatalogOblasti.h"
#include "database/Model.h"
#include "database/okna/Nacitani.h"
#include "diary/okna/Denik.h"
#include "database/Texty.h"
#include "planning/Hledej.h"
#include "planning/okna/Hledej.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/okna/ImageBox.h"
#include "platform/Messages.h"
#include "ui/Panel.h"

namespace {

QLabel* stitek(QWidget* rodic, const QString& text, int x, int y, int w, int h, bool tucne)
{
    auto* l = new QLabel(text, rodic);
    l->setGeometry(x, y, w, h);
    // Aligned to the top so that a short text in the taller LStav starts level with its caption.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (tucne) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

platform::ImageBox* obrazek(QWidget* rodic, const QString& nazev, int x, int y, int w, int h)
{
    auto* box = new platform::ImageBox(rodic);
    box->setPicture(art::picture(nazev));
    box->setGeometry(x, y, w, h);
    // Pictures start hidden; ListBox1Click shows the ones that belong to the selected region.
    box->hide();
    return box;
}

// The region still open is saved under its own name before another one replaces it. The
// wait window hands a failed save on, and the switch stops there with the changes kept.
void ulozOtevrenouOblast()
{
    UlozOblastSCekanim();
}

} // namespace

TFOblast::TFOblast(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FOblast"));
    setWindowTitle(QStringLiteral("Otevřít oblast"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(553, 292);

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(17, 20, 176, 221);
    // Long names are cut at the edge, as in a plain list box.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setTextElideMode(Qt::ElideNone);
    // Never shown: it holds the short name of each region in the same row as its long name in
    // ListBox1. Sorting or filtering one list alone would open the wrong region.
    Oblasti = new QListWidget(this);
    Oblasti->hide();
    for (const RadekKatalogu& r : SeznamOblasti()) {
        ListBox1->addItem(QString::fromUtf8(r.Dlouhy));
        Oblasti->addItem(QString::fromUtf8(r.Kratky));
    }
    // Done before the signals are connected, so the dialog opens with nothing selected and an
    // empty panel.
    ListBox1->setCurrentRow(-1);
    // Lets eventFilter see the keys pressed in the list before the list handles them.
    ListBox1->installEventFilter(this);

    BOtevrit = new QPushButton(QStringLiteral("&Otevřít"), this);
    BOtevrit->setGeometry(17, 252, 75, 25);
    BStorno = new QPushButton(QStringLiteral("&Storno"), this);
    BStorno->setGeometry(118, 252, 75, 25);

    GroupBox1 = new QGroupBox(QStringLiteral("O oblasti"), this);
    GroupBox1->setGeometry(208, 14, 329, 267);
    Label1 = stitek(GroupBox1, QStringLiteral("Míst (změno)"), 12, 18, 80, 13, true);
    Label2 = stitek(GroupBox1, QStringLiteral("Cest (změno)"), 12, 34, 80, 13, true);
    Label3 = stitek(GroupBox1, QStringLiteral("Tras (změno)"), 12, 50, 80, 13, true);
    Label4 = stitek(GroupBox1, QStringLiteral("Mapa"), 12, 66, 80, 13, true);
    Label5 = stitek(GroupBox1, QStringLiteral("Stav"), 12, 82, 80, 13, true);
    LMist = stitek(GroupBox1, QString(), 92, 18, 235, 13, false);
    LCest = stitek(GroupBox1, QString(), 92, 34, 235, 13, false);
    LTras = stitek(GroupBox1, QString(), 92, 50, 235, 13, false);
    LMapa = stitek(GroupBox1, QString(), 92, 66, 235, 13, false);
    LStav = stitek(GroupBox1, QString(), 92, 82, 235, 39, false);
    LStav->setWordWrap(true);

    // Both maps share one corner of the panel, so at most one may be visible at a time.
    M = obrazek(GroupBox1, QStringLiteral("M"), 80, 155, 169, 100);
    N = obrazek(GroupBox1, QStringLiteral("N"), 80, 155, 169, 93);
    // The markers are created at 0, 0 and get their real position with each selection.
    IPoloha = obrazek(GroupBox1, QStringLiteral("IPoloha"), 0, 0, 15, 15);
    IPoloha2 = obrazek(GroupBox1, QStringLiteral("IPoloha2"), 0, 0, 21, 21);

    connect(ListBox1, &QListWidget::currentRowChanged, this, ui::Hlidane([this] { ListBox1Click(); }));
    // Clicking the row that is already current does not change the current row, so the click is
    // connected as well. The panel may be filled twice for one click, which gives the same result.
    connect(ListBox1, &QListWidget::itemClicked, this, ui::Hlidane([this] { ListBox1Click(); }));
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, ui::Hlidane([this] { OtevritOblast(); }));
    connect(BOtevrit, &QPushButton::clicked, this, ui::Hlidane([this] { OtevritOblast(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);

    // Without a known screen the position is left to the window system.
    if (QScreen* obrazovka = screen())
        move(obrazovka->geometry().center() - QPoint(width() / 2, height() / 2));
}

int TFOblast::vybranyRadek() const
{
    const QList<QListWidgetItem*> vybrane = ListBox1->selectedItems();
    // Goes by the selection and not the current row, because a list can have a current row that is
    // not selected. The result -1 means nothing is selected, and callers must test for it before
    // indexing.
    return vybrane.isEmpty() ? -1 : ListBox1->row(vybrane.first());
}

bool TFOblast::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ListBox1 && udalost->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(udalost)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // An exception must not escape into Qt's event handling, so opening runs inside the
            // guard, as it does for the button.
            ui::Hlidej([this] { OtevritOblast(); });
            // Returning true ends the key here; QDialog would otherwise also act on Return by
            // pressing its default button.
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TFOblast::ListBox1Click()
{
    const int radek = vybranyRadek();
    if (radek < 0)
        return;
    // Row numbers match catalogue positions because the constructor added the rows in that order
    // and the list is not sorted.
    const RadekKatalogu& r = SeznamOblasti()[std::size_t(radek)];
    const QString oblast = Oblasti->item(radek)->text();

    const InfoSouboru info = ZjistiInfoSouboru(oblast);
    LCest->setText(info.Cest);
    LMist->setText(info.Mist);
    LTras->setText(info.Tras);

    // The markers and the map N are hidden first and shown again if needed. M is left alone until
    // the new map is known, so it stays visible between two regions that both use it.
    IPoloha->hide();
    IPoloha2->hide();
    N->hide();
    platform::ImageBox* obraz = nullptr;
    platform::ImageBox* znacka = nullptr;
    switch (r.Obrazek) {
    case MapaZeme::Cesko:
        obraz = M;
        znacka = IPoloha;
        break;
    case MapaZeme::Slovensko:
        obraz = N;
        znacka = IPoloha2;
        break;
    case MapaZeme::Zadna:
        break;
    }
    // A region with no place on the maps shows neither map.
    if (obraz != M)
        M->hide();
    if (obraz) {
        LMapa->setText(QString::fromUtf8(r.Mapa));
        LStav->setText(QString::fromUtf8(r.Stav));
        // The catalogue gives the marker's position relative to the map's corner. With the map at
        // 80, 155, offsets of 50 and 40 put the marker at 130, 195.
        znacka->move(obraz->x() + r.X, obraz->y() + r.Y);
        obraz->show();
        znacka->show();
        // The map and the marker are siblings in the group box, so the marker must be on top to be
        // seen.
        znacka->raise();
    } else {
        LMapa->clear();
        LStav->setText(DejText(Texty::StavUzivatelskeOblasti));
    }
}

void TFOblast::OtevritOblast()
{
    // Return or the button without a selection does nothing and leaves the dialog open.
    const int radek = vybranyRadek();
    if (radek < 0)
        return;
    const QString oblast = Oblasti->item(radek)->text();
    // The checks up to UlozitZmenyTrasy come before anything is changed. If one of them stops the
    // switch, the dialog stays open and the current region is untouched.
    if (!SouboryOblastiUplne(oblast)) {
        platform::Informace(ZpravaNeuplneOblasti(oblast));
        return;
    }
    if (oblast == JmenoOblasti) {
        platform::Informace(ZpravaOblastOtevrena(oblast));
        return;
    }
    if (!UlozitZmenyTrasy())
        return;
    // Closes the dialog but does not leave this method; the switch goes on below with the local
    // copy of the region's name.
    done(QDialog::Accepted);

    // Has to run before JmenoOblasti changes, since the save builds its file names from it. If the
    // save throws, the steps below are skipped and the old region stays open.
    if (ZmenaUzlu || ZmenaHran)
        ulozOtevrenouOblast();
    // The diary file is written on every switch, changed or not, unless its file was not read
    // whole (then only the user may write over it). A diary that cannot be written does not
    // stop the switch: its error is shown and its rows stay in the list.
    ui::Hlidej([] { UlozDenik(); });

    // From here on, loading and saving use the new region's files.
    JmenoOblasti = oblast;
    NovaTrasa();
    // The loaders append to Uzly and Hrany, so the old region's records must be gone before
    // loading starts.
    VymazDatabazi();
    // The main window and its place list may not exist, so both are tested before their rows are
    // cleared.
    if (form1) {
        if (form1->ListMista)
            form1->ListMista->clearRows();
        form1->ListTrasy->clearRows();
    }
    // Set, they make the start list and the search combo refill while the region loads.
    // Whatever the load does, they end cleared: left set, the next save would write the
    // network as loaded, perhaps empty, over the new region's files.
    struct Vynuluj {
        // A destructor also runs when loading throws, so the flags are cleared on that way out
        // too.
        ~Vynuluj() { ZmenaHran = ZmenaUzlu = false; }
    } vynuluj;
    ZmenaHran = true;
    ZmenaUzlu = true;
    ZobrazNacitani();
}
