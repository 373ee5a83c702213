#pragma once
// The ini store of the route files, the diary and the user region. It reads a whole file
// when opened and writes it back whole, only if something changed.
// Behaviour at the edges, which stored files rely on:
//  - a file that does not exist opens as an empty store without an error;
//  - lines are cut at 255 characters when read; a line holding only Ctrl-Z is ignored;
//    lines before the first section are dropped;
//  - the first of two same-named sections wins; names match ignoring letter case;
//  - the order of sections and keys is kept;
//  - a value holds one line: a value with line breaks is written with each break as a blank.
// Text is code page 1250.
//
// Files come from outside and may hold a route of a hundred thousand points or a million
// sections, so every lookup and write costs the same whatever the size of the file, and the
// open store takes a few times the size of its file: all text lies in one pool, and only
// sections with more than a handful of keys get a table of their own.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class IniStore {
public:
    // Throws BrindelError when an existing file cannot be read.
    explicit IniStore(const QString& path);
    // Writes a changed store that was not saved; an error here can only be logged, so
    // callers that must report it call save() first. A save that failed is not tried again
    // here: its error has been told already.
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // Writes the whole file when anything changed; the old file stays whole on failure and the
    // store stays changed, so save() may be called again. Throws BrindelError naming the file.
    void save();

    const QString& path() const { return path_; }
    bool changed() const { return changed_; }
    // Whether a line of the file was longer than a line may be and lost its end when read: a
    // save would then write the file back shorter than it was.
    bool linesCut() const { return linesCut_; }
    // Whether a line that holds more than blanks was not kept at all (before the first
    // section, in a repeated section, a repeated key, no key or no "="): a save would drop it.
    bool linesDropped() const { return linesDropped_; }

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // A value that is not a whole number gives the default.
    int readInteger(const QString& section, const QString& key, int def) const;
    bool valueExists(const QString& section, const QString& key) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void deleteKey(const QString& section, const QString& key);

    bool sectionExists(const QString& section) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void eraseSection(const QString& section);
    int sectionCount() const { return int(liveSections_); }

    // The sections in order, and the keys of one section in order with their values, without
    // a copy of each. The views are valid only during the call; the store must not be
    // changed from inside it.
    void forEachSection(const std::function<void(QStringView name)>& visit) const;
    void forEachKey(const QString& section, const std::function<void(QStringView key, QStringView value)>& visit) const;

    // Bytes held by the store's own arrays, for checks that a large file stays compact.
    std::size_t memoryUse() const;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // A piece of the pool; an offset of kNone marks an erased key or section.
    struct Text {
        std::uint32_t offset = kNone;
        std::uint32_t size = 0;
    };
    // The entries of a section are linked in their order; an erased key stays linked as a
    // gap until the store is compacted.
    struct Entry {
        Text key;
        Text value;
        std::uint32_t next = kNone;
    };
    struct Section {
        Text name;
        std::uint32_t first = kNone;
        std::uint32_t last = kNone;
        std::uint32_t count = 0; // linked entries, gaps included
        std::uint32_t keyTable = kNone;
    };
    // Open addressing, linear probing; a cell holds a 32-bit hash above a 32-bit index.
    // Cells of erased items stay until the table grows or the store is compacted.
    struct HashTable {
        std::vector<std::uint64_t> cells;
        std::uint32_t used = 0;
    };

    QStringView view(Text t) const;
    Text addText(QStringView text);
    void setValue(Entry& e, QStringView value);
    void reserveText(std::size_t more) const;
    [[noreturn]] void tooLarge() const;

    std::uint32_t findSection(QStringView name) const;
    std::uint32_t findSection(QStringView name, std::uint32_t hash) const;
    std::uint32_t sectionForWrite(QStringView name);
    std::uint32_t addSection(QStringView name, std::uint32_t hash);
    std::uint32_t findEntry(const Section& s, QStringView key) const;
    std::uint32_t findEntry(const Section& s, QStringView key, std::uint32_t hash) const;
    void addEntry(std::uint32_t section, QStringView key, QStringView value);
    void buildKeyTable(std::uint32_t section);
    void insertCell(HashTable& table, std::uint32_t hash, std::uint32_t index, bool isSection);
    void rebuildTable(HashTable& table, std::size_t room, bool isSection);
    void compactIfWasteful();
    void compact();
    void parse(const QByteArray& bytes);
    void markChanged();

    QString path_;
    std::vector<char16_t> pool_;
    std::vector<Entry> entries_;
    std::vector<Section> sections_;
    HashTable sectionTable_;
    std::vector<HashTable> keyTables_;
    std::uint32_t liveSections_ = 0;
    std::size_t liveEntries_ = 0;
    std::size_t liveText_ = 0;  // characters of the pool that live names, keys and values use
    std::size_t deadEntries_ = 0; // erased keys and the entries of erased sections
    bool changed_ = false;
    bool saveFailed_ = false; // the last save failed, and nothing changed since
    bool linesCut_ = false;
    bool linesDropped_ = false;
};

} // namespace platform
