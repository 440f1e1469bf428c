#pragma once
#include "design/engine/DesignSettings.h"

// The design object's settings in the application INI, under the section
// named after the program's title; read from the file on every use.
class IniDesignSettings : public DesignSettings {
public:
    IniDesignSettings(QString pathToIni, QString section);
    std::optional<QString> read(const QString& key) const override;
    void write(const QString& key, const QString& value) override;

private:
    QString m_path;
    QString m_section;
};
