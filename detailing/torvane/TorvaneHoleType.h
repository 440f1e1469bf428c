#pragma once
// One hole type of the Torvane side of the hole-type catalogue: a group (what
// the user picks, or a standard hole group) and a type within it, the number
// that holes store, the families (section ranges) that may use it, the section
// depths it is not available for, the least distances from the bar's ends and
// its punched holes.
#include "platform/catalogue/PunchedHole.h"

#include <QList>
#include <QString>
#include <QStringList>

using TorvaneSubHole = PunchedHole;
using TorvaneSubHoleList = PunchedHoleList;

class TorvaneHoleType {
public:
    const QString& GroupName() const { return m_groupName; }
    const QString& TypeName() const { return m_typeName; }
    // Published with the catalogue; project files store it.
    qint16 TypeNumber() const { return m_typeNumber; }
    bool Enabled() const { return m_enabled; }
    // The families that may use the type; empty for every family.
    const QStringList& Families() const { return m_families; }
    bool AvailableToFamily(const QString& family) const;
    // The depths as written in the catalogue, separated by commas ("145, 175").
    const QString& ExcludedDepths() const { return m_excludedDepths; }
    // Whether the type is not available for that section depth: whole depths
    // are compared, so 45 is not excluded by "145".
    bool ExcludesDepth(qint32 depth) const { return m_excluded.contains(depth); }
    float LeftEndDistance() const { return m_leftEnd; }
    float RightEndDistance() const { return m_rightEnd; }
    const TorvaneSubHoleList& Holes() const { return m_holes; }

private:
    friend class TorvaneHoleTypeList;
    QString m_groupName;
    QString m_typeName;
    qint16 m_typeNumber = 0;
    bool m_enabled = true;
    QStringList m_families;
    QString m_excludedDepths;
    QList<qint32> m_excluded;
    float m_leftEnd = 0;
    float m_rightEnd = 0;
    TorvaneSubHoleList m_holes;
};
