// Editing places and paths as a user does it: the place and path dialogs filled and accepted
// with Enter, the deletion questions answered, the places tab's list and buttons.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <functional>
#include <memory>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "database/Model.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/Error.h"
#include "platform/okna/ImageBox.h"
#include "platform/okna/ListView.h"
#include "platform/SettingsStore.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Editace.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"

using platform::MsgResult;

namespace {

QStringList trasa()
{
    QStringList out;
    for (const TBod& b : BodyTrasy)
        out << b.Nazev;
    return out;
}

// Each path as first end, hyphen, second end, in the order of Hrany. Direction and position both
// show: a path turned round reads a-b instead of b-a, and one inserted at the head comes first.
QStringList konce()
{
    QStringList out;
    for (const THrana& h : Hrany)
        out << h.Uzel1 + "-" + h.Uzel2;
    return out;
}

QStringList mista()
{
    QStringList out;
    for (const TUzel& u : Uzly)
        out << u.Nazev;
    return out;
}

// Runs the main window with real dialogs and scripted answers. A test builds places and paths,
// queues the dialog's user with vDialogu or one of its wrappers, and then makes the call that
// opens the dialog. Queueing has to come first, because the call does not return until the dialog
// closes. The program's state is in globals (Uzly, Hrany, BodyTrasy, VybranyUzel), so the checks
// read those directly.
class Editace : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        otevri();
        uzel = std::make_unique<TFUzel>();
        hrana = std::make_unique<TFHrana>();
        FUzel = uzel.get();
        FHrana = hrana.get();
        oznameni.emplace();
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    }
    void TearDown() override
    {
        // The notifications end before the window closes, and the globals are cleared while the
        // dialogs still exist: the unique_ptr members are destroyed with the fixture, after
        // TearDown, so neither global is left pointing to a dead dialog.
        oznameni.reset();
        FUzel = nullptr;
        FHrana = nullptr;
        zavri();
    }
    static TUzel& misto(const QString& nazev, const QString& vyska = "300")
    {
        return testsupport::misto(nazev, vyska, 0);
    }
    static THrana& cesta(const QString& a, const QString& b)
    {
        return testsupport::cesta(a, b);
    }
    // What the user does in the next modal dialog, once it is open.
    static void vDialogu(std::function<void(QWidget*)> akce)
    {
        // A zero timer fires once an event loop runs, which here is the loop of the modal dialog.
        // The action is copied into the timer, so the caller's function object may be gone by
        // then; things it captured by reference must live until the dialog closes.
        QTimer::singleShot(0, [akce] { akce(QApplication::activeModalWidget()); });
    }
    // The place dialog: the controls set as given, then Enter in the name field.
    static void vyplnMisto(std::function<void(TFUzel&)> vypln)
    {
        // ASSERT_NE leaves just this lambda, so with another window active neither vypln nor the
        // key press runs and the calling test goes on. vypln runs before Return accepts the
        // dialog, so it can both check the initial values and set new ones.
        vDialogu([vypln](QWidget* w) {
            auto* d = qobject_cast<TFUzel*>(w);
            ASSERT_NE(d, nullptr);
            vypln(*d);
            QTest::keyClick(d->SVyska, Qt::Key_Return);
        });
    }
    static void zrus()
    {
        vDialogu([](QWidget* w) {
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        });
    }
    void zalozkaMist() { okno->PrepniZalozku(okno->LMista); }
    // Finds a row by its third column, which holds the bare name; the second puts the type number
    // before it, as in 05Hora. Gives -1 when no row has the name. Call it again after an edit,
    // since adding, renaming or deleting can move rows.
    int radekMista(const QString& nazev) const
    {
        for (int i = 0; i < okno->ListMista->rowCount(); ++i)
            if (okno->ListMista->row(i)->text(2) == nazev)
                return i;
        return -1;
    }

    testsupport::ProgramFolder slozka;
    // shown collects the messages in order, answers holds the replies to the questions to come; a
    // test clears shown before counting afresh.
    testsupport::ScriptedMessages zpravy;
    std::unique_ptr<TFUzel> uzel;
    std::unique_ptr<TFHrana> hrana;
    std::optional<testsupport::Notifications> oznameni;
};

