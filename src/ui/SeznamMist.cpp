/*
 * Builds the rows of the places list, re-sorts them and writes the line of places joined to the
 * selected one. A row is added with just a sort caption, the place's name as key and an icon; its
 * other texts come from textyRadku, which looks the place up by that key. The key must therefore
 * follow every change of name. Functions that touch the list do nothing while form1 is null.
 */
#include "SeznamMist.h"

#include <vector>

#include "database/Model.h"
#include "database/Souradnice.h"
#include "database/Texty.h"
#include "planning/okna/Pas.h"
#include "ui/Panel.h"
#include "ui/Start.h"

QString PolozkaRadkuMista(const TUzel& uzel, int polozka)
{
    const auto anoNe = [](const QString& odkaz) { return odkaz.isEmpty() ? QStringLiteral("ne") : QStringLiteral("ano"); };
    switch (polozka) {
    case 0:
        // Two digits keep the kinds in numeric order when compared as text: kind 3 gives "03" and
        // stands before "12", and the names order the places within a kind.
        return QStringLiteral("%1").arg(int(uzel.Typ), 2, 10, QLatin1Char('0')) + uzel.Nazev;
    case 1:
        return uzel.Nazev;
    case 2: {
        QString vyska = uzel.Vyska;
        // Leading spaces make text order agree with height: " 850" comes before "1323", where the
        // bare "850" would come after it.
        if (vyska.size() < 4)
            vyska = QString(4 - vyska.size(), QLatin1Char(' ')) + vyska;
        return vyska + QStringLiteral(" m n.m.");
    }
    case 3:
        return anoNe(uzel.Obr);
    case 4:
        return anoNe(uzel.Text);
    case 5:
        return FormatujSouradnici(true, uzel.X);
    case 6:
        return FormatujSouradnici(false, uzel.Y);
    case 7:
        return uzel.Pozn;
    default:
        return QString();
    }
}

QStringList PolozkyRadkuMista(const TUzel& uzel)
{
    QStringList polozky;
    polozky.reserve(PocetPolozekMista);
    for (int i = 0; i < PocetPolozekMista; ++i)
        polozky << PolozkaRadkuMista(uzel, i);
    return polozky;
}

int SloupecRazeniMist() { return ListMistaKlic < PocetPolozekMista ? ListMistaKlic : 1; }

QString PristupKMistu(const QString& nazev)
{
    QString s;
    // A path matches from either end and adds its other end, so two paths between the same places
    // name the neighbour twice.
    for (const THrana& h : Hrany) {
        const bool od = h.Uzel1 == nazev;
        const bool k = h.Uzel2 == nazev;
        if (!od && !k)
            continue;
        if (!s.isEmpty())
            s += QStringLiteral(", ");
        if (od)
            s += h.Uzel2;
        if (k)
            s += h.Uzel1;
    }
    return s;
}

namespace {
// The rows' texts, made when a row is first shown. A row whose place is gone keeps its name.
QStringList textyRadku(const QString& nazev)
{
    if (const TUzel* u = NajdiUzel(nazev))
        return PolozkyRadkuMista(*u);
    // The empty text fills sub-item 0, so that the name lands in its own place, sub-item 1.
    return {QString(), nazev};
}

QString titulekRadku(const TUzel& uzel) { return PolozkaRadkuMista(uzel, SloupecRazeniMist()); }
} // namespace

void PridejRadekMista(const TUzel& uzel)
{
    if (!form1)
        return;
    form1->ListMista->addKeyedRow(titulekRadku(uzel), uzel.Nazev, uzel.Typ);
}

void ObnovRadekMista(platform::ListRow& radek, const TUzel& uzel)
{
    if (!form1)
        return;
    // The key goes first, since the row's other texts are looked up by it; after a rename the old
    // key would find no place.
    radek.setKey(uzel.Nazev);
    radek.setIcon(uzel.Typ);
    radek.setText(0, titulekRadku(uzel)); // takes its sorted place
}

void NactiSeznamMist()
{
    if (!form1)
        return;
    platform::RowListView* seznam = form1->ListMista;
    seznam->setRowFiller(textyRadku);
    // Column 0 is the caption, so sub-item n stands in column n + 1: these are the elevation,
    // picture and text file columns.
    seznam->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    seznam->setColumnAlignment(4, Qt::AlignHCenter | Qt::AlignVCenter);
    seznam->setColumnAlignment(5, Qt::AlignHCenter | Qt::AlignVCenter);
    // Sorted by name, the rows can come in the order the search combo keeps the names in.
    std::vector<const TUzel*> poradi;
    // MistaPodleNazvu runs last, and only when name order is wanted; if it answers false, the rows
    // come from Uzly instead and endUpdate closes the filling.
    const bool serazene = SloupecRazeniMist() == 1 && seznam->sortedByCaption() && MistaPodleNazvu(poradi);
    seznam->beginUpdate();
    seznam->clearRows();
    if (serazene) {
        for (const TUzel* u : poradi)
            PridejRadekMista(*u);
        seznam->endUpdateInOrder();
    } else {
        for (const TUzel& u : Uzly)
            PridejRadekMista(u);
        seznam->endUpdate();
    }
}

void SeradSeznamMist()
{
    if (!form1)
        return;
    const int polozka = SloupecRazeniMist();
    form1->ListMista->setCaptions([polozka](const platform::ListRow& radek) {
        // Only the sorted column is made, not the whole row.
        if (const TUzel* u = NajdiUzel(radek.key()))
            return PolozkaRadkuMista(*u, polozka);
        // The place is gone, so the row's own text serves, one column further because of the
        // caption.
        return radek.text(polozka + 1);
    });
}

void UkazPristup()
{
    if (!form1)
        return;
    platform::RowListView* seznam = form1->ListMista;
    const int i = seznam->selectedRow();
    if (i < 0)
        return;
    // A row left over from before a change may name no place any more: nothing is known
    // about its paths then.
    const TUzel* misto = NajdiUzel(seznam->row(i)->key());
    const QString s = misto ? PristupKMistu(misto->Nazev) : QString();
    if (s.isEmpty()) {
        form1->LPristup->hide();
        return;
    }
    form1->LPristup->setText(DejText(Texty::PristupZ) + QLatin1Char(' ') + s);
    form1->LPristup->adjustSize();
    form1->LPristup->show();
}
