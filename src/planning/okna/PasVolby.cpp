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
#include <cstdint>
#include <utility>

#include "planning/okna/PasPlatno.h"
#include "planning/okna/Trasa.h"
#include "art/Art.h"
#include "database/Oznameni.h"
#include "database/Model.h"
#include "database/Texty.h"
#include "planning/Symboly.h"
#include "planning/Trasa.h"
#include "platform/TextStorageMap.h"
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
//
// The same kept list gives the start list and the places list every name in their order: a copy
// of it is brought up to date, the left-out names go back and the prompt goes out, without
// touching what the combo shows.
struct SerazeneNazvy {
    QStringList radky;
    QString vyzva;
    bool vynechat = false;
    QString vynechany;
    int vynechanych = 0; // places of that name left out
    std::uint64_t stavba = 0;
    std::size_t zmen = 0;
};

class NazvyHledani : public QAbstractListModel {
public:
    explicit NazvyHledani(QObject* rodic) : QAbstractListModel(rodic) {}

    int rowCount(const QModelIndex& rodic = {}) const override
    {
        return rodic.isValid() || !zobrazeno_ ? 0 : int(s_.radky.size());
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || i.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return s_.radky[i.row()];
    }
    // The combo's clear(): the items and everything they were made from go.
    bool removeRows(int od, int pocet, const QModelIndex& rodic = {}) override
    {
        if (rodic.isValid() || od < 0 || pocet < 0 || od + pocet > rowCount())
            return false;
        beginResetModel();
        s_.radky.clear();
        zobrazeno_ = false;
        endResetModel();
        return true;
    }

    // Sorted whole ahead of the first showing (when the region has been loaded), unless the
    // kept list can follow; the items stay empty until then.
    void priprav()
    {
        if (!zobrazeno_ && !aktualni(s_))
            naplnVse(nullptr);
    }

    // The items for a route whose last point is named posledni, from the list kept when it can
    // follow, sorted whole otherwise.
    void napln(const QString& posledni)
    {
        if (!aktualni(s_) || !vynechej(s_, posledni))
            naplnVse(&posledni);
        if (!zobrazeno_) {
            beginResetModel();
            zobrazeno_ = true;
            endResetModel();
        }
    }

    // Gives every place name in the lists' order to dej, which returns false to stop; false
    // when the kept list cannot tell the order or dej stopped. While the combo does not show
    // its list, the list is brought up to date and read in place; while it does, a copy is.
    template <typename Dej>
    bool vsechny(Dej&& dej)
    {
        priprav();
        SerazeneNazvy kopie;
        SerazeneNazvy* k = &s_;
        if (zobrazeno_) {
            kopie = s_;
            k = &kopie;
        }
        if (!aktualni(*k))
            return false;
        // The prompt is left out; the names left out for the last point go back where they sort.
        qsizetype vyzvaOd = 0, vyzvaPo = 0, zpetOd = 0, zpetPo = 0;
        if (!rovne(k->radky, k->vyzva, vyzvaOd, vyzvaPo) || vyzvaOd == vyzvaPo)
            return false;
        const int zpet = k->vynechat ? k->vynechanych : 0;
        if (zpet > 0 && !rovne(k->radky, k->vynechany, zpetOd, zpetPo))
            return false;
        for (qsizetype i = 0; i <= k->radky.size(); ++i) {
            if (i == zpetPo)
                for (int j = 0; j < zpet; ++j)
                    if (!dej(k->vynechany))
                        return false;
            if (i < k->radky.size() && i != vyzvaOd && !dej(k->radky[i]))
                return false;
        }
        return true;
    }

private:
    static QString vyzva() { return QStringLiteral(" ") + DejText(Texty::ZvolMisto); }

    // Whether the list is there, for the prompt of now, with every told edit applied.
    bool aktualni(SerazeneNazvy& s) { return !s.radky.isEmpty() && s.vyzva == vyzva() && dohon(s); }

    // The changes of the items are told to the combo only for its own list while shown.
    bool hlasit(const SerazeneNazvy& s) const { return &s == &s_ && zobrazeno_; }

    void naplnVse(const QString* vynechat)
    {
        const ZmenyNazvuMist z = DejZmenyNazvuMist();
        SerazeneNazvy s;
        s.vyzva = vyzva();
        s.radky.reserve(qsizetype(Uzly.size()) + 1);
        s.radky << s.vyzva;
        s.vynechat = vynechat != nullptr;
        s.vynechany = vynechat ? *vynechat : QString();
        for (const TUzel& u : Uzly)
            if (!s.vynechat || u.Nazev != s.vynechany)
                s.radky << u.Nazev;
            else
                ++s.vynechanych;
        platform::ListView::sortTexts(s.radky);
        s.stavba = z.stavba;
        s.zmen = z.zmeny.size();
        beginResetModel();
        s_ = std::move(s);
        endResetModel();
    }

    // The run of items that sort equal to the text. Distinct texts in one run would stand in
    // the order of their places in the list, which the kept list does not know: false then.
    static bool rovne(const QStringList& radky, const QString& text, qsizetype& od, qsizetype& po)
    {
        const QCollator& c = platform::ListView::collator();
        const auto mensi = [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; };
        const auto dolni = std::lower_bound(radky.begin(), radky.end(), text, mensi);
        const auto horni = std::upper_bound(dolni, radky.end(), text, mensi);
        od = dolni - radky.begin();
        po = horni - radky.begin();
        return std::all_of(dolni, horni, [&text](const QString& r) { return r == text; });
    }

