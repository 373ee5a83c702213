#pragma once
// The main window for the tests of windows: one made for each test, on an empty network and
// route in a region of the test's naming, with fresh settings; gone with them at the end.
#include <QString>
#include <gtest/gtest.h>
#include <memory>

#include "ui/Panel.h"

namespace testsupport {

class OknoTest : public ::testing::Test {
protected:
    void SetUp() override { otevri(); }
    void TearDown() override { zavri(); }

    // Makes the window as form1; `zobrazit` puts it on screen and waits until it is there.
    void otevri(const QString& oblast = QStringLiteral("Pokus"), bool zobrazit = false);
    // Closes an open menu and the window; empties the network, the route and the region.
    void zavri();

    std::unique_ptr<Tform1> okno;
};

} // namespace testsupport
