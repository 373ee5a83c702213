/*
 * Holds an ini file in memory, answers lookups and changes by section and key, and writes the
 * whole file back. The constructor gives the bytes to parse, which fills the store through
 * addSection and addEntry; the public writing methods use the same two and then mark the store
 * changed for save. Text lies in one pool, entries are linked by index, and hash tables lead from
 * names to indexes. Erasing only leaves gaps, which lookups, listings and save step over until
 * compact copies what lives and renumbers it. An index, reference or view must therefore not be
 * used after compactIfWasteful.
 */
#include "IniStore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "Convert.h"
#include "Cp1250.h"
#include "Error.h"
#include "FileIO.h"
#include "Files.h"
#include "IniValue.h"

namespace platform {
namespace {
// Counted in bytes of the raw line, blanks at both ends included, because parse cuts before it
// trims.
constexpr qsizetype kMaxLine = DelkaRadkuIni;
// Up to this many keys a section is searched key by key; a larger one gets a table.
constexpr std::uint32_t kScanLimit = 8;
// All bits set would mean index kNone, which addSection and addEntry never hand out, so no filled
// cell can look empty.
constexpr std::uint64_t kEmptyCell = ~std::uint64_t(0);

// A line break inside a value would be read back as a new line of the file, so it must not reach
// the pool.
QString oneLine(QString value)
{
    // The pair goes first, so "a\r\nb" becomes "a b" with one blank; replacing the single
    // characters first would leave two.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// Unicode of every byte, taken once from the code page's own conversion.
const std::array<char16_t, 256>& decodeTable()
{
    // A local static is filled on the first call only, and the language guards that step between
    // threads.
    static const std::array<char16_t, 256> table = [] {
        std::array<char, 256> bytes{};
        for (int i = 0; i < 256; ++i)
            bytes[std::size_t(i)] = char(i);
        // The length is given because the first byte is zero. The loop below relies on each byte
        // giving exactly one UTF-16 unit, so that text[i] belongs to byte i.
        const QString text = fromCp1250(bytes.data(), 256);
        std::array<char16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = text[i].unicode();
        return t;
    }();
    return table;
}

// The character at i folded as a letter-case-blind comparison folds it, i moved past it.
char32_t foldedAt(const char16_t* s, qsizetype n, qsizetype& i)
{
    // The ASCII branch avoids the Unicode tables for ordinary names: "A" is 65 and folds to 97,
    // "a".
    const char16_t c = s[i++];
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char32_t(c + 32) : char32_t(c);
    // A surrogate pair is folded as one character and moves i by two; a surrogate without its
    // partner falls through and stands for itself.
    if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(s[i]))
        return QChar::toCaseFolded(QChar::surrogateToUcs4(c, s[i++]));
    return QChar::toCaseFolded(char32_t(c));
}

// Folding is character for character, so "BOD" equals "bod", but "ß" does not equal "ss".
bool sameName(QStringView a, QStringView b)
{
    // Each name has its own index, as a step may take one or two units. The names match only if
    // both end together: "bod" and "body" agree for three characters and still differ.
    qsizetype i = 0, j = 0;
    const qsizetype na = a.size(), nb = b.size();
    while (i < na && j < nb)
        if (foldedAt(a.utf16(), na, i) != foldedAt(b.utf16(), nb, j))
            return false;
    return i == na && j == nb;
}

// Equal for names that sameName takes as equal.
std::uint32_t nameHash(QStringView s)
{
    // The hash is fed with the same folded characters that sameName compares. The two must change
    // together, or a name in another letter case would be looked for in the wrong cells.
    std::uint64_t h = 0xcbf29ce484222325ull;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        h ^= foldedAt(s.utf16(), n, i);
        h *= 0x100000001b3ull;
    }
    // These steps mix the high bits into the low ones, because the tables choose a cell by the
    // lowest bits of the 32 that are kept.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return std::uint32_t(h);
}

// Gives back spare capacity above an eighth of the content: with 1000 items a capacity of 1125
// stays and 1126 is shrunk. A smaller surplus is not worth copying the array.
template <typename T>
void shrinkWhenLoose(std::vector<T>& v)
{
    if (v.capacity() - v.size() > v.size() / 8)
        v.shrink_to_fit();
}
} // namespace

