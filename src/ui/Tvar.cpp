/*
 * Edits the height profile of a path, up to five points of distance and elevation, in one dialog
 * object that is reused for each path. EditujTvarCesty fills the fields, runs the dialog modally
 * and, if it was confirmed, has TvarZRadku build the profile anew from the field texts. The window
 * title carries the result: PotvrditTvar sets it to "OK", and the caller tests it after exec
 * returns.
 */
#include "ui/Tvar.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Hlidej.h"
#include "platform/Convert.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Nastaveni.h"

void VynulujTvar(TTvarCesty& tvar)
{
    tvar.PocetBodu = 0;
    tvar.Vzdalenosti.fill(0);
    tvar.Vysky.fill(0);
}

QString TextVzdalenostiTvaru(double km)
{
    // An unused slot holds distance 0 and shows as an empty field, which TvarZRadku reads back as
    // no point.
    return km == 0 ? QString() : platform::FloatToStrF(km, 2);
}

// Moves the rows that have a distance to the front, in their order, and counts them. Rows
// "1,5"/400, ""/500, "3"/600 and two empty ones at 0 give PocetBodu 2, distances 1.5, 3, 0, 0, 0
// and elevations 400, 600, 500, 0, 0. The distances are neither sorted nor checked for rising
// order.
TTvarCesty TvarZRadku(const std::array<QString, MaxBoduTvaru>& vzdalenosti,
                      const std::array<int, MaxBoduTvaru>& vysky)
{
    TTvarCesty tvar;
    VynulujTvar(tvar);
    std::array<int, MaxBoduTvaru> prazdne{};
    int pocetPrazdnych = 0;
    for (int t = 0; t < MaxBoduTvaru; ++t) {
        if (vzdalenosti[t].isEmpty()) {
            prazdne[pocetPrazdnych++] = vysky[t];
            continue;
        }
        QString text = vzdalenosti[t];
        // Czech users write a decimal comma; the field has no key filter to stop it.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        const int i = tvar.PocetBodu++;
        // Text that does not parse still counts as a point, at distance 0, because the count has
        // already gone up.
        tvar.Vzdalenosti[i] = platform::parseReal(text).value_or(0);
        tvar.Vysky[i] = vysky[t];
    }
    // Elevations without a distance are kept behind the counted points, so they show again at the
    // next edit. Used and empty rows together make MaxBoduTvaru, so the index stays within the
    // array.
    for (int k = 0; k < pocetPrazdnych; ++k)
        tvar.Vysky[tvar.PocetBodu + k] = prazdne[k];
    return tvar;
}

QString TitulekTvaru() { return QStringLiteral("Výškový tvar cesty"); }

