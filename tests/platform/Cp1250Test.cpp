#include <gtest/gtest.h>
#include <iconv.h>

#include "platform/Cp1250.h"

using namespace platform;

// The table must agree with the system's own code-page converter on every defined byte.
TEST(Cp1250, AgreesWithIconvOnEveryDefinedByte)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char16_t out[2] = {};
        char* pin = &in;
        char* pout = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<size_t>(-1))
            continue; // undefined in the code page
        const QString ours = fromCp1250(QByteArray(1, in));
        EXPECT_EQ(ours.at(0).unicode(), out[0]) << "byte " << b;
    }
    iconv_close(cd);
}

TEST(Cp1250, EveryByteSurvivesReadAndWrite)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(toCp1250(fromCp1250(all)), all);
}

TEST(Cp1250, CzechAndSlovakLettersAndMissingCharacters)
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň ÚĎÁBELSKÉ ĽÔ ŕ");
    EXPECT_EQ(fromCp1250(toCp1250(text)), text);
    EXPECT_EQ(toCp1250(QStringLiteral("a€b")), QByteArray("a\x80" "b"));
    // Characters the code page lacks, one of them outside the basic plane, become one "?".
    EXPECT_EQ(toCp1250(QStringLiteral("Ж") + QString::fromUtf8("\xF0\x9F\x9A\xB2") + "x"), QByteArray("??x"));
}

TEST(Cp1250, LowerCasingCoversCodePageLetters)
{
    EXPECT_EQ(lowerCp1250(QStringLiteral("ŽLUŤOUČKÝ ĽADOVÝ ŘÍP ŮĎŇ")), QStringLiteral("žluťoučký ľadový říp ůďň"));
}