TEST_F(Editace, RenameIgnoringLetterCaseReachesPathsRouteAndStoredRoutes)
{
    TUzel& hora = misto("Hora");
    misto("Obec");
    // Matching ignores letter case yet needs the entire name: hora, Hora and HORA are all
    // rewritten, while Horan, which merely begins with the name, must stay.
    cesta("hora", "Obec");
    cesta("Obec", "HORA");
    cesta("Horan", "Obec");
    PridejBod("Obec");
    PridejBod("hora");
    UlozTrasuDoSouboru("Okruh", QString(), {"Obec", "hora", "Hora"});
    UlozTrasuDoSouboru("Jiná", QString(), {"Obec", "Horan"});
    // Building the data may raise the flags too; from here they show the work of the edit alone.
    ZmenaUzlu = ZmenaHran = false;

    VybranyUzel = &hora;
    QString titulek;
    vyplnMisto([&](TFUzel& d) {
        titulek = d.windowTitle();
        EXPECT_TRUE(d.ENazev->isEnabled());
        EXPECT_EQ(d.SVyska->Text(), QStringLiteral("300"));
        EXPECT_EQ(d.EX->text(), QStringLiteral("0.000000"));
        d.ENazev->setText("HORA");
    });
    ASSERT_TRUE(UpravMisto(hora));
    EXPECT_EQ(titulek, QStringLiteral("Úprava místa"));
    EXPECT_TRUE(ZmenaUzlu);
    EXPECT_TRUE(ZmenaHran); // only the letter case changed
    EXPECT_EQ(hora.Nazev, QStringLiteral("HORA"));
    EXPECT_EQ(NajdiUzel("HORA"), &hora);
    EXPECT_EQ(konce(), (QStringList{"HORA-Obec", "Obec-HORA", "Horan-Obec"}));
    EXPECT_EQ(trasa(), (QStringList{"Obec", "HORA"}));
    const std::vector<UlozenaTrasa> ulozene = UlozeneTrasy();
    ASSERT_EQ(ulozene.size(), 2u);
    // Okruh held hora and Hora and ends with HORA twice: points are renamed in place and
    // duplicates stay.
    EXPECT_EQ(ulozene[0].Body, (QStringList{"Obec", "HORA", "HORA"}));
    EXPECT_EQ(ulozene[1].Body, (QStringList{"Obec", "Horan"}));
}

TEST_F(Editace, EditWithoutRenameOrCancelledLeavesPathsRouteAndFileAlone)
{
    TUzel& hora = misto("Hora");
    cesta("Hora", "Obec");
    PridejBod("Hora");
    UlozTrasuDoSouboru("Okruh", QString(), {"Hora"});
    // The bytes are compared, not the routes, so a rewrite with the same meaning but another
    // layout would be noticed too.
    const QByteArray soubor = testsupport::readBytes(SouborTras());
    ZmenaUzlu = ZmenaHran = false;
    VybranyUzel = &hora;

    zrus();
    EXPECT_FALSE(UpravMisto(hora));
    EXPECT_FALSE(ZmenaUzlu);

    vyplnMisto([](TFUzel& d) { d.UPozn->setText("vyhlídka"); });
    ASSERT_TRUE(UpravMisto(hora));
    EXPECT_TRUE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);
    EXPECT_EQ(hora.Pozn, QStringLiteral("vyhlídka"));
    EXPECT_EQ(testsupport::readBytes(SouborTras()), soubor);

    // A place in no route and on no path: nothing to rewrite, the file is not touched.
    TUzel& samota = misto("Samota");
    VybranyUzel = &samota;
    vyplnMisto([](TFUzel& d) { d.ENazev->setText("Samota II"); });
    ASSERT_TRUE(UpravMisto(samota));
    // ZmenaHran goes up for the new name even though no path had the old one.
    EXPECT_TRUE(ZmenaHran);
    EXPECT_EQ(testsupport::readBytes(SouborTras()), soubor);
}