    bool vloz(SerazeneNazvy& s, const QString& nazev, int kolik)
    {
        if (kolik <= 0)
            return true;
        if (s.vynechat && nazev == s.vynechany) {
            s.vynechanych += kolik;
            return true;
        }
        qsizetype od = 0, po = 0;
        if (!rovne(s.radky, nazev, od, po))
            return false;
        const bool h = hlasit(s);
        if (h)
            beginInsertRows({}, int(po), int(po) + kolik - 1);
        s.radky.insert(po, kolik, nazev);
        if (h)
            endInsertRows();
        return true;
    }

    // Removes up to kolik items of the text, the prompt kept; how many went.
    int odeber(SerazeneNazvy& s, const QString& nazev, int kolik)
    {
        qsizetype od = 0, po = 0;
        if (!rovne(s.radky, nazev, od, po))
            return -1;
        const int vsech = int(po - od) - (nazev == s.vyzva ? 1 : 0);
        const int pryc = std::min(kolik, vsech);
        if (pryc <= 0)
            return 0;
        const bool h = hlasit(s);
        if (h)
            beginRemoveRows({}, int(od), int(od) + pryc - 1);
        s.radky.remove(od, pryc);
        if (h)
            endRemoveRows();
        return pryc;
    }

    // The edits of the names since the list was last brought up to date.
    bool dohon(SerazeneNazvy& s)
    {
        const ZmenyNazvuMist z = DejZmenyNazvuMist();
        if (z.stavba != s.stavba || z.zmeny.size() < s.zmen)
            return false;
        for (std::size_t i = s.zmen; i < z.zmeny.size(); ++i) {
            const ZmenaNazvuMista& e = z.zmeny[i];
            if (e.pridan) {
                if (!vloz(s, e.nazev, 1))
                    return false;
            } else if (s.vynechat && e.nazev == s.vynechany) {
                if (s.vynechanych == 0)
                    return false;
                --s.vynechanych;
            } else if (odeber(s, e.nazev, 1) != 1) {
                return false;
            }
        }
        s.zmen = z.zmeny.size();
        return true;
    }

    bool vynechej(SerazeneNazvy& s, const QString& posledni)
    {
        if (s.vynechat && posledni == s.vynechany)
            return true;
        const int zpet = s.vynechanych;
        s.vynechat = false;
        s.vynechanych = 0;
        if (!vloz(s, s.vynechany, zpet))
            return false;
        const int pryc = odeber(s, posledni, INT_MAX);
        if (pryc < 0)
            return false;
        s.vynechat = true;
        s.vynechany = posledni;
        s.vynechanych = pryc;
        return true;
    }

    SerazeneNazvy s_;
    bool zobrazeno_ = false;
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
        const auto radekMista = [list, nacitani](const TUzel& u) {
            list->addKeyedRow(u.Nazev, u.Nazev, u.Typ);
            if (nacitani)
                for (int k = 0; k < 4; ++k)
                    KrokPrubehu();
        };
        const QString nove = QStringLiteral(" ") + noveMisto();
        std::vector<const TUzel*> poradi;
        const bool serazene = list->sortedByCaption() && MistaPodleNazvu(poradi);
        list->beginUpdate();
        list->clearRows();
        if (serazene) {
            // The new-place row comes first of the rows, so it stands before every name that
            // sorts equal to it.
            const QCollator& c = platform::ListView::collator();
            const auto kam = std::partition_point(poradi.begin(), poradi.end(), [&c, &nove](const TUzel* u) {
                return c.compare(u->Nazev, nove) < 0;
            });
            for (auto it = poradi.begin(); it != kam; ++it)
                radekMista(**it);
            list->addRow(nove);
            for (auto it = kam; it != poradi.end(); ++it)
                radekMista(**it);
            list->endUpdateInOrder();
        } else {
            list->addRow(nove);
            for (const TUzel& u : Uzly)
                radekMista(u);
            list->endUpdate();
        }
    }
    if (!f.Trasa->isHidden())
        f.EStart->setFocus();
}

void PripravHledani()
{
    if (form1)
        nazvyHledani().priprav();
}

bool MistaPodleNazvu(std::vector<const TUzel*>& mista)
{
    mista.clear();
    if (!form1)
        return false;
    // Each name's places in list order: a chain over the list positions by the number of the
    // name. Every place taken once, each under its own name, proves that the names are the
    // list's.
    const StrukturaSite sit = DejStrukturuSite();
    const std::size_t n = sit.mista.size();
    if (n != Uzly.size())
        return false;
    const std::size_t jmen = sit.zacatky.size();
    std::vector<int> dalsi(n, -1);
    std::vector<int> pristi(jmen, -1); // name number -> its next place to take, -1 none
    for (std::size_t p = n; p-- > 0;) {
        const auto c = std::size_t(sit.jmenoMista[p]);
        dalsi[p] = pristi[c];
        pristi[c] = int(p);
    }
    // The kept names are copies of the places' names: most find their place by the storage.
    platform::TextStorageMap podleTextu(n);
    for (std::size_t p = 0; p < n; ++p)
        podleTextu.insert(sit.mista[p]->Nazev, int(p));
    mista.reserve(n);
    const bool vsechna = nazvyHledani().vsechny([&](const QString& nazev) {
        // A place that bears this very text, or else the first of the name by the lookup.
        const int tentyz = podleTextu.find(nazev);
        const int prvni = tentyz >= 0 ? tentyz : PoziceUzlu(nazev);
        if (prvni < 0 || mista.size() == n)
            return false;
        int& k = pristi[std::size_t(sit.jmenoMista[std::size_t(prvni)])];
        const int p = k;
        if (p < 0 || (p != tentyz && sit.mista[std::size_t(p)]->Nazev != nazev))
            return false;
        k = dalsi[std::size_t(p)];
        mista.push_back(sit.mista[std::size_t(p)]);
        return true;
    });
    if (!vsechna || mista.size() != n) {
        mista.clear();
        return false;
    }
    return true;
}
