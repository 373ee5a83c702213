// The printouts: percent positions, the itinerary's pages, and whole jobs printed to PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <functional>
#include <vector>

#include "database/Model.h"
#include "output/okna/Stat.h"
#include "output/okna/Tisk.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/Error.h"
#include "platform/Messages.h"

namespace {

class TiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VymazDatabazi();
        BodyTrasy.clear();
        JmenoTrasy.clear();
    }
    void TearDown() override
    {
        SetUp();
        platform::setMessageResponder(nullptr);
    }
    // A chain of n places "M1".."Mn", 1.25 km apart, of kinds 1, 2, 3..., as the route.
    static void Retez(int n)
    {
        VymazDatabazi();
        BodyTrasy.clear();
        for (int i = 1; i <= n; ++i) {
            TUzel u;
            u.Nazev = QStringLiteral("M%1").arg(i);
            u.Vyska = QString::number(200 + i);
            u.Typ = std::uint8_t(i % 40);
            Uzly.push_back(u);
            BodyTrasy.push_back(TBod{u.Nazev});
            if (i > 1) {
                THrana h;
                h.Uzel1 = QStringLiteral("M%1").arg(i - 1);
                h.Uzel2 = u.Nazev;
                h.Delka = QStringLiteral("1.25");
                Hrany.push_back(h);
            }
        }
    }

    QTemporaryDir slozka;
    QString Pdf(const char* nazev) const { return slozka.filePath(QString::fromLatin1(nazev) + ".pdf"); }
    static std::unique_ptr<QPrinter> Tiskarna(const QString& soubor)
    {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(soubor);
        return p;
    }
    struct Dokument {
        int stranek = 0;
        bool naSirku = true; // every page wider than high
    };
    static Dokument Precti(const QString& soubor)
    {
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << soubor.toStdString();
        const QString pdf = QString::fromLatin1(f.readAll());
        Dokument d;
        d.stranek = int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
        auto it = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).globalMatch(pdf);
        while (it.hasNext()) {
            const auto m = it.next();
            d.naSirku = d.naSirku && m.captured(1).toDouble() > m.captured(2).toDouble();
        }
        return d;
    }
};

TEST(StrankaTisku, PercentRoundsHalvesToEven)
{
    const StrankaTisku s{1000, 200};
    EXPECT_EQ(s.TiskX(0.25), 2);
    EXPECT_EQ(s.TiskX(0.35), 4);
    EXPECT_EQ(s.TiskX(94), 940);
    EXPECT_EQ(s.TiskY(1.25), 2);
    EXPECT_EQ(s.TiskY(1.75), 4);
}

TEST_F(TiskTest, ItineraryRowsReadTheirPlacesWithDefaults)
{
    Retez(3);
    Uzly.front().X = 18.5;
    Uzly.front().Y = 49.25;
    Uzly.front().Pozn = QStringLiteral("Nádraží");
    BodyTrasy.push_back(TBod{"Nikde"}); // no place, no path to it
    BodyTrasy.push_back(TBod{"M1"});
    const std::vector<RadekItinerare> r = SpoctiItinerar();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].km, 0.0);
    EXPECT_EQ(r[0].pozn, "Nádraží");
    EXPECT_FALSE(r[0].x.isEmpty());
    EXPECT_FALSE(r[0].y.isEmpty());
    EXPECT_DOUBLE_EQ(r[2].km, 2.5);
    EXPECT_EQ(r[3].vyska, "0");
    EXPECT_TRUE(r[3].x.isEmpty());
    EXPECT_TRUE(r[3].y.isEmpty());
    EXPECT_EQ(r[3].typ, 0);
    EXPECT_DOUBLE_EQ(r[4].km, 2.5 + 0.001 + 0.001);
    EXPECT_EQ(platform::FloatToStrF(r[4].km, 1), "2.5");
}

// Page 1 holds 44 rows, every further page 45; no empty page ends the document.
TEST_F(TiskTest, ItineraryNeedsAsManyLandscapePagesAsItsRows)
{
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {44, 1}, {45, 2}, {89, 2}, {90, 3}};
    for (auto [bodu, stranek] : cases) {
        SCOPED_TRACE(bodu);
        Retez(bodu);
        const QString soubor = Pdf("itinerar");
        auto p = Tiskarna(soubor);
        TiskniItinerar(*p);
        const Dokument d = Precti(soubor);
        EXPECT_EQ(d.stranek, stranek);
        EXPECT_TRUE(d.naSirku);
        EXPECT_EQ(p->docName(), "Itinerář trasy ");
    }
}