TEST_F(Editace, RouteFileThatCannotBeReadStopsTheRenameBeforeAnythingChanges)
{
    TUzel& hora = misto("Hora");
    cesta("Hora", "Obec");
    PridejBod("Hora");
    // A folder where the route file should be: it can be neither read nor written.
    ASSERT_TRUE(QDir().mkpath(slozka.file("Pokus/Pokus.trs")));
    ZmenaUzlu = ZmenaHran = false;
    VybranyUzel = &hora;
    // The dialog is accepted with two changes. As both must be missing afterwards, the route file
    // has to be read before the first field of the place is written; otherwise the elevation 500
    // could remain beside the old name.
    vyplnMisto([](TFUzel& d) {
        d.ENazev->setText("Vrch");
        d.SVyska->setText("500");
    });
    EXPECT_THROW(UpravMisto(hora), platform::BrindelError);
    EXPECT_EQ(hora.Nazev, QStringLiteral("Hora"));
    EXPECT_EQ(hora.Vyska, QStringLiteral("300"));
    EXPECT_EQ(konce(), QStringList{"Hora-Obec"});
    EXPECT_EQ(trasa(), QStringList{"Hora"});
    EXPECT_FALSE(ZmenaUzlu);
    EXPECT_FALSE(ZmenaHran);
}

TEST_F(Editace, ElevationAndCoordinateTextsAsStored)
{
    // In order: the stored elevation, the texts typed for elevation, X and Y, then the elevation
    // text, X and Y expected.
    struct Pripad {
        QString ulozenaVyska, vyska, ex, ey;
        QString vyskaPotom;
        double x, y;
    } pripady[] = {
        {"300", "", "16.5", "49.25", "0", 16.5, 49.25},            // an emptied field is 0
        {"300", "-12", "1.2.3", "-", "-12", 1.2, 0},               // leading number; none is 0
        {"12.5", "12.5", "abc", "", "12.5", 0, 0},                 // an untouched stored text stays
        {"12.5", "13.5", "0", "0", "0", 0, 0},                     // a typed one that is no whole number
        {"0512", "0512", "7", "8", "512", 7, 8},
    };
    for (const Pripad& p : pripady) {
        VymazDatabazi();
        TUzel& u = misto("Hora", p.ulozenaVyska);
        VybranyUzel = &u;
        vyplnMisto([&p](TFUzel& d) {
            d.SVyska->setText(p.vyska);
            d.EX->setText(p.ex);
            d.EY->setText(p.ey);
        });
        ASSERT_TRUE(UpravMisto(u));
        // 12.5 survives because it equals the stored text; 13.5 was typed and is no whole number,
        // so it becomes 0; 0512 is a whole number and is stored as 512 even though untouched.
        EXPECT_EQ(u.Vyska, p.vyskaPotom) << p.vyska.toStdString();
        EXPECT_DOUBLE_EQ(u.X, p.x) << p.ex.toStdString();
        EXPECT_DOUBLE_EQ(u.Y, p.y) << p.ey.toStdString();
    }
    // A new place with its elevation emptied.
    vyplnMisto([](TFUzel& d) {
        // A new place shows its zero Y with a minus sign; compared as text, the sign counts.
        EXPECT_EQ(d.EY->text(), QStringLiteral("-0.000000"));
        d.ENazev->setText("Nová");
        d.SVyska->setText("");
    });
    PridejMisto(QString());
    ASSERT_TRUE(MistoPrijato());
    EXPECT_EQ(NajdiUzel("Nová")->Vyska, QStringLiteral("0"));
}

