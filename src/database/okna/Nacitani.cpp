#include "database/okna/Nacitani.h"

#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <exception>
#include <memory>

#include "database/Oznameni.h"
#include "database/Model.h"
#include "database/SouborIni.h"
#include "planning/okna/Pas.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "ui/Panel.h"
#include "ui/Hlidej.h"

namespace {
std::exception_ptr chybaNacitani;
}

void NactiOblast()
{
    if (Uzly.empty()) {
        NactiDatabazi();
        // The INI form reads without a bar; the start list alone then fills it.
        if (FNacitani && FNacitani->isVisible() && !FNacitani->maximumNastaveno())
            FNacitani->nastavMaximum(4 * int(std::min<std::size_t>(Uzly.size(), INT_MAX / 4)));
        if (form1 && form1->LEdit)
            form1->PrepniZalozku(form1->LEdit);
        NaplnStarty();
        // The lookup index and the search combo's sorted names are made here, behind the
        // loading window, rather than at the first route's start.
        PripravHledani();
    }
}

TFNacitani::TFNacitani(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FNacitani"));
    setWindowTitle(QStringLiteral("Načítání oblasti"));
    setModal(true);
    setFixedSize(300, 44);
    Proces = new QProgressBar(this);
    Proces->setObjectName(QStringLiteral("Proces"));
    Proces->setGeometry(12, 12, 276, 20);
    // A percentage text would make the bar repaint at every percent on its own.
    Proces->setTextVisible(false);
    zacni();
    casovac_ = new QTimer(this);
    casovac_->setSingleShot(true);
    casovac_->setInterval(10);
    connect(casovac_, &QTimer::timeout, this, ui::Hlidane([this] { spust(); }));
}

class TFNacitani::Prubeh : public PredavaneOznameni {
public:
    explicit Prubeh(TFNacitani& okno) : okno_(okno) {}
    void ZacatekPrubehu(int maximum) override { okno_.nastavMaximum(maximum); }
    void DalsiKrokPrubehu() override { okno_.krok(); }
    bool JeNacitaniZobrazeno() override { return true; }

private:
    TFNacitani& okno_;
};

TFNacitani::~TFNacitani()
{
    prubeh_.reset();
    if (FNacitani == this)
        FNacitani = nullptr;
}

void TFNacitani::nastavMaximum(int maximum)
{
    maximumNastaveno_ = true;
    Proces->setRange(0, std::max(maximum, 1));
    nastavPozici(0);
}

void TFNacitani::zacni()
{
    nastavMaximum(100);
    maximumNastaveno_ = false;
}

void TFNacitani::nastavPozici(int pozice)
{
    pozice_ = pozice;
    zobrazPozici();
}

// Called once per record at most as often as the filled width grows by a pixel.
void TFNacitani::zobrazPozici()
{
    const qint64 maximum = Proces->maximum();
    const qint64 sirka = std::max(1, Proces->width());
    const qint64 p = std::clamp<qint64>(pozice_, 0, maximum);
    Proces->setValue(int(p));
    const qint64 dalsiPixel = sirka * p / maximum + 1;
    dalsiZobrazeni_ = p >= maximum ? INT_MAX : int((dalsiPixel * maximum + sirka - 1) / sirka);
}

void TFNacitani::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QScreen* obrazovka = screen())
        move(obrazovka->geometry().center() - QPoint(width() / 2, height() / 2));
    if (!prubeh_)
        prubeh_ = std::make_unique<Prubeh>(*this);
    casovac_->start();
}

void TFNacitani::hideEvent(QHideEvent* event)
{
    prubeh_.reset();
    casovac_->stop();
    QDialog::hideEvent(event);
}

// The sequence runs from the event loop of this window's exec(); nothing may leave a slot
// there, so an error is kept until exec() has returned.
void TFNacitani::spust()
{
    Proces->repaint();
    try {
        NactiOblast();
        zobrazPozici();
    } catch (...) {
        chybaNacitani = std::current_exception();
    }
    QDialog::done(QDialog::Accepted);
}

void ZobrazNacitani()
{
    std::unique_ptr<TFNacitani> vlastni;
    if (!FNacitani) {
        vlastni = std::make_unique<TFNacitani>(form1);
        FNacitani = vlastni.get();
    }
    FNacitani->zacni();
    chybaNacitani = nullptr;
    FNacitani->exec();
    if (const std::exception_ptr chyba = std::exchange(chybaNacitani, nullptr)) {
        try {
            std::rethrow_exception(chyba);
        } catch (const platform::BrindelError& e) {
            platform::ChybovaZprava(e.message());
        }
    }
}

void NactiOblastPriStartu() { ZobrazNacitani(); }
