// The export dialog, the preview window and the two menu commands as a user meets them:
// typing sizes, the save dialog and its questions, and the files they leave.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "database/Model.h"
#include "output/Expo.h"
#include "output/Ozi.h"
#include "output/okna/Expo.h"
#include "output/okna/Ozi.h"
#include "output/okna/Ukazka.h"
#include "planning/Trasa.h"
#include "platform/Jpeg.h"
#include "platform/okna/ImageBox.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Panel.h"

namespace {

using Krok = std::function<void(QWidget*)>;

// Acts on every modal window as it is shown, one step per showing, from that window's own
// loop; a window shown when no step is left is closed, so that a test never hangs.
class Kroky : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget, so windows
    // opened deep inside a command are reached without the test holding a pointer to them.
    Kroky() { qApp->installEventFilter(this); }
    ~Kroky() override { qApp->removeEventFilter(this); }
    // Steps are used up in the order they were added, one per modal window. A running step may add
    // more, because it has already been taken out of the queue; that is how nested windows are
    // answered.
    void pridej(Krok k) { kroky.push_back(std::move(k)); }
    std::vector<QString> videno; // class names of the windows shown
    bool zbyva() const { return !kroky.empty(); }

protected:
    // Only observes: the result comes from the base class, so the window still receives its Show
    // event as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            // Child widgets get Show events too, and non-modal windows need no answer; neither may
            // use up a step.
            if (w->isWindow() && w->isModal()) {
                videno.push_back(QString::fromLatin1(w->metaObject()->className()));
                // The fallback rejects dialogs only, hence the cast. The window's name has been
                // recorded by then, so an unexpected window still shows up in a comparison of
                // videno.
                Krok k = kroky.empty() ? Krok([](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); })
                                       : std::move(kroky.front());
                // Moving from front() leaves an emptied element in the queue, which has to be
                // popped. The check is needed because the fallback branch comes here with nothing
                // to pop.
                if (!kroky.empty())
                    kroky.pop_front();
                QPointer<QWidget> cil(w);
                // The zero timer fires once the window's own event loop runs. Closing the window
                // right here, within its Show event, would come before exec() has a loop to leave.
                QTimer::singleShot(0, w, [k, cil] {
                    if (cil)
                        k(cil);
                });
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::deque<Krok> kroky;
};

// The save dialog answered with a file name.
Krok vyber(const QString& soubor)
{
    // The name is captured by value, since the step runs long after vyber has returned.
    return [soubor](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        // The dialog leaves a name field that has the focus as the user typed it.
        if (QWidget* f = d->focusWidget())
            f->clearFocus();
        d->selectFile(soubor);
        // QFileDialog::accept is protected, while QDialog::accept is public and virtual; the cast
        // gives access and the file dialog's own override still runs.
        static_cast<QDialog*>(d)->accept();
    };
}
Krok zrus()
{
    return [](QWidget* w) { static_cast<QDialog*>(w)->reject(); };
}

