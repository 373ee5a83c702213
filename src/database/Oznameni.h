#pragma once
// The one way from the computing code up to the windows built on top of it: an object of
// notifications and a settings provider, each installed once by the main window at start-up
// (and by test fixtures). Until one is installed the defaults apply: a notification does
// nothing and the settings are those of a fresh install, so the model, the files and the
// search run and are tested without windows.
#include <QString>
#include <array>

// The coordinate-format radio buttons of the settings dialog, read at every formatting.
struct FormatSouradnic {
    bool StupneFormat1 = true;        // degrees, minutes, seconds
    bool StupneFormat2 = false;       // degrees, decimal minutes; neither: decimal degrees
    bool StupneSeZnamenkem = false;   // sign instead of a hemisphere suffix
};

// The search settings of the settings dialog, read at every search.
struct NastaveniHledani {
    bool ChBrindel = true;
    bool ChDoporucene = true;
    std::array<bool, 9> Ch = {true, true, true, true, true, true, true, true, true};
};

// The five display boxes of the settings dialog, read at every drawing of the profile.
struct NastaveniZobrazeni {
    bool ZobCestu = true;
    bool ZobZnaceni = true;
    bool ZobTyp = true;
    bool ZobNaz = true;
    bool ZobSklon = false;
};

class Oznameni {
public:
    virtual ~Oznameni() = default;
    // The network was emptied: the place search's items are stale.
    virtual void SitVymazana() {}
    // Points of the current route were added, removed or reordered.
    virtual void TrasaUpravena() {}
    // The current route's elevation profile is to be drawn again.
    virtual void ProfilZastaral() {}
    // The settings dialog was confirmed: what shows coordinates or the profile follows it.
    virtual void NastaveniZmenena() {}
    // The loading progress: the maximum with the position at 0, then steps of 1. The loaders
    // step once per record, so a step should stay cheap (repaint seldom).
    virtual void ZacatekPrubehu(int maximum) { (void)maximum; }
    virtual void DalsiKrokPrubehu() {}
    // Whether the region's loading window is on screen; while it is, filling the start list
    // steps the progress too.
    virtual bool JeNacitaniZobrazeno() { return false; }
    // The save-as dialog of the current route: true when the route was saved. The main
    // window answers with its route dialog; without a window saving as is impossible, and
    // the answer is "cancelled".
    virtual bool UlozTrasuJako() { return false; }
};

class ZdrojNastaveni {
public:
    virtual ~ZdrojNastaveni() = default;
    virtual NastaveniHledani Hledani() const { return {}; }
    virtual FormatSouradnic Stupne() const { return {}; }
    virtual NastaveniZobrazeni Zobrazeni() const { return {}; }
};

// Notifications that put themselves in front of those installed while they live: each one is
// passed on to the previous object unless a subclass handles it otherwise. They must end in
// the reverse order of their making, within the life of the object they pass on to.
class PredavaneOznameni : public Oznameni {
public:
    PredavaneOznameni();
    ~PredavaneOznameni() override;
    PredavaneOznameni(const PredavaneOznameni&) = delete;
    PredavaneOznameni& operator=(const PredavaneOznameni&) = delete;

    void SitVymazana() override { dale_.SitVymazana(); }
    void TrasaUpravena() override { dale_.TrasaUpravena(); }
    void ProfilZastaral() override { dale_.ProfilZastaral(); }
    void NastaveniZmenena() override { dale_.NastaveniZmenena(); }
    void ZacatekPrubehu(int maximum) override { dale_.ZacatekPrubehu(maximum); }
    void DalsiKrokPrubehu() override { dale_.DalsiKrokPrubehu(); }
    bool JeNacitaniZobrazeno() override { return dale_.JeNacitaniZobrazeno(); }
    bool UlozTrasuJako() override { return dale_.UlozTrasuJako(); }

protected:
    Oznameni& dale_;
};

// nullptr returns to the defaults. The object must outlive its installation.
void NastavOznameni(Oznameni* oznameni);
Oznameni& Upozorneni();
void NastavZdrojNastaveni(const ZdrojNastaveni* zdroj);
const ZdrojNastaveni& Nastaveni();

// Clears the items of the main window's place search combo.
inline void VymazHledat() { Upozorneni().SitVymazana(); }
inline FormatSouradnic AktualniFormatSouradnic() { return Nastaveni().Stupne(); }
inline NastaveniHledani AktualniNastaveniHledani() { return Nastaveni().Hledani(); }
inline NastaveniZobrazeni AktualniNastaveniZobrazeni() { return Nastaveni().Zobrazeni(); }
inline void ObnovProfil() { Upozorneni().ProfilZastaral(); }
inline void NastavPrubeh(int maximum) { Upozorneni().ZacatekPrubehu(maximum); }
inline void KrokPrubehu() { Upozorneni().DalsiKrokPrubehu(); }
inline bool NacitaniZobrazeno() { return Upozorneni().JeNacitaniZobrazeno(); }
