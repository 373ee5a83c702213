#include "IniStore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Convert.h"
#include "Cp1250.h"
#include "Error.h"
#include "FileIO.h"
#include "Files.h"

namespace platform {
namespace {
constexpr qsizetype kMaxLine = 255;

QString oneLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}
} // namespace

IniStore::IniStore(const QString& path) : path_(findFileIgnoringCase(path))
{
    // A missing file is an empty store; anything else named there (a folder, a FIFO) is refused.
    if (!QFileInfo(path_).exists() && !QFileInfo(path_).isSymLink())
        return;
    parse(readFile(path_));
}

IniStore::~IniStore()
{
    if (!changed_)
        return;
    try {
        save();
    } catch (const BrindelError& e) {
        qWarning() << e.message();
    }
}

void IniStore::parse(const QByteArray& bytes)
{
    Section* current = nullptr;
    bool skipping = false; // inside a repeated section, whose lines the first one hides
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = n;
        qsizetype len = end - pos;
        if (len > 0 && bytes[pos + len - 1] == '\r')
            --len;
        const char* line = bytes.constData() + pos;
        pos = end + 1;
        if (len > kMaxLine)
            len = kMaxLine;
        if (len == 1 && line[0] == '\x1a')
            continue;
        QString text = fromCp1250(line, len);
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
            if (close > 0) {
                const QString name = trimmed.mid(1, close - 1);
                const QString lower = name.toLower();
                if (index_.contains(lower)) {
                    skipping = true;
                    current = nullptr;
                } else {
                    index_.insert(lower, int(sections_.size()));
                    sections_.push_back(Section{name, {}});
                    current = &sections_.back();
                    skipping = false;
                }
                continue;
            }
        }
        if (!current || skipping)
            continue;
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = text.left(eq).trimmed();
        if (key.isEmpty() || findEntry(*current, key))
            continue;
        current->entries.push_back(Entry{key, text.mid(eq + 1)});
    }
}

const IniStore::Section* IniStore::findSection(const QString& name) const
{
    const auto it = index_.constFind(name.toLower());
    if (it == index_.constEnd())
        return nullptr;
    return &sections_[std::size_t(*it)];
}

IniStore::Section& IniStore::sectionForWrite(const QString& name)
{
    const QString lower = name.toLower();
    const auto it = index_.constFind(lower);
    if (it != index_.constEnd())
        return sections_[std::size_t(*it)];
    index_.insert(lower, int(sections_.size()));
    sections_.push_back(Section{name, {}});
    return sections_.back();
}

const IniStore::Entry* IniStore::findEntry(const Section& s, const QString& key)
{
    for (const Entry& e : s.entries)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

QString IniStore::readString(const QString& section, const QString& key, const QString& def) const
{
    const Section* s = findSection(section);
    if (!s)
        return def;
    const Entry* e = findEntry(*s, key);
    return e ? e->value : def;
}

int IniStore::readInteger(const QString& section, const QString& key, int def) const
{
    const Section* s = findSection(section);
    const Entry* e = s ? findEntry(*s, key) : nullptr;
    if (!e)
        return def;
    return parseInt(e->value).value_or(def);
}

bool IniStore::valueExists(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    return s && findEntry(*s, key);
}

void IniStore::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString v = oneLine(value);
    Section& s = sectionForWrite(section);
    for (Entry& e : s.entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            if (e.value != v) {
                e.value = v;
                changed_ = true;
            }
            return;
        }
    }
    s.entries.push_back(Entry{key, v});
    changed_ = true;
}

void IniStore::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniStore::deleteKey(const QString& section, const QString& key)
{
    const auto it = index_.constFind(section.toLower());
    if (it == index_.constEnd())
        return;
    Section& s = sections_[std::size_t(*it)];
    for (auto e = s.entries.begin(); e != s.entries.end(); ++e) {
        if (e->key.compare(key, Qt::CaseInsensitive) == 0) {
            s.entries.erase(e);
            changed_ = true;
            return;
        }
    }
}

bool IniStore::sectionExists(const QString& section) const { return findSection(section) != nullptr; }

QStringList IniStore::sections() const
{
    QStringList out;
    for (const Section& s : sections_)
        out << s.name;
    return out;
}

QStringList IniStore::keys(const QString& section) const
{
    QStringList out;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            out << e.key;
    return out;
}

void IniStore::eraseSection(const QString& section)
{
    const QString lower = section.toLower();
    const auto it = index_.constFind(lower);
    if (it == index_.constEnd())
        return;
    const int removed = *it;
    sections_.erase(sections_.begin() + removed);
    index_.erase(it);
    for (auto i = index_.begin(); i != index_.end(); ++i)
        if (*i > removed)
            --*i;
    changed_ = true;
}

void IniStore::save()
{
    if (!changed_)
        return;
    QByteArray out;
    for (const Section& s : sections_) {
        out += '[';
        out += toCp1250(s.name);
        out += "]\r\n";
        for (const Entry& e : s.entries) {
            out += toCp1250(e.key);
            out += '=';
            out += toCp1250(e.value);
            out += "\r\n";
        }
        out += "\r\n";
    }
    writeFileAtomically(path_, out, true);
    changed_ = false;
}

} // namespace platform
