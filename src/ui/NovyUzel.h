#pragma once
// The place dialog FUzel: name, elevation, kind, note, coordinates, a picture and a text
// description of one place, with a live preview of the place's card, the picture and the
// text. It never changes the network: the caller sets the caption to the mode's title, fills
// the controls, shows the dialog modally and copies the controls back only when the caption
// reads "OK" afterwards. The controls keep their values between showings.
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTextBrowser>
#include <functional>

#include "platform/Jpeg.h"
#include "platform/Prohlizeni.h"
#include "ui/Klavesy.h"

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextDocument;
class QTextEdit;
class TPoznamka;
namespace platform { class ImageBox; class SpinEdit; }

// Where a picture of w x h pixels goes in an area of W x H: at its own size and centred when
// it fits, else stretched to the full width or the full height keeping its proportions.
// Left, top, right and bottom, the right and bottom edges outside the picture.
QRect UmisteniObrazku(int w, int h, int W, int H);

// The file a stored attachment reference names: a reference beginning with "." has its
// first two characters replaced by the program folder. Empty when the reference is empty or
// no such file exists (letter case ignored).
QString SouborPrilohy(const QString& odkaz);

// The number a coordinate text stands for. The dialog accepts any text the coordinate filter
// let through, so a text that is no well-formed number reads as its leading number ("1.2.3"
// as 1.2, "12a" as 12) and a text without one ("", "-", ".") as 0, that is no coordinate.
double CisloSouradnice(const QString& text);

// A place name must begin with a letter, a digit or a bracket, not a blank or a control
// character; otherwise the refusal box of the place dialogs, and false.
bool KorektniNazevMista(const QString& nazev);

// Typing filter of the coordinate fields: true when the typed character is to be dropped.
// Digits, "." and "-" pass anywhere, so a text such as "1.2.3" or a lone "-" can be typed.
bool FiltrSouradniceMista(const QString& znak);

// An edit whose typing stops at a number of characters; a text the program sets may be
// longer and stays whole.
class TOmezenaPolozka : public QLineEdit {
    Q_OBJECT
public:
    TOmezenaPolozka(int maxDelka, QWidget* parent = nullptr);
    // Setting the text it already has is no change.
    void Nastav(const QString& text);
};

// The HTML viewer: shows one local page and the pictures in its folder, fetches nothing from
// the network and follows no links; Qt's rich text runs no scripts.
class TProhlizecHtml : public QTextBrowser {
    Q_OBJECT
public:
    explicit TProhlizecHtml(QWidget* parent = nullptr);
    // Shows `html` (a page rebuilt by StrankaProZobrazeni) as the page of the file `soubor`.
    void Otevri(const QString& soubor, const QString& html);
    // Pictures only, regular files in the page's folder, in a few known formats and within
    // MaxPixelu, JPEG pictures also within the work of their scans; anything else is refused.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString slozka_;    // canonical folder of the file shown, ending with "/"
    qint64 pixelu_ = 0; // pixels of the pictures decoded for the page shown
    // The work left for the scans of the JPEG pictures of the page shown: all of them together
    // take no more than one picture may, so that many pictures on a page do not add up.
    qint64 prace_ = platform::MaxJpegWork;
};

// Shows the description file that the reference names in the one viewer its extension asks
// for (".txt" the memo, ".rtf" the rich edit, ".htm" or ".html" the page; letter case
// included) and hides the other two. An empty reference or a missing file shows the memo
// empty; another extension leaves the viewers as they were. A description beyond what its
// viewer lays out in time is shown as text in the memo, with a notice.
void ZobrazPrilohu(const QString& odkaz, QPlainTextEdit* TextTxt, QTextEdit* TextRtf, TProhlizecHtml* TextHtml);
// The three description viewers, read-only, filling `rodic` within `okraj` pixels; the
// plain memo shows until a text is chosen.
void VytvorProhlizece(QWidget* rodic, int okraj, TProhlizecHtml*& TextHtml, QPlainTextEdit*& TextTxt,
                      QTextEdit*& TextRtf);

class TFUzel : public QDialog {
    Q_OBJECT
public:
    explicit TFUzel(QWidget* parent = nullptr);

    QGroupBox* GMisto = nullptr;
    QLabel* LNazev = nullptr;
    TOmezenaPolozka* ENazev = nullptr;
    QLabel* LVyska = nullptr;
    platform::SpinEdit* SVyska = nullptr;
    QLabel* LMnm = nullptr;
    QLabel* LTyp = nullptr;
    QComboBox* CTyp = nullptr;
    QLabel* LUPozn = nullptr;
    TPoznamka* UPozn = nullptr;
    QLabel* LX = nullptr;
    QLineEdit* EX = nullptr;
    QLabel* LWgsX = nullptr;
    QLabel* LY = nullptr;
    QLineEdit* EY = nullptr;
    QLabel* LWgsY = nullptr;
    QLabel* LObr = nullptr;
    TOmezenaPolozka* EObr = nullptr;
    QPushButton* BOtevriObrazek = nullptr;
    QLabel* LText = nullptr;
    TOmezenaPolozka* EText = nullptr;
    QPushButton* BOtevriText = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BStorno = nullptr;
    QWidget* Preview = nullptr;
    platform::ImageBox* ImUkazka = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    platform::ImageBox* ImObr = nullptr;
    QWidget* TabSheet2 = nullptr;
    TProhlizecHtml* TextHtml = nullptr;
    QPlainTextEdit* TextTxt = nullptr;
    QTextEdit* TextRtf = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* OpenDialog2 = nullptr;

    // The accept routine: its refusals and question, then caption "OK" and close.
    void PotvrditMisto();
    // The card preview from the controls.
    void KresliNahledMista();
    // The card preview, then the picture.
    void EObrChange();
    // The card preview, then the text viewer.
    void ETextChange();
    // The "..." buttons: a picked file's reference into EObr or EText.
    void BOtevriObrazekClick();
    void BOtevriTextClick();
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void nastavKlavesy(QWidget* w, ui::EnterEsc zpusob, std::function<bool(const QKeyEvent&)> filtr = {});
    void vyber(QFileDialog* d, TOmezenaPolozka* cil);

    ui::KlavesyDialogu klavesy_;
};

inline TFUzel* FUzel = nullptr;
