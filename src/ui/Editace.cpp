/*
 * Runs the edits of the region's network: a dialog is filled from a record, shown, and read back
 * only when its caption has become "OK"; otherwise the record stays as it was. The records live in
 * the std::lists Uzly and Hrany and are pointed to from elsewhere, so a removal first clears the
 * selections and links to the record, then calls the matching hook, then erases. ZmenaUzlu and
 * ZmenaHran note that something changed. The places-list functions wrap these operations for the
 * selected row, and the button handlers choose places or diary by which page is not hidden.
 */
#include "Editace.h"

#include <QComboBox>
#include <algorithm>
#include <list>
#include <QLineEdit>

#include "database/Model.h"
#include "database/Texty.h"
#include "diary/okna/Denik.h"
#include "planning/okna/Pas.h"
#include "planning/UpravaNavazujiciho.h"
#include "platform/Convert.h"
#include "platform/okna/ListView.h"
#include "platform/Messages.h"
#include "platform/okna/SpinEdit.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"
#include "ui/SeznamMist.h"
#include "ui/Tvar.h"

namespace {

// Each operation writes its own title before exec, so an "OK" left by an earlier showing cannot
// pass for acceptance of this one.
const QString kOK = QStringLiteral("OK");

// A code the list does not hold (from a damaged file) shows no item; the record keeps it.
template <typename Cislo>
void prevezmiIndex(const QComboBox* c, Cislo& cil)
{
    if (c->currentIndex() >= 0)
        cil = Cislo(c->currentIndex());
}

void vyplnMisto(const TUzel& uzel)
{
    TFUzel& d = *FUzel;
    d.EObr->Nastav(uzel.Obr);
    d.EText->Nastav(uzel.Text);
    d.CTyp->setCurrentIndex(uzel.Typ);
    d.SVyska->setText(uzel.Vyska);
    d.ENazev->Nastav(uzel.Nazev);
    d.UPozn->setText(uzel.Pozn);
    d.EX->setText(platform::FloatToStrF(uzel.X, 6));
    d.EY->setText(platform::FloatToStrF(uzel.Y, 6));
}

// Everything but the name, which only the callers may change.
void prevezmiMisto(TUzel& uzel, const QString& puvodniVyska)
{
    const TFUzel& d = *FUzel;
    prevezmiIndex(d.CTyp, uzel.Typ);
    // puvodniVyska may be uzel.Vyska itself, as UpravMisto passes it; that works because
    // VyskaZPole returns a new text before the assignment replaces the old one.
    uzel.Vyska = VyskaZPole(d.SVyska->Text(), puvodniVyska);
    uzel.Pozn = d.UPozn->Text();
    uzel.X = CisloSouradnice(d.EX->text());
    uzel.Y = CisloSouradnice(d.EY->text());
    uzel.Obr = d.EObr->text();
    uzel.Text = d.EText->text();
}

void vyplnCestu(int cesta, int znaceni1, int znaceni2, const QString& delka, const QString& pozn)
{
    TFHrana& d = *FHrana;
    d.CCesta->setCurrentIndex(cesta);
    d.CZnaceni1->setCurrentIndex(znaceni1);
    d.CZnaceni2->setCurrentIndex(znaceni2);
    d.EDelka->setText(delka);
    d.HPozn->setText(pozn);
}

void prevezmiCestu(THrana& h)
{
    const TFHrana& d = *FHrana;
    h.Delka = d.EDelka->text();
    prevezmiIndex(d.CCesta, h.Cesta);
    prevezmiIndex(d.CZnaceni1, h.Znaceni);
    prevezmiIndex(d.CZnaceni2, h.Znaceni2);
    h.Pozn = d.HPozn->Text();
    h.Tvar = d.Tvar;
}

// Compares addresses, not contents, so a stale pointer is looked up without being read. std::list
// keeps its elements in place, which is why an address identifies a record until that record is
// erased.
template <typename T>
typename std::list<T>::iterator najdiZaznam(std::list<T>& seznam, const T* zaznam)
{
    return std::find_if(seznam.begin(), seznam.end(), [zaznam](const T& z) { return &z == zaznam; });
}
template <typename T>
bool jeVSeznamu(std::list<T>& seznam, const T* zaznam)
{
    return zaznam && najdiZaznam(seznam, zaznam) != seznam.end();
}

bool mistaZobrazena() { return form1 && !form1->Mista->isHidden(); }

platform::ListRow* radekMista(const QString& nazev)
{
    return form1->ListMista->row(form1->ListMista->findKey(nazev));
}

// The selected row of ListMista and its place; none when no row is selected. A row that
// names no place any more is a leftover of a change: the list is refilled instead.
struct VybranyRadek {
    int index = -1;
    TUzel* uzel = nullptr;
};
VybranyRadek vybranyRadekMista()
{
    VybranyRadek r;
    r.index = form1->ListMista->selectedRow();
    if (r.index < 0)
        return r;
    r.uzel = NajdiUzel(form1->ListMista->row(r.index)->key());
    // r.index counted rows of the list before the refill, so with uzel null the callers must not
    // use it to reach a row.
    if (!r.uzel) {
        NactiSeznamMist();
        form1->LPristup->hide();
    }
    return r;
}

} // namespace

