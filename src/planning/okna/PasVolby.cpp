// The ways to go on after the route's last card as the main window shows them: a fan of bars,
// one per path leaving the last place, or the next-place list when there are too many; the
// new-place and search choices with the search combo; and the start panel of an empty route.
#include "planning/okna/Pas.h"

#include <QAbstractListModel>
#include <QCollatorSortKey>
#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <climits>

#include "planning/okna/PasPlatno.h"
#include "planning/okna/Trasa.h"
#include "art/Art.h"
#include "database/Oznameni.h"
#include "database/Model.h"
#include "database/Texty.h"
#include "planning/Symboly.h"
#include "planning/Trasa.h"
#include "ui/Panel.h"

using platform::Canvas;

namespace {

// From this many paths on, the choices are a list instead of a fan of bars.
constexpr int kPrahListu = 7;

QString noveMisto() { return DejText(Texty::NoveMisto); }

// The paths touching the place, in list order.
// A copy, since the index's own list lasts only until the network changes.
std::vector<const THrana*> hranyMista(const QString& nazev)
{
    const auto hrany = HranyMista(nazev);
    return {hrany.begin(), hrany.end()};
}

const QString& druhyKonec(const THrana& h, const QString& nazev) { return h.Uzel1 == nazev ? h.Uzel2 : h.Uzel1; }

// The climb from the last place to the neighbour; empty when either place is missing.
QString stoupaniK(const TUzel* soused, const TUzel* posledni, const QString& jednotka)
{
    if (!soused || !posledni)
        return QString();
    return TextStoupani(VyskaProStoupani(soused->Vyska) - VyskaProStoupani(posledni->Vyska)) + jednotka;
}

// The search combo's items: the prompt, then the name of every place except those named like
// the route's last point when it was filled, in Czech order. The sorted list stays alive between
// fills and follows the edits of the names (the model's record of them) and the change of the
// last point by a few binary searches, so that a refill does not sort every name again.
class NazvyHledani : public QAbstractListModel {
public:
    explicit NazvyHledani(QObject* rodic) : QAbstractListModel(rodic) {}

    int rowCount(const QModelIndex& rodic = {}) const override
    {
        return rodic.isValid() || !zobrazeno_ ? 0 : int(radky_.size());
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || i.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return radky_[i.row()];
    }
    // The combo's clear(): the items and everything they were made from go.
    bool removeRows(int od, int pocet, const QModelIndex& rodic = {}) override
    {
        if (rodic.isValid() || od < 0 || pocet < 0 || od + pocet > rowCount())
            return false;
        beginResetModel();
        radky_.clear();
        zobrazeno_ = false;
        endResetModel();
        return true;
    }

    // Sorted whole ahead of the first showing (when the region has been loaded); the items stay
    // empty until then.
    void priprav()
    {
        if (!zobrazeno_)
            naplnVse(nullptr);
    }

    // The items for a route whose last point is named posledni, from the list kept when it can
    // follow, sorted whole otherwise.
    void napln(const QString& posledni)
    {
        if (radky_.isEmpty() || vyzva_ != vyzva() || !dohon() || !vynechej(posledni))
            naplnVse(&posledni);
        if (!zobrazeno_) {
            beginResetModel();
            zobrazeno_ = true;
            endResetModel();
        }
    }

private:
    static QString vyzva() { return QStringLiteral(" ") + DejText(Texty::ZvolMisto); }

    void naplnVse(const QString* vynechat)
    {
        const ZmenyNazvuMist z = DejZmenyNazvuMist();
        vyzva_ = vyzva();
        QStringList nazvy;
        nazvy.reserve(qsizetype(Uzly.size()) + 1);
        nazvy << vyzva_;
        vynechat_ = vynechat != nullptr;
        vynechany_ = vynechat ? *vynechat : QString();
        vynechanych_ = 0;
        for (const TUzel& u : Uzly)
            if (!vynechat_ || u.Nazev != vynechany_)
                nazvy << u.Nazev;
            else
                ++vynechanych_;
        platform::ListView::sortTexts(nazvy);
        beginResetModel();
        radky_ = std::move(nazvy);
        endResetModel();
        stavba_ = z.stavba;
        zmen_ = z.zmeny.size();
    }

    // The run of items that sort equal to the text. Distinct texts in one run would stand in
    // the order of their places in the list, which the kept list does not know: false then.
    bool rovne(const QString& text, qsizetype& od, qsizetype& po) const
    {
        const QCollator& c = platform::ListView::collator();
        const auto mensi = [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; };
        const auto dolni = std::lower_bound(radky_.begin(), radky_.end(), text, mensi);
        const auto horni = std::upper_bound(dolni, radky_.end(), text, mensi);
        od = dolni - radky_.begin();
        po = horni - radky_.begin();
        return std::all_of(dolni, horni, [&text](const QString& r) { return r == text; });
    }