// Fixture with two places joined by one path, plus a fresh export dialog and preview window per
// test. The route starts empty, so a test that needs one calls trasa() first. Dialog steps run
// nested inside otevri, and the messages they cause collect in zpravy.
class ExpoOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database and the route are globals that outlive a test, so they are cleared here as
        // well as in TearDown.
        VymazDatabazi();
        BodyTrasy.clear();
        testsupport::misto(QStringLiteral("Dolní Bečva"), QStringLiteral("480")).Y = 49.45;
        testsupport::misto(QStringLiteral("Radhošť"), QStringLiteral("1129")).Y = 49.49;
        testsupport::cesta(QStringLiteral("Dolní Bečva"), QStringLiteral("Radhošť"), QStringLiteral("7.50"));
        ukazka = std::make_unique<TFUkazka>();
        // The globals only borrow the windows; the unique_ptr members own them.
        FUkazka = ukazka.get();
        dialog = std::make_unique<TFExport>();
        FExport = dialog.get();
    }
    void TearDown() override
    {
        // The globals are cleared before the windows are destroyed, so that they never point to a
        // deleted object.
        FExport = nullptr;
        FUkazka = nullptr;
        dialog.reset();
        ukazka.reset();
        // Two tests call UlozOzi with a parent widget local to their body, which is already gone
        // when this runs.
        ZapomenUlozOzi();
        VymazDatabazi();
        BodyTrasy.clear();
    }
    static void trasa()
    {
        // Two points are the fewest that the export commands accept.
        BodyTrasy = {TBod{QStringLiteral("Dolní Bečva")}, TBod{QStringLiteral("Radhošť")}};
    }
    static void napis(platform::SpinEdit* s, const QString& text)
    {
        // Taking the focus also makes the previously edited field lose it, which is what forces
        // that field's value into range. The text typed below stays as typed until this field is
        // left in turn.
        s->setFocus();
        s->selectAll();
        QTest::keyClick(s, Qt::Key_Backspace);
        QTest::keyClicks(s, text);
    }
    // The export dialog opened from the menu; the first step acts on it.
    void otevri(Krok naDialog)
    {
        // The step must be queued before the command runs, because the command returns only after
        // the dialog has closed. For the same reason callers may capture their locals by
        // reference.
        kroky.pridej([naDialog](QWidget* w) {
            w->activateWindow();
            // Focus changes and key handling depend on the window being active, so the step waits
            // for that before acting.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            naDialog(w);
        });
        MExportDoObrazkuClick();
        // A step left over means that fewer windows opened than the test had prepared for.
        EXPECT_FALSE(kroky.zbyva()) << "a window that was awaited did not show";
        EXPECT_FALSE(dialog->isVisible());
    }
    static QImage obrazek(int W, int H)
    {
        // The expected picture comes from the drawing function itself, so the tests check size and
        // delivery, not the look of the profile.
        QImage i;
        KresliObrazekProfilu(i, W, H);
        return i;
    }

    testsupport::ScriptedMessages zpravy;
    testsupport::ProgramFolder slozka;
    Kroky kroky;
    std::unique_ptr<TFUkazka> ukazka;
    std::unique_ptr<TFExport> dialog;
};

TEST_F(ExpoOkna, BothCommandsRefuseARouteOfFewerThanTwoPoints)
{
    BodyTrasy = {TBod{QStringLiteral("Radhošť")}};
    MExportDoObrazkuClick();
    MExportdoOziClick();
    ASSERT_EQ(zpravy.shown.size(), 2u);
    for (const auto& z : zpravy.shown) {
        EXPECT_EQ(z.kind, platform::MsgKind::Information);
        EXPECT_EQ(z.text, QStringLiteral("Není vytvořena nebo otevřena žádná trasa."));
    }
    // The refusals reach the scripted messages only; no modal window opens.
    EXPECT_TRUE(kroky.videno.empty());
}

TEST_F(ExpoOkna, TheDialogStartsAt640By200AndKeepsWhatWasTyped)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export do obrázku"));
    EXPECT_EQ(dialog->size(), QSize(281, 107));
    EXPECT_EQ(dialog->SWidth->Text(), QStringLiteral("640"));
    EXPECT_EQ(dialog->SHeight->Text(), QStringLiteral("200"));
    trasa();
    otevri([this](QWidget*) {
        napis(dialog->SWidth, QStringLiteral("900"));
        QTest::keyClick(dialog->BStorno, Qt::Key_Escape);
    });
    otevri([this](QWidget*) {
        // The same dialog object is shown again, so the 900 typed before the cancel is still
        // there.
        EXPECT_EQ(dialog->SWidth->Value(), 900);
        dialog->BStorno->click();
    });
    EXPECT_TRUE(zpravy.shown.empty());
}

