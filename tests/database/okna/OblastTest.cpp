// The open-region dialog and the region load: the catalogue's rows and information panel, the
// checks before a switch, and the switch itself behind the loading window, on a main window
// and a temporary program folder of each test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QKeyEvent>
#include <deque>
#include <memory>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "database/okna/Databaze.h"
#include "database/Oznameni.h"
#include "database/KatalogOblasti.h"
#include "database/Model.h"
#include "database/okna/Nacitani.h"
#include "database/SouborBin.h"
#include "database/Texty.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "platform/Error.h"
#include "platform/okna/ImageBox.h"
#include "platform/Messages.h"
#include "ui/Panel.h"

namespace {

using platform::MsgKind;
using platform::MsgResult;

const QString Beskydy = QStringLiteral("Beskydy");
const QString Stara = QStringLiteral("Stará");
const QDateTime Datum(QDate(2004, 3, 15), QTime(12, 0));

class OblastTest : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        otevri(Stara);
        dialog = std::make_unique<TFOblast>(okno.get());
        FOblast = dialog.get();
        nacitani = std::make_unique<TFNacitani>(okno.get());
        FNacitani = nacitani.get();
        NovaTrasa();
    }
    void TearDown() override
    {
        nacitani.reset();
        FOblast = nullptr;
        dialog.reset();
        zavri();
    }

    // The region's files under the program folder.
    QString soubor(const QString& oblast, const QString& pripona) const
    {
        return slozka.file(oblast + "/" + oblast + pripona);
    }
    void kopirujBeskydy() const
    {
        QDir().mkpath(slozka.file(Beskydy));
        for (const QString& p : {QStringLiteral(".uzl"), QStringLiteral(".hrn"), QStringLiteral(".Trs")})
            ASSERT_TRUE(QFile::copy(testsupport::buildFolder() + Beskydy + "/" + Beskydy + p, soubor(Beskydy, p)));
    }
    void zapis(const QString& oblast, const QString& pripona, const QByteArray& obsah) const
    {
        testsupport::writeBytes(soubor(oblast, pripona), obsah);
        QFile f(soubor(oblast, pripona));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(Datum, QFileDevice::FileModificationTime));
    }
    void vyber(const QString& kratky)
    {
        const auto nalezene = dialog->Oblasti->findItems(kratky, Qt::MatchExactly);
        ASSERT_EQ(nalezene.size(), 1) << kratky.toStdString();
        const int radek = dialog->Oblasti->row(nalezene.first());
        dialog->ListBox1->setCurrentRow(radek);
        dialog->ListBox1Click();
    }
    static int zaznamu(const QString& cesta, int velikost)
    {
        return int(testsupport::readBytes(cesta).size() / velikost);
    }

    testsupport::ProgramFolder slozka;
    std::unique_ptr<TFOblast> dialog;
    std::unique_ptr<TFNacitani> nacitani;
    testsupport::ScriptedMessages skript;
    std::vector<platform::MessageShown>& zpravy = skript.shown;
    std::deque<MsgResult>& odpovedi = skript.answers;
};

TUzel misto(const QString& nazev)
{
    TUzel u;
    u.Nazev = nazev;
    return u;
}

void stiskni(QWidget* w, int klavesa)
{
    QKeyEvent udalost(QEvent::KeyPress, klavesa, Qt::NoModifier);
    QApplication::sendEvent(w, &udalost);
}

struct Radek {
    const char* dlouhy;
    const char* kratky;
    const char* mapa;
    const char* stav;
    char obrazek; // 'M', 'N' or 0
    int x, y;
};

