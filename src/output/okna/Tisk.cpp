/*
 * Prints the current route's profile, itinerary or statistics, each as a landscape document of its
 * own. A menu handler makes sure there is something to print, shows the dialog for the one shared
 * printer and hands that printer to a job. The job collects its content, then builds an Uloha,
 * which begins painting, draws through its canvas and ends with Dokonci. Printer refusals leave as
 * BrindelError.
 */
#include "output/okna/Tisk.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <memory>

#include "database/Slovniky.h"
#include "database/Texty.h"
#include "output/Profil.h"
#include "output/okna/Stat.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "ui/Panel.h"

using platform::BrindelError;
using platform::Canvas;

namespace {

const QString ZadnaTrasa = QStringLiteral("Není vytvořena nebo otevřena žádná trasa.");

// One printer document: title and landscape set, the painter begun; finished by Dokonci.
class Uloha {
public:
    Uloha(QPrinter& tiskarna, const QString& titul) : tiskarna_(tiskarna)
    {
        // Title and orientation come before the Canvas, because its painter opens the print job
        // with the settings in force at that moment.
        tiskarna_.setDocName(titul);
        tiskarna_.setPageOrientation(QPageLayout::Landscape);
        canvas_ = std::make_unique<Canvas>(static_cast<QPaintDevice*>(&tiskarna_));
        if (!canvas_->painter().isActive())
            throw BrindelError(QStringLiteral("Tiskárnu se nepodařilo připravit k tisku dokumentu „%1“.").arg(titul));
        // Read after the switch to landscape, so the width is the long side of the printable area,
        // in whole device pixels.
        const QRectF plocha = tiskarna_.pageRect(QPrinter::DevicePixel);
        stranka_ = {int(std::lround(plocha.width())), int(std::lround(plocha.height()))};
    }
    Canvas& c() { return *canvas_; }
    const StrankaTisku& stranka() const { return stranka_; }
    void NovaStranka()
    {
        if (!tiskarna_.newPage())
            throw BrindelError(QStringLiteral("Tiskárna nepřijala další stránku dokumentu „%1“.").arg(tiskarna_.docName()));
    }
    // Ends the painter explicitly so that a failure can be thrown to the caller, which a
    // destructor could not do.
    void Dokonci()
    {
        if (!canvas_->painter().end())
            throw BrindelError(QStringLiteral("Tisk dokumentu „%1“ se nepodařilo dokončit.").arg(tiskarna_.docName()));
    }

private:
    // Borrowed: the printer must outlive the job, as canvas_ paints on it.
    QPrinter& tiskarna_;
    std::unique_ptr<Canvas> canvas_;
    StrankaTisku stranka_;
};

// The main window's print dialog keeps its printer, and so the user's choice, between jobs.
QPrinter& Tiskarna()
{
    // Made at first use and never deleted, so no printer destructor runs during static destruction
    // at exit.
    static QPrinter* tiskarna = new QPrinter(QPrinter::HighResolution);
    return *tiskarna;
}

bool PotvrdTisk()
{
    QPrintDialog dialog(&Tiskarna(), form1);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

StrankaStatistiky StrankaZeStatistiky()
{
    const TFStatistika* okno = OknoStatistiky();
    StrankaStatistiky s;
    s.vyskovaZalozka = okno->PageControl1->tabText(0);
    s.cestaZalozka = okno->PageControl1->tabText(1);
    for (const auto& r : okno->Radky())
        s.vyskove.emplace_back(r.popis->text(), r.hodnota->text());
    // Index 0 of both sources is skipped, so cesty[0] holds path kind 1 and cesty[8] the total.
    for (int i = 1; i <= 9; ++i)
        s.cesty.emplace_back(i <= 8 ? TypyCest[std::size_t(i)] : DejText(Texty::CelkovaVzdalenost),
                             okno->TextyCest[std::size_t(i)]);
    return s;
}

void TiskniProfil(QPrinter& tiskarna)
{
    const ProfilData data = SpoctiProfil(BodyTrasy);
    const NastaveniZobrazeni zob = AktualniNastaveniZobrazeni();
    Uloha uloha(tiskarna, QStringLiteral("Profil trasy ") + JmenoTrasy);
    KresliStrankuProfilu(uloha.c(), uloha.stranka(), JmenoTrasy, data, zob);
    uloha.Dokonci();
}

void TiskniItinerar(QPrinter& tiskarna)
{
    const std::vector<RadekItinerare> radky = SpoctiItinerar();
    Uloha uloha(tiskarna, QStringLiteral("Itinerář trasy ") + JmenoTrasy);
    // The callback lets the drawing ask for a further page; a refusal by the printer throws out
    // through KresliItinerar.
    KresliItinerar(uloha.c(), uloha.stranka(), JmenoTrasy, radky, [&uloha] { uloha.NovaStranka(); });
    uloha.Dokonci();
}

void TiskniStatistiku(QPrinter& tiskarna)
{
    const StrankaStatistiky obsah = StrankaZeStatistiky();
    Uloha uloha(tiskarna, QStringLiteral("Statistika trasy ") + JmenoTrasy);
    KresliStatistiku(uloha.c(), uloha.stranka(), JmenoTrasy, obsah);
    uloha.Dokonci();
}

namespace {
// The profile and the itinerary need a point; then the print dialog decides.
void TiskniTrasu(void (*uloha)(QPrinter&))
{
    if (PocetBoduTrasy() < 1) {
        platform::Informace(ZadnaTrasa);
        return;
    }
    if (PotvrdTisk())
        uloha(Tiskarna());
}
} // namespace

void MProfiluClick() { TiskniTrasu(TiskniProfil); }

void MItinerareClick() { TiskniTrasu(TiskniItinerar); }

void MStatistikyClick()
{
    // The computation runs first, so after a refusal no print dialog appears.
    if (StatistikaTrasy() && PotvrdTisk())
        TiskniStatistiku(Tiskarna());
}