// Where the rows stand on each page, drawn onto pictures instead of paper.
TEST_F(TiskTest, FurtherPagesStartWithTheHeaderAt3Percent)
{
    Retez(46);
    const StrankaTisku s{1400, 1000};
    QImage obraz(s.sirka, s.vyska, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    std::vector<QImage> strany;
    platform::Canvas c(obraz);
    KresliItinerar(c, s, QStringLiteral("Okruh"), SpoctiItinerar(), [&] {
        strany.push_back(obraz.copy());
        c.FillRect(0, 0, s.sirka, s.vyska);
    });
    strany.push_back(obraz.copy());
    ASSERT_EQ(strany.size(), 2u);

    const int vyskaRadku = c.TextHeight(QStringLiteral("M"));
    auto inkoust = [&](const QImage& str, double odProcent) {
        const int y0 = s.TiskY(odProcent);
        for (int y = y0; y < y0 + vyskaRadku && y < str.height(); ++y)
            for (int x = 0; x < s.sirka; ++x)
                if (str.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(inkoust(strany[0], 3));  // title
    EXPECT_TRUE(inkoust(strany[0], 7));  // header
    EXPECT_TRUE(inkoust(strany[0], 95)); // row 44
    EXPECT_TRUE(inkoust(strany[1], 3));  // header
    EXPECT_TRUE(inkoust(strany[1], 6));  // rows 45 and 46
    EXPECT_TRUE(inkoust(strany[1], 8));
    EXPECT_FALSE(inkoust(strany[1], 10));
    EXPECT_FALSE(inkoust(strany[1], 0.5));
}

TEST_F(TiskTest, ProfileAndStatisticsPrintOneLandscapePageEach)
{
    Retez(3);
    JmenoTrasy = QStringLiteral("Okruh");
    ASSERT_TRUE(StatistikaTrasy());
    const std::vector<std::pair<const char*, std::function<void(QPrinter&)>>> ulohy = {
        {"profil", TiskniProfil}, {"statistika", TiskniStatistiku}};
    for (const auto& [nazev, uloha] : ulohy) {
        SCOPED_TRACE(nazev);
        const QString soubor = Pdf(nazev);
        auto p = Tiskarna(soubor);
        uloha(*p);
        const Dokument d = Precti(soubor);
        EXPECT_EQ(d.stranek, 1);
        EXPECT_TRUE(d.naSirku);
    }
    // A route of one point still prints its profile page.
    BodyTrasy.resize(1);
    auto p = Tiskarna(Pdf("jeden"));
    TiskniProfil(*p);
    EXPECT_EQ(Precti(Pdf("jeden")).stranek, 1);
    EXPECT_EQ(p->docName(), "Profil trasy Okruh");
}

TEST_F(TiskTest, TextThatIsNoNumberStopsTheJobBeforeItStarts)
{
    Retez(3);
    Hrany.back().Delka = QStringLiteral("1,25");
    auto p = Tiskarna(Pdf("itinerar"));
    EXPECT_THROW(TiskniItinerar(*p), platform::BrindelError);
    Uzly.back().Vyska = QStringLiteral("vysoko");
    EXPECT_THROW(TiskniProfil(*p), platform::BrindelError);
    EXPECT_FALSE(QFile::exists(Pdf("itinerar")));
}

TEST_F(TiskTest, MenuCommandsNeedARoute)
{
    std::vector<QString> zpravy;
    platform::setMessageResponder([&](const platform::MessageShown& m) {
        zpravy.push_back(m.text);
        return platform::MsgResult::Ok;
    });
    // Should a print dialog open after all, close it rather than hang.
    QTimer zavri;
    QObject::connect(&zavri, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    zavri.start(50);

    MProfiluClick();
    MItinerareClick();
    Retez(1);
    MStatistikyClick();
    EXPECT_EQ(zpravy, (std::vector<QString>{
                          "Není vytvořena nebo otevřena žádná trasa.",
                          "Není vytvořena nebo otevřena žádná trasa.",
                          "Pro výpočet statistiky trasy je třeba otevřít nebo vytvořit nějakou trasu."}));
}

} // namespace
