#include "diary/okna/Denik.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <optional>

#include "database/Model.h"
#include "database/Texty.h"
#include "diary/Denik.h"
#include "diary/okna/DenikStat.h"
#include "diary/okna/DenikZaznam.h"
#include "planning/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/Error.h"
#include "platform/IniValue.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/Messages.h"
#include "platform/Plural.h"
#include "ui/Hlidej.h"
#include "ui/NovaHrana.h"
#include "ui/Panel.h"
#include "ui/Start.h"
#include "ui/Stitek.h"
#include "ui/Klavesy.h"

namespace {

QPointer<QFileDialog> otevri;
QPointer<QFileDialog> ulozJako;

const QString kFiltr = QStringLiteral("Soubor deníku (*.dnk denik.dat)");

// The parent, title and mode count just on the call that builds the dialog; later calls return the
// same object. QPointer turns null when the parent window deletes the dialog, so the next call
// builds a new one instead of returning a dead pointer.
QFileDialog* dialog(QPointer<QFileDialog>& d, QWidget* rodic, const QString& titulek, bool ulozit)
{
    if (!d) {
        d = new QFileDialog(rodic ? rodic : static_cast<QWidget*>(form1));
        d->setWindowTitle(titulek);
        d->setAcceptMode(ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::AnyFile);
        // The program asks about an existing or a missing file itself.
        d->setOption(QFileDialog::DontConfirmOverwrite);
        d->setNameFilters({kFiltr});
        d->setDirectory(platform::AdresarProgramu());
    }
    return d;
}

platform::ListView* seznam() { return form1 ? form1->ListDenik : nullptr; }

// Diary column i sits in tree column i + 1, because column 0 is the sort key: for i = 0 the loop
// reads text(1). The key itself is left out of the result.
QStringList sloupce(const QTreeWidgetItem& radek)
{
    QStringList s;
    s.reserve(PocetSloupcuDeniku);
    for (int i = 0; i < PocetSloupcuDeniku; ++i)
        s.append(radek.text(i + 1));
    return s;
}

void zarovnej(QTreeWidgetItem* radek)
{
    radek->setTextAlignment(DenikDelka + 1, Qt::AlignRight | Qt::AlignVCenter);
    radek->setTextAlignment(DenikAVS + 1, Qt::AlignRight | Qt::AlignVCenter);
    radek->setTextAlignment(DenikTxt + 1, Qt::AlignHCenter | Qt::AlignVCenter);
}

void prepniNaDenik()
{
    form1->PrepniZalozku(form1->LDenik);
}

// Whether the rows hold every ride of the diary file as the file holds it, the count the file
// gives when they do not hold every ride, and whether lines too long for the reader lost their
// ends or lines it does not read were left out. A diary not read whole is written over only
// when the user says so.
bool vsechnyZaznamy = true;
bool zkraceneRadky = false;
bool vynecheneRadky = false;
QString pocetVSouboru;

bool nactenCely() { return vsechnyZaznamy && !zkraceneRadky && !vynecheneRadky; }

void nastavCely(bool vsechny, const QString& pocet = QString(), bool zkracene = false, bool vynechane = false)
{
    vsechnyZaznamy = vsechny;
    zkraceneRadky = zkracene;
    vynecheneRadky = vynechane;
    pocetVSouboru = vsechny ? QString() : pocet;
}

// Why the diary file was not read whole, as far as the file tells it; a load that read it
// knows that it gives no count it could trust.
QString popisNeuplneho(bool poNacteni)
{
    QString text = QStringLiteral("Soubor deníku \"") + JmenoSouboruDeniku(DenikSoubor) +
                   QStringLiteral("\" nebyl načten celý");
    if (!pocetVSouboru.isEmpty()) {
        bool ok = false;
        const qint64 n = pocetVSouboru.toLongLong(&ok);
        // Beyond 64 bits the count is still many.
        text += QStringLiteral(": uvádí ") + pocetVSouboru + QLatin1Char(' ') +
                platform::czechPlural(ok ? n : 5, QStringLiteral("záznam"), QStringLiteral("záznamy"),
                                      QStringLiteral("záznamů"));
    } else if (poNacteni && !vsechnyZaznamy) {
        text += QStringLiteral(": neuvádí platný počet záznamů");
    }
    text += QLatin1Char('.');
    if (zkraceneRadky)
        text += QStringLiteral(" Některé jeho řádky jsou delší než %1 znaků a byly načteny zkrácené.")
                    .arg(platform::DelkaRadkuIni);
    if (vynecheneRadky)
        text += QStringLiteral(" Některé jeho řádky nebyly načteny: opakují oddíl nebo klíč, stojí před "
                               "prvním oddílem nebo nemají tvar klíč=hodnota.");
    return text;
}

// What writing over a file not read whole would lose.
QString ztrataPrepsanim()
{
    if (!vsechnyZaznamy)
        return QStringLiteral("Záznamy, které nebyly načteny, budou ze souboru ztraceny.");
    return vynecheneRadky ? QStringLiteral("Řádky, které nebyly načteny celé, budou ze souboru ztraceny.")
                          : QStringLiteral("Konce zkrácených řádků budou ze souboru ztraceny.");
}

// The rows of the list in display order.
std::vector<QStringList> radkySeznamu()
{
    std::vector<QStringList> radky;
    // The list must exist here; UlozDenik checks that before it calls.
    platform::ListView* s = seznam();
    radky.reserve(std::size_t(s->topLevelItemCount()));
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        radky.push_back(sloupce(*s->topLevelItem(i)));
    return radky;
}

// Every row into the diary file, asking nobody.
void zapisRadky()
{
    if (!seznam())
        return;
    UlozDenikDoSouboru(SouborDeniku(), radkySeznamu());
    // The file now holds what the list holds.
    nastavCely(true);
}

} // namespace

