#pragma once
// The main window's profile box: the profile of the current route drawn into it.
#include "output/Profil.h"

// Draws the box again; the main window's notifications run it at every ObnovProfil.
void ObnovProfilHlavnihoOkna();