TEST_F(Editace, DeletionModesAskTheirQuestionAndClearSelections)
{
    // rezim picks what is deleted: 1 the given path, 2 the place alone, 3 the place with its
    // paths, 4 the paths holding the name in NazevNeexistujiciho, without a question. Names are
    // matched with letter case here, unlike in a rename: mode 3 for Hora removes Hora-Obec and
    // Obec-Hora but keeps hora-Obec.
    struct Pripad {
        int rezim;
        MsgResult odpoved;
        const char* otazka; // start of the question, empty: none
        bool vysledek;
        QStringList mistaPotom, cestyPotom;
        bool zmenaUzlu, zmenaHran;
    } pripady[] = {
        {1, MsgResult::No, "Cesta k tomuto místu bude odstraněno z databáze programu.\rPokud jste ji použili",
         false, {"Hora", "Obec"}, {"Hora-Obec", "Obec-Hora", "hora-Obec", "Duch-Obec"}, false, false},
        {1, MsgResult::Yes, "Cesta k tomuto místu", true, {"Hora", "Obec"},
         {"Obec-Hora", "hora-Obec", "Duch-Obec"}, false, true},
        {2, MsgResult::Yes, "Místo bude odstraněno z databáze programu.\rPokud jste jej použili", true, {"Obec"},
         {"Hora-Obec", "Obec-Hora", "hora-Obec", "Duch-Obec"}, true, false},
        {3, MsgResult::No, "Místo a všechny cesty k němu budou odstraněny", false, {"Hora", "Obec"},
         {"Hora-Obec", "Obec-Hora", "hora-Obec", "Duch-Obec"}, false, false},
        {3, MsgResult::Yes, "Místo a všechny cesty k němu budou odstraněny z databáze programu.\rPokud jste je použili v nějaké trase, nastanou potíže s kresbou profilu trasy.\r\rPřejete si je skutečně odstranit?",
         true, {"Obec"}, {"hora-Obec", "Duch-Obec"}, true, true},
        {4, MsgResult::No, "", true, {"Hora", "Obec"}, {"Hora-Obec", "Obec-Hora", "hora-Obec"}, false, true},
    };
    for (const Pripad& p : pripady) {
        VymazDatabazi();
        TUzel& hora = misto("Hora");
        misto("Obec");
        THrana& h = cesta("Hora", "Obec");
        cesta("Obec", "Hora");
        cesta("hora", "Obec");
        cesta("Duch", "Obec");
        ZmenaUzlu = ZmenaHran = false;
        VybranyUzel2 = &hora;
        VybranaHrana = &h;
        okno->NazevNeexistujiciho->setText("Duch");
        zpravy.shown.clear();
        // Mode 4 gets an answer as well, a No, which must not matter because nothing is asked.
        zpravy.answers = {p.odpoved};
        const bool vysledek = OdstranMistoCestu(p.rezim == 4 ? nullptr : &hora, p.rezim == 1 ? &h : nullptr, p.rezim);
        SCOPED_TRACE(p.rezim);
        EXPECT_EQ(vysledek, p.vysledek);
        if (*p.otazka) {
            ASSERT_EQ(zpravy.shown.size(), 1u);
            EXPECT_EQ(zpravy.shown[0].kind, platform::MsgKind::Warning);
            EXPECT_EQ(zpravy.shown[0].buttons, platform::MsgButtons::YesNo);
            EXPECT_TRUE(zpravy.shown[0].text.startsWith(QString::fromUtf8(p.otazka))) << zpravy.shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(zpravy.shown.empty());
        }
        EXPECT_EQ(mista(), p.mistaPotom);
        EXPECT_EQ(konce(), p.cestyPotom);
        EXPECT_EQ(ZmenaUzlu, p.zmenaUzlu);
        EXPECT_EQ(ZmenaHran, p.zmenaHran);
        if (p.vysledek && p.rezim != 4) {
            // The deleted record's pointer must be null, the other unchanged: mode 1 keeps &hora,
            // mode 2 keeps &h, mode 3 clears both. The addresses compared belong to records that
            // still exist.
            EXPECT_EQ(VybranyUzel2, p.rezim == 1 ? &hora : nullptr);
            EXPECT_EQ(VybranaHrana, p.rezim == 2 ? &h : nullptr);
        }
    }
    // A name no path holds: nothing changes, and still a deletion is reported.
    okno->NazevNeexistujiciho->setText("Nikde");
    ZmenaHran = false;
    EXPECT_TRUE(OdstranMistoCestu(nullptr, nullptr, 4));
    EXPECT_FALSE(ZmenaHran);
    // A record that is gone, or missing where the mode needs one: no question, nothing done.
    zpravy.shown.clear();
    // mimo is never put into Uzly, so it stands for a record that is gone.
    TUzel mimo;
    EXPECT_FALSE(OdstranMistoCestu(&mimo, nullptr, 2));
    EXPECT_FALSE(OdstranMistoCestu(nullptr, nullptr, 1));
    EXPECT_TRUE(zpravy.shown.empty());
}

