/*
 * Checks the conversion between text and numbers, and the finding of files whose names differ in
 * letter case from what was asked for. The conversion tests run on literals alone. The lookup
 * tests create files under a ProgramFolder and compare the paths found with the spelling on disk.
 */
#include <gtest/gtest.h>
#include <QDir>

#include "TestSupport.h"
#include "platform/Convert.h"
#include "platform/Error.h"
#include "platform/Files.h"

using namespace platform;

TEST(Convert, RealTexts)
{
    // The standard C parser takes inf, nan and 0x10; parseReal() must refuse them.
    const struct { const char* text; bool ok; double value; } cases[] = {
        {"3.25", true, 3.25}, {" 12", true, 12}, {"-0.5", true, -0.5}, {"+2", true, 2},
        {"1e3", true, 1000}, {".5", true, 0.5}, {"5.", true, 5},
        {"", false, 0}, {"1.2.3", false, 0}, {"3,25", false, 0}, {"inf", false, 0},
        {"nan", false, 0}, {"0x10", false, 0}, {"1e", false, 0}, {"abc", false, 0}, {"-", false, 0},
    };
    for (const auto& c : cases) {
        const auto v = parseReal(QString::fromLatin1(c.text));
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        if (c.ok && v) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(Convert, ConversionErrorsNameTheText)
{
    EXPECT_EQ(StrToInt("-17"), -17);
    EXPECT_EQ(StrToFloat("2.50"), 2.5);
    try {
        StrToInt("12a");
        FAIL();
    } catch (const BrindelError& e) {
        EXPECT_TRUE(e.message().contains("'12a'"));
    }
    EXPECT_THROW(StrToInt("1.5"), BrindelError);
    // This is 2 to the power of 32, which would wrap to 0 in a 32-bit int; an error is expected
    // instead.
    EXPECT_THROW(StrToInt("4294967296"), BrindelError);
    EXPECT_THROW(StrToFloat("1.2.3"), BrindelError);
}

TEST(Convert, FixedPointIgnoresLocale)
{
    // Czech writes 3,20, so a locale-bound conversion would fail here. The default is process-wide
    // and is set back for later tests.
    QLocale::setDefault(QLocale(QLocale::Czech));
    EXPECT_EQ(FloatToStrF(3.2, 2), "3.20");
    EXPECT_EQ(FloatToStrF(18.25431, 6), "18.254310");
    QLocale::setDefault(QLocale::c());
}

TEST(Files, ProgramFolderEndsWithSlash)
{
    EXPECT_TRUE(AdresarProgramu().endsWith('/'));
    EXPECT_TRUE(QFileInfo::exists(AdresarProgramu()));
}

TEST(Files, CaseInsensitiveLookupAndReferences)
{
    testsupport::ProgramFolder prog;
    testsupport::writeBytes(prog.file("Beskydy/Beskydy.Uzl"), "x");
    testsupport::writeBytes(prog.file("obr/Lysá.JPG"), "y");
    EXPECT_EQ(findFileIgnoringCase(prog.file("beskydy/BESKYDY.uzl")), prog.file("Beskydy/Beskydy.Uzl"));
    EXPECT_TRUE(fileExistsIgnoringCase(prog.file("Beskydy/beskydy.uzl")));
    EXPECT_FALSE(fileExistsIgnoringCase(prog.file("Beskydy/beskydy.hrn")));
    // With no match the path comes back as it was asked for.
    EXPECT_EQ(findFileIgnoringCase(prog.file("nic/x.uzl")), prog.file("nic/x.uzl"));
    // A relative path with backslashes is resolved from the program folder, then matched without
    // regard to case.
    EXPECT_EQ(resolveReference(".\\obr\\lysá.jpg"), prog.file("obr/Lysá.JPG"));
    EXPECT_EQ(resolveReference("/tmp/x.jpg"), "/tmp/x.jpg");
    EXPECT_TRUE(fileModified(prog.file("Beskydy/beskydy.uzl")).isValid());
    EXPECT_FALSE(fileModified(prog.file("nic")).isValid());
}
