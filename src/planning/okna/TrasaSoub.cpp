#include "planning/okna/TrasaSoub.h"

#include <QTreeWidgetItem>

#include "database/Model.h"
#include "database/Oznameni.h"
#include "planning/Trasa.h"
#include "planning/okna/Pas.h"
#include "planning/okna/Trasa.h"
#include "platform/IniStore.h"
#include "platform/Messages.h"
#include "platform/okna/ListView.h"
#include "ui/Panel.h"

using platform::IniStore;

QString KlicRazeniTras(const QTreeWidgetItem& radek)
{
    return KlicRazeniTras(RadekTras{radek.text(0), radek.text(1), radek.text(2), radek.text(3)});
}

void OtevriTrasu(const QString& nazev)
{
    QStringList body;
    {
        const IniStore ini(SouborTras());
        const int k = NajdiTrasu(ini, nazev);
        if (k == 0)
            return;
        body = BodyTrasyVSekci(ini, k);
    }
    NovaTrasa();
    JmenoTrasy = nazev;
    if (form1) {
        form1->MUlozit->setEnabled(false);
        form1->MPridatDoDeniku->setEnabled(true);
    }
    for (const QString& b : body)
        PridejBod(b);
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
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    list->endUpdate();
}

void UlozTrasu(const QString& nazev, const QString& popis)
{
    QStringList body;
    body.reserve(qsizetype(BodyTrasy.size()));
    for (const TBod& b : BodyTrasy)
        body << b.Nazev;
    UlozTrasuDoSouboru(nazev, popis, body);
    // Only after the file is written: a failed save must leave the route marked as changed.
    if (form1)
        form1->MUlozit->setEnabled(false);
}

void OdstranTrasu(const QString& nazev)
{
    if (OdstranTrasuZeSouboru(nazev) && form1 && !form1->Cesty->isHidden())
        NactiSeznamTras();
}

bool UlozitZmenyTrasy()
{
    using platform::MsgResult;
    if (JmenoTrasy.isEmpty() && PocetBoduTrasy() >= 1) {
        switch (platform::DotazAnoNeStorno(QStringLiteral("Má se současná rozpracovaná trasa uložit?"))) {
        case MsgResult::Yes:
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
