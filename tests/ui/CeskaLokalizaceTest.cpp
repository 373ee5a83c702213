// Czech as the program's locale from start-up: the calendar and the file dialogs speak Czech,
// while every file the program writes keeps the same bytes as under the C locale.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "TestSupport.h"
#include "database/Model.h"
#include "database/SouborBin.h"
#include "database/SouborIni.h"
#include "diary/Denik.h"
#include "output/Ozi.h"
#include "planning/Trasa.h"
#include "planning/TrasaSoub.h"
#include "ui/Aplikace.h"

namespace {

// Saves one small network and route twice, first under the C locale and then while a PrekladQt
// object exists, and compares the two sets of files byte for byte. Two further tests read what
// Qt's calendar and file dialog display with PrekladQt alive. The network, the route, the region
// name, the change flags and the default QLocale are all process-wide, so SetUp builds a known
// state and TearDown clears it. Each test creates PrekladQt itself, before the widgets or the save
// that are to be Czech.
class CeskaLokalizace : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        VymazDatabazi();
        BodyTrasy.clear();
        TUzel& a = testsupport::misto(QStringLiteral("Lysá hora"), QStringLiteral("1323"), 3, QStringLiteral("vrchol"));
        // Fractions, a negative Y and decimal distances are chosen because a writer that formatted
        // them by the default locale would put a comma in the file.
        a.Y = 49.546083;
        a.X = 18.447742;
        TUzel& b = testsupport::misto(QStringLiteral("Ostravice"), QStringLiteral("-12"));
        b.Y = -0.5;
        b.X = 18.3916;
        THrana& h = testsupport::cesta(QStringLiteral("Lysá hora"), QStringLiteral("Ostravice"), QStringLiteral("12.75"));
        h.Tvar.PocetBodu = 2;
        h.Tvar.Vzdalenosti = {3.25, 8.5};
        h.Tvar.Vysky = {900, 1100};
        BodyTrasy = {TBod{QStringLiteral("Lysá hora")}, TBod{QStringLiteral("Ostravice")}};
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        VymazDatabazi();
        BodyTrasy.clear();
        JmenoOblasti.clear();
        ZmenaUzlu = ZmenaHran = false;
    }

    // Every kind of file the program writes, saved into a fresh program folder: the region
    // in both forms, a route into the route file, a diary and both OziExplorer files.
    std::map<QString, QByteArray> ulozVse()
    {
        testsupport::ProgramFolder slozka;
        std::map<QString, QByteArray> soubory;
        for (const QString& oblast : {UzivatelskaOblast, QStringLiteral("Beskydy")}) {
            JmenoOblasti = oblast;
            // Raised anew for each region, so that the second save does not depend on what the
            // first one did to the flags.
            ZmenaUzlu = ZmenaHran = true;
            UlozDatabazi();
            UlozTrasuDoSouboru(QStringLiteral("Na Lysou"), QStringLiteral("přes 12.75 km"),
                               {QStringLiteral("Lysá hora"), QStringLiteral("Ostravice")});
        }
        UlozDenikDoSouboru(slozka.file("Denik.dat"),
                           {SloupceZaznamu(QStringLiteral("1.6.2005"), QStringLiteral("Beskydy"), QStringLiteral("Na Lysou"),
                                           DelkaBodu({QStringLiteral("Lysá hora"), QStringLiteral("Ostravice")}),
                                           QStringLiteral("18.3"), QStringLiteral("pěkně"), QString())});
        // EXPECT, not ASSERT: the fatal macros return without a value and do not compile in a
        // function that returns the map.
        EXPECT_TRUE(ZapisOzi(slozka.file("vylet.plt")));
        EXPECT_TRUE(ZapisOzi(slozka.file("vylet.wpt")));
        QDirIterator it(slozka.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString soubor = it.next();
            // The key is the path without the folder's own part, so that runs in two different
            // folders can be compared.
            soubory[soubor.mid(slozka.path().size())] = testsupport::readBytes(soubor);
        }
        return soubory;
    }

    testsupport::ScriptedMessages zpravy;
};

