/*
 * Runs the dialog that edits one place, with a live preview card, its picture and its descriptive
 * text. A change in a control redraws the card, and a change in an attachment field also resolves
 * the reference to a file and loads it into the picture or into one of three text viewers.
 * Confirming only checks the name and leaves the caption "OK" for the caller; the network itself
 * is not written here. Files are read within limits: long texts are cut and marked as beginnings,
 * and the pictures of an HTML page share one budget that starts afresh with each page.
 */
#include "ui/NovyUzel.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/Model.h"
#include "database/Slovniky.h"
#include "database/Texty.h"
#include "planning/Pas.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"
#include "platform/FileIO.h"
#include "platform/Files.h"
#include "platform/okna/ImageBox.h"
#include "platform/Jpeg.h"
#include "platform/Messages.h"
#include "platform/RtfReader.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Hlidej.h"
#include "ui/NovaHrana.h"
#include "ui/Nastaveni.h"

namespace {

constexpr int SirkaObrazku = 300;
constexpr int VyskaObrazku = 225;
// A description larger than this is shown from its beginning only.
constexpr qint64 MaxDelkaTextu = 8 * 1024 * 1024;

using platform::DelkaCteniRtf;
using platform::MaxPixelu;
using platform::MaxStranaObrazku;
using platform::RtfVejdeSe;
using platform::StrankaProZobrazeni;
using platform::TextProZobrazeni;
using platform::TStranka;
using platform::UpozorneniBezFormatu;
using platform::UpozorneniZacatek;
using ui::jeEnter;
using ui::psanyZnak;

bool filtrSouradnice(const QKeyEvent& k) { return FiltrSouradniceMista(k.text()); }

// The file's beginning; `zacatek` says whether the file goes on beyond it.
QByteArray nactiSoubor(const QString& cesta, bool& zacatek)
{
    QByteArray bajty = platform::readFile(cesta, MaxDelkaTextu);
    // A file of exactly 8 MiB still counts as whole; one byte more sets the flag.
    zacatek = QFileInfo(cesta).size() > MaxDelkaTextu;
    return bajty;
}

// Description files come from many editors: UTF-8 when the bytes say so, else code page 1250.
QString textSouboru(const QByteArray& bajty)
{
    if (bajty.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bajty.mid(3));
    // Text in code page 1250 rarely passes as UTF-8: its "č" is the byte E8, which before a plain
    // letter is an invalid sequence. The decoder keeps state, so a character cut in half by the
    // reading limit is held back and not counted as an error.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bajty);
    return utf8.hasError() ? platform::fromCp1250(bajty) : text;
}

QLabel* popisek(QWidget* rodic, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, rodic);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QFont tucne(QFont f)
{
    f.setBold(true);
    return f;
}

platform::ImageBox* obrazek(QWidget* rodic, int x, int y, int w, int h)
{
    auto* o = new platform::ImageBox(rodic);
    o->setGeometry(x, y, w, h);
    o->makePicture(w, h, BarvaPozadi);
    return o;
}

QFileDialog* vyberSouboru(QWidget* rodic, const QStringList& filtry)
{
    auto* d = new QFileDialog(rodic);
    d->setFileMode(QFileDialog::ExistingFile);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setNameFilters(filtry);
    return d;
}

} // namespace

// Places a w x h picture in a W x H box. One that fits keeps its size and is centred; a larger one
// is shrunk in proportion, to the full width if the resulting height fits, else to the full
// height.
QRect UmisteniObrazku(int w, int h, int W, int H)
{
    if (w <= W && h <= H)
        return QRect(QPoint((W - w) / 2, (H - h) / 2), QSize(w, h));
    // In a 300 x 225 box, 800 x 600 gives sh = 600 * 300 / 800 = 225, which fits. 600 x 800 gives
    // sh = 400, too high, so below sw = 600 * 225 / 800 = 168 (rounded down) and the left edge is
    // (300 - 168) / 2 = 66.
    const int sh = h * W / w;
    if (sh <= H)
        return QRect(QPoint(0, (H - sh) / 2), QSize(W, sh));
    const int sw = w * H / h;
    return QRect(QPoint((W - sw) / 2, 0), QSize(sw, H));
}

