#include "design/engine/SectionTable.h"

#include "platform/vb/Win1252.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr qsizetype MaxRecords = 32767; // record numbers are 16-bit
}

SectionTable SectionTable::load(const QString& folder, const QString& baseName) {
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    path += baseName + QLatin1String(".bin");
    SectionTable table;
    table.m_baseName = baseName;
    const QFileInfo info(path);
    if (!info.exists()) {
        table.m_problem =
            QStringLiteral("The section table %1 is missing from %2.").arg(table.fileName(), folder);
        return table;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.m_problem = QStringLiteral("The section table %1 could not be read.").arg(table.fileName());
        return table;
    }
    return fromBytes(baseName, file.readAll());
}

SectionTable SectionTable::fromBytes(const QString& baseName, const QByteArray& bytes) {
    SectionTable table;
    table.m_baseName = baseName;
    if (bytes.isEmpty())
        table.m_problem = QStringLiteral("The section table %1 is empty.").arg(table.fileName());
    else if (bytes.size() % SectionRecord::Size != 0)
        table.m_problem =
            QStringLiteral("The section table %1 is damaged: its length is not a whole number of "
                           "%2-byte records.")
                .arg(table.fileName())
                .arg(SectionRecord::Size);
    else if (bytes.size() / SectionRecord::Size > MaxRecords)
        table.m_problem = QStringLiteral("The section table %1 holds more than %2 sections.")
                              .arg(table.fileName())
                              .arg(MaxRecords);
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

QString notInSectionTable(const QString& reference) {
    return QStringLiteral("The section ") + reference.trimmed() +
           QStringLiteral(" is not in the section table in use.");
}

QString notAChoice(const QString& what, const QString& value) {
    return QStringLiteral("The ") + what + QStringLiteral(" \"") + value +
           QStringLiteral("\" is not one of its choices: choose one from the list.");
}
