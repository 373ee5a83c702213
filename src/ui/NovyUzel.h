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

// ---- what the text page hands its viewers ----
//
// Qt's text layout takes time that grows faster than the text for long lines and words, for
// tables in tables and for long lists; it overflows its fixed-point coordinates, and then
// never ends, on a document some 33 million pixels tall; and it recurses once for each table
// inside a table, until the stack runs out.
// So the viewers get only what they lay out in a fraction of a second; a description beyond
// that is shown as its text in the memo, with a notice, or from its beginning only.

// The memo: lines longer than this are broken for display, and no more lines than this are
// shown (the text builds its document at about 3 µs a line).
inline constexpr int MaxDelkaRadku = 4000;
inline constexpr int MaxPocetRadku = 100000;
// The HTML page as rebuilt for the viewer: its length, its elements open at once, tables
// within tables, the work of its tables, items of one list and of all lists (Qt numbers them
// in time that grows with the square), lines (blocks and breaks), the characters of one
// paragraph, and pictures.
inline constexpr int MaxDelkaStranky = 256 * 1024;
inline constexpr int MaxHloubkaPrvku = 64;
inline constexpr int MaxHloubkaTabulek = 8;
// Qt lays out what a cell holds once more for each table around it: the work of the tables
// is their characters, their elements (PracePrvku each, PraceBunky a cell times its spans),
// each counted 2^(n-1) times inside n tables.
inline constexpr int MaxPraceTabulek = 250000;
inline constexpr int PraceBunky = 100;
inline constexpr int PracePrvku = 50;
inline constexpr int MaxPolozekSeznamu = 1000;
inline constexpr int MaxPolozek = 3000;
inline constexpr int MaxRadkuStranky = 10000;
inline constexpr int MaxDelkaOdstavce = 30000;
inline constexpr int MaxObrazku = 100;
// A word of the page longer than MaxDelkaSlova gets a break opportunity (a zero-width space),
// a preformatted line longer than MaxDelkaRadkuPre a line break; a rich text with a word
// longer than MaxDelkaSlovaRtf is shown as text.
inline constexpr int MaxDelkaSlova = 200;
inline constexpr int MaxDelkaRadkuPre = 1000;
inline constexpr int MaxDelkaSlovaRtf = 1000;
// Rich text: control words and groups read (each may change the format), and the height of
// the document in pixels as estimated from its characters and their sizes.
inline constexpr int MaxPrvkuRtf = 100000;
inline constexpr double MaxVyskaDokumentu = 5e6;
// Pictures of a page: the pixels decoded for all its pictures together, and the longer side
// a larger picture is decoded down to.
inline constexpr qint64 MaxPixelu = 30'000'000;
inline constexpr int MaxStranaObrazku = 1024;

// The memo's first line above a page or rich text shown as its text, and its last line
// below a text shown from its beginning only.
QString UpozorneniBezFormatu();
QString UpozorneniZacatek();

// The text as the memo shows it: each kind of line end as one, a line longer than
// MaxDelkaRadku broken (at a blank near the bound when there is one), no more than
// MaxPocetRadku lines; when lines are left out, or `zacatek` says the text is the beginning
// of a longer file, the notice UpozorneniZacatek() ends it.
QString TextProZobrazeni(const QString& text, bool zacatek = false);

// An HTML page rebuilt for the viewer from the elements and attributes Qt lays out quickly,
// every element closed, numbers in attributes within small bounds and styles without
// lengths; or, when the page is beyond one of the bounds above, its text only.
struct TStranka {
    bool vejdeSe = true; // `html` is the page for the viewer; else only `text` is shown
    QString html;
    QString text;        // the page's text without markup, its blocks on lines of their own
};
TStranka StrankaProZobrazeni(const QString& html);

// How much of a rich text the reader is given: the bytes before its MaxRadkuStranky-th
// paragraph mark or its MaxPrvkuRtf-th control word or group, or all of them.
qsizetype DelkaCteniRtf(const QByteArray& rtf);

// Whether a document read from rich text lies within what the rich edit lays out in time:
// its characters, paragraphs, words and estimated height.
bool RtfVejdeSe(const QTextDocument& dokument);

// The HTML viewer: shows one local page and the pictures in its folder, fetches nothing from
// the network and follows no links; Qt's rich text runs no scripts.
class TProhlizecHtml : public QTextBrowser {
    Q_OBJECT
public:
    explicit TProhlizecHtml(QWidget* parent = nullptr);
    // Shows `html` (a page rebuilt by StrankaProZobrazeni) as the page of the file `soubor`.
    void Otevri(const QString& soubor, const QString& html);
    // Pictures only, regular files in the page's folder, in a few known formats and within
    // MaxPixelu; anything else is refused.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString slozka_;    // canonical folder of the file shown, ending with "/"
    qint64 pixelu_ = 0; // pixels of the pictures decoded for the page shown
};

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
    void ukazText(QWidget* prohlizec);
    void ukazTextBezFormatu(const QString& text, bool zacatek);

    ui::KlavesyDialogu klavesy_;
};

inline TFUzel* FUzel = nullptr;
