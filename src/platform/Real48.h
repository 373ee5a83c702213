#pragma once
// The 6-byte real of the fixed-record region files: exponent byte biased by 129 (0 means
// the value 0), then a 40-bit little-endian number whose top bit is the sign and whose
// lower 39 bits are the fraction.
#include <array>
#include <cstdint>

namespace platform {

using Real48 = std::array<std::uint8_t, 6>;

double fromReal48(const std::uint8_t* bytes);
inline double fromReal48(const Real48& r) { return fromReal48(r.data()); }
// Rounds the fraction to nearest, a tie away from zero; a magnitude below 2^-128 gives six
// zero bytes; a magnitude of 2^127 or more (or no number at all) throws BrindelError.
Real48 toReal48(double value);

} // namespace platform
