// The print jobs printed to PDF and the route menu's print commands.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <functional>
#include <vector>

#include "TestSupport.h"
#include "database/Model.h"
#include "output/okna/Stat.h"
#include "output/okna/Tisk.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/Error.h"
#include "platform/Messages.h"

namespace {

// Runs the print jobs against a PDF printer in a temporary folder and judges them by the file they
// leave behind. A test fills the global route, gets a printer from Tiskarna, hands it to a job and
// lets Precti count the pages and compare their sides. The route data outlives a test, so it is
// cleared both before and after each one, and the message responder is removed at the end.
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

    QTemporaryDir slozka;
    QString Pdf(const char* nazev) const { return slozka.filePath(QString::fromLatin1(nazev) + ".pdf"); }
    // The caller owns the printer. Creating it leaves no file; one appears only once a job starts
    // on it, which the test of refused texts relies on.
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
        // A file that cannot be opened is reported here and then reads as empty, giving zero
        // pages.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << soubor.toStdString();
        // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset
        // the search.
        const QString pdf = QString::fromLatin1(f.readAll());
        Dokument d;
        // The lookahead keeps the page tree's /Type /Pages out of the count, which would otherwise
        // be too high.
        d.stranek = int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
        auto it = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).globalMatch(pdf);
        while (it.hasNext()) {
            const auto m = it.next();
            // One page that is not wider than high turns the flag off for good. With no page box
            // found it stays true, so the page count has to be checked as well.
            d.naSirku = d.naSirku && m.captured(1).toDouble() > m.captured(2).toDouble();
        }
        return d;
    }
};

TEST_F(TiskTest, ItineraryNeedsAsManyLandscapePagesAsItsRows)
{
    // The pairs sit on both sides of the page breaks: 44 points fit one page, 45 need a second,
    // and that one lasts up to 89, so it takes 45 points against 44 on the first.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {44, 1}, {45, 2}, {89, 2}, {90, 3}};
    for (auto [bodu, stranek] : cases) {
        SCOPED_TRACE(bodu);
        testsupport::retezMist(bodu);
        const QString soubor = Pdf("itinerar");
        auto p = Tiskarna(soubor);
        TiskniItinerar(*p);
        const Dokument d = Precti(soubor);
        EXPECT_EQ(d.stranek, stranek);
        EXPECT_TRUE(d.naSirku);
        // SetUp cleared the route's name, so the title ends with the space that precedes it.
        EXPECT_EQ(p->docName(), "Itinerář trasy ");
    }
}

// Where the rows stand on each page, drawn onto pictures instead of paper.
TEST_F(TiskTest, ProfileAndStatisticsPrintOneLandscapePageEach)
{
    testsupport::retezMist(3);
    JmenoTrasy = QStringLiteral("Okruh");
    // The computation returns false for a route of one point, so it has to run while the route
    // still has three.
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
    testsupport::retezMist(3);
    // A decimal comma is not accepted as a number, so the last path's length stops the itinerary.
    Hrany.back().Delka = QStringLiteral("1,25");
    auto p = Tiskarna(Pdf("itinerar"));
    EXPECT_THROW(TiskniItinerar(*p), platform::BrindelError);
    Uzly.back().Vyska = QStringLiteral("vysoko");
    EXPECT_THROW(TiskniProfil(*p), platform::BrindelError);
    // Both jobs were given this same output file, so its absence shows that neither began printing
    // before its texts were converted.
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
    // The timer can fire only while an event loop runs, and a modal dialog would start one of its
    // own.
    zavri.start(50);

    MProfiluClick();
    MItinerareClick();
    // One point is enough to have a route but not for statistics, hence the different third
    // message.
    testsupport::retezMist(1);
    MStatistikyClick();
    EXPECT_EQ(zpravy, (std::vector<QString>{
                          "Není vytvořena nebo otevřena žádná trasa.",
                          "Není vytvořena nebo otevřena žádná trasa.",
                          "Pro výpočet statistiky trasy je třeba otevřít nebo vytvořit nějakou trasu."}));
}

} // namespace
