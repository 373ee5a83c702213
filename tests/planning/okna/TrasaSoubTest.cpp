// The route commands on the route file, with the main window's menu items, caption and lists.
#include "../TrasaSoubFixture.h"

#include "planning/okna/TrasaSoub.h"
#include "platform/okna/ListView.h"
#include "ui/Panel.h"

using namespace trasasoub;

namespace {

// Runs the route commands against a route file on disk, with a main window created only in the
// tests that call withWindow(). The route under work, its name and the view position are globals
// shared with the commands, so a test sets them, calls a command and reads them or the file back.
class TrasaSoubTest : public TrasaSoubZaklad {
protected:
    void TearDown() override
    {
        // The global is cleared before the form dies, so nothing run during the base teardown can
        // reach a destroyed window.
        form1 = nullptr;
        window.reset();
        TrasaSoubZaklad::TearDown();
    }
    // The window comes after the test has written the route file and set the network.
    void withWindow()
    {
        window = std::make_unique<Tform1>();
        form1 = window.get();
    }
    std::unique_ptr<Tform1> window;
};

TEST_F(TrasaSoubTest, OpeningInOtherCaseKeepsTheCallersNameAndSavesIntoTheSameSection)
{
    write(lines({"[Zaklad]", "Pocet=1", "[1]"}) + "Nazev=" + kCertuvCp + "\r\n"
          + lines({"Pozn=pod horou", "Pocet=3", "1=Ostravice", "2=Lys\xE1 hora", "3=nikde"}));
    withWindow();
    form1->MUlozit->setEnabled(true);
    OtevriTrasu(QStringLiteral("čERTŮV MLÝN"));

    // The spelling asked for goes into JmenoTrasy and the caption, while the Nazev in the file
    // keeps its own, as the check after the save shows.
    EXPECT_EQ(JmenoTrasy, "čERTŮV MLÝN");
    EXPECT_EQ(form1->windowTitle(), "Brindel (Beskydy) - čERTŮV MLÝN");
    // A point that names no place stays in the route.
    EXPECT_EQ(routePoints(), names({"Ostravice", "Lysá hora", "nikde"}));
    EXPECT_EQ(PocetBoduTrasy(), 3);
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_FALSE(form1->MUlozit->isEnabled());
    EXPECT_TRUE(form1->MPridatDoDeniku->isEnabled());
    EXPECT_TRUE(form1->Starty->isHidden());

    setRoute(names({"Ostravice", "Lysá hora"}));
    form1->MUlozit->setEnabled(true);
    // JmenoTrasy still has the caller's case here. The save must find section 1 by ignoring case,
    // accented letters included; an exact match would add a section 2 and raise the count.
    UlozTrasu(JmenoTrasy, QString());
    EXPECT_FALSE(form1->MUlozit->isEnabled());
    EXPECT_EQ(value("Zaklad", "Pocet"), "1");
    EXPECT_FALSE(platform::IniStore(trs()).sectionExists("2"));
    EXPECT_EQ(value("1", "Nazev"), kCertuv);
    EXPECT_EQ(value("1", "Pocet"), "2");
}

TEST_F(TrasaSoubTest, SavingShorterRouteOverStoredOneKeepsOldKeysAndDescription)
{
    write(lines({"[Zaklad]", "Pocet=1", "[1]"}) + "Nazev=" + kCertuvCp + "\r\n"
          + lines({"Pozn=star\xE1 pozn\xE1mka", "Pocet=5", "1=A", "2=B", "3=C", "4=D", "5=E"}));
    setRoute(names({"P", "Q", "R"}));
    // Only the accented capital differs: the stored route is overwritten, not doubled.
    UlozTrasu(QStringLiteral("čertův mlýn"), QString());

    const platform::IniStore ini(trs());
    EXPECT_EQ(ini.sections(), QStringList({"Zaklad", "1"}));
    EXPECT_EQ(ini.readString("Zaklad", "Pocet", {}), "1");
    EXPECT_EQ(ini.readString("1", "Nazev", {}), kCertuv);
    // An empty description tells UlozTrasu() to leave a stored Pozn alone, not to erase it.
    EXPECT_EQ(ini.readString("1", "Pozn", {}), "stará poznámka");
    EXPECT_EQ(ini.readString("1", "Pocet", {}), "3");
    // Points 4 and 5 of the old route stay in the section. They are not read, because Pocet is now
    // 3 and bounds the reading, as the reopening below shows.
    EXPECT_EQ(ini.readString("1", "4", {}), "D");
    EXPECT_EQ(ini.readString("1", "5", {}), "E");

    BodyTrasy.clear();
    OtevriTrasu(kCertuv);
    EXPECT_EQ(routePoints(), names({"P", "Q", "R"}));

    // A description given replaces the stored one.
    UlozTrasu(kCertuv, QStringLiteral("nová"));
    EXPECT_EQ(value("1", "Pozn"), "nová");
}

// Long routes, as large as one that once took the better part of a minute to save and list,
// are saved, read, measured, shortened and moved.
TEST_F(TrasaSoubTest, FirstSaveCreatesTheFileInCp1250)
{
    setRoute(names({"Čeladná", "Ráztoka"}));
    UlozTrasu(QStringLiteral("Čertův mlýn"), QStringLiteral("žluté"));
    // The whole file is compared, so the order of keys counts too: name, points, count,
    // description. The literal is split after \xC8 because a hex escape takes every hex digit that
    // follows, and the e of eladn would become part of it.
    EXPECT_EQ(bytes(), lines({"[Zaklad]", "Pocet=1", "", "[1]"}) + "Nazev=" + kCertuvCp + "\r\n"
                           + lines({"1=\xC8" "eladn\xE1", "2=R\xE1ztoka", "Pocet=2", "Pozn=\x9Elut\xE9", ""}));

    setRoute(names({"X"}));
    UlozTrasu(QStringLiteral("Druhá"), QString());
    EXPECT_EQ(value("Zaklad", "Pocet"), "2");
    EXPECT_EQ(value("2", "Nazev"), "Druhá");
    EXPECT_EQ(value("2", "Pozn"), "<none>");
}

TEST_F(TrasaSoubTest, DeletingMovesTheLastRouteIntoTheGap)
{
    write(kFourRoutes);
    // Routes are numbered without gaps from 1 to Pocet. Deleting number 2 of 4 therefore moves
    // section 4 into section 2 and lowers the count to 3, while sections 1 and 3 keep their
    // numbers.
    OdstranTrasu(QStringLiteral("dva"));
    const platform::IniStore ini(trs());
    EXPECT_EQ(ini.readString("Zaklad", "Pocet", {}), "3");
    EXPECT_FALSE(ini.sectionExists("4"));
    EXPECT_EQ(ini.readString("2", "Nazev", {}), "Ctyri");
    EXPECT_EQ(ini.readString("2", "Pozn", {}), "ctvrta");
    EXPECT_EQ(ini.readString("2", "Pocet", {}), "3");
    // The longer route's points went with its section.
    EXPECT_EQ(ini.keys("2"), QStringList({"Nazev", "Pozn", "Pocet", "1", "2", "3"}));
    EXPECT_EQ(BodyTrasyVSekci(ini, 2), QStringList({"X", "Y", "Z"}));
    EXPECT_EQ(ini.readString("1", "Nazev", {}), "Jedna");
    EXPECT_EQ(ini.readString("3", "Nazev", {}), "Tri");

    // A moved route without a description leaves none behind.
    OdstranTrasu(QStringLiteral("Ctyri"));
    // The file now holds Jedna and Tri. Tri went from 3 to 2 in the deletion before, over Ctyri
    // and its Pozn, and goes from 2 to 1 here, so a Pozn carried over from Ctyri would show up in
    // section 1.
    OdstranTrasu(QStringLiteral("Jedna"));
    const platform::IniStore after(trs());
    EXPECT_EQ(after.readString("Zaklad", "Pocet", {}), "1");
    EXPECT_EQ(after.readString("1", "Nazev", {}), "Tri");
    EXPECT_FALSE(after.valueExists("1", "Pozn"));
}

TEST_F(TrasaSoubTest, DeletingTheLastRouteDropsOnlyItsSectionAndRefillsAShownList)
{
    write(kFourRoutes);
    withWindow();
    form1->Cesty->show();
    NactiSeznamTras();
    ASSERT_EQ(form1->ListTrasy->rowCount(), 4);

    OdstranTrasu(QStringLiteral("CTYRI"));
    const QByteArray expected = lines({"[Zaklad]", "Pocet=3", "", "[1]", "Nazev=Jedna", "Pocet=1", "1=A", "",
                                       "[2]", "Nazev=Dva", "Pozn=druha", "Pocet=5", "1=A", "2=B", "3=C", "4=D", "5=E", "",
                                       "[3]", "Nazev=Tri", "Pocet=0", ""});
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(form1->ListTrasy->rowCount(), 3);

    // A hidden list is left as it is.
    form1->Cesty->hide();
    // The file drops to two routes here, yet the list still has three rows, since it is refilled
    // only while Cesty is shown.
    OdstranTrasu(QStringLiteral("Tri"));
    EXPECT_EQ(form1->ListTrasy->rowCount(), 3);
}

TEST_F(TrasaSoubTest, UnknownNameChangesNothing)
{
    // Written in a way a rewrite would not reproduce.
    const QByteArray file = "; komentar\n[zaklad]\npocet = 1\n[1]\nnazev=Okruh\npocet=1\n1=A";
    write(file);
    setRoute(names({"M", "N"}));
    JmenoTrasy = QStringLiteral("Moje");

    // Okruh is stored and is the start of the name asked for, so a match on the beginning of a
    // name would be caught here.
    OdstranTrasu(QStringLiteral("Okruh2"));
    OtevriTrasu(QStringLiteral("Okruh2"));
    // The x marks the output as untouched: for an unknown or an empty name DelkaTrasy() must leave
    // it as it was, not write a zero.
    QString km = QStringLiteral("x");
    DelkaTrasy(QStringLiteral("Okruh2"), km);
    EXPECT_EQ(km, "x");
    DelkaTrasy(QString(), km);
    EXPECT_EQ(km, "x");

    EXPECT_EQ(bytes(), file);
    EXPECT_EQ(routePoints(), names({"M", "N"}));
    EXPECT_EQ(JmenoTrasy, "Moje");
}

TEST_F(TrasaSoubTest, RoutesListShowsKeyNameLengthAndDescriptionSortedByLength)
{
    Hrany.push_back(THrana{"A", "B", "123.45", {}, 0, 0, 0, {}});
    Hrany.push_back(THrana{"B", "C", "9", {}, 0, 0, 0, {}});
    write(lines({"[Zaklad]", "Pocet=4",
                 "[1]", "Nazev=Dlouha", "Pozn=p\xF8" "es hory", "Pocet=2", "1=A", "2=B",
                 "[2]", "Nazev=Kratka", "Pocet=2", "1=B", "2=C",
                 "[3]", "Pocet=2", "1=A", "2=B",
                 "[4]", "Nazev=KRATKA", "Pocet=1", "1=A"}));
    const std::vector<RadekTras> rows = RadkySeznamuTras();
    ASSERT_EQ(rows.size(), 4u);
    // The key is the length padded on the left, so that sorting it as text follows the number.
    // Unpadded, 123.45 would come before 9.00.
    EXPECT_EQ(rows[0].Klic, " 123.45");
    EXPECT_EQ(rows[0].Pozn, "přes hory");
    // A route without a name gets no length; a doubled name gets that of the first route.
    EXPECT_EQ(rows[2].Km, "");
    EXPECT_EQ(rows[2].Klic, "    ");
    // This route has a single point and no length of its own; the 9.00 is that of Kratka, because
    // the length is looked up by name without regard to case.
    EXPECT_EQ(rows[3].Km, "9.00");

    withWindow();
    NactiSeznamTras();
    const platform::ListView& list = *form1->ListTrasy;
    ASSERT_EQ(list.rowCount(), 4);
    QStringList order;
    for (int i = 0; i < list.rowCount(); ++i)
        order << list.row(i)->text(1) + "|" + list.row(i)->text(2);
    // The two routes named alike share a key, so their order between them is open.
    ASSERT_EQ(order.size(), 4);
    EXPECT_EQ(order[0], "|");
    EXPECT_TRUE(order.indexOf("Kratka|9.00") == 1 || order.indexOf("Kratka|9.00") == 2);
    EXPECT_TRUE(order.indexOf("KRATKA|9.00") == 1 || order.indexOf("KRATKA|9.00") == 2);
    EXPECT_EQ(order[3], "Dlouha|123.45");
    EXPECT_EQ(list.row(3)->text(3), "přes hory");
    EXPECT_EQ(list.row(3)->text(0), " 123.45");
}

TEST_F(TrasaSoubTest, DamagedCountsReadOnlyWhatTheFileHolds)
{
    // Each entry lists the points expected for each route found. An unreadable or negative count
    // gives no routes, and one too high gives the sections there are. A missing section is
    // skipped, but a missing point inside a count of 3 stays as an empty name, so a and c keep
    // their places. With a point count of 2000000000 just the existing keys are taken: a, b, z.
    // Keys such as 01 and +2 do not stand for 1 and 2.
    const struct { const char* what; QByteArray file; std::vector<QStringList> routes; } cases[] = {
        {"count no number", lines({"[Zaklad]", "Pocet=mnoho", "[1]", "Nazev=A"}), {}},
        {"count negative", lines({"[Zaklad]", "Pocet=-3", "[1]", "Nazev=A"}), {}},
        {"count missing", lines({"[1]", "Nazev=A"}), {}},
        {"count far too high", lines({"[Zaklad]", "Pocet=2000000000", "[1]", "Nazev=A", "Pocet=1", "1=p", "[2]", "Nazev=B"}),
         {{"p"}, {}}},
        {"count beyond int", lines({"[Zaklad]", "Pocet=99999999999", "[1]", "Nazev=A"}), {}},
        {"missing section within", lines({"[Zaklad]", "Pocet=3", "[1]", "Nazev=A", "[3]", "Nazev=C", "Pocet=1", "1=c"}),
         {{}, {"c"}}},
        {"point count far too high",
         lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=A", "Pocet=2000000000", "1=a", "2=b", "1999999999=z"}),
         {{"a", "b", "z"}}},
        {"point missing inside the count", lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=A", "Pocet=3", "1=a", "3=c"}),
         {{"a", "", "c"}}},
        {"point count no number", lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=A", "Pocet=x", "1=a"}), {{}}},
        {"point count negative", lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=A", "Pocet=-1", "1=a"}), {{}}},
        {"point keys odd", lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=A", "Pocet=3", "01=x", "+2=y", "3=c", "0=z"}),
         {{"", "", "c"}}},
        {"huge section name", lines({"[Zaklad]", "Pocet=2000000000", "[1999999999]", "Nazev=Z", "Pocet=1", "1=z"}),
         {{"z"}}},
    };
    for (const auto& c : cases) {
        write(c.file);
        const std::vector<UlozenaTrasa> routes = UlozeneTrasy();
        ASSERT_EQ(routes.size(), c.routes.size()) << c.what;
        for (std::size_t i = 0; i < routes.size(); ++i)
            EXPECT_EQ(routes[i].Body, c.routes[i]) << c.what;
        (void)RadkySeznamuTras();
    }

    // A save after a count far too high goes right after the last route there is.
    write(lines({"[Zaklad]", "Pocet=2000000000", "[1]", "Nazev=A", "[2]", "Nazev=B"}));
    setRoute(names({"n"}));
    UlozTrasu(QStringLiteral("Nova"), QString());
    EXPECT_EQ(value("Zaklad", "Pocet"), "3");
    EXPECT_EQ(value("3", "Nazev"), "Nova");

    // A leftover section beyond the count gives the new route nothing of its own.
    write(lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=A", "[2]", "Nazev=Stara", "Pozn=cizi", "Pocet=9", "9=q"}));
    UlozTrasu(QStringLiteral("Nova"), QString());
    EXPECT_EQ(value("2", "Nazev"), "Nova");
    // An empty description is not written, so without clearing section 2 first the new route would
    // take over cizi as its own.
    EXPECT_EQ(value("2", "Pozn"), "<none>");
    EXPECT_EQ(value("2", "9"), "<none>");
}

TEST_F(TrasaSoubTest, FailedSaveReportsTheFileAndKeepsTheRouteMarkedChanged)
{
    withWindow();
    setRoute(names({"A", "B"}));
    JmenoTrasy = QStringLiteral("Okruh");

    // The region folder is a plain file.
    testsupport::writeBytes(prog.file("Beskydy"), "not a folder");
    form1->MUlozit->setEnabled(true);
    try {
        UlozTrasu(JmenoTrasy, QString());
        ADD_FAILURE() << "save into a plain file succeeded";
    } catch (const platform::BrindelError& e) {
        EXPECT_TRUE(e.message().contains("Beskydy.Trs")) << e.message().toStdString();
    }
    // The Save item doubles as the mark for unsaved changes, so it may be disabled only after the
    // file is written.
    EXPECT_TRUE(form1->MUlozit->isEnabled());
    EXPECT_EQ(testsupport::readBytes(prog.file("Beskydy")), "not a folder");

    // Answering Yes to the question does not let the caller replace the route.
    answer({MsgResult::Yes});
    // An exception is thrown instead of returning true, because true would tell the caller that
    // the route may be replaced.
    EXPECT_THROW(UlozitZmenyTrasy(), platform::BrindelError);
    EXPECT_TRUE(form1->MUlozit->isEnabled());

    // The route file's path is a folder.
    QFile::remove(prog.file("Beskydy"));
    ASSERT_TRUE(QDir().mkpath(trs()));
    EXPECT_THROW(UlozTrasu(JmenoTrasy, QString()), platform::BrindelError);
    EXPECT_TRUE(QFileInfo(trs()).isDir());
    EXPECT_TRUE(form1->MUlozit->isEnabled());
}

TEST_F(TrasaSoubTest, UnnamedRouteAsksToSaveAs)
{
    const QString question = QStringLiteral("Má se současná rozpracovaná trasa uložit?");
    // The second column is what the save-as dialog answers, empty when there is none. No discards
    // the route and lets the caller go on, Cancel stops it, and Yes is worth as much as the
    // dialog: a cancelled or absent one counts as not saved.
    const struct { MsgResult answer; std::optional<bool> dialog; bool result; bool dialogShown; } cases[] = {
        {MsgResult::Yes, true, true, true},
        {MsgResult::Yes, false, false, true},
        {MsgResult::Yes, std::nullopt, false, false}, // no dialog to save through
        {MsgResult::No, true, true, false},
        {MsgResult::Cancel, true, false, false},
    };
    for (const auto& c : cases) {
        shown.clear();
        // The save-as dialog answers through the notifications; without one, "cancelled".
        std::optional<testsupport::Notifications> dialog;
        if (c.dialog) {
            dialog.emplace();
            dialog->saveAs = *c.dialog;
        }
        setRoute(names({"A"}));
        answer({c.answer});
        EXPECT_EQ(UlozitZmenyTrasy(), c.result);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, question);
        EXPECT_EQ(shown[0].kind, MsgKind::Confirmation);
        EXPECT_EQ(shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(dialog && dialog->saveAsShown == 1, c.dialogShown);
    }

    // An empty unnamed route goes without a question.
    shown.clear();
    BodyTrasy.clear();
    EXPECT_TRUE(UlozitZmenyTrasy());
    EXPECT_TRUE(shown.empty());
}

TEST_F(TrasaSoubTest, ChangedNamedRouteAsksToSave)
{
    const QByteArray stored = lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=Okruh", "Pozn=modra", "Pocet=1", "1=A"});
    withWindow();
    const struct { MsgResult answer; bool result; bool saved; } cases[] = {
        {MsgResult::Yes, true, true}, {MsgResult::No, true, false}, {MsgResult::Cancel, false, false},
    };
    for (const auto& c : cases) {
        write(stored);
        shown.clear();
        setRoute(names({"A", "B"}));
        // The name differs from the stored Okruh in case: the question uses this spelling, while
        // the save goes into section 1 and leaves Nazev as Okruh.
        JmenoTrasy = QStringLiteral("okruh");
        form1->MUlozit->setEnabled(true);
        answer({c.answer});
        EXPECT_EQ(UlozitZmenyTrasy(), c.result);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Trasa okruh byla změněna. Přejete si ji uložit?");
        EXPECT_EQ(shown[0].buttons, MsgButtons::YesNoCancel);
        if (c.saved) {
            EXPECT_EQ(value("1", "Pocet"), "2");
            EXPECT_EQ(value("1", "Pozn"), "modra");
            EXPECT_EQ(value("1", "Nazev"), "Okruh");
            EXPECT_FALSE(form1->MUlozit->isEnabled());
        } else {
            EXPECT_EQ(bytes(), stored);
        }
    }

    // Unchanged: no question.
    shown.clear();
    // The route still holds A and B while the file has A alone, so it is the disabled item, not a
    // comparison with the file, that keeps the question away.
    form1->MUlozit->setEnabled(false);
    EXPECT_TRUE(UlozitZmenyTrasy());
    EXPECT_TRUE(shown.empty());
}

TEST_F(TrasaSoubTest, OpeningARouteWithoutPointsGivesANamedEmptyRoute)
{
    // Without a Pocet key in section 1 the route counts as found but empty: it replaces A and B,
    // takes its name, and brings up the start panel.
    write(lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=Prazdna"}));
    withWindow();
    setRoute(names({"A", "B"}));
    OtevriTrasu(QStringLiteral("Prazdna"));
    EXPECT_EQ(PocetBoduTrasy(), 0);
    EXPECT_EQ(JmenoTrasy, "Prazdna");
    EXPECT_EQ(form1->windowTitle(), "Brindel (Beskydy) - Prazdna");
    EXPECT_FALSE(form1->Starty->isHidden());
}

} // namespace