// ---- the network ----

QString VyskaZPole(const QString& text, const QString& puvodni)
{
    if (const auto v = platform::parseInt(text))
        return QString::number(*v);
    // With "450 m" stored, an untouched field returns "450 m", while "45x" typed over it gives
    // "0"; a blank field gives "0" even when the stored text was blank too.
    if (text == puvodni && !text.trimmed().isEmpty())
        return puvodni;
    return QStringLiteral("0");
}

bool OdeberMisto(TUzel* uzel)
{
    const auto it = najdiZaznam(Uzly, uzel);
    if (it == Uzly.end())
        return false;
    if (VybranyUzel == uzel)
        VybranyUzel = nullptr;
    if (VybranyUzel2 == uzel)
        VybranyUzel2 = nullptr;
    // Predchudce is a raw pointer between places; one still naming the erased place would dangle.
    // Paths refer to places by name and stay in Hrany until OdeberCestyMista removes them.
    for (TUzel& u : Uzly)
        if (u.Predchudce == uzel)
            u.Predchudce = nullptr;
    // Must come before erase: the hook receives the record while it still exists, and afterwards
    // uzel points at freed memory.
    PredOdebranimUzlu(*it);
    Uzly.erase(it);
    return true;
}

bool OdeberCestu(THrana* hrana)
{
    const auto it = najdiZaznam(Hrany, hrana);
    if (it == Hrany.end())
        return false;
    if (VybranaHrana == hrana)
        VybranaHrana = nullptr;
    PredOdebranimHrany(*it);
    Hrany.erase(it);
    return true;
}

bool OdeberCestyMista(const QString& nazev)
{
    bool odebrano = false;
    for (auto it = Hrany.begin(); it != Hrany.end();) {
        if (it->Uzel1 == nazev || it->Uzel2 == nazev) {
            if (VybranaHrana == &*it)
                VybranaHrana = nullptr;
            PredOdebranimHrany(*it);
            // erase frees the element and returns the next one, so the iterator is advanced by
            // hand only in the other branch.
            it = Hrany.erase(it);
            odebrano = true;
        } else {
            ++it;
        }
    }
    return odebrano;
}

// ---- the operations ----

bool UpravMisto(TUzel& uzel)
{
    if (!FUzel)
        return false;
    FUzel->setWindowTitle(DejText(Texty::UpravaMista));
    vyplnMisto(uzel);
    // PridejMisto may have left the shared dialog's name field disabled.
    FUzel->ENazev->setEnabled(true);
    FUzel->exec();
    if (FUzel->windowTitle() != kOK)
        return false;
    const QString novy = FUzel->ENazev->text();
    if (novy != uzel.Nazev) {
        // The route file goes first: when it cannot be written this throws before the
        // network or the route has changed, so the three never disagree.
        PrenesNazevMista(uzel.Nazev, novy);
        const QString stary = std::exchange(uzel.Nazev, novy);
        // Told after the change: the record already bears the new name and stary carries the old
        // one. Paths hold their ends by name, hence ZmenaHran as well.
        UzelPrejmenovan(uzel, stary);
        ZmenaHran = true;
    }
    ZmenaUzlu = true;
    prevezmiMisto(uzel, uzel.Vyska);
    return true;
}

