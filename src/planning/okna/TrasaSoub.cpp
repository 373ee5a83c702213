#include "planning/okna/TrasaSoub.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidgetItem>
#include <algorithm>

#include "art/Art.h"
#include "database/Texty.h"
#include "diary/Denik.h"
#include "diary/okna/Denik.h"
#include "platform/Error.h"
#include "ui/Hlidej.h"
#include "ui/Nastaveni.h"

#include "database/Model.h"
#include "database/Oznameni.h"
#include "planning/Trasa.h"
#include "planning/okna/Pas.h"
#include "planning/okna/Trasa.h"
#include "platform/IniStore.h"
#include "platform/Messages.h"
#include "platform/okna/ListView.h"
#include "ui/Panel.h"
#include "ui/Start.h"

using platform::IniStore;

QString KlicRazeniTras(const QTreeWidgetItem& radek)
{
    // The braces fill RadekTras by position, so the order of the columns and that of the struct's
    // fields must stay in step.
    return KlicRazeniTras(RadekTras{radek.text(0), radek.text(1), radek.text(2), radek.text(3)});
}

void OtevriTrasu(const QString& nazev)
{
    QStringList body;
    {
        // The inner block closes the file object before the current route is touched; by then the
        // points are already copied into body.
        const IniStore ini(SouborTras());
        const int k = NajdiTrasu(ini, nazev);
        // Section 0 means not found. Leaving here, before NovaTrasa, is what keeps the current
        // route intact for an unknown name.
        if (k == 0)
            return;
        body = BodyTrasyVSekci(ini, k);
    }
    NovaTrasa();
    JmenoTrasy = nazev;
    if (form1) {
        // What was just loaded equals what is stored, so UlozitZmenyTrasy must not ask about it.
        form1->MUlozit->setEnabled(false);
        form1->MPridatDoDeniku->setEnabled(true);
    }
    for (const QString& b : body)
        PridejBod(b);
    // The strip starts at the route's beginning, the lowest position, and not at its end as
    // KoncovaPozice would give.
    PrvniZobrazeny = 1;
    if (form1) {
        form1->setWindowTitle(TitulekOkna(nazev));
        if (body.isEmpty()) {
            // A stored route without points is an empty route with a name: the strip offers
            // the start places, as for any empty route.
            NaplnStarty();
        } else {
            form1->Starty->hide();
            if (!form1->Trasa->isHidden())
                PrekresliTrasu();
        }
    }
    ObnovProfil();
}

