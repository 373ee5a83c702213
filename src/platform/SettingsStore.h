#pragma once
// The program's settings: one flat store of text values in the user's configuration
// (QSettings "Tornak Software" / "Brindel", native format). Integers are kept as decimal
// text, Booleans as "0" and "1", texts as they are.
// Reading rules, which stored settings rely on:
//  - a missing value gives the default;
//  - an integer whose text is not a decimal whole number (optional sign, 32 bits) gives
//    the default;
//  - a Boolean is read as an integer and is true when that integer is not 0 ("2" is true,
//    "abc" gives the default).
// A store is cheap to make; make one where the settings are read or written and let it go.
#include <QSettings>
#include <QString>

namespace platform {

class SettingsStore {
public:
    SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString readString(const QString& name, const QString& def) const;
    int readInteger(const QString& name, int def) const;
    bool readBool(const QString& name, bool def) const;
    bool valueExists(const QString& name) const;

    void writeString(const QString& name, const QString& value);
    void writeInteger(const QString& name, int value);
    void writeBool(const QString& name, bool value);

    // Puts what was written into the file now (it is written at the latest when the store
    // goes away).
    void flush();
    // Removes every value: a clean first start (used by the tests).
    void clear();

private:
    QSettings settings_;
};

} // namespace platform
