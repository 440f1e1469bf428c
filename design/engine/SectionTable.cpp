#include "design/engine/SectionTable.h"

#include "platform/files/WholeRead.h"
#include "platform/vb/Win1252.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {
constexpr qsizetype MaxRecords = 32767; // record numbers are 16-bit

// The number of the first record whose reference is all blanks or zeros; 0 when none.
qsizetype firstRecordWithoutReference(const QByteArray& bytes) {
    for (qsizetype r = 0; r < bytes.size() / SectionRecord::Size; ++r) {
        const QByteArrayView reference(bytes.constData() + r * SectionRecord::Size, 10);
        if (std::all_of(reference.begin(), reference.end(), [](char c) { return c == ' ' || c == '\0'; }))
            return r + 1;
    }
    return 0;
}

enum class Damage { None, NotANumber, NotAboveZero };

// The first record whose read numbers cannot be a section's, with what is wrong:
// a comparison with a NaN is false either way, so a capacity that is not a number
// would pass every check, and a zero area or inertia gives infinite radii.
std::pair<qsizetype, Damage> firstRecordWithBadNumbers(const QByteArray& bytes) {
    static constexpr int read[] = {10, 24, 28, 32, 36, 40, 44, 48,  52,  56,  60,  64,  68,
                                   72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, 124, 128};
    // Design strength, depth, flange width, area and the single and compound inertias.
    static constexpr int positive[] = {10, 24, 28, 36, 44, 48, 72, 76};
    constexpr int Thickness = 32;
    constexpr float ThicknessAllowance = 0.04f; // taken off the stored thickness when read
    for (qsizetype r = 0; r < bytes.size() / SectionRecord::Size; ++r) {
        const qsizetype at = r * SectionRecord::Size;
        for (const int offset : read)
            if (!std::isfinite(SectionRecord::storedSingle(bytes, at + offset)))
                return {r + 1, Damage::NotANumber};
        for (const int offset : positive)
            if (!(SectionRecord::storedSingle(bytes, at + offset) > 0.0f))
                return {r + 1, Damage::NotAboveZero};
        if (!(SectionRecord::storedSingle(bytes, at + Thickness) > ThicknessAllowance))
            return {r + 1, Damage::NotAboveZero};
    }
    return {0, Damage::None};
}
} // namespace

SectionTable SectionTable::load(const QString& folder, const QString& baseName) {
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    path += baseName + QLatin1String(".bin");
    SectionTable table;
    table.m_baseName = baseName;
    const QFileInfo info(path);
    if (!info.exists()) {
        table.m_problem = QStringLiteral("The section table %1 is missing from %2.")
                              .arg(table.fileName(), QDir::toNativeSeparators(folder));
        return table;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.m_problem = QStringLiteral("The section table %1 could not be read: %2.")
                              .arg(QDir::toNativeSeparators(path), file.errorString());
        return table;
    }
    QString reason;
    const std::optional<QByteArray> bytes = files::readToEnd(file, &reason);
    if (!bytes) {
        table.m_problem = QStringLiteral("The section table %1 could not be read: %2.")
                              .arg(QDir::toNativeSeparators(path), reason);
        return table;
    }
    // Said with its whole path: the user has to find the file to mend it.
    return fromBytes(baseName, *bytes, QDir::toNativeSeparators(path));
}

SectionTable SectionTable::fromBytes(const QString& baseName, const QByteArray& bytes) {
    return fromBytes(baseName, bytes, baseName + QLatin1String(".bin"));
}

SectionTable SectionTable::fromBytes(const QString& baseName, const QByteArray& bytes,
                                     const QString& shownAs) {
    SectionTable table;
    table.m_baseName = baseName;
    if (bytes.isEmpty())
        table.m_problem = QStringLiteral("The section table %1 is empty.").arg(shownAs);
    else if (bytes.size() % SectionRecord::Size != 0)
        table.m_problem =
            QStringLiteral("The section table %1 is damaged: its length is not a whole number of "
                           "%2-byte records.")
                .arg(shownAs)
                .arg(SectionRecord::Size);
    else if (bytes.size() / SectionRecord::Size > MaxRecords)
        table.m_problem =
            QStringLiteral("The section table %1 holds more than %2 sections.").arg(shownAs).arg(MaxRecords);
    else if (const qsizetype blank = firstRecordWithoutReference(bytes); blank > 0)
        // A copy cut short may leave its length whole and the rest zeros: such a
        // record would be read as a section of no size.
        table.m_problem =
            QStringLiteral("The section table %1 is damaged: its record %2 holds no section reference.")
                .arg(shownAs)
                .arg(blank);
    else if (const auto [bad, damage] = firstRecordWithBadNumbers(bytes); bad > 0)
        table.m_problem =
            QStringLiteral("The section table %1 is damaged: its record %2 holds %3.")
                .arg(shownAs)
                .arg(bad)
                .arg(damage == Damage::NotANumber
                         ? QStringLiteral("a section property that is not a number")
                         : QStringLiteral("a dimension or section property that is not above zero"));
    else {
        table.m_bytes = bytes;
        table.buildIndex();
    }
    return table;
}

void SectionTable::buildIndex() {
    const qsizetype n = m_bytes.size() / SectionRecord::Size;
    m_references.reserve(n);
    for (qsizetype r = 1; r <= n; ++r) {
        const QByteArrayView bytes(m_bytes.constData() + (r - 1) * SectionRecord::Size, SectionRecord::Size);
        const QByteArrayView use = bytes.sliced(16, 8);
        const QByteArrayView flange = bytes.sliced(4, 3);
        if (use[0] == 'M') LastM = qint16(r);
        if (use[1] == 'S') LastS = qint16(r);
        if (use[2] == 'C') LastC = qint16(r);
        if (flange == "066") Last066 = qint16(r);
        if (flange == "075") Last075 = qint16(r);
        if (flange == "090") Last090 = qint16(r);
        m_references.append(vb::fromWin1252(bytes.sliced(0, 10)));
    }
}

QString SectionTable::reference(qint32 n) const {
    return contains(n) ? m_references.at(n - 1) : QString();
}

std::optional<SectionRecord> SectionTable::record(qint32 n, qint16 shapeCode) const {
    if (!contains(n)) return std::nullopt;
    return SectionRecord::decode(
        QByteArrayView(m_bytes.constData() + (n - 1) * SectionRecord::Size, SectionRecord::Size), shapeCode);
}

QString sectionTableUnusable(const QString& problem) {
    return problem + QStringLiteral("\r\n\r\nNo section of this range can be designed until the file is "
                                    "restored: reinstall the program to restore it.");
}

QString notInSectionTable(const QString& reference) {
    return QStringLiteral("The section ") + reference.trimmed() +
           QStringLiteral(" is not in the section table in use.");
}

QString notAChoice(const QString& what, const QString& value) {
    return QStringLiteral("The ") + what + QStringLiteral(" \"") + value +
           QStringLiteral("\" is not one of its choices: choose one from the list.");
}