TEST_F(Editace, AddingAPlaceInsertsOrOverwritesAndTheListKeepsOneRow)
{
    misto("Hora", "700");
    misto("Obec");
    zalozkaMist();
    ASSERT_EQ(okno->ListMista->rowCount(), 2);
    oznameni->profiles = 0;

    vyplnMisto([](TFUzel& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Nové místo"));
        EXPECT_EQ(d.ENazev->text(), QString());
        d.ENazev->setText("hora");
        d.SVyska->setText("650");
    });
    PridejMisto(QString());
    EXPECT_TRUE(MistoPrijato());
    EXPECT_EQ(mista(), (QStringList{"hora", "Hora", "Obec"})); // letter case differs: a new place
    EXPECT_EQ(okno->ListMista->rowCount(), 3);
    EXPECT_EQ(oznameni->profiles, 1);

    // Hora in this very spelling exists, so the dialog is followed by a question. shown was not
    // cleared before, so a size of 1 also proves that adding hora asked nothing.
    zpravy.answers = {MsgResult::Yes};
    vyplnMisto([](TFUzel& d) {
        d.ENazev->setText("Hora");
        d.SVyska->setText("710");
        d.CTyp->setCurrentIndex(5);
    });
    PridejMisto(QString());
    ASSERT_EQ(zpravy.shown.size(), 1u);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("Místo Hora již existuje. Přejete si jej přepsat?"));
    EXPECT_EQ(mista(), (QStringList{"hora", "Hora", "Obec"}));
    EXPECT_EQ(NajdiUzel("Hora")->Vyska, QStringLiteral("710"));
    ASSERT_EQ(okno->ListMista->rowCount(), 3);
    const int r = radekMista("Hora");
    ASSERT_GE(r, 0);
    EXPECT_EQ(okno->ListMista->row(r)->text(1), QStringLiteral("05Hora"));
    EXPECT_EQ(okno->ListMista->row(r)->text(3), QStringLiteral(" 710 m n.m."));

    // A route point's missing place: made under the point's name, which cannot be changed.
    zrus();
    PridejMisto("Ztracené");
    EXPECT_FALSE(MistoPrijato());
    // The fixture owns the dialog, so its controls can still be read after Escape has closed it.
    EXPECT_FALSE(FUzel->ENazev->isEnabled());
    EXPECT_EQ(NajdiUzel("Ztracené"), nullptr);
}

