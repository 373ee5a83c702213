#pragma once
// The route menu's print commands: the print dialog and the jobs on the chosen printer. Each
// job first gathers everything it prints, so a text that is no number stops it before the
// printer has started a page.
#include "output/Tisk.h"

class QPrinter;

// From the statistics window's current texts.
StrankaStatistiky StrankaZeStatistiky();

// The jobs on a printer already chosen: title, landscape, the pages. A printer that cannot
// start or continue the document throws BrindelError.
void TiskniProfil(QPrinter& tiskarna);
void TiskniItinerar(QPrinter& tiskarna);
// Prints the statistics window's texts as they stand.
void TiskniStatistiku(QPrinter& tiskarna);

// Route menu "Tisk": the checks, the print dialog, then the job.
void MProfiluClick();
void MItinerareClick();
void MStatistikyClick();
