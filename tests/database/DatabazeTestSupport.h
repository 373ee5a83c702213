#pragma once
// A clean network in a temporary program folder for every test, and raw record building that
// does not go through the program's own writer.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>

#include "TestSupport.h"
#include "database/Oznameni.h"
#include "database/Model.h"

class DatabazeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VymazDatabazi();
        JmenoOblasti = QStringLiteral("Zkušební");
    }
    void TearDown() override
    {
        VymazDatabazi();
        JmenoOblasti.clear();
    }
    QString souborOblasti(const QString& pripona) const
    {
        return slozka.file(JmenoOblasti + "/" + JmenoOblasti + pripona);
    }
    testsupport::ProgramFolder slozka;
};

// Byte-level building of records, independent of the program's encoder.
namespace surove {
inline void bajty(QByteArray& z, int offset, std::initializer_list<int> b)
{
    int i = offset;
    for (int v : b)
        z[i++] = char(v);
}
// A length byte followed by the given cp1250 bytes.
inline void text(QByteArray& z, int offset, const QByteArray& obsah)
{
    z[offset] = char(obsah.size());
    for (int i = 0; i < obsah.size(); ++i)
        z[offset + 1 + i] = obsah[i];
}
inline void int32(QByteArray& z, int offset, qint32 v)
{
    const auto u = quint32(v);
    bajty(z, offset, {int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int(u >> 24)});
}
} // namespace surove