// The order matters: Enter checks the text as typed, so 5000 gives a message and stays; moving to
// the height then forces the width to 2000. Enter on a height of 50 gives the second message, and
// the click on OK forces 50 up to 100, so no third one appears.
TEST_F(ExpoOkna, EnterIn5000GivesTheSizeMessageWhileOkFirstForcesTheValueTo2000)
{
    trasa();
    otevri([this](QWidget*) {
        napis(dialog->SWidth, QStringLiteral("5000"));
        QTest::keyClick(dialog->SWidth, Qt::Key_Return);
        ASSERT_EQ(zpravy.shown.size(), 1u);
        EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("Zdejte, prosím, rozměry obrázku v rozmezí 100 - 2000 bodů."));
        EXPECT_TRUE(dialog->isVisible());
        napis(dialog->SHeight, QStringLiteral("50")); // leaving the width forces it
        EXPECT_EQ(dialog->SWidth->Text(), QStringLiteral("2000"));
        QTest::keyClick(dialog->SHeight, Qt::Key_Enter);
        EXPECT_EQ(zpravy.shown.size(), 2u);
        // A click moves the focus first, so the height is 100 by the time the save asks.
        kroky.pridej(zrus());
        // A simulated mouse click is needed here, since BOK->click() would press the button
        // without moving the focus.
        QTest::mouseClick(dialog->BOK, Qt::LeftButton);
        EXPECT_EQ(dialog->SHeight->Value(), 100);
        EXPECT_EQ(zpravy.shown.size(), 2u);
        EXPECT_TRUE(dialog->isVisible()); // the cancelled save dialog leaves it open
        QTest::keyClick(dialog->SWidth, Qt::Key_Escape);
    });
    // A single save dialog proves that neither Enter got past the size check.
    EXPECT_EQ(kroky.videno, (std::vector<QString>{"TFExport", "QFileDialog"}));
}

