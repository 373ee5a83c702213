#pragma once
// The route commands of the main window on the region's route file (planning/TrasaSoub.h):
// each does its file work, then shows the result on the strip, the route menu, the caption
// and the routes list. Below them the route dialog, through which the user opens, saves,
// deletes and renames stored routes.
#include <QDialog>
#include <QString>
#include <vector>

#include "planning/TrasaSoub.h"
#include "ui/Klavesy.h"

class QTreeWidgetItem;

// The sort key of a row of ListTrasy (columns: key, name, km, description).
QString KlicRazeniTras(const QTreeWidgetItem& radek);

// Opens the stored route as the current route; the name keeps the caller's letter case.
// A name that is not stored changes nothing.
void OtevriTrasu(const QString& nazev);
// Refills the main window's routes list.
void NactiSeznamTras();
// Saves the current route under the name (see UlozTrasuDoSouboru) and marks it saved.
void UlozTrasu(const QString& nazev, const QString& popis);
void OdstranTrasu(const QString& nazev);
// Asks whether a changed current route is to be saved before it is replaced; false when the
// caller must not go on. Saving an unnamed route asks the notifications' UlozTrasuJako, which
// the main window answers with the route dialog (UlozTrasuJako below).
bool UlozitZmenyTrasy();

// ---- the route dialog ----
// One modal dialog opens, saves and deletes stored routes, and renames them in place. The
// caller sets its mode, shows it, and acts only when the caption then reads "OK".
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

enum class RezimTrasy { Otevrit, Ulozit, Smazat };

class TFTrasa : public QDialog {
    Q_OBJECT
public:
    explicit TFTrasa(QWidget* parent = nullptr);

    QListWidget* ListSoub = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EPozn = nullptr;
    QLabel* LJmenoTrasy = nullptr;
    QLineEdit* ENazev = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BStorno = nullptr;

    // The window caption, BOK's caption and EPozn as the mode has them.
    void NastavRezim(RezimTrasy rezim);
    // The mode as the dialog's own routines tell it: by the caption of BOK.
    RezimTrasy Rezim() const;

    void FormShow();
    void ListSoubChange();
    void ENazevChange();
    // An item's name was edited in place: the stored route takes the new name, or the item
    // gets its old one back; unless the name was only emptied, a message says why (a name
    // already in the list, a name the file cannot hold, a route the file no longer holds).
    void ListSoubEdited(QListWidgetItem* polozka);
    // The accept routine of BOK, Enter and the double click.
    void PotvrditTrasu();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Name and description of each stored route in section order, as the list was filled.
    struct Ulozena {
        QString Nazev;
        QString Pozn;
    };
    std::vector<Ulozena> ulozene_;
    bool plneni_ = false;
    ui::KlavesyDialogu klavesy_;
};

inline TFTrasa* FTrasa = nullptr;

// Save-as: true when the route was saved under the name typed in the dialog. A save that
// cannot be written shows its error and returns false; the route keeps its name and state.
bool UlozTrasuJako();
// Deletes the stored route chosen in the dialog; the dialog's accept is the confirmation.
void OdstranTrasuDialog();
// The route menu's "Otevřít...": the question about the changed route, then the dialog.
// True when a route was opened.
bool OtevriTrasuDialog();
// Diary rows of the open region that name the renamed route follow its new name (letter case
// ignored), without marking the diary changed. Rides of other regions keep theirs: they name
// routes of their own region's file.
void PrejmenujTrasuVDeniku(const QString& stary, const QString& novy);
