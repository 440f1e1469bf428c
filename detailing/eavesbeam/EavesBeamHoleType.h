#pragma once
// One hole type of the eaves-beam side of the hole-type catalogue. Its index
// (its place in the list, from 0) is what a hole stores.
#include "platform/catalogue/PunchedHole.h"

#include <QString>

using EavesBeamSubHole = PunchedHole;
using EavesBeamSubHoleList = PunchedHoleList;

class EavesBeamHoleType {
public:
    qint16 Index() const { return m_index; }
    const QString& GroupName() const { return m_groupName; }
    const QString& Group() const { return m_groupName; }
    const QString& TypeName() const { return m_typeName; }
    bool Enabled() const { return m_enabled; }
    float MinLeftEnd() const { return m_minLeftEnd; }
    float MinRightEnd() const { return m_minRightEnd; }
    const EavesBeamSubHoleList& Holes() const { return m_holes; }
    const EavesBeamSubHoleList& SubHoles() const { return m_holes; }

private:
    friend class EavesBeamHoleTypeList;
    qint16 m_index = 0;
    QString m_groupName;
    QString m_typeName;
    bool m_enabled = true;
    float m_minLeftEnd = 0;
    float m_minRightEnd = 0;
    EavesBeamSubHoleList m_holes;
};
