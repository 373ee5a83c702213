#pragma once
// The current route's operations as the main window shows them: the strip, its continuation
// choices, the panels and the route menu's items follow each change of the route.
#include <QString>

// Cards in view: the strip panel's width div the card spacing.
int KaretVZobrazeni();
// PrvniZobrazeny that shows the route's end: count - cards in view + 4, at least 1.
int KoncovaPozice();

void NovaTrasa();
void ZacniTrasu();
void PridejDalsiMisto();
void PridejNavazujiciMisto(const QString& from);
void OdeberPosledniMisto();
void PrekresliTrasu();
void PosunZpet();
void PosunVpred();
void OtocTrasu(); // the route menu's "Otočit trasu"

// The route's state on the route menu: "Uložit" on only for a named route.
void OznacZmenuTrasy();
