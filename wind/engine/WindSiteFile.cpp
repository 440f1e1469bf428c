#include "wind/engine/WindSiteFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/WholeRead.h"
#include "platform/ini/IniFile.h"

#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

const QString WindSiteFile::FormatLine = QStringLiteral("Orlesk wind site 1");

namespace {

// Reads the keys of one section, remembering the first failure.
class SectionReader {
public:
    SectionReader(const IniFile& ini, QString section, QString& error)
        : m_ini(ini), m_section(std::move(section)), m_error(error) {}

    QString text(const char* key) {
        const auto value = m_ini.find(m_section, QLatin1String(key));
        if (!value) failure(key, QStringLiteral("is missing"));
        return value.value_or(QString());
    }
    double number(const char* key) {
        const QString value = text(key);
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (m_error.isEmpty() && (!ok || !std::isfinite(number)))
            failure(key, QStringLiteral("is not a number"));
        return ok && std::isfinite(number) ? number : 0.0;
    }
    int whole(const char* key) {
        const QString value = text(key);
        bool ok = false;
        const int number = value.toInt(&ok);
        if (m_error.isEmpty() && !ok) failure(key, QStringLiteral("is not a whole number"));
        return number;
    }
    bool flag(const char* key) {
        const int value = whole(key);
        if (m_error.isEmpty() && value != 0 && value != 1) failure(key, QStringLiteral("is not 0 or 1"));
        return value == 1;
    }
    QList<windformulas::TerrainBand> bands(const char* key) {
        QList<windformulas::TerrainBand> bands;
        const QString value = text(key);
        if (!m_error.isEmpty()) return bands;
        const QStringList items = value.split(QLatin1Char(','));
        if (items.size() > WindSite::MaxBands) {
            failure(key, QStringLiteral("holds more than %1 bands").arg(WindSite::MaxBands));
            return bands;
        }
        for (const QString& item : items) {
            const QStringList parts = item.split(QLatin1Char(':'));
            bool okCategory = false, okDistance = false;
            const int category = parts.size() == 2 ? parts[0].trimmed().toInt(&okCategory) : 0;
            const double distance = parts.size() == 2 ? parts[1].trimmed().toDouble(&okDistance) : 0.0;
            if (!okCategory || !okDistance || !std::isfinite(distance)) {
                failure(key, QStringLiteral("is not a list of category:distance"));
                return {};
            }
            bands.append({category, distance});
        }
        return bands;
    }
    void failure(const char* key, const QString& what) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("[%1] %2 %3").arg(m_section, QLatin1String(key), what);
    }

private:
    const IniFile& m_ini;
    QString m_section;
    QString& m_error;
};

bool refuse(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

QString flagText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString WindSiteFile::numberText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

std::optional<WindSiteFile::Contents> WindSiteFile::read(const QString& path, QString* error) {
    // Opening a pipe or a device would wait for a writer that may never come.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        refuse(error, QStringLiteral("%1 is not a file").arg(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(error, QStringLiteral("cannot open %1").arg(path));
        return std::nullopt;
    }
    if (file.size() > MaxFileSize) {
        refuse(error, QStringLiteral("%1 is too large for a site file").arg(path));
        return std::nullopt;
    }
    QString reason;
    const std::optional<QByteArray> bytes = files::readToEnd(file, &reason, MaxFileSize + 1);
    if (!bytes) {
        refuse(error, QStringLiteral("cannot read %1 (%2)").arg(path, reason));
        return std::nullopt;
    }
    return parse(*bytes, error);
}