TEST_F(CeskaLokalizace, EveryFileKeepsItsBytesUnderTheCzechDefault)
{
    const std::map<QString, QByteArray> c = ulozVse();
    ASSERT_EQ(c.size(), 9u); // two regions of three files, the diary, two OziExplorer files
    EXPECT_TRUE(c.at(QStringLiteral("vylet.plt")).contains("49.546083,18.447742"));

    // The two asserts after this prove that the default really changed; without them the test
    // could compare C with C and pass.
    PrekladQt preklad;
    ASSERT_EQ(QLocale().language(), QLocale::Czech);
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    const std::map<QString, QByteArray> cesky = ulozVse();
    // Equal counts together with at(), which throws on an unknown key, mean that both runs wrote
    // the same set of names.
    ASSERT_EQ(cesky.size(), c.size());
    for (const auto& [soubor, bajty] : c)
        EXPECT_EQ(cesky.at(soubor), bajty) << soubor.toStdString();
    EXPECT_TRUE(zpravy.shown.empty());
}

TEST_F(CeskaLokalizace, TheCalendarNamesMonthsAndDaysInCzech)
{
    PrekladQt preklad;
    QDateEdit datum;
    // calendarWidget() gives null unless the popup is switched on.
    datum.setCalendarPopup(true);
    datum.setDate(QDate(2027, 1, 1));
    QCalendarWidget* kalendar = datum.calendarWidget();
    ASSERT_NE(kalendar, nullptr);
    // The texts the calendar shows: the month button and the day-name header.
    QStringList tlacitka;
    for (const QAbstractButton* b : kalendar->findChildren<QAbstractButton*>())
        tlacitka << b->text();
    EXPECT_TRUE(tlacitka.contains(QStringLiteral("leden"))) << tlacitka.join(u'|').toStdString();
    const QAbstractItemView* dny = kalendar->findChild<QAbstractItemView*>();
    ASSERT_NE(dny, nullptr);
    QStringList zahlavi;
    // Row 0 of the view's model holds the day names. The expected text starts with "po", so the
    // first day of the week is checked too.
    for (int sloupec = 0; sloupec < dny->model()->columnCount(); ++sloupec)
        zahlavi << dny->model()->data(dny->model()->index(0, sloupec)).toString();
    EXPECT_EQ(zahlavi.join(u' '), QStringLiteral("po út st čt pá so ne"));
}

// Records the text that an item view's delegate hands to the style to paint.
class ZachycenyText : public QProxyStyle {
public:
    // Nothing is passed on to the base style: the text is recorded and no pixel is drawn.
    void drawControl(ControlElement prvek, const QStyleOption* volba, QPainter*, const QWidget*) const override
    {
        if (const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(volba); v && prvek == CE_ItemViewItem)
            text = v->text;
    }
    // Mutable because drawControl is const.
    mutable QString text;
};

TEST_F(CeskaLokalizace, TheFileDialogsShowSizesAndDatesInCzech)
{
    testsupport::ProgramFolder slozka;
    const QString soubor = slozka.file("Denik.dat");
    // 2560 bytes are 2.5 × 1024, hence the expected "2,50 KiB".
    testsupport::writeBytes(soubor, QByteArray(2560, 'x'));
    const QDateTime kdy(QDate(2027, 1, 1), QTime(9, 5));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kdy, QFileDevice::FileModificationTime));
    }
    PrekladQt preklad;
    QFileDialog dialog(nullptr, QStringLiteral("Otevřít"), slozka.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QModelIndex radek;
    // The model reads the folder in the background, so the row and its time turn up only after
    // events have been processed.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        radek = model->index(soubor);
        return radek.isValid() && model->lastModified(radek) == kdy;
    }));

    // Declared before the widget, since setStyle takes no ownership and the style has to outlive
    // it.
    ZachycenyText styl;
    QWidget pohled;
    pohled.setStyle(&styl);
    QStyleOptionViewItem volba;
    // The delegate paints with the style of this widget, which routes the text into styl.
    volba.widget = &pohled;
    QImage platno(200, 20, QImage::Format_RGB32);
    QPainter malir(&platno);
    const QLocale cesky(QLocale::Czech, QLocale::CzechRepublic);
    const struct {
        int sloupec;
        QString text;
    } pripady[] = {
        {1, QStringLiteral("2,50 KiB")},
        {3, cesky.toString(kdy, QLocale::ShortFormat)},
    };
    for (const auto& p : pripady) {
        // Cleared so that a column that draws no text cannot pass with the text of the previous
        // one.
        styl.text.clear();
        dialog.itemDelegate()->paint(&malir, volba, radek.siblingAtColumn(p.sloupec));
        EXPECT_EQ(styl.text, p.text) << p.sloupec;
    }
    EXPECT_FALSE(styl.text.contains(QStringLiteral("Jan"))) << styl.text.toStdString();
    dialog.hide();
}

} // namespace
