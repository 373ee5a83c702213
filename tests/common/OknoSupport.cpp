/*
 * Sets up and tears down the main window around a test, resetting the global network, route and
 * region on both sides so that one test leaves nothing to the next.
 */
#include "OknoSupport.h"

#include <QApplication>
#include <QTest>

#include "database/Model.h"
#include "planning/Trasa.h"
#include "platform/SettingsStore.h"

namespace testsupport {

namespace {
void vycisti()
{
    VymazDatabazi();
    BodyTrasy.clear();
    JmenoTrasy.clear();
    PrvniZobrazeny = 1;
}
} // namespace

void OknoTest::otevri(const QString& oblast, bool zobrazit)
{
    platform::SettingsStore().clear();
    vycisti();
    JmenoOblasti = oblast;
    okno = std::make_unique<Tform1>();
    form1 = okno.get();
    if (zobrazit) {
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    }
}

void OknoTest::zavri()
{
    if (QWidget* nabidka = QApplication::activePopupWidget())
        nabidka->close();
    // Cleared before the window is destroyed, so form1 never points at a dead window.
    form1 = nullptr;
    okno.reset();
    vycisti();
    JmenoOblasti.clear();
}

} // namespace testsupport
