/*
 * Reads and writes the design settings as keys of one INI section, keeping no values in memory.
 */
#include "design/app/IniDesignSettings.h"

#include "platform/ini/IniFile.h"

IniDesignSettings::IniDesignSettings(QString pathToIni, QString section)
    : m_path(std::move(pathToIni)), m_section(std::move(section)) {}

std::optional<QString> IniDesignSettings::read(const QString& key) const {
    // Tested first so that a missing key gives nullopt.
    if (!ini::hasKey(m_path, m_section, key)) return std::nullopt;
    return ini::readString(m_path, m_section, key);
}

void IniDesignSettings::write(const QString& key, const QString& value) {
    ini::writeString(m_path, m_section, key, value);
}
