/*
 * Turns number texts into a double or an int without regard to the locale. The parse functions
 * trim the text and give no value when it fails; StrToFloat and StrToInt build on them and throw a
 * BrindelError quoting the text as given, untrimmed.
 */
#include "Convert.h"

#include <charconv>

#include "Error.h"

namespace platform {

std::optional<double> parseReal(const QString& text)
{
    const QByteArray s = text.trimmed().toLatin1();
    // Only the plain decimal form: strtod and from_chars would also take "inf", "nan" and hex.
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and a lone
    // sign do not.
    qsizetype digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++expDigits; }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // from_chars accepts a minus but no leading plus.
    const char* begin = s.constData();
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, s.constData() + n, value);
    // A well-formed number beyond double's range, such as 1e999, fails here through ec.
    if (result.ec != std::errc() || result.ptr != s.constData() + n)
        return std::nullopt;
    return value;
}

std::optional<int> parseInt(const QString& text)
{
    const QByteArray s = text.trimmed().toLatin1();
    if (s.isEmpty())
        return std::nullopt;
    const char* begin = s.constData();
    if (*begin == '+')
        ++begin;
    int value = 0;
    const auto result = std::from_chars(begin, s.constData() + s.size(), value);
    // "12a" converts to 12 but leaves ptr at the "a"; 2147483648 sets ec.
    if (result.ec != std::errc() || result.ptr != s.constData() + s.size())
        return std::nullopt;
    return value;
}

double StrToFloat(const QString& text)
{
    if (const auto v = parseReal(text))
        return *v;
    throw BrindelError(QStringLiteral("'%1' není platné číslo.").arg(text));
}

int StrToInt(const QString& text)
{
    if (const auto v = parseInt(text))
        return *v;
    throw BrindelError(QStringLiteral("'%1' není platné celé číslo.").arg(text));
}

} // namespace platform
