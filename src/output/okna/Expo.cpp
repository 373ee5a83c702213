#include "output/okna/Expo.h"

#include <QFileDialog>
#include <algorithm>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "output/Expo.h"
#include "output/okna/Ukazka.h"
#include "planning/Trasa.h"
#include "platform/Messages.h"
#include "platform/okna/ImageBox.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Hlidej.h"
#include "ui/Nastaveni.h"

namespace {

// These texts are also compared when the user changes the file type, so the filter list and the
// comparison must use the same constants.
const QString FiltrJpeg = QStringLiteral("Obrázek JPEG (*.Jpg)");
const QString FiltrBmp = QStringLiteral("Obrázek Windows bitmap (*.Bmp)");

QLabel* popisek(QWidget* rodic, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, rodic);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The limits are the constants to which BNahledClick clamps as well, so a field and the preview
// agree on the range.
platform::SpinEdit* rozmer(QWidget* rodic, int x, int y, int vychozi)
{
    auto* s = new platform::SpinEdit(rodic);
    s->setGeometry(x, y, 65, 22);
    s->setMinValue(MinRozmerObrazku);
    s->setMaxValue(MaxRozmerObrazku);
    s->setValue(vychozi);
    return s;
}

} // namespace

// Enter in a field saves at once, with the value as typed; a held key repeats only after a
// message has closed on its first press, and the repeats must not ask again.
TFExport::TFExport(QWidget* parent)
    : QDialog(parent), klavesy_([this] { ui::Hlidej([this] { UlozObrazek(); }); }, [this] { reject(); })
{
    ui::NastavRamDialogu(this, QStringLiteral("Export do obrázku"), 281, 107);

    LSirka = popisek(this, QStringLiteral("Šířka"), 16, 20);
    SWidth = rozmer(this, 56, 16, 640);
    LVyska = popisek(this, QStringLiteral("Výška"), 144, 20);
    SHeight = rozmer(this, 184, 16, 200);

    BOK = new QPushButton(QStringLiteral("&OK"), this);
    BOK->setGeometry(16, 64, 75, 25);
    BStorno = new QPushButton(QStringLiteral("&Storno"), this);
    BStorno->setGeometry(103, 64, 75, 25);
    BNahled = new QPushButton(QStringLiteral("&Náhled"), this);
    BNahled->setGeometry(190, 64, 75, 25);
    for (platform::SpinEdit* s : {SWidth, SHeight}) {
        klavesy_.nastav(s, ui::EnterEsc::Stisk);
        s->installEventFilter(this);
    }
    for (QPushButton* b : {BOK, BStorno, BNahled}) {
        b->setAutoDefault(true);
        klavesy_.nastav(b, ui::EnterEsc::JenEsc);
        b->installEventFilter(this);
    }
    setTabOrder(SWidth, SHeight);
    setTabOrder(SHeight, BOK);
    setTabOrder(BOK, BStorno);
    setTabOrder(BStorno, BNahled);

    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { UlozObrazek(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(BNahled, &QPushButton::clicked, this, ui::Hlidane([this] { BNahledClick(); }));

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    // The program asks about an existing file itself, and shows the dialog again on No.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setNameFilters({FiltrJpeg, FiltrBmp});
    SaveDialog1->selectNameFilter(FiltrJpeg);
    // A name typed without an extension is a bitmap until the user picks a file type; then it
    // gets that type's extension.
    SaveDialog1->setDefaultSuffix(QStringLiteral("Bmp"));
    connect(SaveDialog1, &QFileDialog::filterSelected, SaveDialog1, [d = SaveDialog1](const QString& filtr) {
        d->setDefaultSuffix(filtr == FiltrBmp ? QStringLiteral("Bmp") : QStringLiteral("Jpg"));
    });
}

void TFExport::KresliObrazek(int W, int H)
{
    // The image belongs to the preview window; without that window there is nothing to draw on.
    if (!FUkazka)
        return;
    KresliObrazekProfilu(FUkazka->ImUkazka->picture(), W, H);
    FUkazka->ImUkazka->update();
}

void TFExport::BNahledClick()
{
    if (!FUkazka)
        return;
    // Clicking the button has taken the focus from the fields, which forces them into their
    // bounds; the bounds guard a value read otherwise.
    const int W = std::clamp(SWidth->Value(), MinRozmerObrazku, MaxRozmerObrazku);
    const int H = std::clamp(SHeight->Value(), MinRozmerObrazku, MaxRozmerObrazku);
    // The preview gets its size before the drawing, and exec comes last because it returns only
    // when the preview is closed.
    FUkazka->NastavVelikost(W, H);
    KresliObrazek(W, H);
    FUkazka->exec();
}

void TFExport::UlozObrazek()
{
    // Read while the focus may still be in a field, so the value can lie outside its bounds.
    const int W = SWidth->Value();
    const int H = SHeight->Value();
    // Unlike the preview, the save refuses a size out of range instead of clamping it: 50 brings
    // the message, and the dialog stays open for a correction.
    if (!RozmerObrazkuPlati(W) || !RozmerObrazkuPlati(H)) {
        platform::Informace(QStringLiteral("Zdejte, prosím, rozměry obrázku v rozmezí 100 - 2000 bodů."));
        return;
    }
    // The file dialog is kept between saves, so the name left from the last one is cleared.
    SaveDialog1->selectFile(QString());
    QString soubor;
    // Ends with a name that is free or confirmed for overwriting; cancelling the file dialog gives
    // up the save but leaves this dialog open.
    for (;;) {
        if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
            return;
        soubor = SaveDialog1->selectedFiles().constFirst();
        if (!QFileInfo::exists(soubor))
            break;
        if (platform::DotazAnoNe(QStringLiteral("Zadaný soubor již existuje. Přejete si jej přepsat?"))
            == platform::MsgResult::Yes)
            break;
        // After No the refused name is filled in again, so the user can alter it instead of typing
        // it anew.
        SaveDialog1->selectFile(soubor);
    }
    KresliObrazek(W, H);
    // The extension of the final name decides, not the chosen file type: "trasa.png" is refused
    // even with JPEG selected.
    const FormatObrazku format = FormatObrazkuZeJmena(soubor);
    if (format == FormatObrazku::Neznamy) {
        platform::Informace(
            QStringLiteral("Bylo zadáno uložení do neznámého formátu. Podporovany jsou pouze JPG a BMP."));
        return;
    }
    if (!FUkazka)
        return;
    // If the write throws, accept() is not reached and the user can try another file.
    UlozObrazekDoSouboru(FUkazka->ImUkazka->picture(), soubor, format);
    accept();
}

bool TFExport::eventFilter(QObject* objekt, QEvent* udalost)
{
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

void TFExport::keyPressEvent(QKeyEvent* e)
{
    if (!ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

// Centres the window at every showing, not just the first.
void TFExport::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
}

void MExportDoObrazkuClick()
{
    // A single point has no path to draw a profile along.
    if (PocetBoduTrasy() < 2) {
        platform::Informace(QStringLiteral("Není vytvořena nebo otevřena žádná trasa."));
        return;
    }
    if (FExport)
        FExport->exec();
}
