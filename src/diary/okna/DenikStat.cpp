#include "diary/okna/DenikStat.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>

#include "database/Texty.h"
#include "diary/Denik.h"
#include "diary/DenikStat.h"
#include "diary/okna/Denik.h"
#include "ui/Hlidej.h"
#include "ui/Panel.h"

namespace {

QLabel* popisek(QWidget* rodic, const QString& text, int x, int y, int w, int h, bool tucny = false)
{
    auto* l = new QLabel(text, rodic);
    if (tucny) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setGeometry(x, y, w, h);
    return l;
}

// The heading is 2 points larger than the font the label inherits, so the window's font has to be
// set before the headings are made: 8 points give 10.
QLabel* nadpis(QWidget* rodic, const QString& text, int x, int y, int w, int h, Qt::Alignment zarovnani)
{
    QLabel* l = popisek(rodic, text, x, y, w, h);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    l->setAlignment(zarovnani | Qt::AlignVCenter);
    return l;
}

platform::ImageBox* graf(QWidget* rodic)
{
    auto* g = new platform::ImageBox(rodic);
    // The box and its picture share the size 497 by 209; a change to one needs the same change to
    // the other.
    g->setGeometry(10, 40, 497, 209);
    g->makePicture(497, 209, g->palette().color(QPalette::Button));
    return g;
}

} // namespace

// The result keeps the diary's column positions, with empty texts in the places not read, so the
// usual column indexes still fit. Tree column 0 is the sort key, hence k + 1. Without a main
// window the result is empty.
std::vector<QStringList> RadkyDeniku()
{
    std::vector<QStringList> radky;
    if (!form1)
        return radky;
    const platform::ListView* s = form1->ListDenik;
    radky.reserve(std::size_t(s->rowCount()));
    // Only what the figures read; each text taken out of an item costs a copy.
    for (int i = 0; i < s->rowCount(); ++i) {
        const QTreeWidgetItem* r = s->row(i);
        QStringList sloupce(PocetSloupcuDeniku);
        for (int k : {DenikDatum, DenikDelka, DenikAVS})
            sloupce[k] = r->text(k + 1);
        radky.push_back(std::move(sloupce));
    }
    return radky;
}

TFDenikStat::TFDenikStat(QWidget* parent) : QDialog(parent), klavesy_([] {}, [this] { close(); })
{
    setWindowTitle(QStringLiteral("Statistika deníku"));
    setFixedSize(550, 396);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    // First in the tab order, so it has the focus when the window opens.
    BZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    BZavrit->setGeometry(14, 358, 75, 25);
    BZavrit->setDefault(true);
    connect(BZavrit, &QPushButton::clicked, this, ui::Hlidane([this] { close(); }));

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(14, 12, 523, 333);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Celková"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Roční"));
    PageControl1->setCurrentIndex(0);

    LCelkovaZavislost = nadpis(TabSheet1, QStringLiteral("Závislost najetých kilometrů v jednotlivých letech"), 0, 10,
                               515, 20, Qt::AlignHCenter);
    ImGraf1 = graf(TabSheet1);
    LCekovaVzdalenost = popisek(TabSheet1, QStringLiteral("Celková vzdálenost"), 17, 256, 190, 16, true);
    LCelkovyCas = popisek(TabSheet1, QStringLiteral("Celkový čas"), 17, 272, 190, 16, true);
    LCelkovaPrumernaRychlost = popisek(TabSheet1, QStringLiteral("Celková průměrná rychlost"), 17, 288, 190, 16, true);
    LVzdalenost1 = popisek(TabSheet1, QString(), 209, 256, 300, 16);
    LCas1 = popisek(TabSheet1, QString(), 209, 272, 300, 16);
    LRychlost1 = popisek(TabSheet1, QString(), 209, 288, 300, 16);

    LRocniZavislost = nadpis(TabSheet2, QStringLiteral("Závislost najetých kilometrů v jednotlivých měsících roku"), 8,
                             10, 417, 16, Qt::AlignRight);
    CRok = new QComboBox(TabSheet2);
    CRok->setEditable(false);
    CRok->setGeometry(433, 8, 64, 21);
    ImGraf2 = graf(TabSheet2);
    LCelkovaZavislostVRoce = popisek(TabSheet2, QString(), 17, 256, 246, 16, true);
    LCelkovyCasVRoce = popisek(TabSheet2, QString(), 17, 272, 246, 16, true);
    LCelkovaPrumernaRychlostVRoce = popisek(TabSheet2, QString(), 17, 288, 246, 16, true);
    LVzdalenost2 = popisek(TabSheet2, QString(), 265, 256, 250, 16);
    LCas2 = popisek(TabSheet2, QString(), 265, 272, 250, 16);
    LRychlost2 = popisek(TabSheet2, QString(), 265, 288, 250, 16);

    setTabOrder(BZavrit, PageControl1);
    setTabOrder(PageControl1, CRok);
    for (QWidget* w : {static_cast<QWidget*>(CRok), static_cast<QWidget*>(BZavrit)}) {
        klavesy_.nastav(w, ui::EnterEsc::JenEsc);
        w->installEventFilter(this);
    }

    connect(PageControl1, &QTabWidget::currentChanged, this, ui::Hlidane([this] { ObnovStatistiku(); }));
    connect(CRok, &QComboBox::activated, this, ui::Hlidane([this] { SpoctiRocniStatistiku(); }));
}

