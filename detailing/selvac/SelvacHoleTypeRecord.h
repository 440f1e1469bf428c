#pragma once
// One hole type of the hole-type catalogue: its code (stored in project and
// transfer files), its published number, the shape and size shown to the
// user, where it may be used and the clearances it needs.
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class SelvacHoleTypeRecord {
public:
    // Published with the catalogue; never reused or changed.
    qint32 Number() const { return m_number; }
    const QString& Code() const { return m_code; }
    const QString& Shape() const { return m_shape; }
    const QString& Size() const { return m_size; }
    bool Enabled() const { return m_enabled; }
    // Names of the section lines that may use the type ("Heavy, Light"); empty
    // for every line.
    const QString& SectionLines() const { return m_sectionLines; }
    bool IsConnection() const { return m_isConnection; }

    // Whether sections of that hole key may use the type (an empty key list
    // allows every section), and whether it may be used at that position code.
    bool AvailableToSection(const QString& holeTypeKey) const;
    bool AvailableInPosition(qint32 position) const;
    // Whether a section of that line code may use it; -1 asks for any line.
    bool AvailableOnLine(qint32 line) const;

    // Least distances in mm, fractional: of a hole centre from the start and
    // the end of the bar (or formed end), and across the web or flange.
    double StartClearance(qint32 line, qint32 position) const;
    double EndClearance(qint32 line, qint32 position) const;
    double EdgeClearanceStart(qint32 line, qint32 position) const;
    double EdgeClearanceEnd(qint32 line, qint32 position) const;

private:
    friend class SelvacHoleTypeList;
    struct Clearance {
        QList<qint32> lines;     // empty: every line
        QList<qint32> positions; // empty: every position
        std::optional<double> values[4];
    };
    double clearance(int which, qint32 line, qint32 position) const;

    qint32 m_number = 0;
    QString m_code;
    QString m_shape;
    QString m_size;
    bool m_enabled = true;
    QString m_sectionLines;
    QStringList m_lineNames;
    bool m_isConnection = false;
    QStringList m_sectionKeys;
    QList<qint32> m_positions;
    std::vector<Clearance> m_clearances;
};
