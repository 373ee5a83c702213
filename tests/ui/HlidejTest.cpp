/*
 * Throws exceptions out of button slots and a timer callback wrapped by ui::Hlidane and expects
 * each one to end as a single recorded message, with the event loop still working. Every test
 * creates its ScriptedMessages object before it triggers the handler, so the shown list holds the
 * boxes of that scenario alone. The handlers leave traces in counters and flags, which tell a run
 * cut short by the throw from one that reached its end.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

#include "TestSupport.h"
#include "platform/Error.h"
#include "ui/Hlidej.h"

namespace {

using platform::MsgKind;

// A handler that throws at its first run and counts its runs; the line after the throw must
// not run, and the program must take the next click.
struct Obsluha {
    int behu = 0;
    int dokonceno = 0;
    // 0: the program's own error, 1: a library's error, 2: memory ran out.
    int druh = 0;
    void operator()()
    {
        // Counted before the throw, so a run that fails still shows here.
        ++behu;
        if (behu == 1) {
            if (druh == 1)
                throw std::runtime_error("vector::_M_range_check");
            if (druh == 2)
                throw std::bad_alloc();
            throw platform::BrindelError(QStringLiteral("Soubor nelze zapsat."));
        }
        ++dokonceno;
    }
};

} // namespace

TEST(HlidejTest, AThrowingSlotShowsTheErrorBoxAndTheProgramGoesOn)
{
    // A library's English never reaches the user.
    const QString texty[] = {QStringLiteral("Soubor nelze zapsat."),
                             QStringLiteral("Operaci nelze dokončit: nastala vnitřní chyba programu."),
                             QStringLiteral("Operaci nelze dokončit: nedostatek paměti.")};
    for (int druh = 0; druh < 3; ++druh) {
        testsupport::ScriptedMessages zpravy;
        QPushButton tlacitko;
        Obsluha obsluha;
        obsluha.druh = druh;
        QObject::connect(&tlacitko, &QPushButton::clicked, &tlacitko, ui::Hlidane([&] { obsluha(); }));

        tlacitko.click();
        ASSERT_EQ(zpravy.shown.size(), 1u) << druh;
        EXPECT_EQ(zpravy.shown[0].kind, MsgKind::Error);
        EXPECT_EQ(zpravy.shown[0].text, texty[druh]);
        EXPECT_EQ(obsluha.dokonceno, 0);

        // The same connection serves again: behu becomes 2, the throwing branch is skipped, and
        // the message count stays at 1.
        tlacitko.click();
        EXPECT_EQ(obsluha.behu, 2);
        EXPECT_EQ(obsluha.dokonceno, 1);
        EXPECT_EQ(zpravy.shown.size(), 1u);
    }
}

TEST(HlidejTest, SignalArgumentsReachAHandlerThatTakesThem)
{
    testsupport::ScriptedMessages zpravy;
    QPushButton tlacitko;
    // Without this the button would emit no toggled signal and the handler would never run.
    tlacitko.setCheckable(true);
    bool videno = false;
    QObject::connect(&tlacitko, &QPushButton::toggled, &tlacitko, ui::Hlidane([&](bool zapnuto) {
        videno = zapnuto;
        throw platform::BrindelError(QStringLiteral("chyba"));
    }));
    tlacitko.toggle();
    EXPECT_TRUE(videno);
    EXPECT_EQ(zpravy.shown.size(), 1u);
}

TEST(HlidejTest, ATimerCallbackIsGuardedToo)
{
    testsupport::ScriptedMessages zpravy;
    bool dalsi = false;
    QTimer::singleShot(0, ui::Hlidane([] { throw platform::BrindelError(QStringLiteral("časovač")); }));
    // Due at the same time as the throwing timer; it must fire even so.
    QTimer::singleShot(0, [&] { dalsi = true; });
    QTest::qWait(20);
    ASSERT_EQ(zpravy.shown.size(), 1u);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("časovač"));
    EXPECT_TRUE(dalsi);
    EXPECT_TRUE(ui::Hlidej([] {}));
}