// The main window deletes this dialog as its child. Clearing the pointer makes
// OknoStatistikyDeniku build a new window rather than return a dead one; the test spares the
// pointer when it names another instance.
TFDenikStat::~TFDenikStat()
{
    if (FDenikStat == this)
        FDenikStat = nullptr;
}

void TFDenikStat::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    BZavrit->setFocus();
    ui::Hlidej([this] { FormShow(); });
}

bool TFDenikStat::eventFilter(QObject* objekt, QEvent* udalost)
{
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

void TFDenikStat::keyPressEvent(QKeyEvent* e)
{
    if (!ui::NechejEsc(e))
        QDialog::keyPressEvent(e);
}

void TFDenikStat::FormShow()
{
    CRok->clear();
    int nejvetsi = 0;
    // The years and the page from one copy of the rows.
    const std::vector<QStringList> radky = RadkyDeniku();
    const QStringList roky = RokyDeniku(radky, &nejvetsi);
    CRok->addItems(roky);
    // The newest year comes back as a number and is looked up by its text, so 2023 selects the
    // item "2023". When the text is not in the list, indexOf gives -1 and no year is selected.
    CRok->setCurrentIndex(int(roky.indexOf(QString::number(nejvetsi))));
    obnov(radky);
}

void TFDenikStat::ObnovStatistiku() { obnov(RadkyDeniku()); }

// A page other than TabSheet2 counts as the overall one. The hidden page may hold older figures,
// which are computed again when its tab is chosen.
void TFDenikStat::obnov(const std::vector<QStringList>& radky)
{
    if (PageControl1->currentWidget() == TabSheet2)
        spoctiRocni(radky);
    else
        spoctiCelkovou(radky);
}

void TFDenikStat::SpoctiRocniStatistiku() { spoctiRocni(RadkyDeniku()); }
void TFDenikStat::SpoctiCelkovouStatistiku() { spoctiCelkovou(RadkyDeniku()); }

void TFDenikStat::spoctiRocni(const std::vector<QStringList>& radky)
{
    const QString rok = CRok->currentText();
    const StatistikaDeniku s = RocniStatistika(radky, rok);
    // The labels start at 1 because the values are months. KresliGraf draws into the picture in
    // memory, so the box needs update() to be painted again.
    KresliGraf(s.Hodnoty.data(), int(s.Hodnoty.size()), 1, ImGraf2->picture(), palette().color(QPalette::Button));
    ImGraf2->update();
    LCelkovaZavislostVRoce->setText(DejText(Texty::LCelkovaZavislostVRoce) + QLatin1Char(' ') + rok);
    LCelkovyCasVRoce->setText(DejText(Texty::LCelkovyCasVRoce) + QLatin1Char(' ') + rok);
    LCelkovaPrumernaRychlostVRoce->setText(DejText(Texty::LCelkovaPrumernaRychlostVRoce) + QLatin1Char(' ') + rok);
    LVzdalenost2->setText(TextVzdalenosti(s.Vzdalenost) + QStringLiteral(" km"));
    // TextVzdalenosti formats the hours as well as the kilometres, so a change to it shows in
    // both.
    LCas2->setText(TextVzdalenosti(s.Hodiny) + QLatin1Char(' ') + DejText(Texty::Hodin));
    LRychlost2->setText(TextRychlosti(s) + QStringLiteral(" km/h"));
}

void TFDenikStat::spoctiCelkovou(const std::vector<QStringList>& radky)
{
    const StatistikaDeniku s = CelkovaStatistika(radky);
    // The first label comes from the statistics here, as the first year depends on the diary.
    KresliGraf(s.Hodnoty.data(), int(s.Hodnoty.size()), s.PrvniPopisek, ImGraf1->picture(),
               palette().color(QPalette::Button));
    ImGraf1->update();
    LVzdalenost1->setText(TextVzdalenosti(s.Vzdalenost) + QLatin1Char(' ') + DejText(Texty::Km));
    LCas1->setText(TextVzdalenosti(s.Hodiny) + QLatin1Char(' ') + DejText(Texty::Hodin));
    LRychlost1->setText(TextRychlosti(s) + QLatin1Char(' ') + DejText(Texty::KmH));
}

TFDenikStat* OknoStatistikyDeniku()
{
    if (!FDenikStat)
        FDenikStat = new TFDenikStat(form1);
    return FDenikStat;
}
