#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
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
    QString chyba = QStringLiteral("Soubor nelze zapsat.");
    bool standardni = false;
    void operator()()
    {
        ++behu;
        if (behu == 1) {
            if (standardni)
                throw std::runtime_error("bad_alloc");
            throw platform::BrindelError(chyba);
        }
        ++dokonceno;
    }
};

} // namespace

TEST(HlidejTest, AThrowingSlotShowsTheErrorBoxAndTheProgramGoesOn)
{
    for (bool standardni : {false, true}) {
        testsupport::ScriptedMessages zpravy;
        QPushButton tlacitko;
        Obsluha obsluha;
        obsluha.standardni = standardni;
        QObject::connect(&tlacitko, &QPushButton::clicked, &tlacitko, ui::Hlidane([&] { obsluha(); }));

        tlacitko.click();
        ASSERT_EQ(zpravy.shown.size(), 1u) << standardni;
        EXPECT_EQ(zpravy.shown[0].kind, MsgKind::Error);
        EXPECT_EQ(zpravy.shown[0].text, standardni ? QStringLiteral("bad_alloc") : obsluha.chyba);
        EXPECT_EQ(obsluha.dokonceno, 0);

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
    QTimer::singleShot(0, [&] { dalsi = true; });
    QTest::qWait(20);
    ASSERT_EQ(zpravy.shown.size(), 1u);
    EXPECT_EQ(zpravy.shown[0].text, QStringLiteral("časovač"));
    EXPECT_TRUE(dalsi);
    EXPECT_TRUE(ui::Hlidej([] {}));
}
