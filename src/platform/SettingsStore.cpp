/*
 * Keeps settings by name in one QSettings object, writing them as text so that the typed reads
 * parse what the typed writes left. Reading does not store the default, so valueExists stays false
 * for a name that was only read.
 */
#include "platform/SettingsStore.h"

#include "platform/Convert.h"

namespace platform {

SettingsStore::SettingsStore()
    : settings_(QStringLiteral("Tornak Software"), QStringLiteral("Brindel"))
{
}

QString SettingsStore::readString(const QString& name, const QString& def) const
{
    const QVariant v = settings_.value(name);
    return v.isValid() ? v.toString() : def;
}

int SettingsStore::readInteger(const QString& name, int def) const
{
    const QVariant v = settings_.value(name);
    if (!v.isValid())
        return def;
    return parseInt(v.toString()).value_or(def);
}

bool SettingsStore::readBool(const QString& name, bool def) const
{
    // The default travels as 1 or 0, so readInteger's fallback also serves a missing or unreadable
    // Boolean.
    return readInteger(name, def ? 1 : 0) != 0;
}

bool SettingsStore::valueExists(const QString& name) const
{
    return settings_.contains(name);
}

void SettingsStore::writeString(const QString& name, const QString& value)
{
    settings_.setValue(name, value);
}

void SettingsStore::writeInteger(const QString& name, int value)
{
    settings_.setValue(name, QString::number(value));
}

void SettingsStore::writeBool(const QString& name, bool value)
{
    settings_.setValue(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::flush()
{
    settings_.sync();
}

void SettingsStore::clear()
{
    settings_.clear();
    settings_.sync();
}

} // namespace platform