QString SouborDeniku() { return CestaDeniku(DenikSoubor); }

void ZobrazJmenoDeniku()
{
    if (form1) {
        form1->LSouborDeniku->setText(JmenoSouboruDeniku(DenikSoubor));
        form1->LSouborDeniku->adjustSize();
    }
}

bool DenikZmenen() { return form1 && form1->MUlozDenik->isEnabled(); }
void NastavZmenuDeniku(bool zmenen)
{
    if (form1)
        form1->MUlozDenik->setEnabled(zmenen);
}

QString KlicRazeniDeniku(const QTreeWidgetItem& radek) { return KlicRazeniDeniku(sloupce(radek), ListDenikKlic); }

// The row goes in with an empty key and is sorted after the key is set; sorted earlier, it would
// be placed by the empty text. The list keeps ownership of the returned row.
QTreeWidgetItem* PridejRadekDeniku(const QStringList& s)
{
    // The key is made from the columns, so it is set once they are in place.
    QTreeWidgetItem* radek = seznam()->addRow(QString(), s);
    zarovnej(radek);
    radek->setText(0, KlicRazeniDeniku(s, ListDenikKlic));
    seznam()->sortRows();
    return radek;
}

void NactiDenik()
{
    platform::ListView* s = seznam();
    if (!s)
        return;
    s->clearRows();
    // A load that throws, the memory refused included, has read nothing the list may stand for.
    nastavCely(false);
    NactenyDenik denik;
    {
        const platform::IniStore ini(SouborDeniku());
        denik = CtiDenik(ini, ListDenikKlic);
    }
    s->beginUpdate();
    for (const RadekDeniku& r : denik.Radky)
        zarovnej(s->addRow(r.Klic, r.Sloupce));
    s->endUpdate();
    nastavCely(denik.Cely, denik.PocetVSouboru, denik.ZkraceneRadky, denik.VynecheneRadky);
    if (!denik.Chyba.isEmpty())
        throw platform::BrindelError(denik.Chyba);
    if (!denik.Cely)
        throw platform::BrindelError(popisNeuplneho(true) +
                                     QStringLiteral(" Počet načtených záznamů: %1.").arg(s->rowCount()));
    if (!nactenCely())
        throw platform::BrindelError(popisNeuplneho(true));
}

bool DenikNactenCely() { return nactenCely(); }

void UlozDenik()
{
    if (nactenCely())
        zapisRadky();
}

bool UlozDenikSeSvolenim()
{
    if (!nactenCely() &&
        platform::DotazAnoNe(popisNeuplneho(false) +
                             QStringLiteral("\r\rPřejete si jej přesto přepsat? ") + ztrataPrepsanim()) !=
            platform::MsgResult::Yes)
        return false;
    zapisRadky();
    return true;
}

bool UlozitZmenyDeniku()
{
    if (!DenikZmenen())
        return true;
    const platform::MsgResult odpoved = platform::DotazAnoNeStorno(
        QStringLiteral("Deník byl \"") + JmenoSouboruDeniku(DenikSoubor) + QStringLiteral("\" pozměněn.\r\rPřejete si změny uložit?"));
    if (odpoved == platform::MsgResult::Cancel)
        return false;
    // A failed write throws, and a diary file the user will not have written over is not
    // saved: either way the action does not go on, and the changes stay in the list.
    if (odpoved == platform::MsgResult::Yes)
        return UlozDenikSeSvolenim();
    return true;
}

