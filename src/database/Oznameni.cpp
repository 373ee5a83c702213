/*
 * Holds the current notification target and settings source in two pointers that are never null,
 * since installing nullptr puts the static defaults back.
 */
#include "Oznameni.h"

namespace {
Oznameni vychoziOznameni;
const ZdrojNastaveni vychoziNastaveni;
Oznameni* oznameni = &vychoziOznameni;
const ZdrojNastaveni* zdroj = &vychoziNastaveni;
} // namespace

void NastavOznameni(Oznameni* o) { oznameni = o ? o : &vychoziOznameni; }
Oznameni& Upozorneni() { return *oznameni; }
void NastavZdrojNastaveni(const ZdrojNastaveni* z) { zdroj = z ? z : &vychoziNastaveni; }
const ZdrojNastaveni& Nastaveni() { return *zdroj; }

// dale_ binds before the install; afterwards it would refer to this object and forwarding would
// recurse.
PredavaneOznameni::PredavaneOznameni() : dale_(Upozorneni()) { NastavOznameni(this); }

PredavaneOznameni::~PredavaneOznameni()
{
    // An object installed later stays in place.
    if (oznameni == this)
        NastavOznameni(&dale_);
}
