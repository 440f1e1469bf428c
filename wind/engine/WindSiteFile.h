#pragma once
// Site files (".GLN"): INI text of our own in Windows-1252 with CR LF, saved atomically.
//
//   [Site]       Format=Orlesk wind site 1, SiteID, Title, BaseV, BaseVConfirmed, Risk,
//                SiteAltitude, ShFile
//   [Options]    Season, StartMonth, TopogMode, Units, UKSd, Obstructions, AltitudeFactor,
//                AirDensity
//   [Direction0] .. [Direction11]  Bands=category:outer km,... (nearest first), CrestHeight,
//                SiteLocation, UpwindLength, DownwindLength, BaseAltitude, ObstHeight,
//                ObstSpacing
//
// Reading is all or nothing: a missing section or key, another format line, or any
// value that is not a number or lies outside its range refuses the whole file.
#include "platform/files/FileIdentity.h"
#include "wind/engine/WindSite.h"

#include <optional>
#include <QByteArray>
#include <QString>

class WindSiteFile {
public:
    static constexpr qint64 MaxFileSize = 256 * 1024;
    static const QString FormatLine;

    struct Contents {
        WindSite site;
        WindOptions options;
    };

    // Nothing, with the reason in error, for a file that is refused.
    static std::optional<Contents> read(const QString& path, QString* error = nullptr);
    static std::optional<Contents> parse(const QByteArray& bytes, QString* error = nullptr);

    static QByteArray toBytes(const WindSite& site, const WindOptions& options);
    // Atomic save: false, with the reason in error, when the file could not be written;
    // the old file then stays whole. wasThere: the file as it was last read or written
    // here; gone since, and its folder now on another disk, it is not written there:
    // its disk (a stick, a share) is no longer connected, and the file would go onto
    // the disk beneath the mount folder, hidden once the disk is back.
    static bool save(const QString& path, const WindSite& site, const WindOptions& options,
                     QString* error = nullptr, const std::optional<files::FileIdentity>& wasThere = {});

    // A number as the file holds it: point decimal, the shortest text that reads back the same.
    static QString numberText(double value);
};