    bool vloz(const QString& nazev, int kolik)
    {
        if (kolik <= 0)
            return true;
        if (vynechat_ && nazev == vynechany_) {
            vynechanych_ += kolik;
            return true;
        }
        qsizetype od = 0, po = 0;
        if (!rovne(nazev, od, po))
            return false;
        if (zobrazeno_)
            beginInsertRows({}, int(po), int(po) + kolik - 1);
        radky_.insert(po, kolik, nazev);
        if (zobrazeno_)
            endInsertRows();
        return true;
    }

    // Removes up to kolik items of the text, the prompt kept; how many went.
    int odeber(const QString& nazev, int kolik)
    {
        qsizetype od = 0, po = 0;
        if (!rovne(nazev, od, po))
            return -1;
        const int vsech = int(po - od) - (nazev == vyzva_ ? 1 : 0);
        const int pryc = std::min(kolik, vsech);
        if (pryc <= 0)
            return 0;
        if (zobrazeno_)
            beginRemoveRows({}, int(od), int(od) + pryc - 1);
        radky_.remove(od, pryc);
        if (zobrazeno_)
            endRemoveRows();
        return pryc;
    }

    // The edits of the names since the list was last brought up to date.
    bool dohon()
    {
        const ZmenyNazvuMist z = DejZmenyNazvuMist();
        if (z.stavba != stavba_ || z.zmeny.size() < zmen_)
            return false;
        for (std::size_t i = zmen_; i < z.zmeny.size(); ++i) {
            const ZmenaNazvuMista& e = z.zmeny[i];
            if (e.pridan) {
                if (!vloz(e.nazev, 1))
                    return false;
            } else if (vynechat_ && e.nazev == vynechany_) {
                if (vynechanych_ == 0)
                    return false;
                --vynechanych_;
            } else if (odeber(e.nazev, 1) != 1) {
                return false;
            }
        }
        zmen_ = z.zmeny.size();
        return true;
    }

    bool vynechej(const QString& posledni)
    {
        if (vynechat_ && posledni == vynechany_)
            return true;
        const int zpet = vynechanych_;
        vynechat_ = false;
        vynechanych_ = 0;
        if (!vloz(vynechany_, zpet))
            return false;
        const int pryc = odeber(posledni, INT_MAX);
        if (pryc < 0)
            return false;
        vynechat_ = true;
        vynechany_ = posledni;
        vynechanych_ = pryc;
        return true;
    }

    QStringList radky_;
    bool zobrazeno_ = false;
    QString vyzva_;
    bool vynechat_ = false;
    QString vynechany_;
    int vynechanych_ = 0; // places of that name left out
    std::uint64_t stavba_ = 0;
    std::size_t zmen_ = 0;
};

NazvyHledani& nazvyHledani()
{
    QComboBox* combo = form1->CHledat;
    if (auto* m = dynamic_cast<NazvyHledani*>(combo->model()))
        return *m;
    auto* m = new NazvyHledani(combo);
    combo->setModel(m);
    return *m;
}

void naplnHledani(const QString& posledni)
{
    QComboBox* combo = form1->CHledat;
    if (combo->count() > 0 && !ZmenaUzlu)
        return;
    nazvyHledani().napln(posledni);
    combo->setCurrentIndex(0);
}

void hledaniDoPopredi()
{
    if (!form1->CHledat->isHidden() && !form1->Trasa->isHidden())
        form1->CHledat->setFocus();
}

// The kind icons once as icons: making one per row would dominate filling a large list.
const QIcon& ikonaTypu(int typ)
{
    static const std::vector<QIcon> ikony = [] {
        std::vector<QIcon> v;
        for (const QImage& obr : art::Ikonky())
            v.emplace_back(QPixmap::fromImage(obr));
        return v;
    }();
    static const QIcon zadna;
    return typ >= 0 && std::size_t(typ) < ikony.size() ? ikony[std::size_t(typ)] : zadna;
}

QTreeWidgetItem* pridejRadek(platform::ListView* list, const QString& nazev, const QStringList& sloupce, int typ)
{
    QTreeWidgetItem* radek = list->addRow(nazev, sloupce);
    if (!ikonaTypu(typ).isNull())
        radek->setIcon(0, ikonaTypu(typ));
    radek->setData(0, Qt::UserRole, typ);
    return radek;
}

void naplnDalsi(const QString& posledni, const std::vector<const THrana*>& hrany)
{
    platform::ListView* list = form1->ListUzlu;
    const TUzel* posledniUzel = NajdiUzel(posledni);
    list->beginUpdate();
    list->clearRows();
    pridejRadek(list, QStringLiteral(" ") + noveMisto(), {}, -1);
    for (const THrana* h : hrany) {
        const QString& nazev = druhyKonec(*h, posledni);
        const TUzel* soused = NajdiUzel(nazev);
        pridejRadek(list, nazev,
                    {stoupaniK(soused, posledniUzel, QStringLiteral("m")),
                     DelkaHrany(h, QStringLiteral("0")) + QStringLiteral("km")},
                    TypUzlu(soused, 40));
    }
    list->endUpdate();
}

// The search choice: its picture, and the search combo beside it.
void volbaHledat(Canvas& c, int x, int y)
{
    KresliVolbuHledat(c, x, y);
    QComboBox* combo = form1->CHledat;
    combo->move(form1->Trasa->x() + x + 94, form1->Trasa->y() + y - 23);
    combo->setCurrentIndex(0);
    combo->show();
}

} // namespace

