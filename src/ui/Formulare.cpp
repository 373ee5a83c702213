// The program's windows, made once at start-up in a fixed order and kept until the end: a
// window's creation may use only the windows made before it. The other windows belong to
// the main window, so they go with it and never keep the program running on their own.
#include "database/okna/Databaze.h"
#include "database/okna/Nacitani.h"
#include "diary/okna/DenikStat.h"
#include "diary/okna/DenikZaznam.h"
#include "map/okna/MapaOkno.h"
#include "map/okna/Vysvetlivky.h"
#include "output/Profil.h"
#include "output/okna/Expo.h"
#include "output/okna/Ozi.h"
#include "output/okna/Stat.h"
#include "output/okna/Ukazka.h"
#include "planning/Hledej.h"
#include "planning/okna/Hledej.h"
#include "planning/okna/TrasaSoub.h"
#include "ui/Faq.h"
#include "ui/Nastaveni.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"
#include "ui/Panel2.h"
#include "ui/Start.h"
#include "ui/Tvar.h"

namespace start {

bool VytvorFormulare(int dpi)
{
    form1 = new Tform1;
    if (!form1->FormCreate(dpi))
        return false;
    // In this order, with the windows still to come in their places:
    FExport = new TFExport(form1);
    FUzelHrana = new TFUzelHrana(form1);
    FUzel = new TFUzel(form1);
    FHrana = new TFHrana(form1);
    FTrasa = new TFTrasa(form1);
    FOblast = new TFOblast(form1);
    FDenik = new TFDenik(form1);
    FUkazka = new TFUkazka(form1);
    About = new TAbout(form1);
    FStatistika = new TFStatistika(form1);
    FCekej = new TFCekej(form1);
    FVysvetivky = new TFVysvetivky(form1);
    FNast = new TFNast(form1);
    FTvar = new TFTvar(form1);
    FDenikStat = new TFDenikStat(form1);
    FFaq = new TFFaq(form1);
    FMapa = new TFMapa(form1);
    // The loading window is none of these; it must be there before the main window shows.
    FNacitani = new TFNacitani(form1);
    return true;
}

void ZrusFormulare()
{
    delete form1; // its destructor clears form1 and FNacitani
    FNacitani = nullptr;
    FMapa = nullptr;
    FFaq = nullptr;
    FDenikStat = nullptr;
    FTvar = nullptr;
    FNast = nullptr;
    FVysvetivky = nullptr;
    FCekej = nullptr;
    FStatistika = nullptr;
    About = nullptr;
    FDenik = nullptr;
    FOblast = nullptr;
    FTrasa = nullptr;
    FHrana = nullptr;
    FUzel = nullptr;
    FUzelHrana = nullptr;
    FUkazka = nullptr;
    FExport = nullptr;
    ZapomenUlozOzi();
}

} // namespace start
