#pragma once
// Conversions of number texts that the program holds in its records. A text that does not
// convert throws BrindelError naming the text, as the platform's conversion error box did.
#include <QString>
#include <optional>

namespace platform {

// Decimal number with "." as separator; blanks around it, a sign and an exponent are
// accepted. No value when the text is no number.
std::optional<double> parseReal(const QString& text);
// Whole number in decimal, optional sign; no value when the text is no whole number or
// lies outside 32 bits.
std::optional<int> parseInt(const QString& text);

double StrToFloat(const QString& text); // throws BrindelError
int StrToInt(const QString& text);      // throws BrindelError

// Fixed-point text with `decimals` decimals and "." whatever the locale.
inline QString FloatToStrF(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace platform