// The file behind a stored reference, or an empty string when the reference is empty or leads to
// no regular file; callers test only for empty.
QString SouborPrilohy(const QString& odkaz)
{
    if (odkaz.isEmpty())
        return QString();
    // A leading dot marks a reference relative to the program folder: the first two characters of
    // ".\obr\a.jpg" are dropped and the folder is put before "obr\a.jpg". The separators are
    // turned to slashes only after that.
    QString cesta = odkaz.startsWith(QLatin1Char('.')) ? platform::AdresarProgramu() + odkaz.mid(2) : odkaz;
    cesta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    cesta = platform::findFileIgnoringCase(cesta);
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

// Takes the number at the start of the text and ignores the rest: "15.25 E" is read as 15.25 and
// "15,25" as 15. A text that does not begin with a number gives 0.
double CisloSouradnice(const QString& text)
{
    static const QRegularExpression cislo(QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)"));
    const auto shoda = cislo.match(text);
    if (!shoda.hasMatch())
        return 0;
    const auto v = platform::parseReal(shoda.captured(0));
    // A number too large for a double, such as 1e999, also ends as 0, so the caller gets no
    // infinity.
    return v && std::isfinite(*v) ? *v : 0;
}

// Tests the first character only: a blank or control character there, or an empty name, is
// refused. The message is shown here, so a caller just stops on false.
bool KorektniNazevMista(const QString& nazev)
{
    if (!nazev.isEmpty() && nazev.at(0).unicode() > 32)
        return true;
    platform::Informace(QStringLiteral("\"") + nazev + QStringLiteral("\" není korektní název místa.\r\r")
                        + QStringLiteral("Doporučuji začínat názvy míst písmenem nebo závorkou."));
    return false;
}

// True means the typed text is to be dropped. Characters are judged one by one, not by their
// position, so "1-2" can be typed; CisloSouradnice would read 1 from it. An empty text passes.
bool FiltrSouradniceMista(const QString& znak)
{
    for (const QChar c : znak)
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-'))
            return true;
    return false;
}

// ---- the edits and the HTML viewer ----

namespace {

// Refuses a typed change that makes the text longer than the limit. QLineEdit's own limit
// would cut a longer text that the program sets; a validator is not asked about setText.
class OmezeniDelky : public QValidator {
public:
    OmezeniDelky(QLineEdit* edit, int maxDelka) : QValidator(edit), maxDelka_(maxDelka)
    {
        // The length before a change: the edit already holds the new text when it asks.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { delka_ = t.size(); });
    }
    State validate(QString& vstup, int&) const override
    {
        // With a limit of 50 and a text of 60 set by the program, 61 characters are Invalid, but a
        // deletion down to 59 is Acceptable although still over the limit. Without the second test
        // such a text could not be shortened step by step.
        return vstup.size() > maxDelka_ && vstup.size() > delka_ ? Invalid : Acceptable;
    }

private:
    int maxDelka_;
    // Zero matches the edit at the moment the validator is made, when it is still empty;
    // textChanged keeps it current afterwards.
    qsizetype delka_ = 0;
};

} // namespace

TOmezenaPolozka::TOmezenaPolozka(int maxDelka, QWidget* parent) : QLineEdit(parent)
{
    setValidator(new OmezeniDelky(this, maxDelka));
}

void TOmezenaPolozka::Nastav(const QString& text)
{
    // QLineEdit::setText moves the cursor to the end and clears the undo history even when the
    // text is the same.
    if (this->text() != text)
        setText(text);
}

TProhlizecHtml::TProhlizecHtml(QWidget* parent) : QTextBrowser(parent)
{
    // A click on a link leaves the page on show: the browser neither loads the target itself nor
    // hands it to the system.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// The folder, the budgets and the base address must be in place before setHtml, because showing
// the page asks loadResource for its pictures, and that relies on all of them.
void TProhlizecHtml::Otevri(const QString& soubor, const QString& html)
{
    const QFileInfo info(soubor);
    slozka_ = info.canonicalPath();
    // The closing slash makes the prefix test in loadResource exact: "/data/a/" does not match a
    // file in "/data/ab/".
    if (!slozka_.endsWith(QLatin1Char('/')))
        slozka_ += QLatin1Char('/');
    pixelu_ = 0;
    prace_ = platform::MaxJpegWork;
    setSearchPaths({slozka_});
    document()->setBaseUrl(QUrl::fromLocalFile(slozka_));
    setHtml(html);
}

// Answers the page's requests for resources: only pictures that lie in the page's own folder or
// below it are delivered, the rest is refused.
QVariant TProhlizecHtml::loadResource(int type, const QUrl& name)
{
    // A refusal is an empty value, not a null one: on a null one the document would read
    // the local file itself.
    const QVariant odmitnuto = QVariant(QByteArray());
    if (type != QTextDocument::ImageResource || slozka_.isEmpty())
        return odmitnuto;
    // A relative name is taken from the page's folder. An absolute one is kept, and a web address
    // then fails the local-file test.
    const QUrl url = name.isRelative() ? QUrl::fromLocalFile(slozka_).resolved(name) : name;
    if (!url.isLocalFile())
        return odmitnuto;
    // The canonical path has links and ".." resolved, so "../x.png" or a link leading out of the
    // folder fails the prefix test. It is empty for a file that does not exist.
    const QString cesta = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (cesta.isEmpty() || !cesta.startsWith(slozka_))
        return odmitnuto;
    // Only regular files: a FIFO or a device named by a page would block or never end.
    QByteArray bajty;
    try {
        bajty = platform::readFile(cesta, MaxDelkaTextu);
    } catch (const platform::BrindelError&) {
        return odmitnuto;
    }
    // The picture is decoded here, within the page's budget of pixels and down to a size
    // the page shows, and only in formats whose size is known before decoding. A JPEG, by its
    // bytes whatever its name, goes to the program's own decoder, which also bounds the work
    // of its scans; a picture it refuses is missing from the page, with no message.
    if (platform::looksLikeJpeg(bajty)) {
        // The decoder gets what is left of the page's pixels and work, not a fresh allowance for
        // each picture.
        platform::JpegBudget rozpocet{MaxPixelu - pixelu_, prace_};
        QImage obrazek;
        try {
            obrazek = platform::decodeJpeg(bajty, cesta, rozpocet, MaxStranaObrazku);
        } catch (const platform::BrindelError&) {
        }
        // Read back after a refusal as well, so what the decoder used up before giving up still
        // counts against the page.
        pixelu_ = MaxPixelu - rozpocet.pixels;
        prace_ = rozpocet.work;
        return obrazek.isNull() ? odmitnuto : QVariant(obrazek);
    }
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::ReadOnly);
    QImageReader ctecka(&buffer);
    static const QList<QByteArray> formaty = {"png", "gif", "bmp"};
    // The buffer carries no file name, so the format is told from the bytes, not from the
    // extension.
    if (!formaty.contains(ctecka.format()))
        return odmitnuto;
    const QSize velikost = ctecka.size();
    if (velikost.isEmpty())
        return odmitnuto;
    // Widened before multiplying: two large sides would overflow an int.
    const qint64 pixelu = qint64(velikost.width()) * velikost.height();
    if (pixelu > MaxPixelu - pixelu_)
        return odmitnuto;
    // Counted at full size even if the picture is scaled down below, and before decoding, so a
    // picture that then fails to decode has used its share too.
    pixelu_ += pixelu;
    // The longer side is brought down to the limit. For a very narrow picture the shorter side
    // could round to 0, and an empty size is no valid target, hence at least 1 x 1.
    if (std::max(velikost.width(), velikost.height()) > MaxStranaObrazku)
        ctecka.setScaledSize(velikost.scaled(MaxStranaObrazku, MaxStranaObrazku, Qt::KeepAspectRatio)
                                 .expandedTo(QSize(1, 1)));
    const QImage obrazek = ctecka.read();
    return obrazek.isNull() ? odmitnuto : QVariant(obrazek);
}

// ---- the dialog ----

TFUzel::TFUzel(QWidget* parent)
    : QDialog(parent), klavesy_([this] { ui::Hlidej([this] { PotvrditMisto(); }); }, [this] { reject(); })
{
    ui::NastavRamDialogu(this, QString(), 632, 299);

    GMisto = new QGroupBox(QStringLiteral("Místo"), this);
    GMisto->setGeometry(8, 4, 196, 262);
    const int xo = 64;
    const int so = 124;
    LNazev = popisek(GMisto, QStringLiteral("Název"), 8, 23);
    QFont podtrzene = tucne(LNazev->font());
    podtrzene.setUnderline(true);
    LNazev->setFont(podtrzene);
    // The label was sized for the plain font; bold text is wider and would be cut off.
    LNazev->adjustSize();
    ENazev = new TOmezenaPolozka(50, GMisto);
    ENazev->setGeometry(xo, 20, so, 21);
    ENazev->setFont(tucne(ENazev->font()));
    LVyska = popisek(GMisto, QStringLiteral("Výška"), 8, 49);
    SVyska = new platform::SpinEdit(GMisto);
    SVyska->setGeometry(xo, 46, 58, 21);
    SVyska->setFont(tucne(SVyska->font()));
    LMnm = popisek(GMisto, QStringLiteral("m n.m."), xo + 62, 49);
    LTyp = popisek(GMisto, QStringLiteral("Typ"), 8, 75);
    CTyp = new QComboBox(GMisto);
    // The index in the combo is the place's type as the card drawing takes it, so the entries must
    // keep the order of TypyMist.
    for (const QString& t : TypyMist)
        CTyp->addItem(t);
    CTyp->setGeometry(xo, 72, so, 21);
    CTyp->setMaxVisibleItems(16);
    CTyp->setCurrentIndex(0);
    LUPozn = popisek(GMisto, QStringLiteral("Poznámka"), 8, 101);
    UPozn = new TPoznamka(255, GMisto);
    UPozn->setGeometry(xo, 98, so, 52);
    LX = popisek(GMisto, QStringLiteral("Poloha X"), 8, 159);
    EX = new QLineEdit(QStringLiteral("0.000000"), GMisto);
    EX->setGeometry(xo, 156, 80, 21);
    LWgsX = popisek(GMisto, QStringLiteral("WGS 84"), xo + 85, 159);
    LY = popisek(GMisto, QStringLiteral("Poloha Y"), 8, 185);
    EY = new QLineEdit(QStringLiteral("-0.000000"), GMisto);
    EY->setGeometry(xo, 182, 80, 21);
    LWgsY = popisek(GMisto, QStringLiteral("WGS 84"), xo + 85, 185);
    LObr = popisek(GMisto, QStringLiteral("Obrázek"), 8, 211);
    EObr = new TOmezenaPolozka(50, GMisto);
    EObr->setGeometry(xo, 208, so - 24, 21);
    BOtevriObrazek = new QPushButton(QStringLiteral("..."), GMisto);
    BOtevriObrazek->setGeometry(xo + so - 22, 208, 22, 21);
    LText = popisek(GMisto, QStringLiteral("Text"), 8, 237);
    EText = new TOmezenaPolozka(50, GMisto);
    EText->setGeometry(xo, 234, so - 24, 21);
    BOtevriText = new QPushButton(QStringLiteral("..."), GMisto);
    BOtevriText->setGeometry(xo + so - 22, 234, 22, 21);

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setGeometry(26, 270, 75, 25);
    BStorno = new QPushButton(QStringLiteral("Storno"), this);
    BStorno->setGeometry(108, 270, 75, 25);
    // A focused push button answers Enter with a click only while it is auto-default. These two
    // rely on it, since their Enter is passed on to them (JenEsc).
    for (QPushButton* b : {BOK, BStorno})
        b->setAutoDefault(true);

    Preview = new QWidget(this);
    Preview->setGeometry(210, 9, 100, 215);
    Preview->setAutoFillBackground(true);
    QPalette paleta = Preview->palette();
    paleta.setColor(QPalette::Window, BarvaPozadi);
    Preview->setPalette(paleta);
    ImUkazka = obrazek(Preview, 0, 0, 100, 215);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(316, 4, 308, 258);
    // Made without a parent: addTab hands both pages over to the tab widget, which then owns them.
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Obrázek"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Text"));
    ImObr = obrazek(TabSheet1, 2, 3, SirkaObrazku, VyskaObrazku);
    VytvorProhlizece(TabSheet2, 0, TextHtml, TextTxt, TextRtf);

    OpenDialog1 = vyberSouboru(this, {QStringLiteral("Obrázek JPEG (*.Jpg)")});
    OpenDialog2 = vyberSouboru(this, {QStringLiteral("Podporované (*.Txt *.Rtf *.Htm *.Html)"),
                                      QStringLiteral("Textový soubor (*.Txt)"),
                                      QStringLiteral("Ritch text (*.Rtf)"),
                                      QStringLiteral("HTML stránka (*.Htm *.Html)")});

    const std::vector<QWidget*> poradi = {ENazev, SVyska, CTyp, UPozn, EX, EY, EObr, BOtevriObrazek,
                                          EText, BOtevriText, BOK, BStorno, PageControl1};
    for (std::size_t i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{ENazev, SVyska, CTyp, UPozn, EObr, BOtevriObrazek,
                                                      EText, BOtevriText, TextTxt, TextRtf})
        nastavKlavesy(w, ui::EnterEsc::Stisk);
    // The coordinate fields take Enter and Esc like the others, but typed characters pass the
    // filter first.
    nastavKlavesy(EX, ui::EnterEsc::Stisk, filtrSouradnice);
    nastavKlavesy(EY, ui::EnterEsc::Stisk, filtrSouradnice);
    nastavKlavesy(BOK, ui::EnterEsc::JenEsc);
    nastavKlavesy(BStorno, ui::EnterEsc::JenEsc);

    // Connected last: filling the controls above already sends change signals, for instance when
    // the combo gets its first entry, and the handlers need the card, the picture and the viewers
    // to exist.
    connect(ENazev, &QLineEdit::textChanged, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(SVyska, &platform::SpinEdit::changed, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(CTyp, &QComboBox::currentIndexChanged, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(UPozn, &QPlainTextEdit::textChanged, this, ui::Hlidane([this] { KresliNahledMista(); }));
    connect(EObr, &QLineEdit::textChanged, this, ui::Hlidane([this] { EObrChange(); }));
    connect(EText, &QLineEdit::textChanged, this, ui::Hlidane([this] { ETextChange(); }));
    connect(BOtevriObrazek, &QPushButton::clicked, this, ui::Hlidane([this] { BOtevriObrazekClick(); }));
    connect(BOtevriText, &QPushButton::clicked, this, ui::Hlidane([this] { BOtevriTextClick(); }));
    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { PotvrditMisto(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs the checks in order. Any of them that fails returns with the dialog still open and the
// caption unchanged, so the user can correct the name.
void TFUzel::PotvrditMisto()
{
    const QString nazev = ENazev->text();
    if (nazev.isEmpty()) {
        platform::Informace(QStringLiteral("Je nutné vyplnit kolonku Název."));
        return;
    }
    const QString titulek = windowTitle();
    // The caption tells which operation is running. For a new place a name already in use is
    // allowed after a question; the overwriting itself is left to the caller.
    if (titulek == DejText(Texty::NoveMisto2) && NajdiUzel(nazev)) {
        if (platform::DotazAnoNe(QStringLiteral("Místo ") + nazev + QStringLiteral(" již existuje. Přejete si jej přepsat?"))
            != platform::MsgResult::Yes)
            return;
    }
    if (titulek == DejText(Texty::UpravaMista)) {
        const TUzel* jiny = NajdiUzel(nazev);
        // An edited place may keep its own name, so the place found is a clash only when it is not
        // VybranyUzel, the one being edited. The caller must have set that before the showing.
        if (jiny && jiny != VybranyUzel) {
            platform::Informace(QStringLiteral("Lituji, bod ") + nazev + QStringLiteral(" již existuje. "));
            return;
        }
    }
    if (!KorektniNazevMista(nazev))
        return;
    // The caption is the result the caller reads, so it is set before accept closes the dialog. It
    // also replaces the operation's caption: without a new one before the next showing, neither
    // duplicate check above would run.
    setWindowTitle(QStringLiteral("OK"));
    accept();
}

// Draws the card anew from the current state of the controls; nothing of the previous drawing is
// kept.
void TFUzel::KresliNahledMista()
{
    ImUkazka->picture().fill(BarvaPozadi);
    try {
        // The point after the route's last one, so that the sum covers every path.
        const QString vzdalenost =
            platform::FloatToStrF(VzdalenostBodu(PrvniZobrazeny + PocetBoduTrasy()).km, 2);
        const QString text = EText->text();
        platform::Canvas c(ImUkazka->picture());
        // A combo without a selection reports -1, which is drawn as type 0. The description counts
        // as present only if its reference starts with a character above the blank; the test for
        // empty comes first because at(0) needs a character.
        KresliKartuMista(c, 5, 69, ENazev->text(), SVyska->Text(), vzdalenost, UPozn->Text(),
                         std::max(0, CTyp->currentIndex()), !EObr->text().isEmpty(),
                         !text.isEmpty() && text.at(0).unicode() > 32);
    } catch (const platform::BrindelError& e) {
        // A route path's length damaged in its file: the box, and the card stays empty.
        platform::ChybovaZprava(e.message());
    }
    // Drawing changes only the stored picture; the widget repaints on this call, which is reached
    // after an error too.
    ImUkazka->update();
}

// Runs at every change of the text, typing included: while the reference names no existing file
// the area just stays empty, and the picture appears once the name is complete.
void TFUzel::EObrChange()
{
    KresliNahledMista();
    QImage& plocha = ImObr->picture();
    plocha.fill(BarvaPozadi);
    const QString soubor = SouborPrilohy(EObr->text());
    if (!soubor.isEmpty()) {
        try {
            const QImage obr = platform::loadJpeg(soubor);
            const QRect r = UmisteniObrazku(obr.width(), obr.height(), SirkaObrazku, VyskaObrazku);
            platform::Canvas c(plocha);
            // A picture that fits is copied pixel for pixel; only one that was shrunk is
            // stretched. The far edges are left + width and top + height because QRect::right() is
            // one less: for a width of 168 at 66 the edge is 234, while right() gives 233.
            if (r.size() == obr.size())
                c.Draw(r.left(), r.top(), obr);
            else
                c.StretchDraw(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), obr);
        } catch (const platform::BrindelError& e) {
            // Removes whatever may have been drawn before the error.
            plocha.fill(BarvaPozadi);
            platform::ChybovaZprava(e.message());
        }
    }
    ImObr->update();
}

namespace {

void ukazText(QWidget* prohlizec, std::initializer_list<QWidget*> prohlizece)
{
    // The others are hidden first, so the shared layout does not have to divide its space between
    // two viewers.
    for (QWidget* w : prohlizece)
        if (w != prohlizec)
            w->hide();
    prohlizec->show();
}

} // namespace

// Creates the three viewers in one layout and hands them back through the references; rodic owns
// them. The plain text viewer is the one left visible.
void VytvorProhlizece(QWidget* rodic, int okraj, TProhlizecHtml*& TextHtml, QPlainTextEdit*& TextTxt,
                      QTextEdit*& TextRtf)
{
    TextHtml = new TProhlizecHtml(rodic);
    TextTxt = new QPlainTextEdit(rodic);
    TextTxt->setReadOnly(true);
    TextTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextRtf = new QTextEdit(rodic);
    TextRtf->setReadOnly(true);
    TextRtf->setAcceptRichText(true);
    auto* vypln = new QVBoxLayout(rodic);
    vypln->setContentsMargins(okraj, okraj, okraj, okraj);
    for (QWidget* w : {static_cast<QWidget*>(TextHtml), static_cast<QWidget*>(TextTxt), static_cast<QWidget*>(TextRtf)})
        vypln->addWidget(w);
    // One viewer shows at a time.
    TextRtf->hide();
    TextHtml->hide();
}

// Shows the attachment in the viewer that suits its extension. RTF or HTML too large to lay out
// falls back to plain text with a notice above it.
void ZobrazPrilohu(const QString& odkaz, QPlainTextEdit* TextTxt, QTextEdit* TextRtf, TProhlizecHtml* TextHtml)
{
    const auto ukaz = [&](QWidget* prohlizec) { ukazText(prohlizec, {TextHtml, TextTxt, TextRtf}); };
    const auto ukazBezFormatu = [&](const QString& text, bool zacatek) {
        TextTxt->setPlainText(UpozorneniBezFormatu() + QStringLiteral("\n\n") + TextProZobrazeni(text, zacatek));
        ukaz(TextTxt);
    };
    const QString soubor = SouborPrilohy(odkaz);
    // No reference or no such file: the empty text viewer replaces what was shown for the previous
    // reference.
    if (soubor.isEmpty()) {
        TextTxt->clear();
        ukaz(TextTxt);
        return;
    }
    // The last dot decides, so "popis.v2.rtf" gives ".rtf"; a reference without a dot gives an
    // empty extension.
    const qsizetype tecka = odkaz.lastIndexOf(QLatin1Char('.'));
    const QString pripona = tecka < 0 ? QString() : odkaz.mid(tecka);
    try {
        bool zacatek = false;
        if (pripona == QLatin1String(".txt")) {
            const QByteArray bajty = nactiSoubor(soubor, zacatek);
            TextTxt->setPlainText(TextProZobrazeni(textSouboru(bajty), zacatek));
            ukaz(TextTxt);
        } else if (pripona == QLatin1String(".rtf")) {
            QByteArray bajty = nactiSoubor(soubor, zacatek);
            // The RTF reader may be given fewer bytes than were loaded. The rest is cut off, and
            // the text is then marked as a beginning even if the file itself was read whole.
            const qsizetype delka = DelkaCteniRtf(bajty);
            if (delka < bajty.size()) {
                bajty.truncate(delka);
                zacatek = true;
            }
            // Read apart from the rich edit, which would lay it out as it grows.
            auto dokument = std::make_unique<QTextDocument>(TextRtf);
            platform::readRtf(bajty, *dokument);
            if (RtfVejdeSe(*dokument)) {
                if (zacatek) {
                    // The notice is added as a paragraph of its own at the end, and only to a
                    // document already found to fit.
                    QTextCursor konec(dokument.get());
                    konec.movePosition(QTextCursor::End);
                    konec.insertBlock();
                    konec.insertText(UpozorneniZacatek());
                }
                // The rich edit deletes the document it showed before, a child of its own.
                TextRtf->setDocument(dokument.release());
                ukaz(TextRtf);
            } else {
                ukazBezFormatu(dokument->toPlainText(), zacatek);
            }
        } else if (pripona == QLatin1String(".htm") || pripona == QLatin1String(".html")) {
            const TStranka stranka = StrankaProZobrazeni(textSouboru(nactiSoubor(soubor, zacatek)));
            // A page of which only the beginning was read goes to the plain text viewer even if
            // that part would fit.
            if (stranka.vejdeSe && !zacatek) {
                TextHtml->Otevri(soubor, stranka.html);
                ukaz(TextHtml);
            } else {
                ukazBezFormatu(stranka.text, zacatek);
            }
        }
        // Any other extension leaves the viewers as they were.
    } catch (const platform::BrindelError& e) {
        // A file that cannot be read fails before any viewer is changed, so the previous text
        // stays on show behind the message.
        platform::ChybovaZprava(e.message());
    }
}

void TFUzel::ETextChange()
{
    // The card marks whether the place has a description, so it changes together with the viewer.
    KresliNahledMista();
    ZobrazPrilohu(EText->text(), TextTxt, TextRtf, TextHtml);
}

void TFUzel::vyber(QFileDialog* d, TOmezenaPolozka* cil)
{
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return;
    const QString soubor = d->selectedFiles().constFirst();
    // The file dialog lives as long as this one; selecting the file makes it open at the same
    // place next time.
    d->selectFile(soubor);
    // A new reference sends textChanged, and that loads the attachment. Choosing the same file
    // again changes nothing and so does not reload it.
    cil->Nastav(OdkazNaPrilohu(soubor));
}

void TFUzel::BOtevriObrazekClick() { vyber(OpenDialog1, EObr); }
void TFUzel::BOtevriTextClick() { vyber(OpenDialog2, EText); }

void TFUzel::nastavKlavesy(QWidget* w, ui::EnterEsc zpusob, std::function<bool(const QKeyEvent&)> filtr)
{
    // Both steps are needed: the table says what the keys do, and the installed filter is what
    // brings the control's events to eventFilter.
    klavesy_.nastav(w, zpusob, std::move(filtr));
    w->installEventFilter(this);
}

bool TFUzel::eventFilter(QObject* objekt, QEvent* udalost)
{
    // An event taken by the key table stops here; only the others reach the base class.
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

void TFUzel::keyPressEvent(QKeyEvent* e)
{
    // QDialog would close on Esc and click the default button on Enter, in addition to what the
    // control's own handling did.
    if (!ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

void TFUzel::showEvent(QShowEvent* e)
{
    // The route may have changed since the last showing, and with it the card's distance.
    ui::Hlidej([this] { KresliNahledMista(); });
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
    // A disabled field cannot take the focus, so when the name is locked the elevation, the next
    // field, gets it.
    if (ENazev->isEnabled())
        ENazev->setFocus();
    else
        SVyska->setFocus();
}

// Both show and exec come through here, so the name is scrolled to its start whichever way the
// dialog is opened.
void TFUzel::setVisible(bool visible)
{
    // After the dialog's own showing, which selects the text of the field with the focus.
    QDialog::setVisible(visible);
    if (visible)
        UkazOdZacatku(ENazev);
}
