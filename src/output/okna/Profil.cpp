/*
 * Redraws the route profile at the current size of the main window's box, if the window and its
 * widgets exist.
 */
#include "output/okna/Profil.h"

#include "platform/Canvas.h"
#include "platform/okna/ImageBox.h"
#include "ui/Panel.h"

void ObnovProfilHlavnihoOkna()
{
    if (!form1 || !form1->ImProfil || !form1->Profil)
        return;
    {
        // The inner block ends the canvas before the box is asked to repaint from the image.
        platform::Canvas c(form1->ImProfil->picture());
        KresliProfil(c, form1->Profil->width(), form1->Profil->height(), 0, 0, 40, false);
    }
    form1->ImProfil->update();
}
