#pragma once
// The diary in the main window: the rows of its list `ListDenik` are the diary (there is no
// other copy in memory), the diary menu, the list's clicks and keys, and the diary side of
// the button row.
#include <QString>

class QFileDialog;
class QTreeWidgetItem;
class QWidget;
class Tform1;

// Makes the diary menu's items and binds the diary list's events and the chart button.
void PripojDenik(Tform1& okno);

// The entry dialog's add and edit commands, and the statistics window, shown modally. An
// accepted entry turns the changed state on and takes its sorted place in the list.
void PridejDoDeniku(const QString& trasa);
void OpravZaznamDeniku();
void ZobrazStatistikuDeniku();
// The route menu's "Přidat do deníku...": the current route's ride, on the diary tab.
void MPridatDoDenikuClick();

// The diary file that DenikSoubor names (see CestaDeniku).
QString SouborDeniku();
// Shows the file-name part of DenikSoubor in LSouborDeniku.
void ZobrazJmenoDeniku();

// Replaces the rows by the diary file's entries. Throws BrindelError after the rows read
// before a date that is no date are in the list, and when the file was not read whole (its
// count names rides that are not in the list, or it holds something that is no diary).
void NactiDenik();
// Whether the rows hold every ride of the diary file: after a load that read it whole, a save
// into it, or a new diary. Otherwise the file is not written over without the user's say.
bool DenikNactenCely();
// Writes every row to the diary file; the changed state stays. Throws BrindelError naming the
// file when it cannot be written; the old file then stays whole. This save asks nobody (the
// region change makes it), so a diary file that was not read whole is left as it is.
void UlozDenik();
// The save the user asked for: a diary file that was not read whole is written over only
// after the user agrees, told how many rides the file gives. False when the user refused and
// nothing was written.
bool UlozDenikSeSvolenim();
// Asks about unsaved changes; false when the calling action must not go on, also when the
// user will not have a diary file that was not read whole written over.
bool UlozitZmenyDeniku();
// The changed state is the enabled state of "Uložit".
bool DenikZmenen();
void NastavZmenuDeniku(bool zmenen);

// The sort key of a list row under ListDenikKlic.
QString KlicRazeniDeniku(const QTreeWidgetItem& radek);
// Adds a row with its key; the entry dialog's add and edit use it.
QTreeWidgetItem* PridejRadekDeniku(const QStringList& sloupce);

// The diary menu.
void MNovyDenikClick();
void MOtevriDenikClick();
void MUlozDenikClick();
void MUlozDenikJakoClick();
// The dialogs, made on first use as children of the main window and kept with their folder.
QFileDialog* OtevriDenik(QWidget* rodic = nullptr);
QFileDialog* UlozDenikJako(QWidget* rodic = nullptr);
void ZapomenDialogyDeniku();

// The diary list's events and the diary side of the buttons.
void ListDenikClick();
void ListDenikKeyUp(int klavesa);
void ListDenikColumnClick(int sloupec);
void SmazZaznamDeniku();
void TlStatistikaClick();
