/*
 * Gives the route file's tests a clean set of route globals and a file they can reach in two ways.
 * A test puts raw bytes on disk with write() or lets the route functions save, then looks at the
 * result through bytes() and value(), past the functions under test. Messages are collected in
 * shown and answered from a list prepared with answer().
 */
#pragma once
// The route file's tests share a region "Beskydy" in a temporary program folder, raw file
// access and the messages shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <optional>

#include "TestSupport.h"
#include "database/Model.h"
#include "planning/Trasa.h"
#include "planning/TrasaSoub.h"
#include "platform/Error.h"
#include "platform/IniStore.h"
#include "platform/Messages.h"

using platform::MessageShown;
using platform::MsgButtons;
using platform::MsgKind;
using platform::MsgResult;

namespace trasasoub {

// "Čertův mlýn" in code page 1250.
inline const QByteArray kCertuvCp = QByteArray("\xC8" "ert\xF9v ml\xFD" "n");
inline const QString kCertuv = QStringLiteral("Čertův mlýn");

// Every line ends in CRLF, the last one too, so the results can be joined with further sections.
inline QByteArray lines(std::initializer_list<const char*> ls)
{
    QByteArray out;
    for (const char* l : ls)
        out += QByteArray(l) + "\r\n";
    return out;
}

inline QStringList names(std::initializer_list<const char*> ns)
{
    QStringList out;
    for (const char* n : ns)
        out << QString::fromUtf8(n);
    return out;
}

inline QStringList routePoints()
{
    QStringList out;
    for (const TBod& b : BodyTrasy)
        out << b.Nazev;
    return out;
}

// Replaces only the points; the route's name and the network stay as they are.
inline void setRoute(const QStringList& points)
{
    BodyTrasy.clear();
    for (const QString& p : points)
        BodyTrasy.push_back(TBod{p});
}

class TrasaSoubZaklad : public ::testing::Test {
protected:
    void SetUp() override
    {
        JmenoOblasti = QStringLiteral("Beskydy");
        Uzly.clear();
        Hrany.clear();
        BodyTrasy.clear();
        JmenoTrasy.clear();
        PrvniZobrazeny = 1;
        ListTrasyKlic = 1;
    }
    void TearDown() override
    {
        // The responder installed by answer() holds this fixture's address, so it has to go before
        // the fixture does.
        platform::setMessageResponder(nullptr);
        Hrany.clear();
        BodyTrasy.clear();
        JmenoTrasy.clear();
    }

    QString trs() const { return prog.file("Beskydy/Beskydy.Trs"); }
    void write(const QByteArray& bytes) const { testsupport::writeBytes(trs(), bytes); }
    QByteArray bytes() const { return testsupport::readBytes(trs()); }
    QString value(const QString& section, const QString& key) const
    {
        return platform::IniStore(trs()).readString(section, key, QStringLiteral("<none>"));
    }
    // The messages shown until the end of the test, each answered with the next answer.
    void answer(std::vector<MsgResult> answers)
    {
        // The lambda keeps its own copy of the answers and its position in them, hence mutable.
        // Once they run out, further messages get Cancel.
        platform::setMessageResponder([this, answers, i = std::size_t(0)](const MessageShown& m) mutable {
            shown.push_back(m);
            return i < answers.size() ? answers[i++] : MsgResult::Cancel;
        });
    }

    testsupport::ProgramFolder prog;
    std::vector<MessageShown> shown;
};

// Four routes; route 2 is longer and route 4 has a description.
inline const QByteArray kFourRoutes = lines({"[Zaklad]", "Pocet=4", "", "[1]", "Nazev=Jedna", "Pocet=1", "1=A", "",
                                      "[2]", "Nazev=Dva", "Pozn=druha", "Pocet=5", "1=A", "2=B", "3=C", "4=D", "5=E", "",
                                      "[3]", "Nazev=Tri", "Pocet=0", "",
                                      "[4]", "Nazev=Ctyri", "Pozn=ctvrta", "Pocet=3", "1=X", "2=Y", "3=Z", "7=stale"});

} // namespace trasasoub
