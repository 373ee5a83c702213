#pragma once
// The diary entry dialog FDenik, where every diary row is made and changed: the ride's date,
// region, route, distance, speed, note and attached text file, with a viewer of that file.
// It changes no row itself: the caller sets the caption to the mode's title, fills every
// control, shows the dialog modally and takes the controls into the row only when the
// caption reads "OK" afterwards.
#include <QDateEdit>
#include <QDialog>
#include <QString>
#include <QStringList>

#include "ui/Klavesy.h"

class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class TOmezenaPolozka;
class TPoznamka;
class TProhlizecHtml;

// The ride's date: the picker with its calendar, typed as dates are written. Typing starts in
// the part the cursor is in, or in the first when the whole field is selected; digits fill the
// parts in turn, and "." (or ",", "/", "-", a blank) ends a part. A part is full after two
// digits, or after one that no other can follow (4 as a day, 2 as a month); typing moves on by
// itself then, and a "." typed next only confirms it. So 23.5.2024, 1.5.2024, 01.05.2024 and
// 23052024 all give the date typed. The typed text is taken as the date on leaving the field,
// on any other key, or by PrevezmiText; a text that names no date is never turned into
// another date: it stays as typed, and OK refuses it.
class TPoleData : public QDateEdit {
public:
    explicit TPoleData(QWidget* parent = nullptr);
    // Takes the text shown as the date, read as diary dates are read (a year of one or two
    // digits is in the current century). False, the text kept, when it names no date.
    bool PrevezmiText();

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The field shows text typed here that its date does not hold yet.
    bool drziText() const;
    bool pise() const { return pise_ && drziText(); }
    void zacni();
    void pisCislici(QChar c);
    void dalsiCast();
    void smaz();
    void zobraz();
    bool plnaCast(int i) const;
    void predejFokus(QFocusEvent* e);

    QChar druh_[3];     // 'd', 'M' or 'y' of each part, in the order of the date format
    QString casti_[3];  // the parts as shown
    bool napsana_[3] = {false, false, false}; // typed into since typing began
    int cast_ = 0;      // the part being typed
    bool poPlne_ = false; // the last digit filled its part: a "." now only confirms it
    bool pise_ = false; // typing is under way; a click or leaving the field ends it
    QString psany_;     // the text typing last showed
};

class TFDenik : public QDialog {
    Q_OBJECT
public:
    explicit TFDenik(QWidget* parent = nullptr);
    ~TFDenik() override;

    QLabel* LDatum = nullptr;
    TPoleData* CDatum = nullptr;
    QLabel* LOblast = nullptr;
    QComboBox* COblast = nullptr;
    QLabel* LTrasa = nullptr;
    QComboBox* CTrasa = nullptr;
    QLabel* LVzdalenost = nullptr;
    QLabel* LKm = nullptr;
    QLineEdit* EDelka = nullptr;
    QPushButton* BSpocti = nullptr;
    QLabel* LPrumerka = nullptr;
    QLabel* LKmZaHod = nullptr;
    QLineEdit* EAvs = nullptr;
    QLabel* LPoznamka = nullptr;
    TPoznamka* Pozn = nullptr;
    QLabel* LText = nullptr;
    TOmezenaPolozka* EText = nullptr;
    QPushButton* BOtevriText = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BStorno = nullptr;
    QFrame* Panel1 = nullptr;
    TProhlizecHtml* TextHtml = nullptr;
    QPlainTextEdit* TextTxt = nullptr;
    QTextEdit* TextRtf = nullptr;
    QFileDialog* OpenDialog2 = nullptr;

    // The names of the routes stored for the region, in file order, as CTrasa's list; the
    // text typed in CTrasa stays. No region, or no route file, gives an empty list.
    void NactiTrasyOblasti(const QString& oblast);
    // The accept routine of OK and Enter: a date that exists, a route name, and values that
    // the diary file gives back as typed; otherwise the message, and the dialog stays open.
    void PotvrditZaznam();
    // The user picked a region: its routes, and no route text.
    void COblastChange();
    // The route's length from the open region's route file.
    void BSpoctiClick();
    void BOtevriTextClick();
    // The viewer follows the reference in EText.
    void ETextChange();

    // Selects the region of that name, letter case ignored; none when the list lacks it.
    void VyberOblast(const QString& oblast);
    // Puts the reference into EText; the viewer shows the file anew even when the reference
    // is the one already there.
    void NastavText(const QString& odkaz);
    // The controls filled from a row's sub-items (the date read in the short date format);
    // throws BrindelError, the controls untouched, when the date is no date.
    void Vypln(const QStringList& sloupce);
    // The row's eight sub-items from the controls, as PotvrditZaznam let them through.
    QStringList Sloupce() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void nastavKlavesy(QWidget* w, ui::EnterEsc zpusob);

    ui::KlavesyDialogu klavesy_;
};

inline TFDenik* FDenik = nullptr;
// FDenik, made at its first need when start-up has not made it.
TFDenik* OknoZaznamuDeniku();

// The region short names the dialog offers: those of the open-region dialog's list, in its
// order (the region catalogue when that dialog is not there).
QStringList OblastiDeniku();
