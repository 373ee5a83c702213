#pragma once
// The route menu's "Export do OziExploreru (beta)...": the save dialog, the overwrite
// question and the write of the track or waypoint file.
class QFileDialog;
class QWidget;

// The main window's save dialog of the export, made on first use as a child of `rodic`
// (the main window when none is given) and kept, with its folder, from then on.
QFileDialog* UlozOzi(QWidget* rodic = nullptr);
// Forgets the dialog after its parent is gone.
void ZapomenUlozOzi();

// Asks for the file and writes the current route to it; needs a route of at least 2 points.
// Throws BrindelError when the file cannot be written.
void MExportdoOziClick();
