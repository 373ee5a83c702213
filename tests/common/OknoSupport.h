#pragma once
// The main window for the tests of windows: one made for each test, on an empty network and
// route in a region of the test's naming, with fresh settings; gone with them at the end.
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "planning/UpravaNavazujiciho.h"
#include "ui/NovaHrana.h"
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

// The connected-place dialog answered by the test, installed as FUzelHrana while it lives:
// `odpoved` sees the fields the route's code filled, may change them, and says whether the
// dialog was accepted. Without an answer the dialog counts as cancelled.
class SkriptUzelHrana : public TFUzelHrana {
public:
    SkriptUzelHrana() { FUzelHrana = this; }
    ~SkriptUzelHrana() override
    {
        if (FUzelHrana == this)
            FUzelHrana = nullptr;
    }
    bool Zobraz(PoleUzelHrana& pole) override { return odpoved && odpoved(pole); }
    std::function<bool(PoleUzelHrana&)> odpoved;
};

} // namespace testsupport
