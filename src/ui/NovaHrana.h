#pragma once
// The path dialog FHrana (a path between two places) and the connected-place dialog
// FUzelHrana (a new place joined to the route's last place, with the path to it). Neither
// changes the network: callers fill the controls, show the dialog and, when its caption reads
// "OK", copy the controls back.
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QPlainTextEdit>
#include <QString>
#include <functional>

#include "database/Model.h"
#include "ui/Klavesy.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFileDialog;
namespace platform { class ImageBox; class SpinEdit; }
struct PoleUzelHrana;

// A note memo: Enter does not break lines, typing stops at the limit (a text the program
// sets may be longer), pasted line breaks become blanks, entering selects the whole text.
class TPoznamka : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TPoznamka(int maxDelka, QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    // Setting the text it already has is no change.
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* zdroj) override;

private:
    int volneMisto() const;
    int maxDelka_;
};

// The place-name combo: a drop-down with candidate names, or a plain edit field.
class TNazevCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TNazevCombo(QWidget* parent = nullptr);
    void setRozbalovaci(bool rozbalovaci);
    bool rozbalovaci() const { return rozbalovaci_; }
    // Replaces the list with the names in the order the sorted combo keeps.
    void NaplnSerazene(QStringList nazvy);
    void showPopup() override;

private:
    bool rozbalovaci_ = true;
};

// Shows a field's text from its first letter. A dialog being shown selects the text of the
// field with the focus, and setting a text leaves the cursor at its end: a line edit keeps
// its cursor in view, so a long name would show its end only. The selection stays.
void UkazOdZacatku(QLineEdit* e);

// Typing filter of the path length: true when the typed character is to be dropped. Digits
// and one "." pass, so that no length with two points can be typed; a text the program put
// in stands as it is. The coordinates use the place dialog's filter.
bool FiltrDelky(const QLineEdit& edit, const QString& znak);

// The stored reference of a chosen attachment: ".\" and the rest when the file lies in the
// program folder (compared ignoring letter case), else the path unchanged.
QString OdkazNaPrilohu(const QString& soubor);

// The part both dialogs share: the group "Spojení", the buttons, the preview, the shape
// block with its place 1, and the keyboard table.
class TSpojeniDialog : public QDialog {
    Q_OBJECT
public:
    QGroupBox* GSpojeni = nullptr;
    QLabel* LDelka = nullptr;
    QLineEdit* EDelka = nullptr;
    QLabel* LKm = nullptr;
    QLabel* LCesta = nullptr;
    QComboBox* CCesta = nullptr;
    QLabel* LZnaceni1 = nullptr;
    QComboBox* CZnaceni1 = nullptr;
    QLabel* LZnaceni2 = nullptr;
    QComboBox* CZnaceni2 = nullptr;
    QLabel* LTvar = nullptr;
    QPushButton* BEditovat = nullptr;
    QLabel* LHPozn = nullptr;
    TPoznamka* HPozn = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BStorno = nullptr;
    QWidget* Preview = nullptr;
    platform::ImageBox* ImUkazka = nullptr;

    // The shape the dialog edits and the place its distances are measured from.
    TTvarCesty Tvar;
    QString Uzel1;

    // "Editovat...": the shape dialog on Tvar.
    void BEditovatClick();
    // The dialog's accept routine: checks, then caption "OK" and close.
    virtual void Potvrdit() = 0;
    // Redraws the preview from the controls.
    virtual void KresliNahled() = 0;

protected:
    TSpojeniDialog(QWidget* parent, int sirka, int vyska);
    // Builds the group at the given place; the preview and the buttons at theirs.
    void postavSpojeni(int x, int y, int sirka, int vyska);
    void postavNahled(int x, int y);
    void postavTlacitka(int x, int y);

    // The control's way with Enter and Esc (ui/Klavesy.h), an editable combo's own line edit
    // included; `filtr` sees its typed characters first.
    void nastavKlavesy(QWidget* w, ui::EnterEsc zpusob, std::function<bool(const QKeyEvent&)> filtr = {});
    // Draws the preview unless the controls are being filled.
    void zmena();
    bool plneni_ = false;

    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    ui::KlavesyDialogu klavesy_;
};

class TFHrana : public TSpojeniDialog {
    Q_OBJECT
public:
    explicit TFHrana(QWidget* parent = nullptr);

    // Place 2 of the path.
    QString Uzel2;

    void Potvrdit() override { PotvrditHranu(); }
    void KresliNahled() override { EDelkaChange(); }
    void PotvrditHranu();
    void EDelkaChange();

protected:
    void showEvent(QShowEvent* e) override;
};

class TFUzelHrana : public TSpojeniDialog {
    Q_OBJECT
public:
    explicit TFUzelHrana(QWidget* parent = nullptr);

    QGroupBox* GMisto = nullptr;
    QLabel* LNazev = nullptr;
    TNazevCombo* CNazev = nullptr;
    QLabel* LVyska = nullptr;
    platform::SpinEdit* SVyska = nullptr;
    QLabel* LMnm = nullptr;
    QLabel* LTyp = nullptr;
    QComboBox* CTyp = nullptr;
    QLabel* LUPozn = nullptr;
    TPoznamka* UPozn = nullptr;
    QLabel* LObr = nullptr;
    QLineEdit* EObr = nullptr;
    QPushButton* BOtevritObrazek = nullptr;
    QLabel* LText = nullptr;
    QLineEdit* EText = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LX = nullptr;
    QLineEdit* EX = nullptr;
    QLabel* LWgsX = nullptr;
    QLabel* LY = nullptr;
    QLineEdit* EY = nullptr;
    QLabel* LWgsY = nullptr;
    QWidget* Peview = nullptr; // the preview panel, under the name this dialog gives it
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* OpenDialog2 = nullptr;

    void Potvrdit() override { PotvrditNavazujiciMisto(); }
    void KresliNahled() override { ENazevChange(); }
    void PotvrditNavazujiciMisto();
    void ENazevChange();
    // A name picked from the list: the place fields from that place.
    void CNazevClick();
    void BOtevritObrazekClick();
    void Button1Click();

    // Fills the controls from the fields, shows the dialog modally and, when it is accepted,
    // copies the controls back into the fields. True when accepted.
    virtual bool Zobraz(PoleUzelHrana& pole);
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
};

inline TFHrana* FHrana = nullptr;
inline TFUzelHrana* FUzelHrana = nullptr;

// FUzelHrana shown with the fields (see TFUzelHrana::Zobraz); false when it is not made or
// was cancelled.
bool ZobrazUzelHranu(PoleUzelHrana& pole);