QFileDialog* OtevriDenik(QWidget* rodic) { return dialog(otevri, rodic, QStringLiteral("Otevřít deník"), false); }
QFileDialog* UlozDenikJako(QWidget* rodic) { return dialog(ulozJako, rodic, QStringLiteral("Uložit deník jako"), true); }

// Deleting a null pointer does nothing, so this also works when a dialog was never made. The next
// request builds a new one, starting in the program's folder again.
void ZapomenDialogyDeniku()
{
    delete otevri.data();
    delete ulozJako.data();
    otevri = nullptr;
    ulozJako = nullptr;
}

void MNovyDenikClick()
{
    if (!UlozitZmenyDeniku())
        return;
    NastavZmenuDeniku(false);
    DenikSoubor = platform::AdresarProgramu() + QStringLiteral("Nový.dnk");
    ZobrazJmenoDeniku();
    seznam()->clearRows();
    nastavCely(true);
    prepniNaDenik();
}

void MOtevriDenikClick()
{
    if (!UlozitZmenyDeniku())
        return;
    NastavZmenuDeniku(false);
    QFileDialog* d = OtevriDenik();
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return;
    const QString soubor = d->selectedFiles().constFirst();
    // The dialog accepts a typed name with no file behind it, because its file mode is AnyFile.
    if (!QFileInfo(soubor).isFile()) {
        platform::Informace(QStringLiteral("Zadaný soubor deníku neexistuje."));
        return;
    }
    DenikSoubor = soubor;
    ZobrazJmenoDeniku();
    // The tab shows the diary also when a date in it stops the load.
    ui::Hlidej([] { NactiDenik(); });
    prepniNaDenik();
}

void MUlozDenikClick()
{
    if (UlozDenikSeSvolenim())
        NastavZmenuDeniku(false);
}

void MUlozDenikJakoClick()
{
    QFileDialog* d = UlozDenikJako();
    d->selectFile(QString());
    QString zvolene;
    for (;;) {
        if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
            return;
        zvolene = d->selectedFiles().constFirst();
        if (!QFileInfo::exists(zvolene))
            break;
        const platform::MsgResult odpoved = platform::DotazAnoNe(QStringLiteral("Zadaný soubor deníku \"") +
                                                                 JmenoSouboruDeniku(zvolene) +
                                                                 QStringLiteral("\" již existuje.\r\rPřejete si jej nahradit?"));
        if (odpoved == platform::MsgResult::Yes)
            break;
        d->selectFile(zvolene);
    }
    const QString predtim = DenikSoubor;
    DenikSoubor = JmenoUlozenehoDeniku(zvolene);
    try {
        // The user chose this file and was asked about replacing it.
        zapisRadky();
    } catch (...) {
        // Nothing was written: the diary stays the one it was, changed as it was.
        DenikSoubor = predtim;
        throw;
    }
    ZobrazJmenoDeniku();
    NastavZmenuDeniku(false);
}

// Opens the selected entry's route. Nothing happens without a selection, when that route is
// already current and MUlozit is disabled, or when the entry's region is not the current one.
// UlozitZmenyTrasy can still stop the change.
void ListDenikClick()
{
    platform::ListView* s = seznam();
    const int i = s ? s->selectedRow() : -1;
    if (i < 0)
        return;
    const QTreeWidgetItem* radek = s->topLevelItem(i);
    const QString trasa = radek->text(DenikTrasa + 1);
    if (trasa == JmenoTrasy && !form1->MUlozit->isEnabled())
        return;
    if (radek->text(DenikOblast + 1) != JmenoOblasti)
        return;
    if (UlozitZmenyTrasy())
        OtevriTrasu(trasa);
}

// The list moves its selection on key press, so at the release selectedRow gives the row the user
// arrived at.
void ListDenikKeyUp(int klavesa)
{
    if (ui::jeNavigacniKlavesa(klavesa))
        ListDenikClick();
}

void ListDenikColumnClick(int sloupec)
{
    // Section 0 is the key column, so section n sorts by diary column n - 1: a click on section 3
    // gives 2. Sections 0 and 1 both give 0.
    ListDenikKlic = std::uint8_t(sloupec <= 0 ? 0 : sloupec - 1);
    // A date that is no date stops the re-keying at its row; the rows keep the keys made
    // so far and the list stays in its order until the next click.
    std::optional<platform::BrindelError> chyba;
    // KlicRazeniDeniku reads ListDenikKlic, so the new column is stored first. The exception is
    // kept and thrown after setCaptions returns, so it does not pass through the list's own code.
    // The failing row gets an empty key; rows visited later give back their old one.
    seznam()->setCaptions([&chyba](const QTreeWidgetItem& radek) {
        if (chyba)
            return radek.text(0);
        try {
            return KlicRazeniDeniku(radek);
        } catch (const platform::BrindelError& e) {
            chyba = e;
            return QString();
        }
    });
    if (chyba)
        throw *chyba;
}

