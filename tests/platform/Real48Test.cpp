/*
 * Checks the conversion between double and the six-byte Real48 in both directions: exact bytes,
 * rounding, zero and the ends of the range.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "platform/Error.h"
#include "platform/Real48.h"

using namespace platform;

struct RealCase { double value; Real48 bytes; };

TEST(Real48, KnownValuesBothWays)
{
    // -3.25 is -1.625 * 2^1: the exponent byte is 0x81 + 1, and the last byte is the sign bit 0x80
    // plus 0.625 * 128 = 0x50.
    const RealCase cases[] = {
        {1.0, {0x81, 0, 0, 0, 0, 0}},
        {-3.25, {0x82, 0, 0, 0, 0, 0xD0}},
        {49.5, {0x86, 0, 0, 0, 0, 0x46}},
        {0.0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toReal48(c.value), c.bytes) << c.value;
        EXPECT_EQ(fromReal48(c.bytes), c.value) << c.value;
    }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheRest)
{
    const Real48 r = {0, 0xFF, 0x12, 0x34, 0x56, 0xFF};
    EXPECT_EQ(fromReal48(r), 0.0);
}

TEST(Real48, FractionRoundsToNearestTiesAwayFromZero)
{
    // 1 + 2^-40 lies exactly halfway between 1 and 1 + 2^-39: it goes away from zero.
    const double tie = 1.0 + std::ldexp(1.0, -40);
    EXPECT_EQ(fromReal48(toReal48(tie)), 1.0 + std::ldexp(1.0, -39));
    EXPECT_EQ(fromReal48(toReal48(-tie)), -(1.0 + std::ldexp(1.0, -39)));
    // Just below the tie rounds down.
    EXPECT_EQ(fromReal48(toReal48(1.0 + std::ldexp(1.0, -41))), 1.0);
    // A fraction that rounds up to 2 carries into the exponent.
    const double almostTwo = 2.0 - std::ldexp(1.0, -45);
    EXPECT_EQ(fromReal48(toReal48(almostTwo)), 2.0);
}

TEST(Real48, ValuesRoundTripAtFullPrecision)
{
    for (double v : {18.254310, 49.539817, -0.5, 12.0, 3.2, 1e-30, 123456.789, -1e30}) {
        const double back = fromReal48(toReal48(v));
        // The allowed error grows with the value, because the fraction has 39 bits whatever the
        // exponent.
        EXPECT_NEAR(back, v, std::fabs(v) * std::ldexp(1.0, -39)) << v;
    }
}

TEST(Real48, LimitsUnderflowToZeroAndOverflowThrows)
{
    // 2^-128 has exponent byte 1, the smallest that is not zero; half of it becomes all zero
    // bytes.
    EXPECT_EQ(toReal48(std::ldexp(1.0, -129)), Real48{});
    EXPECT_EQ(fromReal48(toReal48(std::ldexp(1.0, -128))), std::ldexp(1.0, -128));
    // 2^126 uses exponent byte 255, so 2^127 would need 256, which does not fit.
    EXPECT_THROW(toReal48(std::ldexp(1.0, 127)), BrindelError);
    EXPECT_THROW(toReal48(-std::ldexp(1.0, 128)), BrindelError);
    EXPECT_THROW(toReal48(std::nan("")), BrindelError);
    EXPECT_NO_THROW(toReal48(std::ldexp(1.0, 126)));
}