TEST_F(Editace, AddingAPathTurnsTheReversePathAndEditingKeepsItsEnds)
{
    misto("a");
    misto("b");
    // ba refers to the same record throughout: PridejCestu turns and overwrites it, UpravCestu
    // then edits it.
    THrana& ba = cesta("b", "a");
    ba.Delka = "3";
    cesta("c", "d");
    ZmenaUzlu = ZmenaHran = false;
    TTvarCesty tvar;
    tvar.PocetBodu = 1;
    tvar.Vzdalenosti[0] = 0.5;
    tvar.Vysky[0] = 420;
    vDialogu([&tvar](QWidget* w) {
        auto* d = qobject_cast<TFHrana*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nová cesta"));
        EXPECT_EQ(d->EDelka->text(), QStringLiteral("0"));
        // A new path starts with no shape points. The one-point shape is set on the dialog's own
        // Tvar and has to arrive in the record on acceptance.
        EXPECT_EQ(d->Tvar.PocetBodu, 0);
        d->Tvar = tvar;
        d->EDelka->setText("2.5");
        d->CCesta->setCurrentIndex(2);
        QTest::keyClick(d->EDelka, Qt::Key_Return);
    });
    PridejCestu("a", "b");
    ASSERT_TRUE(CestaPrijata());
    EXPECT_TRUE(ZmenaUzlu);
    EXPECT_TRUE(ZmenaHran);
    // b-a becomes a-b in its old position at the front, and c-d is left alone.
    EXPECT_EQ(konce(), (QStringList{"a-b", "c-d"})); // overwritten, not added
    EXPECT_EQ(ba.Delka, QStringLiteral("2.5"));
    EXPECT_EQ(ba.Cesta, 2);
    EXPECT_EQ(ba.Tvar.PocetBodu, 1);
    EXPECT_EQ(ba.Tvar.Vysky[0], 420);

    // A new pair goes to the head of the paths.
    vDialogu([](QWidget* w) { QTest::keyClick(qobject_cast<TFHrana*>(w)->EDelka, Qt::Key_Return); });
    PridejCestu("a", "d");
    EXPECT_EQ(konce(), (QStringList{"a-d", "a-b", "c-d"}));

    ZmenaHran = false;
    vDialogu([](QWidget* w) {
        auto* d = qobject_cast<TFHrana*>(w);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Úprava cesty"));
        EXPECT_EQ(d->EDelka->text(), QStringLiteral("2.5"));
        EXPECT_EQ(d->Uzel1, QStringLiteral("a"));
        d->EDelka->setText("2.7");
        d->HPozn->setText("blato");
        QTest::keyClick(d->EDelka, Qt::Key_Return);
    });
    ASSERT_TRUE(UpravCestu(ba));
    EXPECT_TRUE(ZmenaHran);
    EXPECT_EQ(ba.Delka, QStringLiteral("2.7"));
    EXPECT_EQ(ba.Pozn, QStringLiteral("blato"));
    EXPECT_EQ(ba.Uzel1 + ba.Uzel2, QStringLiteral("ab"));
}