void SmazZaznamDeniku()
{
    platform::ListView* s = seznam();
    const int i = s->selectedRow();
    if (i < 0)
        return;
    if (platform::DotazAnoNe(QStringLiteral("Skutečně si přejete odstranit tento záznam z deníku?")) != platform::MsgResult::Yes)
        return;
    NastavZmenuDeniku(true);
    // takeTopLevelItem removes the row and hands its ownership to the caller, so it is deleted
    // here.
    delete s->takeTopLevelItem(i);
}

void TlStatistikaClick()
{
    if (seznam()->topLevelItemCount() == 0) {
        platform::Informace(
            QStringLiteral("Deník neobsahuje žádné záznamy. Statistika deníku s grafy nebude zobrazena"));
        return;
    }
    ZobrazStatistikuDeniku();
}

void PripojDenik(Tform1& okno)
{
    const auto polozka = [&okno](const QString& text, void (*prikaz)()) {
        QAction* a = okno.PopDenik->addAction(text);
        QObject::connect(a, &QAction::triggered, okno.PopDenik, ui::Hlidane([prikaz] { prikaz(); }));
        return a;
    };
    okno.MNovyDenik = polozka(QStringLiteral("Nový"), MNovyDenikClick);
    okno.MOtevriDenik = polozka(QStringLiteral("Otevřít..."), MOtevriDenikClick);
    okno.MUlozDenik = polozka(QStringLiteral("Uložit"), MUlozDenikClick);
    okno.MUlozDenik->setEnabled(false);
    okno.MUlozDenikJako = polozka(QStringLiteral("Uložit jako..."), MUlozDenikJakoClick);
    // A new window has an empty list until its diary is loaded.
    nastavCely(true);

    platform::ListView* s = okno.ListDenik;
    QObject::connect(s->header(), &QHeaderView::sectionClicked, s, ui::Hlidane([](int sloupec) { ListDenikColumnClick(sloupec); }));
    new FiltrUdalosti(s->viewport(), [](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            ListDenikClick();
        else if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            OpravZaznamDeniku();
        }
        return false;
    });
    new FiltrUdalosti(s, [](QEvent* e) {
        if (e->type() == QEvent::KeyRelease)
            ListDenikKeyUp(static_cast<QKeyEvent*>(e)->key());
        if (e->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(e)->key();
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                OpravZaznamDeniku();
                return true;
            }
        }
        return false;
    });
}

// The dialog still holds its last use, so the fields are set anew. The title matters most:
// PotvrditZaznam turns it into OK, and an OK left from before would make a cancelled dialog look
// confirmed.
void PridejDoDeniku(const QString& trasa)
{
    TFDenik* d = OknoZaznamuDeniku();
    d->setWindowTitle(DejText(Texty::PridaniZaznamuDoDeniku));
    d->CDatum->setDate(QDate::currentDate());
    d->VyberOblast(JmenoOblasti);
    d->CTrasa->setEditText(trasa);
    d->EDelka->clear();
    d->EAvs->clear();
    d->Pozn->setText(QString());
    d->NastavText(QString());
    d->exec();
    if (d->windowTitle() != QLatin1String("OK"))
        return;
    NastavZmenuDeniku(true);
    PridejRadekDeniku(d->Sloupce());
}

void OpravZaznamDeniku()
{
    platform::ListView* s = seznam();
    const int i = s ? s->selectedRow() : -1;
    if (i < 0) {
        platform::Informace(QStringLiteral("Zvolte nejdříve řádek, který chcete opravit."));
        return;
    }
    QTreeWidgetItem* radek = s->row(i);
    TFDenik* d = OknoZaznamuDeniku();
    d->setWindowTitle(DejText(Texty::OpravaZaznamuVDeniku));
    d->Vypln(sloupce(*radek));
    d->exec();
    if (d->windowTitle() != QLatin1String("OK"))
        return;
    NastavZmenuDeniku(true);
    const QStringList nove = d->Sloupce();
    for (int j = 0; j < PocetSloupcuDeniku; ++j)
        radek->setText(j + 1, nove.at(j));
    // The edit may have changed the column the list is sorted by, so the key is made again from
    // the new texts before sorting.
    radek->setText(0, KlicRazeniDeniku(*radek));
    s->sortRows();
}

void MPridatDoDenikuClick()
{
    prepniNaDenik();
    PridejDoDeniku(JmenoTrasy);
}

void ZobrazStatistikuDeniku() { OknoStatistikyDeniku()->exec(); }
