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

class Oznameni {
public:
    virtual ~Oznameni() = default;
    // The network was emptied: the place search's items are stale.
    virtual void SitVymazana() {}
    // Points of the current route were added, removed or reordered.
    virtual void TrasaUpravena() {}
};

class ZdrojNastaveni {
public:
    virtual ~ZdrojNastaveni() = default;
    virtual NastaveniHledani Hledani() const { return {}; }
    virtual FormatSouradnic Stupne() const { return {}; }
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
