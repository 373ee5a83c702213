/*
 * Builds the legend window once and repaints its two pictures whenever the program shows it. The
 * constructor lays out the button, the pages and blank pictures; showEvent then centres the
 * window, focuses the button and calls FormShow, which fills both pictures from the vocabularies.
 * A click on the button and the Esc handler both end in close(), so the window object stays for
 * the next exec().
 */
#include "map/okna/Vysvetlivky.h"

#include <QKeyEvent>
#include <QPalette>

#include "database/Slovniky.h"
#include "database/Texty.h"
#include "planning/Symboly.h"
#include "platform/Canvas.h"
#include "ui/Hlidej.h"
#include "ui/Nastaveni.h"

namespace {

constexpr int SirkaObrazku = 398;
constexpr int VyskaObrazku = 321;

platform::ImageBox* obrazek(QWidget* list)
{
    auto* i = new platform::ImageBox(list);
    i->setGeometry(3, 0, SirkaObrazku, VyskaObrazku);
    i->makePicture(SirkaObrazku, VyskaObrazku, QColor(255, 255, 255));
    return i;
}

// The whole picture in the button face, on which the texts then stand.
void vymaz(platform::Canvas& c, const QColor& pozadi)
{
    c.brush.color = pozadi;
    c.FillRect(0, 0, c.Width(), c.Height());
}

} // namespace

TFVysvetivky::TFVysvetivky(QWidget* parent)
    : QDialog(parent), klavesy_([] {}, [this] { ui::Hlidej([this] { BZavriKeyPress(27); }); })
{
    ui::NastavRamDialogu(this, QStringLiteral("Vysvětlivky"), 437, 403);

    // First in the tab order, so it has the focus when the window opens.
    BZavri = new QPushButton(QStringLiteral("Zavři"), this);
    BZavri->setGeometry(11, 370, 75, 25);
    klavesy_.nastav(BZavri, ui::EnterEsc::JenEsc);
    BZavri->installEventFilter(this);
    connect(BZavri, &QPushButton::clicked, this, ui::Hlidane([this] { BZavriClick(); }));

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(11, 9, 414, 352);
    // Created without a parent: addTab below reparents both pages, and the tab widget then owns
    // them.
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Cesty"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Místa"));
    PageControl1->setCurrentIndex(0);
    IVys1 = obrazek(TabSheet1);
    IVys2 = obrazek(TabSheet2);
}

void TFVysvetivky::FormShow()
{
    const QColor pozadi = palette().color(QPalette::Button);
    {
        platform::Canvas c(IVys1->picture());
        vymaz(c, pozadi);
        // Entry 0 is skipped. Paths lie 36 pixels apart and markings 18, so path 2 (y = 46) is
        // level with marking 3.
        for (int k = 1; k < int(TypyCest.size()); ++k) {
            KresliCestu(k, c, 10, 36 * k - 26, 70, 36 * k - 26, 1);
            c.TextOut(90, 36 * k - 33, TypyCest[std::size_t(k)]);
        }
        for (int k = 1; k < int(TypyZnaceni.size()); ++k) {
            KresliZnaceni(k, c, 200, 18 * k - 8, 70);
            c.TextOut(280, 18 * k - 15, TypyZnaceni[std::size_t(k)]);
        }
    }
    {
        platform::Canvas c(IVys2->picture());
        vymaz(c, pozadi);
        // Two columns of 20; the last place of the second is the symbol of a route point
        // whose place is not in the database.
        for (int k = 1; k <= TypMimoDatabazi; ++k) {
            const bool druhy = k > 20;
            // Each column restarts at the top: k = 20 gives y = 305, whose 16-pixel row just fills
            // the height of 321, and k = 21 gives y = 1 at x = 200.
            const int y = 16 * (druhy ? k - 20 : k) - 15;
            KresliIkonu(k, c, druhy ? 200 : 10, y);
            // The size test keeps an index past the vocabulary's end from being read.
            const QString nazev = k < int(TypyMist.size()) ? TypyMist[std::size_t(k)]
                                                            : DejText(Texty::MistoNeniVDatabazi);
            c.TextOut(druhy ? 250 : 50, y, nazev);
        }
    }
    IVys1->update();
    IVys2->update();
}

void TFVysvetivky::BZavriClick() { close(); }

void TFVysvetivky::BZavriKeyPress(int znak)
{
    if (znak == 27)
        close();
}

void TFVysvetivky::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, such as on restoring a minimised window;
    // it must not recentre the window.
    if (e->spontaneous())
        return;
    ui::VycentrujNaObrazovce(this);
    BZavri->setFocus();
    ui::Hlidej([this] { FormShow(); });
}

bool TFVysvetivky::eventFilter(QObject* o, QEvent* e)
{
    return klavesy_.udalost(o, e) || QDialog::eventFilter(o, e);
}

void TFVysvetivky::keyPressEvent(QKeyEvent* e)
{
    // QDialog closes on Esc by itself, so it gets the key only when NechejEsc returns false.
    if (!ui::NechejEsc(e))
        QDialog::keyPressEvent(e);
}

void ZobrazVysvetlivky()
{
    if (FVysvetivky)
        FVysvetivky->exec();
}
