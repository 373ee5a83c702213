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
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

class IniStore {
public:
    // Throws BrindelError when an existing file cannot be read.
    explicit IniStore(const QString& path);
    // Writes a changed store that was not saved; an error here can only be logged, so
    // callers that must report it call save() first.
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // Writes the whole file when anything changed; the old file stays whole on failure.
    // Throws BrindelError naming the file.
    void save();

    const QString& path() const { return path_; }
    bool changed() const { return changed_; }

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
    int sectionCount() const { return int(sections_.size()); }

private:
    struct Entry { QString key; QString value; };
    struct Section { QString name; std::vector<Entry> entries; };

    const Section* findSection(const QString& name) const;
    Section& sectionForWrite(const QString& name);
    static const Entry* findEntry(const Section& s, const QString& key);
    void parse(const QByteArray& bytes);

    QString path_;
    std::vector<Section> sections_;
    QHash<QString, int> index_; // lower-cased name -> position in sections_
    bool changed_ = false;
};

} // namespace platform