std::optional<WindSiteFile::Contents> WindSiteFile::parse(const QByteArray& bytes, QString* error) {
    if (bytes.size() > MaxFileSize) {
        refuse(error, QStringLiteral("too large for a site file"));
        return std::nullopt;
    }
    const IniFile ini = IniFile::fromBytes(bytes);
    QString problem;
    Contents contents;
    {
        SectionReader site(ini, QStringLiteral("Site"), problem);
        if (site.text("Format") != FormatLine && problem.isEmpty())
            site.failure("Format", QStringLiteral("is not \"%1\"").arg(FormatLine));
        WindSite& s = contents.site;
        s.SiteID = site.text("SiteID");
        s.Title = site.text("Title");
        s.BaseV = site.number("BaseV");
        s.BaseVConfirmed = site.flag("BaseVConfirmed");
        s.Risk = site.number("Risk");
        s.SiteAltitude = site.number("SiteAltitude");
        s.ShFile = site.text("ShFile");
        // Only sites made from marked map data carry a note.
        s.MapNote = ini.find(QStringLiteral("Site"), QStringLiteral("MapNote")).value_or(QString());
    }
    {
        SectionReader options(ini, QStringLiteral("Options"), problem);
        WindOptions& o = contents.options;
        o.Season = options.whole("Season");
        o.StartMonth = options.whole("StartMonth");
        o.TopogMode = options.whole("TopogMode");
        o.Units = options.whole("Units");
        o.UKSd = options.flag("UKSd");
        o.Obstructions = options.flag("Obstructions");
        o.AltitudeFactor = options.flag("AltitudeFactor");
        o.AirDensity = options.number("AirDensity");
    }
    for (int d = 0; d < WindSite::Directions && problem.isEmpty(); ++d) {
        SectionReader direction(ini, QStringLiteral("Direction%1").arg(d), problem);
        WindDirectionData& data = contents.site.Direction[d];
        data.Bands = direction.bands("Bands");
        data.CrestHeight = direction.number("CrestHeight");
        data.SiteLocation = direction.number("SiteLocation");
        data.UpwindLength = direction.number("UpwindLength");
        data.DownwindLength = direction.number("DownwindLength");
        data.BaseAltitude = direction.number("BaseAltitude");
        data.ObstHeight = direction.number("ObstHeight");
        data.ObstSpacing = direction.number("ObstSpacing");
    }
    if (problem.isEmpty()) problem = contents.site.problem();
    if (problem.isEmpty()) problem = contents.options.problem();
    if (!problem.isEmpty()) {
        refuse(error, problem);
        return std::nullopt;
    }
    return contents;
}

QByteArray WindSiteFile::toBytes(const WindSite& site, const WindOptions& options) {
    IniFile ini;
    const QString s = QStringLiteral("Site");
    ini.setValue(s, QStringLiteral("Format"), FormatLine);
    ini.setValue(s, QStringLiteral("SiteID"), site.SiteID);
    ini.setValue(s, QStringLiteral("Title"), site.Title);
    ini.setValue(s, QStringLiteral("BaseV"), numberText(site.BaseV));
    ini.setValue(s, QStringLiteral("BaseVConfirmed"), flagText(site.BaseVConfirmed));
    ini.setValue(s, QStringLiteral("Risk"), numberText(site.Risk));
    ini.setValue(s, QStringLiteral("SiteAltitude"), numberText(site.SiteAltitude));
    ini.setValue(s, QStringLiteral("ShFile"), site.ShFile);
    if (!site.MapNote.isEmpty()) ini.setValue(s, QStringLiteral("MapNote"), site.MapNote);
    const QString o = QStringLiteral("Options");
    ini.setValue(o, QStringLiteral("Season"), QString::number(options.Season));
    ini.setValue(o, QStringLiteral("StartMonth"), QString::number(options.StartMonth));
    ini.setValue(o, QStringLiteral("TopogMode"), QString::number(options.TopogMode));
    ini.setValue(o, QStringLiteral("Units"), QString::number(options.Units));
    ini.setValue(o, QStringLiteral("UKSd"), flagText(options.UKSd));
    ini.setValue(o, QStringLiteral("Obstructions"), flagText(options.Obstructions));
    ini.setValue(o, QStringLiteral("AltitudeFactor"), flagText(options.AltitudeFactor));
    ini.setValue(o, QStringLiteral("AirDensity"), numberText(options.AirDensity));
    for (int d = 0; d < WindSite::Directions; ++d) {
        const WindDirectionData& data = site.Direction[d];
        const QString section = QStringLiteral("Direction%1").arg(d);
        QStringList bands;
        for (const auto& band : data.Bands)
            bands << QString::number(band.mapCategory) + QLatin1Char(':') + numberText(band.outerDistance);
        ini.setValue(section, QStringLiteral("Bands"), bands.join(QLatin1Char(',')));
        ini.setValue(section, QStringLiteral("CrestHeight"), numberText(data.CrestHeight));
        ini.setValue(section, QStringLiteral("SiteLocation"), numberText(data.SiteLocation));
        ini.setValue(section, QStringLiteral("UpwindLength"), numberText(data.UpwindLength));
        ini.setValue(section, QStringLiteral("DownwindLength"), numberText(data.DownwindLength));
        ini.setValue(section, QStringLiteral("BaseAltitude"), numberText(data.BaseAltitude));
        ini.setValue(section, QStringLiteral("ObstHeight"), numberText(data.ObstHeight));
        ini.setValue(section, QStringLiteral("ObstSpacing"), numberText(data.ObstSpacing));
    }
    return ini.toBytes();
}

bool WindSiteFile::save(const QString& path, const WindSite& site, const WindOptions& options, QString* error,
                        const std::optional<files::FileIdentity>& wasThere) {
    files::AtomicFile file(path);
    // Only for a file gone: one that is there was chosen to be replaced in the save dialog.
    if (wasThere && !QFileInfo::exists(path)) file.replaceOnlyIf(*wasThere);
    if (!file.write(toBytes(site, options)) || !file.commit()) return refuse(error, file.reason());
    return true;
}
