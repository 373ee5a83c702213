#include "Cp1250.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace platform {
namespace {

// Unicode of the bytes 0x80..0xFF. The five bytes that the code page leaves undefined map
// to the C1 control of the same value, so that any byte survives a read and a write.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

const std::unordered_map<char16_t, char>& reverseTable()
{
    static const std::unordered_map<char16_t, char> table = [] {
        std::unordered_map<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            t.emplace(kHigh[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QString fromCp1250(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        dst[i] = b < 0x80 ? QChar(b) : QChar(kHigh[b - 0x80]);
    }
    return out;
}

QByteArray toCp1250(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    const auto& table = reverseTable();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            dst[n++] = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            dst[n++] = '?'; // one character outside the code page, written once
            ++i;
        } else {
            const auto it = table.find(c);
            dst[n++] = it == table.end() ? '?' : it->second;
        }
    }
    out.truncate(n);
    return out;
}

bool equalsLoweredCp1250(const QString& text, const QString& lowered)
{
    // Lowering maps one UTF-16 unit to one, except for U+0130 (two units) and the characters
    // beyond the basic plane; a text with either goes the long way.
    const auto zvlastni = [](QChar c) { return c.unicode() == 0x130 || c.isSurrogate(); };
    const auto stejne = [](QChar c, QChar maly) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            return char16_t(u >= 'A' && u <= 'Z' ? u + 0x20 : u) == maly.unicode();
        return c.toLower() == maly;
    };
    const qsizetype n = text.size();
    if (n > lowered.size())
        return false;
    if (n < lowered.size())
        return std::any_of(text.begin(), text.end(), zvlastni) && lowerCp1250(text) == lowered;
    if (n == 0)
        return true;
    // Names of one length often share their beginning; the end tells most of them apart.
    if (!zvlastni(text[n - 1]) && !stejne(text[n - 1], lowered[n - 1]))
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (zvlastni(c))
            return lowerCp1250(text) == lowered;
        if (!stejne(c, lowered[i]))
            return false;
    }
    return true;
}

} // namespace platform