// path_ takes the spelling found on the disk, so a save replaces that file instead of creating a
// second one that differs only in letter case.
IniStore::IniStore(const QString& path) : path_(findFileIgnoringCase(path))
{
    // A missing file is an empty store; anything else named there (a folder, a FIFO) is refused.
    if (!QFileInfo(path_).exists() && !QFileInfo(path_).isSymLink())
        return;
    // A link whose target is gone also comes here: it does not exist for QFileInfo but is a link,
    // so it is not taken for an empty store. Parsing leaves changed_ false, so a store that is
    // only read is never written.
    parse(readFile(path_));
}

// Runs save only for changes whose writing has not already failed.
IniStore::~IniStore()
{
    if (!changed_ || saveFailed_)
        return;
    // A destructor is noexcept by default, so a BrindelError leaving it would end the program.
    try {
        save();
    } catch (const BrindelError& e) {
        qWarning() << e.message();
    }
}

// ---- text pool ----

QStringView IniStore::view(Text t) const
{
    // The view points into pool_ and is valid only until the pool grows or is compacted. Callers
    // test the offset against kNone first, as an erased text has no place in the pool.
    return QStringView(pool_.data() + t.offset, qsizetype(t.size));
}

// Offsets and indexes are 32 bits wide; no file the program writes comes near.
void IniStore::tooLarge() const
{
    throw BrindelError(QStringLiteral("Soubor %1 je příliš velký.").arg(QDir::toNativeSeparators(path_)));
}

// Only checks and allocates nothing. Every offset must stay below kNone, which marks an erased
// name, so the end of the pool may not reach it.
void IniStore::reserveText(std::size_t more) const
{
    if (pool_.size() + more >= kNone)
        tooLarge();
}