void NactiSeznamTras()
{
    const std::vector<RadekTras> radky = RadkySeznamuTras();
    if (!form1)
        return;
    platform::ListView* list = form1->ListTrasy;
    list->beginUpdate();
    list->clearRows();
    for (const RadekTras& r : radky) {
        QTreeWidgetItem* item = list->addRow(r.Klic, {r.Nazev, r.Km, r.Pozn});
        // The key takes column 0, so name, km and description land in columns 1, 2 and 3; column 2
        // is the km, aligned right as a number.
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    list->endUpdate();
}

void UlozTrasu(const QString& nazev, const QString& popis)
{
    QStringList body;
    body.reserve(qsizetype(BodyTrasy.size()));
    // Points are stored by name alone; OtevriTrasu rebuilds everything else about them through
    // PridejBod.
    for (const TBod& b : BodyTrasy)
        body << b.Nazev;
    UlozTrasuDoSouboru(nazev, popis, body);
    // Only after the file is written: a failed save must leave the route marked as changed.
    if (form1)
        form1->MUlozit->setEnabled(false);
}

void OdstranTrasu(const QString& nazev)
{
    // The order of the conditions matters: the file is changed first, even with no main window,
    // and the list is read again only if something was deleted and its panel is not hidden.
    if (OdstranTrasuZeSouboru(nazev) && form1 && !form1->Cesty->isHidden())
        NactiSeznamTras();
}

bool UlozitZmenyTrasy()
{
    using platform::MsgResult;
    // An unnamed route counts as unsaved from its first point, whatever MUlozit says. With no name
    // and 0 points this question is skipped.
    if (JmenoTrasy.isEmpty() && PocetBoduTrasy() >= 1) {
        switch (platform::DotazAnoNeStorno(QStringLiteral("Má se současná rozpracovaná trasa uložit?"))) {
        case MsgResult::Yes:
            // A save-as that is cancelled or fails gives false, which stops the caller just as
            // Storno does.
            return Upozorneni().UlozTrasuJako();
        case MsgResult::No:
            return true;
        default:
            return false;
        }
    }
    if (form1 && form1->MUlozit->isEnabled()) {
        const QString otazka = QStringLiteral("Trasa ") + JmenoTrasy + QStringLiteral(" byla změněna. Přejete si ji uložit?");
        switch (platform::DotazAnoNeStorno(otazka)) {
        case MsgResult::Yes:
            // An exception from the save passes through to the caller, so true is not returned for
            // a route that was not written.
            UlozTrasu(JmenoTrasy, QString());
            return true;
        case MsgResult::No:
            return true;
        default:
            return false;
        }
    }
    return true;
}

// ---- the route dialog ----

namespace {

const QString kOK = QStringLiteral("OK");

QLabel* popisek(QWidget* rodic, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, rodic);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The first 32 x 32 picture of the dialog's image list.
QIcon ikonaTrasy()
{
    const QImage obrazek = art::picture(QStringLiteral("ImageList1"));
    return QIcon(QPixmap::fromImage(obrazek.copy(0, 0, 32, 32)));
}

// The name an item had before an edit in place began.
constexpr int kPuvodniJmeno = Qt::UserRole;

// A route's name is edited on one line inside the item's own cell of the icon grid, so that
// the edit box never covers the name of the route beside or below it, however long the typed
// name grows (the usual editor widens with its text).
class EditorJmena : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new QLineEdit(rodic);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& volby, const QModelIndex& index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, volby, index);
        const auto* seznam = qobject_cast<const QListView*>(volby.widget);
        const QSize bunka = seznam && seznam->gridSize().isValid() ? seznam->gridSize() : volby.rect.size();
        // The item stands centred at the top of its cell.
        const int levy = volby.rect.center().x() - bunka.width() / 2;
        QRect r = editor->geometry();
        r.setLeft(levy + 1);
        r.setRight(levy + bunka.width() - 2);
        r.setHeight(std::min(editor->sizeHint().height(), volby.rect.top() + bunka.height() - 1 - r.top()));
        editor->setGeometry(r);
    }
};

} // namespace

