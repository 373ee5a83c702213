#include <gtest/gtest.h>

#include <QStringList>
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

// The comparison without a lowered copy must say exactly what lowering both would: for every
// character of the basic plane against itself, its capital and its lowered form, and for the
// texts whose lowering changes their length or that reach beyond the basic plane.
TEST(Cp1250, ComparingWithALoweredTextAgreesWithLowering)
{
    const auto shoda = [](const QString& a, const QString& b) {
        return equalsLoweredCp1250(a, lowerCp1250(b)) == (lowerCp1250(a) == lowerCp1250(b));
    };
    for (char32_t u = 0; u < 0x10000; ++u) {
        const QChar c(char16_t(u & 0xFFFF));
        if (c.isSurrogate())
            continue;
        const QString s(c);
        for (const QString& t : {s, s.toUpper(), s.toLower(), QStringLiteral("a"), QStringLiteral("x") + s})
            ASSERT_TRUE(shoda(s, t) && shoda(t, s)) << int(u);
    }
    const QString deseret = QString::fromUtf8("\xF0\x90\x90\x80"); // U+10400, lowered U+10428
    const QStringList texty = {"", "Tišnov", "TIŠNOV", "tišnov", "Tisnov", "Tišnova", "İstanbul", "istanbul",
                               QString::fromUtf8("i\xCC\x87stanbul"), "İ", "i", deseret + "x",
                               QString::fromUtf8("\xF0\x90\x90\xA8") + "X", deseret};
    for (const QString& a : texty)
        for (const QString& b : texty)
            EXPECT_TRUE(shoda(a, b)) << a.toStdString() << " / " << b.toStdString();
    EXPECT_TRUE(equalsLoweredCp1250(QStringLiteral("ŽĎÁR"), QStringLiteral("žďár")));
    EXPECT_FALSE(equalsLoweredCp1250(QStringLiteral("ŽĎÁR"), QStringLiteral("žďar")));
}