bool UpravCestu(THrana& hrana)
{
    if (!FHrana)
        return false;
    FHrana->setWindowTitle(DejText(Texty::UpravaCesty));
    FHrana->Uzel1 = hrana.Uzel1;
    FHrana->Uzel2 = hrana.Uzel2;
    FHrana->Tvar = hrana.Tvar;
    vyplnCestu(hrana.Cesta, hrana.Znaceni, hrana.Znaceni2, hrana.Delka, hrana.Pozn);
    FHrana->exec();
    if (FHrana->windowTitle() != kOK)
        return false;
    ZmenaHran = true;
    prevezmiCestu(hrana);
    return true;
}

void PridejCestu(const QString& nazev1, const QString& nazev2)
{
    if (!FHrana)
        return;
    FHrana->setWindowTitle(DejText(Texty::NovaCesta));
    // The dialog is shared, so without this the new path would start with the shape of the last
    // path edited.
    VynulujTvar(FHrana->Tvar);
    FHrana->Uzel1 = nazev1;
    FHrana->Uzel2 = nazev2;
    vyplnCestu(0, 0, 0, QStringLiteral("0"), QString());
    FHrana->exec();
    if (FHrana->windowTitle() != kOK)
        return;
    ZmenaUzlu = true;
    ZmenaHran = true;
    // An existing path between the two places is overwritten instead of a second one being added.
    THrana* p = NajdiHranu(nazev1, nazev2);
    if (!p) {
        p = &Hrany.emplace_front();
        p->Uzel1 = nazev1;
        p->Uzel2 = nazev2;
        HranaPridana(*p);
    } else {
        // A path found the other way round is turned to run from place 1.
        const QString stary1 = std::exchange(p->Uzel1, nazev1);
        const QString stary2 = std::exchange(p->Uzel2, nazev2);
        // For a stored path B-A and a call with A, B, the record now runs A-B and this call gets
        // the old pair B, A.
        HranaPrejmenovana(*p, stary1, stary2);
    }
    prevezmiCestu(*p);
}

void PridejMisto(const QString& nazev)
{
    if (!FUzel)
        return;
    FUzel->setWindowTitle(DejText(Texty::NoveMisto2));
    TUzel prazdne;
    prazdne.Nazev = nazev;
    prazdne.Vyska = QStringLiteral("0");
    vyplnMisto(prazdne);
    FUzel->EY->setText(QStringLiteral("-0.000000"));
    FUzel->ENazev->setEnabled(nazev.isEmpty());
    FUzel->exec();
    if (FUzel->windowTitle() != kOK)
        return;
    ZmenaUzlu = true;
    const QString jmeno = FUzel->ENazev->text();
    // The place of exactly this name is the one the dialog asked to overwrite.
    TUzel* p = NajdiUzel(jmeno);
    const bool novy = !p;
    if (novy) {
        p = &Uzly.emplace_front();
        p->Nazev = jmeno;
        UzelPridan(*p);
    }
    // No earlier height is offered as a fallback, so a height that is no whole number is stored as
    // "0", even when an existing place is overwritten.
    prevezmiMisto(*p, QString());
    if (form1 && !form1->Trasa->isHidden() && nazev.isEmpty())
        NaplnStarty();
    if (mistaZobrazena()) {
        ObnovProfil();
        // A new place has no row yet; an overwritten one has its row refreshed, or gets one if the
        // list lacks it.
        platform::ListRow* radek = novy ? nullptr : radekMista(p->Nazev);
        if (radek)
            ObnovRadekMista(*radek, *p);
        else
            PridejRadekMista(*p);
    }
}

bool MistoPrijato() { return FUzel && FUzel->windowTitle() == kOK; }
bool CestaPrijata() { return FHrana && FHrana->windowTitle() == kOK; }