TFTrasa::TFTrasa(QWidget* parent)
    : QDialog(parent),
      klavesy_(
          [this] {
              // With an empty name Enter does nothing at all.
              if (!ENazev->text().isEmpty())
                  ui::Hlidej([this] { PotvrditTrasu(); });
          },
          [this] { reject(); })
{
    ui::NastavRamDialogu(this, DejText(Texty::OtevreniTrasy), 426, 264);

    ListSoub = new QListWidget(this);
    ListSoub->setGeometry(16, 9, 393, 152);
    ListSoub->setViewMode(QListView::IconMode);
    ListSoub->setIconSize(QSize(32, 32));
    ListSoub->setMovement(QListView::Static);
    ListSoub->setResizeMode(QListView::Adjust);
    ListSoub->setWrapping(true);
    ListSoub->setWordWrap(true);
    ListSoub->setGridSize(QSize(90, 64));
    ListSoub->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on the selected item or F2 edits its name; a double click accepts.
    ListSoub->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    ListSoub->setItemDelegate(new EditorJmena(ListSoub));

    Label1 = popisek(this, QStringLiteral("Popis trasy"), 16, 168);
    EPozn = new QLineEdit(this);
    EPozn->setGeometry(16, 184, 393, 21);
    LJmenoTrasy = popisek(this, QStringLiteral("Jméno trasy"), 16, 213);
    ENazev = new QLineEdit(this);
    ENazev->setGeometry(16, 228, 173, 21);

    BOK = new QPushButton(DejText(Texty::Oteveri), this);
    BOK->setGeometry(246, 226, 75, 25);
    BOK->setEnabled(false);
    BStorno = new QPushButton(QStringLiteral("Storno"), this);
    BStorno->setGeometry(334, 226, 75, 25);

    for (QWidget* w : std::initializer_list<QWidget*>{ListSoub, ENazev}) {
        klavesy_.nastav(w, ui::EnterEsc::Stisk);
        w->installEventFilter(this);
    }
    for (QPushButton* b : {BOK, BStorno}) {
        b->setAutoDefault(true);
        klavesy_.nastav(b, ui::EnterEsc::JenEsc);
        b->installEventFilter(this);
    }
    setTabOrder(ListSoub, EPozn);
    setTabOrder(EPozn, ENazev);
    setTabOrder(ENazev, BOK);
    setTabOrder(BOK, BStorno);

    connect(ListSoub, &QListWidget::itemSelectionChanged, this, ui::Hlidane([this] { ListSoubChange(); }));
    connect(ListSoub, &QListWidget::itemChanged, this,
            ui::Hlidane([this](QListWidgetItem* polozka) { ListSoubEdited(polozka); }));
    connect(ListSoub, &QListWidget::itemDoubleClicked, this, ui::Hlidane([this] {
                if (!ENazev->text().isEmpty())
                    PotvrditTrasu();
            }));
    connect(ENazev, &QLineEdit::textChanged, this, ui::Hlidane([this] { ENazevChange(); }));
    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { PotvrditTrasu(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// BOK's caption is state as well as text: Rezim reads the mode back from it, so the three captions
// must differ from one another.
void TFTrasa::NastavRezim(RezimTrasy rezim)
{
    switch (rezim) {
    case RezimTrasy::Otevrit:
        setWindowTitle(DejText(Texty::OtevreniTrasy));
        BOK->setText(DejText(Texty::Oteveri));
        break;
    case RezimTrasy::Ulozit:
        setWindowTitle(DejText(Texty::UlozeniTrasy));
        BOK->setText(DejText(Texty::Uloz));
        break;
    case RezimTrasy::Smazat:
        setWindowTitle(DejText(Texty::OdstraneniTrasy));
        BOK->setText(DejText(Texty::Smaz));
        break;
    }
    // PotvrditTrasu checks the description only while this field is enabled, that is, when saving.
    EPozn->setEnabled(rezim == RezimTrasy::Ulozit);
}

RezimTrasy TFTrasa::Rezim() const
{
    if (BOK->text() == DejText(Texty::Uloz))
        return RezimTrasy::Ulozit;
    if (BOK->text() == DejText(Texty::Smaz))
        return RezimTrasy::Smazat;
    // Any caption other than those for saving and deleting counts as opening.
    return RezimTrasy::Otevrit;
}

void TFTrasa::FormShow()
{
    std::vector<UlozenaTrasa> trasy = UlozeneTrasy();
    {
        // Filling must not look like user edits: the blocker silences the list, and plneni_ makes
        // both list handlers return at once if they are called all the same.
        const QSignalBlocker ticho(ListSoub);
        plneni_ = true;
        ListSoub->clear();
        ulozene_.clear();
        const QIcon ikona = ikonaTrasy();
        for (UlozenaTrasa& t : trasy) {
            auto* polozka = new QListWidgetItem(ikona, t.Nazev);
            polozka->setFlags(polozka->flags() | Qt::ItemIsEditable);
            polozka->setData(kPuvodniJmeno, t.Nazev);
            ListSoub->addItem(polozka);
            // The strings are moved out last, after the item has taken its text and its old name
            // from them.
            ulozene_.push_back(Ulozena{std::move(t.Nazev), std::move(t.Pozn)});
        }
        plneni_ = false;
    }
    ENazev->clear();
    // Called directly because clearing a field that is already empty emits no textChanged, and BOK
    // must be off in that case too.
    ENazevChange();
}

void TFTrasa::ListSoubChange()
{
    if (plneni_)
        return;
    const QList<QListWidgetItem*> vybrane = ListSoub->selectedItems();
    if (vybrane.isEmpty()) {
        // Without a selection only the description goes; a name typed by hand stays in ENazev.
        EPozn->clear();
        return;
    }
    const QString nazev = vybrane.front()->text();
    ENazev->setText(nazev);
    // An exact comparison is enough, since ListSoubEdited keeps these names equal to the items'
    // texts.
    for (const Ulozena& u : ulozene_)
        if (u.Nazev == nazev) {
            EPozn->setText(u.Pozn);
            break;
        }
}

void TFTrasa::ENazevChange() { BOK->setEnabled(!ENazev->text().isEmpty()); }

void TFTrasa::ListSoubEdited(QListWidgetItem* polozka)
{
    if (plneni_ || !polozka)
        return;
    const QString stary = polozka->data(kPuvodniJmeno).toString();
    const QString novy = polozka->text();
    if (novy == stary)
        return;
    const auto vrat = [&] {
        const QSignalBlocker ticho(ListSoub);
        polozka->setText(stary);
    };
    // An empty name would make a route no one can open again.
    if (novy.isEmpty()) {
        vrat();
        return;
    }
    for (int i = 0; i < ListSoub->count(); ++i) {
        const QListWidgetItem* jina = ListSoub->item(i);
        if (jina != polozka && StejneJmenoTrasy(jina->text(), novy)) {
            vrat();
            platform::Informace(QStringLiteral("Lituji, trasa tohoto jména již existuje"));
            return;
        }
    }
    if (const QString chyba = ChybaJmenaTrasy(novy); !chyba.isEmpty()) {
        vrat();
        platform::Informace(chyba);
        return;
    }
    bool prejmenovana = false;
    try {
        prejmenovana = PrejmenujTrasuVSouboru(stary, novy);
    } catch (const platform::BrindelError&) {
        // The file stays as it was, and so does everything that shows the name.
        vrat();
        throw;
    }
    if (!prejmenovana) {
        // Another program took the route out of the file since the list was filled: what
        // shows the name keeps the one the file still has.
        vrat();
        platform::Informace(QStringLiteral("Trasu ") + stary
                            + QStringLiteral(" nelze přejmenovat, protože v souboru tras už není. Soubor mezitím změnil jiný program."));
        return;
    }
    // The file holds the new name from here on, so the dialog takes it before anything else
    // can stop: a later rename of this item must find it under that name.
    {
        const QSignalBlocker ticho(ListSoub);
        polozka->setData(kPuvodniJmeno, novy);
    }
    for (Ulozena& u : ulozene_)
        if (u.Nazev == stary) {
            u.Nazev = novy;
            break;
        }
    if (StejneJmenoTrasy(stary, JmenoTrasy)) {
        JmenoTrasy = novy;
        if (form1)
            form1->setWindowTitle(TitulekOkna(novy));
    }
    PrejmenujTrasuVDeniku(stary, novy);
    // The caption changed: the fields follow the selected item, as after any change.
    ListSoubChange();
}

void TFTrasa::PotvrditTrasu()
{
    const QString nazev = ENazev->text();
    const RezimTrasy rezim = Rezim();
    bool nalezena = false;
    for (int i = 0; i < ListSoub->count() && !nalezena; ++i)
        nalezena = StejneJmenoTrasy(ListSoub->item(i)->text(), nazev);

    if (rezim == RezimTrasy::Ulozit) {
        // Refused before the question, so that nothing is written that would not come back.
        QString chyba = ChybaJmenaTrasy(nazev);
        // The description is checked only once the name has passed, so the user gets one message
        // at a time.
        if (chyba.isEmpty() && EPozn->isEnabled())
            chyba = ChybaPopisuTrasy(EPozn->text());
        if (!chyba.isEmpty()) {
            platform::Informace(chyba);
            return;
        }
        if (nalezena) {
            const QString otazka = QStringLiteral("Trasa ") + nazev + QStringLiteral(" bude přepsána trasou strávající.")
                                   + QStringLiteral(" Pokračovat?");
            if (platform::ShowMessage(platform::MsgKind::Warning, otazka, platform::MsgButtons::YesNo)
                != platform::MsgResult::Yes)
                return;
            nalezena = false;
        }
    }
    // The open route cannot be deleted, whatever letter case its name was typed in.
    if (rezim == RezimTrasy::Smazat && StejneJmenoTrasy(nazev, JmenoTrasy)) {
        platform::Informace(QStringLiteral("Lituji, tento soubor je právě otevřen, nelze tedy odstranit"));
        return;
    }
    // Saving may use a new name; opening and deleting need one from the list. A mistyped name in
    // those modes gets the message below and the dialog stays open.
    if (nalezena || rezim == RezimTrasy::Ulozit) {
        // ukazTrasy recognises an accept by this caption, so each way of accepting has to pass
        // through here.
        setWindowTitle(kOK);
        accept();
        return;
    }
    platform::Informace(QStringLiteral("Zadaná trasa ") + nazev + QStringLiteral(" není k dispozici. Vyberte ze seznamu jinou."));
}

bool TFTrasa::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Enter and Esc of a name being edited in place belong to the edit, not to the dialog.
    if (objekt == ListSoub && (udalost->type() == QEvent::KeyPress || udalost->type() == QEvent::KeyRelease)) {
        const QWidget* fokus = QApplication::focusWidget();
        // Focus inside the list but not on it means an open name editor. Returning true stops the
        // key at the list, so Enter cannot accept the dialog and Esc cannot close it in mid-edit.
        if (fokus && fokus != ListSoub && ListSoub->isAncestorOf(fokus))
            return true;
    }
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

void TFTrasa::keyPressEvent(QKeyEvent* e)
{
    // QDialog itself would click the default button on Enter and reject on Esc, so keys that
    // NechejEnterEsc claims are kept from it.
    if (!ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

void TFTrasa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
}

namespace {
// Shows the dialog in the mode; true when it was accepted.
bool ukazTrasy(RezimTrasy rezim)
{
    if (!FTrasa)
        return false;
    // Also replaces the "OK" caption left by an earlier accept; without this a later Storno would
    // be taken for an accept.
    FTrasa->NastavRezim(rezim);
    FTrasa->FormShow();
    FTrasa->ListSoub->setFocus();
    FTrasa->exec();
    return FTrasa->windowTitle() == kOK;
}
} // namespace

bool UlozTrasuJako()
{
    if (!ukazTrasy(RezimTrasy::Ulozit))
        return false;
    const QString nazev = FTrasa->ENazev->text();
    try {
        UlozTrasu(nazev, FTrasa->EPozn->text());
    } catch (const platform::BrindelError& e) {
        // Nothing was saved: the route keeps its name and its save command, and the caller
        // that asked for the save must not go on to replace the route.
        platform::ChybovaZprava(e.message());
        return false;
    }
    if (form1) {
        form1->setWindowTitle(TitulekOkna(nazev));
        form1->MPridatDoDeniku->setEnabled(true);
    }
    // The name changes only after the write has succeeded, so a failed save-as leaves the route
    // under its old one.
    JmenoTrasy = nazev;
    if (form1)
        form1->MUlozit->setEnabled(false);
    return true;
}

void OdstranTrasuDialog()
{
    if (ukazTrasy(RezimTrasy::Smazat))
        OdstranTrasu(FTrasa->ENazev->text());
}

bool OtevriTrasuDialog()
{
    // The question comes first, and its Storno keeps the dialog from appearing. Answering Yes for
    // an unnamed route may run this same dialog in save mode before it is shown again for opening.
    if (!UlozitZmenyTrasy() || !ukazTrasy(RezimTrasy::Otevrit))
        return false;
    OtevriTrasu(FTrasa->ENazev->text());
    return true;
}

void PrejmenujTrasuVDeniku(const QString& stary, const QString& novy)
{
    if (!form1)
        return;
    // The diary's rows are the diary, so the rename is done in them; it is no change of the
    // diary that asks to be saved. A ride of another region names a route of that region's
    // file, however alike the names are.
    platform::ListView* denik = form1->ListDenik;
    // Only a list sorted by route has keys made from the route; any other key stays valid,
    // and making it again could stop at a row whose date is no date.
    const bool podleTrasy = ListDenikKlic == DenikTrasa;
    bool prejmenovano = false;
    for (int i = 0; i < denik->rowCount(); ++i) {
        QTreeWidgetItem* radek = denik->row(i);
        if (radek->text(DenikOblast + 1) != JmenoOblasti || !StejneJmenoTrasy(radek->text(DenikTrasa + 1), stary))
            continue;
        radek->setText(DenikTrasa + 1, novy);
        if (podleTrasy)
            radek->setText(0, KlicRazeniDeniku(*radek));
        prejmenovano = true;
    }
    if (prejmenovano && podleTrasy)
        denik->sortRows();
}