TEST_F(ExpoOkna, ThePreviewShowsTheWholePictureOfTheNewSizeAndClosesOnAClickOrEsc)
{
    trasa();
    const QString jpg = slozka.file("prvni.jpg");
    // The first export draws at the default 640 by 200, so the later preview would fail if it
    // reused that picture.
    otevri([&](QWidget*) {
        kroky.pridej(vyber(jpg));
        dialog->BOK->click();
    });
    ASSERT_TRUE(QFileInfo::exists(jpg));
    otevri([&](QWidget*) {
        napis(dialog->SWidth, QStringLiteral("800"));
        napis(dialog->SHeight, QStringLiteral("300"));
        kroky.pridej([&](QWidget* w) {
            EXPECT_EQ(w, ukazka.get());
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Náhled"));
            EXPECT_EQ(w->size(), QSize(800, 300));
            // The image box has the largest permitted size, 2000 by 2000, and the 800 by 300
            // window shows only its top left part, which the picture fills exactly.
            EXPECT_EQ(ukazka->ImUkazka->geometry(), QRect(0, 0, 2000, 2000));
            EXPECT_EQ(ukazka->ImUkazka->picture(), obrazek(800, 300));
            // What the window shows is the whole picture.
            EXPECT_EQ(w->grab().toImage().convertToFormat(QImage::Format_RGB32), obrazek(800, 300));
            QTest::mouseClick(ukazka->ImUkazka, Qt::LeftButton, {}, QPoint(400, 150));
        });
        // Returns only after the preview has closed, so its step has run before the next line.
        QTest::mouseClick(dialog->BNahled, Qt::LeftButton);
        EXPECT_FALSE(ukazka->isVisible());
        EXPECT_TRUE(dialog->isVisible());
        kroky.pridej([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        dialog->BNahled->click();
        EXPECT_FALSE(ukazka->isVisible());
        dialog->reject();
    });
    EXPECT_EQ(kroky.videno, (std::vector<QString>{"TFExport", "QFileDialog", "TFExport", "TFUkazka", "TFUkazka"}));
}

TEST_F(ExpoOkna, TheSavedFilesAreThePreviewedPictureInAnyLetterCaseOfTheExtension)
{
    trasa();
    for (const char* jmeno : {"a.jpg", "b.Jpg", "c.JPG", "d.bmp", "e.BMP"}) {
        const QString soubor = slozka.file(jmeno);
        otevri([&](QWidget*) {
            // A size unlike the default 640 by 200, so a file written at the default size would be
            // noticed.
            napis(dialog->SWidth, QStringLiteral("321"));
            napis(dialog->SHeight, QStringLiteral("123"));
            kroky.pridej([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
            dialog->BNahled->click();
            kroky.pridej(vyber(soubor));
            dialog->BOK->click();
        });
        // The image box keeps its picture after the preview closes, so it can be compared with the
        // file written afterwards.
        const QImage nahled = ukazka->ImUkazka->picture();
        ASSERT_EQ(nahled.size(), QSize(321, 123));
        const QByteArray b = testsupport::readBytes(soubor);
        if (QByteArray(jmeno).toLower().endsWith(".bmp")) {
            // Equality with the encoder's bytes alone would not show that the file is readable, so
            // Qt decodes it as well.
            EXPECT_EQ(b, BmpBajty(nahled)) << jmeno;
            QImage precteny;
            ASSERT_TRUE(precteny.loadFromData(b, "BMP")) << jmeno;
            EXPECT_EQ(precteny.convertToFormat(QImage::Format_RGB32), nahled) << jmeno;
        } else {
            EXPECT_EQ(b, platform::encodeJpeg(nahled, 90)) << jmeno;
            const QImage zpet = platform::decodeJpeg(b, soubor);
            ASSERT_EQ(zpet.size(), nahled.size());
            // JPEG is lossy, so the mean grey difference per pixel is measured instead of
            // equality: 321 x 123 = 39483 pixels, so the sum must stay below 78966.
            double rozdil = 0;
            for (int y = 0; y < zpet.height(); ++y)
                for (int x = 0; x < zpet.width(); ++x)
                    rozdil += std::abs(qGray(zpet.pixel(x, y)) - qGray(nahled.pixel(x, y)));
            EXPECT_LT(rozdil / (zpet.width() * zpet.height()), 2.0) << jmeno;
        }
    }
    EXPECT_TRUE(zpravy.shown.empty());
}

TEST_F(ExpoOkna, ANameTypedWithoutAnExtensionIsSavedAsABitmap)
{
    // The suffix is added with its letter case as given, so "profil" becomes "profil.Bmp",
    // although the JPEG filter is the one selected at first.
    EXPECT_EQ(dialog->SaveDialog1->defaultSuffix(), QStringLiteral("Bmp"));
    trasa();
    otevri([&](QWidget*) {
        kroky.pridej(vyber(slozka.file("profil")));
        dialog->BOK->click();
    });
    EXPECT_FALSE(QFileInfo::exists(slozka.file("profil")));
    EXPECT_EQ(testsupport::readBytes(slozka.file("profil.Bmp")), BmpBajty(obrazek(640, 200)));
    EXPECT_TRUE(zpravy.shown.empty());
}

// Enter on the button that has the focus presses it, as in the program's other dialogs.
TEST_F(ExpoOkna, EnterOnAFocusedButtonPressesIt)
{
    trasa();
    const struct {
        // A pointer to member, applied to the fixture's dialog inside the loop.
        QPushButton* TFExport::*tlacitko;
        Qt::Key klavesa;
        std::vector<QString> okna; // shown after the dialog
        bool zustavaOtevren;
    } pripady[] = {
        {&TFExport::BOK, Qt::Key_Return, {"QFileDialog"}, true},
        {&TFExport::BNahled, Qt::Key_Enter, {"TFUkazka"}, true},
        {&TFExport::BStorno, Qt::Key_Return, {}, false},
    };
    for (const auto& p : pripady) {
        // The list grows with every showing, so each case starts it anew.
        kroky.videno.clear();
        QPushButton* b = dialog.get()->*p.tlacitko;
        otevri([&](QWidget* w) {
            // The save dialog of the case before may still count as the active window.
            EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
            b->setFocus();
            EXPECT_TRUE(b->hasFocus()) << b->text().toStdString();
            // BStorno opens no further window; a step queued for it would be left over and fail
            // the check in otevri.
            if (!p.okna.empty())
                kroky.pridej(zrus());
            QTest::keyClick(b, p.klavesa);
            EXPECT_EQ(dialog->isVisible(), p.zustavaOtevren) << b->text().toStdString();
            dialog->reject();
        });
        std::vector<QString> okna{"TFExport"};
        okna.insert(okna.end(), p.okna.begin(), p.okna.end());
        EXPECT_EQ(kroky.videno, okna) << b->text().toStdString();
    }
    EXPECT_TRUE(zpravy.shown.empty());
}

TEST_F(ExpoOkna, NoToTheOverwriteQuestionAsksForTheFileAgainAndYesOverwrites)
{
    trasa();
    const QString soubor = slozka.file("profil.bmp");
    testsupport::writeBytes(soubor, "stary");
    // The answers are used in order: No brings the save dialog back, Yes lets the write go ahead.
    zpravy.answers = {platform::MsgResult::No, platform::MsgResult::Yes};
    otevri([&](QWidget*) {
        kroky.pridej(vyber(soubor));
        kroky.pridej([&](QWidget* w) {
            // Shown again with the chosen name kept.
            auto* d = static_cast<QFileDialog*>(w);
            EXPECT_EQ(d->selectedFiles().value(0), soubor);
            static_cast<QDialog*>(d)->accept();
        });
        dialog->BOK->click();
    });
    // One question per accepted save dialog, so two in all.
    ASSERT_EQ(zpravy.shown.size(), 2u);
    EXPECT_EQ(zpravy.shown[0].kind, platform::MsgKind::Confirmation);
    EXPECT_EQ(zpravy.shown[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("Zadaný soubor již existuje. Přejete si jej přepsat?"));
    EXPECT_EQ(testsupport::readBytes(soubor), BmpBajty(obrazek(640, 200)));
}

TEST_F(ExpoOkna, AnUnknownFormatOrAFailedWriteKeepsTheDialogOpenAndTheOldFileWhole)
{
    trasa();
    // The doubled extension counts as an unknown format although the name ends in .jpg. The
    // overwrite question comes first, so the format message is the second one shown.
    const QString dvakrat = slozka.file("a.jpg.jpg");
    testsupport::writeBytes(dvakrat, "stary");
    zpravy.answers = {platform::MsgResult::Yes};
    otevri([&](QWidget*) {
        kroky.pridej(vyber(dvakrat));
        dialog->BOK->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    EXPECT_EQ(testsupport::readBytes(dvakrat), "stary");
    ASSERT_EQ(zpravy.shown.size(), 2u);
    EXPECT_EQ(zpravy.shown[1].text,
              QStringLiteral("Bylo zadáno uložení do neznámého formátu. Podporovany jsou pouze JPG a BMP."));

    testsupport::TinyDisk disk(64);
    // Only the full-disk half is skipped; the checks above have already run.
    if (!disk.available())
        GTEST_SKIP() << "mounting a tiny disk needs root";
    const QString plny = disk.path() + "profil.jpg";
    testsupport::writeBytes(plny, "stary");
    // Filled only after the old file is in place, so the old content fits and the new picture does
    // not.
    disk.fill();
    // Cleared so that the indexes below count from this half of the test.
    zpravy.shown.clear();
    zpravy.answers = {platform::MsgResult::Yes};
    otevri([&](QWidget*) {
        kroky.pridej(vyber(plny));
        dialog->BOK->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    EXPECT_EQ(testsupport::readBytes(plny), "stary");
    ASSERT_EQ(zpravy.shown.size(), 2u);
    EXPECT_EQ(zpravy.shown[1].kind, platform::MsgKind::Error);
    EXPECT_TRUE(zpravy.shown[1].text.contains(plny)) << zpravy.shown[1].text.toStdString();
}

TEST_F(ExpoOkna, TheSaveDialogsOfferTheirTwoFileTypes)
{
    EXPECT_EQ(dialog->SaveDialog1->nameFilters(),
              (QStringList{QStringLiteral("Obrázek JPEG (*.Jpg)"), QStringLiteral("Obrázek Windows bitmap (*.Bmp)")}));
    EXPECT_EQ(dialog->SaveDialog1->selectedNameFilter(), QStringLiteral("Obrázek JPEG (*.Jpg)"));
    QWidget rodic;
    QFileDialog* ozi = UlozOzi(&rodic);
    EXPECT_EQ(ozi->windowTitle(), QStringLiteral("Export do OziExploreru"));
    EXPECT_EQ(ozi->nameFilters(), (QStringList{QStringLiteral("OziExplorer Track (*.plt)"),
                                               QStringLiteral("OziExplorer Waypoints (*.wpt)")}));
    EXPECT_EQ(ozi->defaultSuffix(), QStringLiteral("plt"));
}

TEST_F(ExpoOkna, OziOverwriteQuestionNamesTheFileAndItsThreeAnswersAct)
{
    trasa();
    QWidget rodic;
    UlozOzi(&rodic);
    const QString soubor = slozka.file("výlet.plt");
    testsupport::writeBytes(soubor, "stary");
    // No asks again, Cancel stops.
    zpravy.answers = {platform::MsgResult::No, platform::MsgResult::Cancel};
    // Two showings are prepared: No to the first question opens the dialog again, Cancel to the
    // second ends the command without a third.
    kroky.pridej(vyber(soubor));
    kroky.pridej(vyber(soubor));
    MExportdoOziClick();
    EXPECT_EQ(testsupport::readBytes(soubor), "stary");
    ASSERT_EQ(zpravy.shown.size(), 2u);
    EXPECT_EQ(zpravy.shown[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("Přejete si soubor \"") + soubor + QStringLiteral("\" skutečně přepsat?"));
    // Yes writes.
    zpravy.answers = {platform::MsgResult::Yes};
    kroky.pridej(vyber(soubor));
    MExportdoOziClick();
    EXPECT_EQ(testsupport::readBytes(soubor), TextOzi(FormatOzi::Trasa));
    // A new file is written without a question; cancelling the dialog writes nothing.
    kroky.pridej(vyber(slozka.file("body.WPT")));
    MExportdoOziClick();
    // The extension picks the format whatever its letter case: .WPT gives the waypoint text, .plt
    // above the track text.
    EXPECT_EQ(testsupport::readBytes(slozka.file("body.WPT")), TextOzi(FormatOzi::Body));
    kroky.pridej(zrus());
    MExportdoOziClick();
    // Two questions from the first command and one from the overwrite; the new file and the
    // cancelled dialog add none.
    EXPECT_EQ(zpravy.shown.size(), 3u);
    // Two save dialogs for the first command and one for each of the three after it.
    EXPECT_EQ(kroky.videno.size(), 5u);
}

TEST_F(ExpoOkna, TheRouteMenuHoldsBothExportsBeforePrinting)
{
    testsupport::ProgramFolder program;
    JmenoOblasti = QStringLiteral("Test");
    auto okno = std::make_unique<Tform1>();
    form1 = okno.get();
    QStringList texty;
    // The menu is flattened to a list of texts with "-" for separators, so that neighbours can be
    // compared by index.
    for (QAction* a : okno->PopTrasa->actions())
        texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const qsizetype obrazek = texty.indexOf(QStringLiteral("Export do obrázku..."));
    // At least 1 rules out both "not found" (-1) and the first position, where obrazek - 1 below
    // would be out of range.
    ASSERT_GE(obrazek, 1) << texty.join(u'|').toStdString();
    EXPECT_EQ(texty[obrazek - 1], QStringLiteral("-"));
    // value() gives an empty string past the end of the list, so a missing entry fails the
    // comparison instead of being read out of range.
    EXPECT_EQ(texty.value(obrazek + 1), QStringLiteral("Export do OziExploreru (beta)..."));
    EXPECT_EQ(texty.value(obrazek + 2), QStringLiteral("Tisk"));
    EXPECT_EQ(okno->MExportDoObrazku->text(), texty[obrazek]);
    // With a single point each command stops at its refusal, so two messages prove that both menu
    // actions are connected without any dialog opening.
    BodyTrasy = {TBod{QStringLiteral("Radhošť")}};
    okno->MExportDoObrazku->trigger();
    okno->MExportdoOzi->trigger();
    EXPECT_EQ(zpravy.shown.size(), 2u);
    // Cleared while okno is still alive, since okno is destroyed at the end of the test and the
    // global would dangle.
    form1 = nullptr;
}

} // namespace