// The text must not lie in pool_ itself, since the resize may move the pool while the text is
// still to be copied. An empty text gets a real offset and size 0, so it is not mistaken for an
// erased one.
IniStore::Text IniStore::addText(QStringView text)
{
    reserveText(std::size_t(text.size()));
    const Text t{std::uint32_t(pool_.size()), std::uint32_t(text.size())};
    if (!text.isEmpty()) {
        pool_.resize(pool_.size() + std::size_t(text.size()));
        std::memcpy(pool_.data() + t.offset, text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
    }
    return t;
}

// A value that fits overwrites the old one; a longer one goes to the end of the pool and its old
// place becomes waste. After "12345" is replaced by "123" the size is 3, so going back to five
// characters takes a new place.
void IniStore::setValue(Entry& e, QStringView value)
{
    // Must run before e.value changes, as it needs the old size: with 100 live characters, going
    // from 5 to 3 gives 98.
    liveText_ = liveText_ - e.value.size + std::size_t(value.size());
    if (std::size_t(value.size()) <= e.value.size) {
        // The old place is reused: values are never shared.
        std::copy(value.utf16(), value.utf16() + value.size(), pool_.begin() + e.value.offset);
        e.value.size = std::uint32_t(value.size());
    } else {
        e.value = addText(value);
    }
}

// ---- hash tables ----

void IniStore::insertCell(HashTable& table, std::uint32_t hash, std::uint32_t index, bool isSection)
{
    // At most three quarters of the cells are filled, so each probe meets an empty cell and ends.
    // With 16 cells the twelfth item still fits (48 > 48 is false), and the thirteenth rebuilds
    // first. A table without cells is rebuilt to 16 here too.
    if ((std::uint64_t(table.used) + 1) * 4 > std::uint64_t(table.cells.size()) * 3)
        rebuildTable(table, 1, isSection);
    // The size is a power of two, so the mask does the work of a remainder and also wraps the
    // probe at the end.
    const std::size_t mask = table.cells.size() - 1;
    std::size_t i = hash & mask;
    while (table.cells[i] != kEmptyCell)
        i = (i + 1) & mask;
    // Nothing here looks for an equal name; the caller must know that the item is not in the table
    // yet.
    table.cells[i] = (std::uint64_t(hash) << 32) | index;
    ++table.used;
}

// Grows the table, or only drops the cells of erased items, leaving it at most half full
// with `room` more.
void IniStore::rebuildTable(HashTable& table, std::size_t room, bool isSection)
{
    // The index counts in sections_ or entries_ depending on the table, so a wrong isSection would
    // test unrelated items.
    const auto alive = [&](std::uint32_t index) {
        return isSection ? sections_[index].name.offset != kNone : entries_[index].key.offset != kNone;
    };
    std::vector<std::uint64_t> old;
    old.swap(table.cells);
    std::size_t live = 0;
    for (const std::uint64_t s : old)
        if (s != kEmptyCell && alive(std::uint32_t(s)))
            ++live;
    std::size_t size = 16;
    // Sized by what lives, not by what was there: 16 cells with 12 used but 3 alive need 2 * (3 +
    // 1) = 8, so the table stays at 16 and only loses its dead cells. With all 12 alive, 26 are
    // needed and it grows to 32.
    while (size < 2 * (live + room))
        size *= 2;
    table.cells.assign(size, kEmptyCell);
    table.used = 0;
    const std::size_t mask = size - 1;
    for (const std::uint64_t s : old) {
        if (s == kEmptyCell || !alive(std::uint32_t(s)))
            continue;
        // The hash kept in the upper half of the cell gives the new place, so no name is read
        // again.
        std::size_t i = std::uint32_t(s >> 32) & mask;
        while (table.cells[i] != kEmptyCell)
            i = (i + 1) & mask;
        table.cells[i] = s;
        ++table.used;
    }
}

// ---- sections and entries ----

std::uint32_t IniStore::findSection(QStringView name) const { return findSection(name, nameHash(name)); }

// The caller may pass a hash it already has; it must be nameHash of the same name.
std::uint32_t IniStore::findSection(QStringView name, std::uint32_t hash) const
{
    const std::vector<std::uint64_t>& cells = sectionTable_.cells;
    // A store without sections may have no cells, and the mask of a size of 0 would index outside
    // the array.
    if (cells.empty())
        return kNone;
    const std::size_t mask = cells.size() - 1;
    for (std::size_t i = hash & mask; cells[i] != kEmptyCell; i = (i + 1) & mask) {
        const std::uint64_t s = cells[i];
        if (std::uint32_t(s >> 32) != hash)
            continue;
        const Section& sec = sections_[std::uint32_t(s)];
        // Different names can share a hash, so the text decides. An erased section is passed over
        // and the probe goes on, as a living one of the same name may lie in a later cell.
        if (sec.name.offset != kNone && sameName(view(sec.name), name))
            return std::uint32_t(s);
    }
    return kNone;
}

// Does not look for a section of the same name and does not mark the store changed; both are left
// to the caller, as parse uses it too.
std::uint32_t IniStore::addSection(QStringView name, std::uint32_t hash)
{
    // Checked before anything changes, and addText comes before push_back, so a store that is too
    // large throws with its list of sections untouched.
    if (sections_.size() >= kNone - 1)
        tooLarge();
    Section s;
    s.name = addText(name);
    const auto index = std::uint32_t(sections_.size());
    sections_.push_back(s);
    ++liveSections_;
    liveText_ += std::size_t(name.size());
    insertCell(sectionTable_, hash, index, true);
    return index;
}

// Gives the index of the section, creating it at the end when missing; the name is hashed once for
// both steps.
std::uint32_t IniStore::sectionForWrite(QStringView name)
{
    const std::uint32_t hash = nameHash(name);
    const std::uint32_t found = findSection(name, hash);
    return found != kNone ? found : addSection(name, hash);
}

// Small sections are walked along their links; one with a table is looked up by hash.
std::uint32_t IniStore::findEntry(const Section& s, QStringView key) const
{
    if (s.keyTable != kNone)
        return findEntry(s, key, nameHash(key));
    for (std::uint32_t i = s.first; i != kNone; i = entries_[i].next) {
        const Entry& e = entries_[i];
        if (e.key.offset != kNone && sameName(view(e.key), key))
            return i;
    }
    return kNone;
}

// Needs a section that has a table. There is no test for empty cells because buildKeyTable is
// called only for sections with at least one living key.
std::uint32_t IniStore::findEntry(const Section& s, QStringView key, std::uint32_t hash) const
{
    const std::vector<std::uint64_t>& cells = keyTables_[s.keyTable].cells;
    const std::size_t mask = cells.size() - 1;
    for (std::size_t i = hash & mask; cells[i] != kEmptyCell; i = (i + 1) & mask) {
        const std::uint64_t slot = cells[i];
        if (std::uint32_t(slot >> 32) != hash)
            continue;
        const Entry& e = entries_[std::uint32_t(slot)];
        if (e.key.offset != kNone && sameName(view(e.key), key))
            return std::uint32_t(slot);
    }
    return kNone;
}

// Appends to the end of the section's chain, which keeps the order of the file. The caller must
// have checked that the key is not there; the store is not marked changed.
void IniStore::addEntry(std::uint32_t section, QStringView key, QStringView value)
{
    if (entries_.size() >= kNone - 1)
        tooLarge();
    Entry e;
    e.key = addText(key);
    e.value = addText(value);
    const auto index = std::uint32_t(entries_.size());
    entries_.push_back(e);
    Section& s = sections_[section];
    if (s.last == kNone)
        s.first = index;
    else
        entries_[s.last].next = index;
    // The entry must be linked and counted before the test below, because buildKeyTable collects
    // the keys by walking the links. The ninth entry (9 > 8) builds the table; erased ones count
    // too until a compaction.
    s.last = index;
    ++s.count;
    ++liveEntries_;
    liveText_ += std::size_t(key.size() + value.size());
    if (s.keyTable != kNone)
        insertCell(keyTables_[s.keyTable], nameHash(key), index, false);
    else if (s.count > kScanLimit)
        buildKeyTable(section);
}

void IniStore::buildKeyTable(std::uint32_t section)
{
    const auto t = std::uint32_t(keyTables_.size());
    keyTables_.emplace_back();
    // The section keeps an index, not a pointer, as keyTables_ may move when it grows.
    sections_[section].keyTable = t;
    for (std::uint32_t i = sections_[section].first; i != kNone; i = entries_[i].next)
        if (entries_[i].key.offset != kNone)
            insertCell(keyTables_[t], nameHash(view(entries_[i].key)), i, false);
}

// The fixed allowances keep small stores from being copied again and again, and the proportional
// parts spread the cost of a copy over many changes. With 1000 living entries the 5097th dead one
// triggers it; with 10000 living characters, a pool above 85536.
void IniStore::compactIfWasteful()
{
    const std::size_t deadSections = sections_.size() - liveSections_;
    if (deadEntries_ > liveEntries_ + 4096 || deadSections > liveSections_ + 1024
        || pool_.size() > 2 * liveText_ + 65536)
        compact();
}

// Copies what lives, in order, into fresh arrays and tables.
void IniStore::compact()
{
    std::vector<char16_t> pool;
    // The counts of living items give the exact sizes, so the new arrays do not grow while being
    // filled. They also mean that every erasure must keep these counts right.
    pool.reserve(liveText_);
    std::vector<Entry> entries;
    entries.reserve(liveEntries_);
    std::vector<Section> sections;
    sections.reserve(liveSections_);
    const auto copy = [&](Text t) {
        const Text out{std::uint32_t(pool.size()), t.size};
        pool.insert(pool.end(), pool_.begin() + t.offset, pool_.begin() + t.offset + t.size);
        return out;
    };
    for (const Section& s : sections_) {
        if (s.name.offset == kNone)
            continue;
        // The section starts with no links, no table and a count of 0, so gaps are no longer
        // counted and a section that shrank goes back to being searched key by key.
        Section n;
        n.name = copy(s.name);
        for (std::uint32_t i = s.first; i != kNone; i = entries_[i].next) {
            const Entry& e = entries_[i];
            if (e.key.offset == kNone)
                continue;
            const auto index = std::uint32_t(entries.size());
            entries.push_back(Entry{copy(e.key), copy(e.value), kNone});
            if (n.last == kNone)
                n.first = index;
            else
                entries[n.last].next = index;
            n.last = index;
            ++n.count;
        }
        sections.push_back(n);
    }
    pool_.swap(pool);
    entries_.swap(entries);
    sections_.swap(sections);
    deadEntries_ = 0;
    liveText_ = pool_.size();
    // The old tables hold old indexes and must go before anything is looked up again.
    keyTables_.clear();
    sectionTable_ = HashTable{};
    // Makes room for all sections at once, so the insertions below never rebuild the table.
    rebuildTable(sectionTable_, sections_.size(), true);
    for (std::uint32_t i = 0; i < sections_.size(); ++i) {
        insertCell(sectionTable_, nameHash(view(sections_[i].name)), i, true);
        if (sections_[i].count > kScanLimit)
            buildKeyTable(i);
    }
}

// ---- reading the file ----

void IniStore::parse(const QByteArray& bytes)
{
    const std::array<char16_t, 256>& decode = decodeTable();
    // Blanks are judged after decoding, so a no-break space of the code page is trimmed like a
    // space or a tab.
    const auto space = [&](char c) { return QChar::isSpace(char32_t(decode[static_cast<unsigned char>(c)])); };
    // Three separate buffers, reused for each line: the view of the key must stay valid while the
    // value is decoded.
    std::u16string name, key, value;
    const auto decodeInto = [&](std::u16string& out, const char* from, qsizetype size) {
        out.resize(std::size_t(size));
        for (qsizetype i = 0; i < size; ++i)
            out[std::size_t(i)] = decode[static_cast<unsigned char>(from[i])];
        return QStringView(out.data(), size);
    };

    // Each byte gives at most one character in the pool, so it does not grow while reading; the
    // surplus is given back at the end.
    pool_.reserve(std::size_t(bytes.size()));
    std::uint32_t current = kNone; // none before the first section and inside a repeated one
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    // Files saved by editors that mark UTF-8 start with its byte order mark; the text after
    // it is still read as the code page's.
    qsizetype pos = n >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    while (pos < n) {
        // A line ends at CR LF, at LF and at a lone CR, whichever system wrote the file.
        qsizetype end = pos;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        const char* line = data + pos;
        qsizetype len = end - pos;
        // Already points past the whole line, so the end cut off below is not read as a line of
        // its own. For "a\r\nb" the end is 1 and the next line starts at 3.
        pos = end + (end + 1 < n && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
        if (len > kMaxLine) {
            len = kMaxLine;
            linesCut_ = true;
        }
        if (len == 1 && line[0] == '\x1a')
            continue;
        qsizetype from = 0, to = len;
        while (from < to && space(line[from]))
            ++from;
        while (to > from && space(line[to - 1]))
            --to;
        // Blanks may stand before the bracket, and the name runs to the first "]" as it is, inner
        // blanks included. Without a "]" the line is treated as a key line, so "[a=1" gives the
        // key "[a".
        if (from < to && line[from] == '[') {
            const auto* close = static_cast<const char*>(std::memchr(line + from + 1, ']', std::size_t(to - from - 1)));
            if (close) {
                const QStringView text = decodeInto(name, line + from + 1, close - (line + from + 1));
                const std::uint32_t hash = nameHash(text);
                // The lines of a repeated section are hidden by the first one.
                current = findSection(text, hash) == kNone ? addSection(text, hash) : kNone;
                linesDropped_ = linesDropped_ || current == kNone;
                continue;
            }
        }
        // From here on, a line that holds anything but blanks and is not kept is dropped.
        const bool blank = from == to;
        if (current == kNone) {
            linesDropped_ = linesDropped_ || !blank;
            continue;
        }
        // The first "=" divides the line, so "a=b=c" is the key "a" with the value "b=c".
        const auto* eq = static_cast<const char*>(std::memchr(line, '=', std::size_t(len)));
        if (!eq || eq == line) {
            linesDropped_ = linesDropped_ || !blank;
            continue;
        }
        // Only the key is trimmed: "a = 5" gives the key "a" and the value " 5", and a save writes
        // that blank back.
        qsizetype keyFrom = 0, keyTo = eq - line;
        while (keyFrom < keyTo && space(line[keyFrom]))
            ++keyFrom;
        while (keyTo > keyFrom && space(line[keyTo - 1]))
            --keyTo;
        if (keyFrom == keyTo) {
            linesDropped_ = true;
            continue;
        }
        const QStringView k = decodeInto(key, line + keyFrom, keyTo - keyFrom);
        // The first of two equal keys stays, whatever the letter case.
        if (findEntry(sections_[current], k) != kNone) {
            linesDropped_ = true;
            continue;
        }
        addEntry(current, k, decodeInto(value, eq + 1, len - (eq + 1 - line)));
    }
    shrinkWhenLoose(pool_);
    shrinkWhenLoose(entries_);
    shrinkWhenLoose(sections_);
}

// ---- the interface ----

QString IniStore::readString(const QString& section, const QString& key, const QString& def) const
{
    const std::uint32_t s = findSection(section);
    const std::uint32_t e = s == kNone ? kNone : findEntry(sections_[s], key);
    return e == kNone ? def : view(entries_[e].value).toString();
}

int IniStore::readInteger(const QString& section, const QString& key, int def) const
{
    const std::uint32_t s = findSection(section);
    const std::uint32_t e = s == kNone ? kNone : findEntry(sections_[s], key);
    if (e == kNone)
        return def;
    // The default serves both a missing key and a text that parseInt does not accept.
    return parseInt(view(entries_[e].value).toString()).value_or(def);
}

bool IniStore::valueExists(const QString& section, const QString& key) const
{
    const std::uint32_t s = findSection(section);
    return s != kNone && findEntry(sections_[s], key) != kNone;
}

// Creates the section and the key when missing. Writing the value already stored changes nothing,
// so no save follows from it.
void IniStore::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString v = oneLine(value);
    const std::uint32_t s = sectionForWrite(section);
    const std::uint32_t e = findEntry(sections_[s], key);
    if (e == kNone) {
        addEntry(s, key, v);
        markChanged();
        return;
    }
    // Compared exactly, unlike names: a change of letter case alone is a change of the value.
    if (view(entries_[e].value) == v)
        return;
    setValue(entries_[e], v);
    markChanged();
    compactIfWasteful();
}

void IniStore::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniStore::deleteKey(const QString& section, const QString& key)
{
    const std::uint32_t s = findSection(section);
    const std::uint32_t i = s == kNone ? kNone : findEntry(sections_[s], key);
    if (i == kNone)
        return;
    Entry& e = entries_[i];
    // The sizes stay in the erased entry and only the offset marks it. Its link stays as well, so
    // the chain is not broken and s.last may still point to it. A section that loses its last key
    // remains and is saved as a bare heading.
    liveText_ -= std::size_t(e.key.size) + e.value.size;
    e.key.offset = kNone;
    --liveEntries_;
    ++deadEntries_;
    markChanged();
    compactIfWasteful();
}

bool IniStore::sectionExists(const QString& section) const { return findSection(section) != kNone; }

QStringList IniStore::sections() const
{
    QStringList out;
    out.reserve(qsizetype(liveSections_));
    forEachSection([&](QStringView name) { out << name.toString(); });
    return out;
}

QStringList IniStore::keys(const QString& section) const
{
    QStringList out;
    forEachKey(section, [&](QStringView key, QStringView) { out << key.toString(); });
    return out;
}

void IniStore::forEachSection(const std::function<void(QStringView)>& visit) const
{
    for (const Section& s : sections_)
        if (s.name.offset != kNone)
            visit(view(s.name));
}

void IniStore::forEachKey(const QString& section, const std::function<void(QStringView, QStringView)>& visit) const
{
    const std::uint32_t s = findSection(section);
    if (s == kNone)
        return;
    // Follows the links even when the section has a table, as only they hold the order.
    for (std::uint32_t i = sections_[s].first; i != kNone; i = entries_[i].next)
        if (entries_[i].key.offset != kNone)
            visit(view(entries_[i].key), view(entries_[i].value));
}

// The section keeps its slot, so the indexes of the others stay right. Writing to the same name
// later makes a new section at the end.
void IniStore::eraseSection(const QString& section)
{
    const std::uint32_t index = findSection(section);
    if (index == kNone)
        return;
    Section& s = sections_[index];
    for (std::uint32_t i = s.first; i != kNone; i = entries_[i].next) {
        Entry& e = entries_[i];
        if (e.key.offset == kNone)
            continue;
        liveText_ -= std::size_t(e.key.size) + e.value.size;
        e.key.offset = kNone;
        --liveEntries_;
        ++deadEntries_;
    }
    liveText_ -= s.name.size;
    s.name.offset = kNone;
    // Frees the cells but keeps the slot, since other sections refer to their tables by index.
    if (s.keyTable != kNone)
        keyTables_[s.keyTable] = HashTable{};
    s.keyTable = kNone;
    --liveSections_;
    markChanged();
    compactIfWasteful();
}

// Counts capacity, not use, so spare room shows too; path_ and the object itself are left out.
std::size_t IniStore::memoryUse() const
{
    std::size_t bytes = pool_.capacity() * sizeof(char16_t) + entries_.capacity() * sizeof(Entry)
                      + sections_.capacity() * sizeof(Section)
                      + sectionTable_.cells.capacity() * sizeof(std::uint64_t)
                      + keyTables_.capacity() * sizeof(HashTable);
    for (const HashTable& t : keyTables_)
        bytes += t.cells.capacity() * sizeof(std::uint64_t);
    return bytes;
}

// ---- writing the file ----

void IniStore::markChanged()
{
    // A new change lifts the ban left by a failed save, so the destructor tries once more.
    changed_ = true;
    saveFailed_ = false;
}

void IniStore::save()
{
    if (!changed_)
        return;
    QByteArray out;
    // A section adds 6 bytes to its name ("[", "]" and two line ends) and an entry adds 3 ("=" and
    // a line end).
    out.reserve(qsizetype(liveText_ + 6 * std::size_t(liveSections_) + 3 * liveEntries_));
    const auto put = [&](Text t) {
        const QStringView text = view(t);
        const qsizetype at = out.size();
        out.resize(at + text.size());
        char* to = out.data() + at;
        for (const QChar c : text) {
            // One such character undoes the bytes copied so far and converts the whole text
            // instead, so no part is written twice.
            if (c.unicode() >= 0x80) {
                // Rare: only text beyond ASCII goes through the code page's table.
                out.truncate(at);
                out += toCp1250(text.toString());
                return;
            }
            *to++ = char(c.unicode());
        }
    };
    for (const Section& s : sections_) {
        if (s.name.offset == kNone)
            continue;
        out += '[';
        put(s.name);
        out += "]\r\n";
        for (std::uint32_t i = s.first; i != kNone; i = entries_[i].next) {
            const Entry& e = entries_[i];
            if (e.key.offset == kNone)
                continue;
            put(e.key);
            out += '=';
            put(e.value);
            out += "\r\n";
        }
        out += "\r\n";
    }
    // Left set when the write throws: its error has been told, and the destructor keeps quiet.
    saveFailed_ = true;
    // The folder is created if missing, so a store opened on a path that does not exist yet can be
    // saved.
    writeFileAtomically(path_, out, true);
    saveFailed_ = false;
    // Cleared only after the write has succeeded; after a failure changed_ is still set and save
    // can be called again.
    changed_ = false;
}

} // namespace platform
