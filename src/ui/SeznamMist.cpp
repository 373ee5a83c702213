#include "SeznamMist.h"

#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItem>

#include "art/Art.h"
#include "database/Model.h"
#include "database/Souradnice.h"
#include "database/Texty.h"
#include "ui/Panel.h"
#include "ui/Start.h"

QStringList PolozkyRadkuMista(const TUzel& uzel)
{
    QString vyska = uzel.Vyska;
    if (vyska.size() < 4)
        vyska = QString(4 - vyska.size(), QLatin1Char(' ')) + vyska;
    const auto anoNe = [](const QString& odkaz) { return odkaz.isEmpty() ? QStringLiteral("ne") : QStringLiteral("ano"); };
    return {QStringLiteral("%1").arg(int(uzel.Typ), 2, 10, QLatin1Char('0')) + uzel.Nazev,
            uzel.Nazev,
            vyska + QStringLiteral(" m n.m."),
            anoNe(uzel.Obr),
            anoNe(uzel.Text),
            FormatujSouradnici(true, uzel.X),
            FormatujSouradnici(false, uzel.Y),
            uzel.Pozn};
}

int SloupecRazeniMist() { return ListMistaKlic < PocetPolozekMista ? ListMistaKlic : 1; }

QString PristupKMistu(const QString& nazev)
{
    QString s;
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
void zarovnej(QTreeWidgetItem& radek)
{
    radek.setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    radek.setTextAlignment(4, Qt::AlignHCenter | Qt::AlignVCenter);
    radek.setTextAlignment(5, Qt::AlignHCenter | Qt::AlignVCenter);
}
} // namespace

void PridejRadekMista(const TUzel& uzel)
{
    if (!form1)
        return;
    const QStringList polozky = PolozkyRadkuMista(uzel);
    QTreeWidgetItem* radek = form1->ListMista->addRow(polozky[SloupecRazeniMist()], polozky, uzel.Typ);
    zarovnej(*radek);
}

void ObnovRadekMista(QTreeWidgetItem& radek, const TUzel& uzel)
{
    if (!form1)
        return;
    const QStringList polozky = PolozkyRadkuMista(uzel);
    for (int i = 0; i < PocetPolozekMista; ++i)
        radek.setText(i + 1, polozky[i]);
    zarovnej(radek);
    if (uzel.Typ < art::Ikonky().size())
        radek.setIcon(0, QIcon(QPixmap::fromImage(art::Ikonky()[uzel.Typ])));
    radek.setData(0, Qt::UserRole, int(uzel.Typ));
    radek.setText(0, polozky[SloupecRazeniMist()]);
    if (form1->ListMista->sortedByCaption())
        form1->ListMista->sortRows();
}

void NactiSeznamMist()
{
    if (!form1)
        return;
    platform::ListView* seznam = form1->ListMista;
    seznam->beginUpdate();
    seznam->clearRows();
    for (const TUzel& u : Uzly)
        PridejRadekMista(u);
    seznam->endUpdate();
}

void UkazPristup()
{
    if (!form1)
        return;
    platform::ListView* seznam = form1->ListMista;
    const int i = seznam->selectedRow();
    if (i < 0)
        return;
    // A row left over from before a change may name no place any more: nothing is known
    // about its paths then.
    const TUzel* misto = NajdiUzel(seznam->row(i)->text(2));
    const QString s = misto ? PristupKMistu(misto->Nazev) : QString();
    if (s.isEmpty()) {
        form1->LPristup->hide();
        return;
    }
    form1->LPristup->setText(DejText(Texty::PristupZ) + QLatin1Char(' ') + s);
    form1->LPristup->adjustSize();
    form1->LPristup->show();
}
