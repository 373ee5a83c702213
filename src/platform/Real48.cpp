/*
 * Turns 6-byte reals into doubles and back by splitting sign, fraction and exponent. For example
 * -2.5 is -1.25 * 2^1, so the exponent byte is 130 and the last byte 0xA0 (the sign bit plus the
 * 0.25 fraction), with zero bytes between.
 */
#include "Real48.h"

#include <cmath>

#include "Error.h"

namespace platform {

double fromReal48(const std::uint8_t* b)
{
    if (b[0] == 0)
        return 0.0;
    std::uint64_t raw = 0;
    for (int i = 5; i >= 1; --i)
        raw = (raw << 8) | b[i];
    const bool negative = (raw >> 39) & 1;
    const std::uint64_t fraction = raw & ((std::uint64_t(1) << 39) - 1);
    const double mantissa = 1.0 + std::ldexp(static_cast<double>(fraction), -39);
    const double value = std::ldexp(mantissa, int(b[0]) - 129);
    return negative ? -value : value;
}

Real48 toReal48(double value)
{
    Real48 out{};
    // NaN is caught first: it fails both range comparisons below and would otherwise reach the
    // conversion to an integer.
    if (std::isnan(value))
        throw BrindelError(QStringLiteral("Přetečení při operaci s reálným číslem."));
    const double magnitude = std::fabs(value);
    if (magnitude < std::ldexp(1.0, -128))
        return out;
    if (magnitude >= std::ldexp(1.0, 127))
        throw BrindelError(QStringLiteral("Přetečení při operaci s reálným číslem."));

    int exponent = 0;
    const double m = std::frexp(magnitude, &exponent); // magnitude = m * 2^exponent, m in [0.5, 1)
    // 1.f form: magnitude = (2m) * 2^(exponent-1); fraction bits = (2m - 1) * 2^39.
    const double scaled = (2.0 * m - 1.0) * std::ldexp(1.0, 39);
    std::uint64_t fraction = static_cast<std::uint64_t>(std::floor(scaled));
    if (scaled - std::floor(scaled) >= 0.5) // exact in double: ties go away from zero
        ++fraction;
    int e = exponent - 1;
    // A fraction rounded up to a full 2^39 means a mantissa of 2.0, so it becomes 1.0 with the
    // exponent one higher. That can reach 127 for a magnitude just below 2^127, hence the second
    // check.
    if (fraction == (std::uint64_t(1) << 39)) {
        fraction = 0;
        ++e;
    }
    if (e >= 127)
        throw BrindelError(QStringLiteral("Přetečení při operaci s reálným číslem."));
    out[0] = static_cast<std::uint8_t>(e + 129);
    std::uint64_t raw = fraction | (value < 0 ? (std::uint64_t(1) << 39) : 0);
    for (int i = 1; i <= 5; ++i) {
        out[i] = static_cast<std::uint8_t>(raw & 0xFF);
        raw >>= 8;
    }
    return out;
}

} // namespace platform