TEST_F(Editace, PlacesListEditsBySelectionAndShowsAccess)
{
    misto("Hora");
    misto("A");
    misto("B");
    cesta("A", "Hora");
    cesta("Hora", "B");
    zalozkaMist();
    platform::RowListView* l = okno->ListMista;

    OpravMisto(); // nothing selected
    ASSERT_EQ(zpravy.shown.size(), 1u);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("Zvolte nejdříve řádek, který chcete opravit."));

    l->selectRow(radekMista("Hora"));
    // rowRect is used in the viewport's coordinates, so the click is sent to the viewport, not to
    // the list.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->rowRect(radekMista("Hora")).center());
    EXPECT_FALSE(okno->LPristup->isHidden());
    // Neighbours are taken from either end of a path: A is the first end of A-Hora, B the second
    // end of Hora-B.
    EXPECT_EQ(okno->LPristup->text(), QStringLiteral("Přístup z A, B"));

    oznameni->profiles = 0;
    vyplnMisto([](TFUzel& d) {
        d.ENazev->setText("Hora nová");
        d.EObr->setText("obr.jpg");
    });
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->rowRect(radekMista("Hora")).center());
    EXPECT_EQ(oznameni->profiles, 1);
    const int r = radekMista("Hora nová");
    ASSERT_GE(r, 0);
    EXPECT_EQ(l->row(r)->text(4), QStringLiteral("ano"));
    EXPECT_EQ(l->rowCount(), 3);
    EXPECT_EQ(konce(), (QStringList{"A-Hora nová", "Hora nová-B"}));

    // Enter in the list edits the selected row too.
    l->selectRow(radekMista("A"));
    l->setFocus();
    QString nazev;
    vDialogu([&nazev](QWidget* w) {
        nazev = qobject_cast<TFUzel*>(w)->ENazev->text();
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(nazev, QStringLiteral("A"));
    // Still 1 from the rename: the cancelled edit reports nothing.
    EXPECT_EQ(oznameni->profiles, 1);
}

TEST_F(Editace, ImageButtonsOfThePlacesTab)
{
    misto("Hora");
    misto("Obec");
    cesta("Hora", "Obec");
    zalozkaMist();
    platform::RowListView* l = okno->ListMista;

    // Held down, the pressed picture stands in; let go over the button, it clicks.
    QString titulek;
    vDialogu([&titulek](QWidget* w) {
        titulek = w->windowTitle();
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    // The press hides TlPridej and shows TlPridej2, so the release is sent to TlPridej2. The
    // dialog opens within this click, and titulek is filled by the time mouseRelease returns.
    QTest::mousePress(okno->TlPridej, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(okno->TlPridej->isHidden());
    EXPECT_FALSE(okno->TlPridej2->isHidden());
    QTest::mouseRelease(okno->TlPridej2, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(okno->TlPridej->isHidden());
    EXPECT_TRUE(okno->TlPridej2->isHidden());
    EXPECT_EQ(titulek, QStringLiteral("Nové místo"));

    const auto klik = [](platform::ImageBox* t, platform::ImageBox* t2) {
        QTest::mousePress(t, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(t2, Qt::LeftButton, {}, QPoint(8, 8));
    };
    klik(okno->TlOprav, okno->TlOprav2);
    ASSERT_EQ(zpravy.shown.size(), 1u);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("Zvolte nejdříve řádek, který chcete opravit."));

    l->selectRow(radekMista("Hora"));
    zpravy.shown.clear();
    // Deleting first asks about the paths. Cancel ends it there: one message, both rows kept and
    // Hora still selected, which the next click relies on.
    zpravy.answers = {MsgResult::Cancel};
    klik(okno->TlSmaz, okno->TlSmaz2);
    ASSERT_EQ(zpravy.shown.size(), 1u);
    EXPECT_EQ(zpravy.shown[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("Přejete si zároveň odstanit i všechny cesty k místu Hora?"));
    EXPECT_EQ(l->rowCount(), 2);

    // No: the place only, after its own question.
    zpravy.shown.clear();
    // Two answers are used up in order: No to the paths leads on to the place's own question,
    // which gets Yes. The path Hora-Obec outlives its place.
    zpravy.answers = {MsgResult::No, MsgResult::Yes};
    klik(okno->TlSmaz, okno->TlSmaz2);
    ASSERT_EQ(zpravy.shown.size(), 2u);
    EXPECT_TRUE(zpravy.shown[1].text.startsWith("Místo bude odstraněno"));
    EXPECT_EQ(mista(), QStringList{"Obec"});
    EXPECT_EQ(konce(), QStringList{"Hora-Obec"});
    EXPECT_EQ(l->rowCount(), 1);
    EXPECT_EQ(radekMista("Hora"), -1);

    // Yes: the place with its paths.
    l->selectRow(0);
    // The remaining row is Obec, the second end of Hora-Obec, so removing it with its paths
    // empties Hrany too, though Hora was gone already. One Yes answers the question about paths,
    // the other the confirmation.
    zpravy.answers = {MsgResult::Yes, MsgResult::Yes};
    klik(okno->TlSmaz, okno->TlSmaz2);
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(Hrany.empty());
    EXPECT_EQ(l->rowCount(), 0);
}

} // namespace

namespace {

TEST_F(Editace, NewPlaceFromTheStartListRefillsIt)
{
    misto("Hora");
    okno->PrepniZalozku(okno->LEdit);
    NovaTrasa();
    NaplnStarty();
    // The number is taken before adding and compared as radku + 1, so the test does not depend on
    // what else the list holds.
    const int radku = okno->ListStartu->rowCount();
    vyplnMisto([](TFUzel& d) { d.ENazev->setText("Chata"); });
    PridejMisto(QString());
    ASSERT_TRUE(MistoPrijato());
    EXPECT_FALSE(okno->Starty->isHidden());
    EXPECT_EQ(okno->ListStartu->rowCount(), radku + 1);
    bool nalezeno = false;
    for (int i = 0; i < okno->ListStartu->rowCount(); ++i)
        nalezeno |= okno->ListStartu->caption(i) == QStringLiteral("Chata");
    EXPECT_TRUE(nalezeno);
}

} // namespace