void KresliPokracovani(int x)
{
    if (!form1 || BodyTrasy.empty())
        return;
    Tform1& f = *form1;
    const QString posledni = PosledniBod()->Nazev;
    const std::vector<const THrana*> hrany = hranyMista(posledni);
    PlatnoPasu c;

    if (hrany.size() >= std::size_t(kPrahListu)) {
        f.Dalsi->move(x, f.Dalsi->y());
        f.Starty->hide();
        f.Dalsi->show();
        // Filled before anything is drawn: a climb that does not convert stops the redraw.
        try {
            naplnDalsi(posledni, hrany);
        } catch (...) {
            f.ListUzlu->endUpdate();
            throw;
        }
        PocetVoleb = 0;
        f.ListUzlu->selectRow(0);
        KresliSipku(*c, x, 197, x + 68, 197);
        volbaHledat(*c, x + 71, 185);
        hledaniDoPopredi();
    } else {
        f.Starty->hide();
        const TUzel* posledniUzel = NajdiUzel(posledni);
        int k = 0;
        for (const THrana* h : hrany) {
            const QString& nazev = druhyKonec(*h, posledni);
            const TUzel* soused = NajdiUzel(nazev);
            QString stoupani = stoupaniK(soused, posledniUzel, QStringLiteral(" m"));
            if (stoupani.isEmpty())
                stoupani = QStringLiteral(" ");
            c->brush = {BarvaPozadi, platform::BrushStyle::Solid};
            KresliZnaceniSikmo(h->Znaceni, *c, x + 2, 10 * k + 102, x + 50, 27 * k + 18, 1);
            KresliZnaceniSikmo(h->Znaceni2, *c, x + 2, 10 * k + 90, x + 50, 27 * k + 6, 1);
            if (h->Cesta != 0)
                KresliCestu(h->Cesta, *c, x + 2, 10 * k + 96, x + 50, 27 * k + 12, 1);
            else
                KresliSipku(*c, x + 2, 10 * k + 96, x + 50, 27 * k + 12);
            KresliVolbu(*c, x + 55, 27 * k, TypUzlu(soused, 40), nazev,
                        QStringLiteral("+") + DelkaHrany(h, QStringLiteral("0")) + QStringLiteral(" km"),
                        stoupani, k + 1);
            ++k;
        }
        KresliSipku(*c, x + 2, 10 * k + 96, x + 50, 27 * k + 12);
        KresliVolbuNove(*c, x + 55, 27 * k, noveMisto(), k + 1);
        ++k;
        KresliSipku(*c, x + 2, 10 * k + 96, x + 50, 27 * k + 12);
        volbaHledat(*c, x + 55, 27 * k);
        hledaniDoPopredi();
        PocetVoleb = std::uint8_t(k);
    }

    naplnHledani(posledni);
    f.TrasaZpet->move(x - 30, 59);
    f.TrasaZpet->show();
}

void NaplnStarty()
{
    if (!form1)
        return;
    Tform1& f = *form1;
    f.Starty->move(16, f.Starty->y());
    f.Dalsi->hide();
    f.Starty->show();
    f.EStart->clear();

    platform::RowListView* list = f.ListStartu;
    if (list->rowCount() == 0 || ZmenaUzlu) {
        const bool nacitani = NacitaniZobrazeno();
        // A row holds the place's name; its elevation is read when the row is shown.
        list->setRowFiller([](const QString& nazev) {
            const TUzel* u = NajdiUzel(nazev);
            return u ? QStringList{u->Vyska + QStringLiteral(" m n.m.")} : QStringList();
        });
        list->beginUpdate();
        list->clearRows();
        list->addRow(QStringLiteral(" ") + noveMisto());
        for (const TUzel& u : Uzly) {
            list->addKeyedRow(u.Nazev, u.Nazev, u.Typ);
            if (nacitani)
                for (int k = 0; k < 4; ++k)
                    KrokPrubehu();
        }
        list->endUpdate();
    }
    if (!f.Trasa->isHidden())
        f.EStart->setFocus();
}

void PripravHledani()
{
    if (form1)
        nazvyHledani().priprav();
}
