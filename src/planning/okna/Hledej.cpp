#include "planning/okna/Hledej.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <utility>

#include "database/SouborIni.h"
#include "database/Texty.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "ui/Panel.h"
#include "ui/Hlidej.h"

void SpustHledani()
{
    if (!form1)
        return;
    QComboBox* hledat = form1->CHledat;
    // The first item is the prompt. An edited text leaves the index where it was, so the
    // prompt counts only while it is what the box shows.
    if (hledat->currentIndex() == 0 && hledat->currentText() == hledat->itemText(0))
        return;
    const QString cil = hledat->currentText();
    if (!NajdiUzel(cil) || !PosledniBod())
        return;
    if (FCekej) {
        FCekej->setWindowTitle(QStringLiteral("najdi"));
        FCekej->Panel1->setText(DejText(Texty::VyhledavamTrasu));
        FCekej->StartHledani = PosledniBod()->Nazev;
        FCekej->CilHledani = cil;
        FCekej->exec();
    } else {
        NajdiTrasu(PosledniBod()->Nazev, cil);
    }
    PrvniZobrazeny = KoncovaPozice();
    KresliTrasu(PrvniZobrazeny, PocetBoduTrasy());
    KresliPokracovani((PocetBoduTrasy() - PrvniZobrazeny + 1) * SirkaKarty);
    NastavListu();
    ObnovProfil();
}

// ---------------------------------------------------------------------------------------------
// The wait window

TFCekej::TFCekej(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FCekej"));
    setModal(true);
    setFixedSize(251, 48);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 251, 48);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setText(QStringLiteral("Vyhledám trasu. Moment, prosím."));
    Panel1->setCursor(Qt::WaitCursor);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, ui::Hlidane([this] { Timer1Timer(); }));
}

int TFCekej::exec()
{
    chyba_ = nullptr;
    const int vysledek = QDialog::exec();
    if (chyba_)
        std::rethrow_exception(std::exchange(chyba_, nullptr));
    return vysledek;
}

void TFCekej::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QScreen* obrazovka = screen())
        move(obrazovka->geometry().center() - QPoint(width() / 2, height() / 2));
    FormActivate();
}

// The command waits for the timer so that the window and its message are on screen first.
void TFCekej::FormActivate() { Timer1->start(); }

void TFCekej::Timer1Timer()
{
    Timer1->stop();
    // An error must not leave a modal window without a command on screen: it closes the
    // window and exec() hands the error on to the caller.
    try {
        if (windowTitle() == QLatin1String("najdi"))
            NajdiTrasu(StartHledani, CilHledani);
        if (windowTitle() == QLatin1String("uloz"))
            UlozDatabazi();
    } catch (...) {
        chyba_ = std::current_exception();
    }
    done(QDialog::Accepted);
}

void UlozOblastSCekanim()
{
    std::unique_ptr<TFCekej> vlastni;
    TFCekej* cekej = FCekej;
    if (!cekej) {
        vlastni = std::make_unique<TFCekej>(form1);
        cekej = vlastni.get();
    }
    cekej->setWindowTitle(QStringLiteral("uloz"));
    cekej->Panel1->setText(DejText(Texty::Ukladani));
    cekej->exec();
}