namespace {

QLabel* popisek(QWidget* rodic, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, rodic);
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

TFTvar::TFTvar(QWidget* parent)
    : QDialog(parent), klavesy_([this] { ui::Hlidej([this] { PotvrditTvar(); }); }, [this] { reject(); })
{
    ui::NastavRamDialogu(this, TitulekTvaru(), 332, 212);

    Upozorneni = new QLabel(this);
    Upozorneni->setGeometry(9, 6, 313, 37);
    QFont tucne = font();
    tucne.setBold(true);
    Upozorneni->setFont(tucne);
    Upozorneni->setAlignment(Qt::AlignCenter);
    Upozorneni->setWordWrap(true);

    // The addresses of the named members let one loop make all the rows; index t is the same point
    // here as in the arrays of TTvarCesty.
    std::array<QLabel**, MaxBoduTvaru> ve = {&LVeVzdalenosti1, &LVeVzdalenosti2, &LVeVzdalenosti3,
                                             &LVeVzdalenosti4, &LVeVzdalenosti5};
    std::array<QLineEdit**, MaxBoduTvaru> edity = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    std::array<QLabel**, MaxBoduTvaru> km = {&LKmVeVysce1, &LKmVeVysce2, &LKmVeVysce3, &LKmVeVysce4,
                                             &LKmVeVysce5};
    std::array<platform::SpinEdit**, MaxBoduTvaru> spiny = {&SpinEdit1, &SpinEdit2, &SpinEdit3,
                                                           &SpinEdit4, &SpinEdit5};
    std::array<QLabel**, MaxBoduTvaru> mnm = {&LMnm1, &LMnm2, &LMnm3, &LMnm4, &LMnm5};
    QWidget* predchozi = nullptr;
    for (int t = 0; t < MaxBoduTvaru; ++t) {
        // Rows are 26 pixels apart: the last starts at 154 and ends at 175, just above the buttons
        // at 180.
        const int y = 50 + 26 * t;
        *ve[t] = popisek(this, QStringLiteral("Ve vzdálenosti"), 9, y + 4);
        auto* e = new QLineEdit(this);
        e->setGeometry(90, y, 60, 21);
        e->setProperty("Tag", t + 1);
        *edity[t] = e;
        *km[t] = popisek(this, QStringLiteral("km, ve výšce"), 156, y + 4);
        auto* s = new platform::SpinEdit(this);
        s->setGeometry(226, y, 60, 21);
        s->setProperty("Tag", t + 1);
        *spiny[t] = s;
        *mnm[t] = popisek(this, QStringLiteral("m n. m."), 291, y + 4);
        for (QWidget* w : {static_cast<QWidget*>(e), static_cast<QWidget*>(s)}) {
            klavesy_.nastav(w, ui::EnterEsc::Uvolneni);
            w->installEventFilter(this);
            // Chains the tab order through distance, then elevation, then the next row; only the
            // very first field has no predecessor.
            if (predchozi)
                setTabOrder(predchozi, w);
            predchozi = w;
        }
    }

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setGeometry(87, 180, 75, 25);
    BStorno = new QPushButton(QStringLiteral("Storno"), this);
    BStorno->setGeometry(170, 180, 75, 25);
    for (QPushButton* b : {BOK, BStorno}) {
        // Auto-default makes Enter press the button that has the focus, so the key helper gets
        // JenEsc here; confirming on Enter as in the fields would turn Enter on Storno into OK.
        b->setAutoDefault(true);
        klavesy_.nastav(b, ui::EnterEsc::JenEsc);
        b->installEventFilter(this);
    }
    setTabOrder(predchozi, BOK);
    setTabOrder(BOK, BStorno);
    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { PotvrditTvar(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TFTvar::PotvrditTvar()
{
    setWindowTitle(QStringLiteral("OK"));
    accept();
}

bool TFTvar::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The key helper sees each event first, and what it consumes does not reach QDialog.
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

void TFTvar::keyPressEvent(QKeyEvent* e)
{
    // QDialog itself closes on Esc and presses the default button on Enter, so keys claimed by
    // NechejEnterEsc are kept from it.
    if (!ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

void TFTvar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
}

void EditujTvarCesty(TTvarCesty& tvar, const QString& uzel1)
{
    if (!FTvar)
        return;
    const auto edity = FTvar->Vzdalenosti();
    const auto spiny = FTvar->Vysky();
    for (int t = 0; t < MaxBoduTvaru; ++t) {
        edity[t]->setText(TextVzdalenostiTvaru(tvar.Vzdalenosti[t]));
        spiny[t]->setValue(tvar.Vysky[t]);
    }
    // Resets the result as well as the caption: an "OK" left from an earlier confirmed edit would
    // make a cancelled one count as confirmed.
    FTvar->setWindowTitle(TitulekTvaru());
    FTvar->Upozorneni->setText(QStringLiteral("\"Vzdálenost\" je myšlena od místa \"") + uzel1
                               + QStringLiteral("\" !!! Jenotlivé vzdálenosti je nutno zadat vzestupně !!!"));
    // The dialog is reused, so the focus would otherwise stay where the last edit left it.
    edity[0]->setFocus();
    FTvar->exec();
    // After Storno or Esc the title is unchanged and the caller's profile stays as it was.
    if (FTvar->windowTitle() != QStringLiteral("OK"))
        return;
    std::array<QString, MaxBoduTvaru> vzdalenosti;
    std::array<int, MaxBoduTvaru> vysky{};
    for (int t = 0; t < MaxBoduTvaru; ++t) {
        vzdalenosti[t] = edity[t]->text();
        vysky[t] = spiny[t]->Value();
    }
    tvar = TvarZRadku(vzdalenosti, vysky);
}