bool OdstranMistoCestu(TUzel* uzel, THrana* hrana, int rezim)
{
    // A mode without the record it needs has nothing to delete; asking would mislead.
    // So has a record that is no longer in its list.
    if ((rezim == 1 && !jeVSeznamu(Hrany, hrana)) || ((rezim == 2 || rezim == 3) && !jeVSeznamu(Uzly, uzel)) || rezim < 1
        || rezim > 4)
        return false;
    // Copied now, because in mode 3 the place is erased before its name is used to find its paths.
    const QString nazev = uzel ? uzel->Nazev : form1 ? form1->NazevNeexistujiciho->text() : QString();
    const QString cr = QStringLiteral("\r");
    QString otazka;
    if (rezim == 1)
        otazka = QStringLiteral("Cesta k tomuto místu bude odstraněno z databáze programu.") + cr
                 + QStringLiteral("Pokud jste ji použili v nějaké trase, nastanou potíže s kresbou profilu trasy.") + cr + cr
                 + QStringLiteral("Přejete si ji skutečně odstranit?");
    else if (rezim == 2)
        otazka = QStringLiteral("Místo bude odstraněno z databáze programu.") + cr
                 + QStringLiteral("Pokud jste jej použili v nějaké trase, nastanou potíže s kresbou profilu trasy.") + cr + cr
                 + QStringLiteral("Přejete si jej skutečně odstranit?");
    else if (rezim == 3)
        otazka = QStringLiteral("Místo a všechny cesty k němu budou odstraněny z databáze programu.") + cr
                 + QStringLiteral("Pokud jste je použili v nějaké trase, nastanou potíže s kresbou profilu trasy.") + cr + cr
                 + QStringLiteral("Přejete si je skutečně odstranit?");
    // Mode 4 sets no question, so it deletes without asking.
    if (!otazka.isEmpty()
        && platform::ShowMessage(platform::MsgKind::Warning, otazka, platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return false;
    if ((rezim == 2 || rezim == 3) && OdeberMisto(uzel))
        ZmenaUzlu = true;
    if (rezim == 1 && OdeberCestu(hrana))
        ZmenaHran = true;
    if ((rezim == 3 || rezim == 4) && OdeberCestyMista(nazev))
        ZmenaHran = true;
    return true;
}

// ---- the places list ----

void OpravMisto()
{
    if (!form1)
        return;
    const VybranyRadek r = vybranyRadekMista();
    if (r.index < 0) {
        platform::Informace(QStringLiteral("Zvolte nejdříve řádek, který chcete opravit."));
        return;
    }
    if (!r.uzel)
        return;
    VybranyUzel = r.uzel;
    if (!UpravMisto(*VybranyUzel))
        return;
    ObnovProfil();
    // The row is reached by its index, since its key, the place's name, may just have changed.
    ObnovRadekMista(*form1->ListMista->row(r.index), *VybranyUzel);
}

void SmazMistoZeSeznamu()
{
    if (!form1)
        return;
    const VybranyRadek r = vybranyRadekMista();
    if (!r.uzel)
        return;
    const platform::MsgResult odpoved = platform::DotazAnoNeStorno(
        QStringLiteral("Přejete si zároveň odstanit i všechny cesty k místu ") + r.uzel->Nazev + QStringLiteral("?"));
    if (odpoved == platform::MsgResult::Cancel)
        return;
    // Yes becomes mode 3 and No mode 2; OdstranMistoCestu then asks its own confirmation, and
    // declining there keeps both place and row.
    if (!OdstranMistoCestu(r.uzel, nullptr, odpoved == platform::MsgResult::Yes ? 3 : 2))
        return;
    // The place is already erased here, so r.uzel must not be read; only the row index is still of
    // use.
    form1->ListMista->removeRow(r.index);
    // The line named the places joined to the place that is gone.
    form1->LPristup->hide();
}

// ---- the button row of the places and diary tabs ----

void Tform1::PridejClick()
{
    // Tests the diary first and takes everything else as places; OprevClick and SmazClick do
    // nothing when both pages are hidden.
    if (!Denik->isHidden()) {
        PridejDoDeniku(QString());
        return;
    }
    PridejMisto(QString());
}

void Tform1::OprevClick()
{
    if (!Mista->isHidden())
        OpravMisto();
    else if (!Denik->isHidden())
        OpravZaznamDeniku();
}

void Tform1::SmazClick()
{
    if (!Mista->isHidden())
        SmazMistoZeSeznamu();
    else if (!Denik->isHidden())
        SmazZaznamDeniku();
}

void Tform1::ListMistaDblClick() { OpravMisto(); }

void Tform1::ListMistaKeyPress(int klavesa)
{
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter)
        OpravMisto();
}