// Typed from the region table, apart from the program's own copy.
const Radek Radky[] = {
    {"Beskydy a Javorníky", "Beskydy", "Ano", "Dokončeno, probíhá zpřesnování", 'M', 147, 53},
    {"Broumovsko, Adršpašsko-teplické skály", "Broumovsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 95, 16},
    {"Děčínsko", "Děčínsko", "Ne", "Dokončeno, probíhá zpřesňování", 'M', 51, 2},
    {"Havlíčkobrodsko", "Havlíčkobrodsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 80, 47},
    {"Chřiby", "Chřiby", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 123, 64},
    {"Krušnohorsko", "Krušnohorsko", "Ano", "Dokončeno, probíhá zpřesnování", 'M', 30, 17},
    {"Jeseníky a Kralický Sněžník", "Jeseníky", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 117, 33},
    {"Jizerské hory", "Jizerky", "Ano", "Probíhá zpřesňování a ověřování", 'M', 69, 4},
    {"Lounsko", "Lounsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 38, 25},
    {"Okolí Brna", "Brno", "Ne", "Dokončeno, probíhá zpřesňování", 'M', 104, 61},
    {"Okolí Prahy", "Praha", "Ano, ale souřadnice neodpovídají WGS84", "Dokončeno, probíhá zpřesňování", 'M', 47, 37},
    {"Orlické hory", "Orlické hory", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 98, 25},
    {"Orlickoústecko", "Orlickoústecko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 102, 38},
    {"Pálava, Lednicko-valtický areál", "Pálava", "Ano, ale souřadnice neodpovídají WGS84", "Dokončeno, probíhá zpřesňování", 'M', 109, 79},
    {"Pardubicko, Železné hory ", "Pardubicko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 85, 40},
    {"Plzeňsko-jih", "Plzeňsko-jih", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 21, 47},
    {"Podkrkonoší", "Podkrkonoší", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 80, 18},
    {"Pošumaví - Prachaticko", "Prachaticko", "Ne", "Vytváří se", 'M', 43, 67},
    {"Svitavsko", "Svitavsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 100, 47},
    {"Šumava - Lipensko", "Lipensko", "Ne", "Dokončeno", 'M', 46, 82},
    {"Šumava - Železnorudsko", "Železnorudsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 27, 67},
    {"Třebíčsko", "Třebíčsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 95, 58},
    {"Velkomeziříčsko", "Velkomeziříčsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 90, 51},
    {"Západočeské lázně", "Západočeské lázně", "Ne", "Dokončeno, probíhá zpřesňování", 'M', 6, 30},
    {"Znojemsko", "Znojemsko", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 110, 70},
    {"Žďárské vrchy, Železné hory", "Žďárské vrchy", "Ano", "Dokončeno, probíhá zpřesňování", 'M', 89, 45},
    {"Bratislava, Záhorie", "Bratislava", "Ano", "Dokončeno, probíhá zpřesňování", 'N', 5, 45},
    {"Okolí Košic", "Košice", "Ano", "Dokončeno, probíhá zpřesňování", 'N', 118, 29},
    {"Okolí Žiliny", "Žilina", "Ne", "Vytváří se", 'N', 45, 12},
    {"Orava a Liptov", "Orava a Liptov", "Ano", "Dokončeno, probíhá zpřesňování", 'N', 65, 13},
    {"Považie a Záhorie", "Považie a Záhorie", "Ano", "Dokončeno, probíhá zpřesňování", 'N', 20, 33},
    {"Šariš", "Šariš", "Ne", "Dokončeno, probíhá zpřesňování", 'N', 122, 15},
    {"Tatry, Spiš, Zamagurie", "Tatry", "Ne", "Dokončeno, probíhá zpřesňování", 'N', 80, 20},
    {"Uživatelská oblast", "Uživatelská oblast", "", nullptr, 0, 0, 0},
};

// Every row in list order, each selected after the one before, so that every change between
// the two countries and to the user region is passed through.
TEST_F(OblastTest, CatalogueRowsFillThePanel)
{
    ASSERT_EQ(dialog->ListBox1->count(), int(std::size(Radky)));
    ASSERT_EQ(dialog->Oblasti->count(), int(std::size(Radky)));
    EXPECT_TRUE(dialog->Oblasti->isHidden());
    EXPECT_TRUE(dialog->LStav->text().isEmpty());
    for (int i = 0; i < int(std::size(Radky)); ++i) {
        const Radek& r = Radky[i];
        SCOPED_TRACE(r.kratky);
        EXPECT_EQ(dialog->ListBox1->item(i)->text(), QString::fromUtf8(r.dlouhy));
        EXPECT_EQ(dialog->Oblasti->item(i)->text(), QString::fromUtf8(r.kratky));
        dialog->ListBox1->setCurrentRow(i);
        EXPECT_EQ(dialog->LMapa->text(), QString::fromUtf8(r.mapa));
        EXPECT_EQ(dialog->LStav->text(), r.stav ? QString::fromUtf8(r.stav) : DejText(Texty::StavUzivatelskeOblasti));
        EXPECT_EQ(dialog->M->isHidden(), r.obrazek != 'M');
        EXPECT_EQ(dialog->N->isHidden(), r.obrazek != 'N');
        EXPECT_EQ(dialog->IPoloha->isHidden(), r.obrazek != 'M');
        EXPECT_EQ(dialog->IPoloha2->isHidden(), r.obrazek != 'N');
        if (r.obrazek) {
            const platform::ImageBox* znacka = r.obrazek == 'M' ? dialog->IPoloha : dialog->IPoloha2;
            EXPECT_EQ(znacka->pos(), QPoint(80 + r.x, 155 + r.y));
        }
        // No region of the catalogue has files in the test's program folder.
        EXPECT_EQ(dialog->LMist->text(), "?");
        EXPECT_EQ(dialog->LCest->text(), "?");
        EXPECT_EQ(dialog->LTras->text(), "?");
    }
    // Back from the user region to a Slovak one: the Czech map stays hidden.
    dialog->ListBox1->setCurrentRow(27);
    EXPECT_TRUE(dialog->M->isHidden());
    EXPECT_FALSE(dialog->N->isHidden());
}

// The file lines: whole records of a fixed-record file, Pocet of an INI file, "?" for a file
// that is missing, and files found whatever the letter case of their names.
TEST_F(OblastTest, FileLinesCountRecordsAndShowMissingFiles)
{
    zapis(Beskydy, ".UZL", QByteArray(3 * VelikostZaznamuUzlu + 100, '\0'));
    zapis(Beskydy, ".hrn", QByteArray(5 * VelikostZaznamuHrany, '\0'));
    vyber(Beskydy);
    EXPECT_EQ(dialog->LMist->text(), "3 (15.3.2004)");
    EXPECT_EQ(dialog->LCest->text(), "5 (15.3.2004)");
    EXPECT_EQ(dialog->LTras->text(), "?");

    zapis(Beskydy, ".trs", "[Zaklad]\r\nPocet=4\r\n");
    QFile::remove(soubor(Beskydy, ".hrn"));
    vyber(Beskydy);
    EXPECT_EQ(dialog->LCest->text(), "?");
    EXPECT_EQ(dialog->LTras->text(), "4 (15.3.2004)");

    zapis(UzivatelskaOblast, ".uzl", "[Zaklad]\r\nPocet=7\r\n");
    zapis(UzivatelskaOblast, ".hrn", "[1]\r\nUzel1=A\r\n");
    vyber(UzivatelskaOblast);
    EXPECT_EQ(dialog->LMist->text(), "7 (15.3.2004)");
    EXPECT_EQ(dialog->LCest->text(), "0 (15.3.2004)");
    EXPECT_EQ(dialog->LTras->text(), "?");
    EXPECT_TRUE(dialog->M->isHidden());
    EXPECT_TRUE(dialog->IPoloha->isHidden());
}

// A region lacking any one of its three files is not opened; the user is told where to get
// them, and nothing changes.
TEST_F(OblastTest, IncompleteRegionIsNotOpened)
{
    for (const char* chybi : {".uzl", ".hrn", ".Trs"}) {
        SCOPED_TRACE(chybi);
        kopirujBeskydy();
        QFile::remove(soubor(Beskydy, chybi));
        PridejBod(QStringLiteral("Doma"));
        dialog->show();
        vyber(Beskydy);
        zpravy.clear();
        dialog->OtevritOblast();
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].kind, MsgKind::Information);
        EXPECT_EQ(zpravy[0].buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(zpravy[0].text, "Databázové soubory oblasti Beskydy jsou neúplné, nebo nejsou nainstalovány. "
                                  "Stáhněte si je z internetové adresy " + AdresaStazeniOblasti());
        EXPECT_TRUE(AdresaStazeniOblasti().startsWith("http"));
        EXPECT_EQ(JmenoOblasti, Stara);
        EXPECT_EQ(PocetBoduTrasy(), 1);
        EXPECT_TRUE(dialog->isVisible());
        QDir(slozka.file(Beskydy)).removeRecursively();
        BodyTrasy.clear();
    }
}

// The open region, chosen again by Enter in the list: a box, and not even the route changes.
TEST_F(OblastTest, OpenRegionIsNotOpenedAgain)
{
    kopirujBeskydy();
    JmenoOblasti = Beskydy;
    PridejBod(QStringLiteral("Doma"));
    dialog->show();
    vyber(Beskydy);
    stiskni(dialog->ListBox1, Qt::Key_Return);
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].kind, MsgKind::Information);
    EXPECT_EQ(zpravy[0].text, "Oblast Beskydy je již otevřena. Zvolte \"Storno\" pro další práci s ní.");
    EXPECT_EQ(PocetBoduTrasy(), 1);
    EXPECT_TRUE(dialog->isVisible());

    stiskni(dialog->ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OblastTest, CancelInTheRouteQuestionStopsTheSwitch)
{
    kopirujBeskydy();
    Uzly.push_back(misto(QStringLiteral("Doma")));
    PridejBod(QStringLiteral("Doma"));
    dialog->show();
    vyber(Beskydy);
    odpovedi = {MsgResult::Cancel};
    dialog->OtevritOblast();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Má se současná rozpracovaná trasa uložit?");
    EXPECT_EQ(JmenoOblasti, Stara);
    EXPECT_EQ(PocetBoduTrasy(), 1);
    EXPECT_EQ(Uzly.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
}

// The switch by the button: the old region's changes saved under its own name first, then the
// new region loaded, the route emptied, the start list filled, both flags down, the bar full.
TEST_F(OblastTest, OpeningARegionSavesTheOldOneAndLoadsTheNew)
{
    kopirujBeskydy();
    Uzly.push_back(misto(QStringLiteral("Doma")));
    Uzly.push_back(misto(QStringLiteral("Hospoda")));
    ZmenaUzlu = true;
    PridejBod(QStringLiteral("Doma"));
    okno->ListTrasy->addRow(QStringLiteral("stará trasa"));
    okno->ListMista->addRow(QStringLiteral("staré místo"));
    odpovedi = {MsgResult::No};
    dialog->show();
    vyber(Beskydy);
    dialog->BOtevrit->click();

    EXPECT_EQ(zaznamu(soubor(Stara, ".uzl"), VelikostZaznamuUzlu), 2);
    EXPECT_FALSE(QFile::exists(soubor(Stara, ".hrn"))) << "only the changed file is written";
    const int mist = zaznamu(soubor(Beskydy, ".uzl"), VelikostZaznamuUzlu);
    const int cest = zaznamu(soubor(Beskydy, ".hrn"), VelikostZaznamuHrany);
    ASSERT_GT(mist, 0);
    EXPECT_EQ(JmenoOblasti, Beskydy);
    EXPECT_EQ(int(Uzly.size()), mist);
    EXPECT_EQ(int(Hrany.size()), cest);
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);
    EXPECT_EQ(PocetBoduTrasy(), 0);
    EXPECT_TRUE(okno->windowTitle().contains(Beskydy));
    EXPECT_EQ(okno->ListTrasy->rowCount(), 0);
    EXPECT_EQ(okno->ListMista->rowCount(), 0);
    EXPECT_FALSE(okno->Trasa->isHidden());
    EXPECT_FALSE(okno->Starty->isHidden());
    EXPECT_EQ(okno->ListStartu->rowCount(), mist + 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(nacitani->isVisible());
    EXPECT_EQ(nacitani->Proces->maximum(), 5 * mist + cest);
    EXPECT_EQ(nacitani->Proces->value(), nacitani->Proces->maximum());
    EXPECT_EQ(&Upozorneni(), static_cast<Oznameni*>(okno.get()))
        << "the bar is stepped only while its window is up";
    EXPECT_FALSE(NacitaniZobrazeno());
}

// A large region steps the bar once per record, yet the bar is set only when its filled
// width grows, and it still ends at its maximum.
TEST_F(OblastTest, ProgressBarMovesByPixelsAndEndsAtItsMaximum)
{
    std::list<TUzel> uzly;
    for (int i = 0; i < 3000; ++i)
        uzly.push_back(misto(QStringLiteral("Místo %1").arg(i)));
    zapis(Beskydy, ".uzl", ZakodujUzly(uzly));
    zapis(Beskydy, ".hrn", QByteArray());
    JmenoOblasti = Beskydy;
    int nastaveni = 0;
    QObject::connect(nacitani->Proces, &QProgressBar::valueChanged, [&] { ++nastaveni; });
    NactiOblastPriStartu();
    EXPECT_EQ(Uzly.size(), 3000u);
    EXPECT_EQ(nacitani->Proces->maximum(), 15000);
    EXPECT_EQ(nacitani->Proces->value(), 15000);
    EXPECT_LE(nastaveni, nacitani->Proces->width() + 2);
    EXPECT_GT(nastaveni, nacitani->Proces->width() / 2);
}

// A load that fails shows its error, leaves the lists and the start list empty, and closes
// the loading window; a switch still ends with both flags down, so that nothing is saved
// over the new region's files.
TEST_F(OblastTest, FailedLoadShowsTheErrorAndLeavesTheNetworkEmpty)
{
    // At start-up the files are not checked first.
    kopirujBeskydy();
    QFile::remove(soubor(Beskydy, ".hrn"));
    JmenoOblasti = Beskydy;
    NactiOblastPriStartu();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].kind, MsgKind::Error);
    EXPECT_TRUE(zpravy[0].text.contains("Beskydy.hrn")) << zpravy[0].text.toStdString();
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(Hrany.empty());
    EXPECT_EQ(okno->ListStartu->rowCount(), 0);
    EXPECT_FALSE(nacitani->isVisible());

    // A user region whose count promises far more sections than the file holds.
    zpravy.clear();
    zapis(UzivatelskaOblast, ".uzl", "[Zaklad]\r\nPocet=999999\r\n[1]\r\nNazev=A\r\n");
    zapis(UzivatelskaOblast, ".hrn", "[Zaklad]\r\nPocet=0\r\n");
    zapis(UzivatelskaOblast, ".Trs", "[Zaklad]\r\nPocet=0\r\n");
    vyber(UzivatelskaOblast);
    dialog->OtevritOblast();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].kind, MsgKind::Error);
    EXPECT_EQ(JmenoOblasti, UzivatelskaOblast);
    EXPECT_TRUE(Uzly.empty());
    EXPECT_EQ(okno->ListStartu->rowCount(), 0);
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);
    EXPECT_FALSE(nacitani->isVisible());
}

// The old region cannot be saved: the error goes to the caller and the switch stops with the
// old region and its unsaved changes still in memory.
TEST_F(OblastTest, FailedSaveOfTheOldRegionStopsTheSwitch)
{
    kopirujBeskydy();
    QDir().mkpath(soubor(Stara, ".uzl")); // a folder where the places file belongs
    Uzly.push_back(misto(QStringLiteral("Doma")));
    ZmenaUzlu = true;
    vyber(Beskydy);
    EXPECT_THROW(dialog->OtevritOblast(), platform::BrindelError);
    EXPECT_EQ(JmenoOblasti, Stara);
    EXPECT_EQ(Uzly.size(), 1u);
    EXPECT_TRUE(ZmenaUzlu);
}

} // namespace
