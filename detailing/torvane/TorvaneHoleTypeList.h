#pragma once
// The Torvane side of the hole-type catalogue. Types are reached by their
// published number (what a hole stores). In the filtered members pattern is a
// Like pattern on the group name ("*" every group, "*)" the groups a user may
// pick), enabledOnly leaves out withdrawn types, and a family of nullopt (or
// the text ParameterNotPassed) means every family.
#include "detailing/torvane/TorvaneHoleType.h"
#include "platform/catalogue/CatalogueFile.h"

#include <optional>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <vector>

class CatalogueXmlElement;
class HoleTypes;

class TorvaneHoleTypeList : public CatalogueSide {
public:
    // The Torvane side of a hole-type catalogue (its <TorvaneHoleTypes> element).
    static const TorvaneHoleTypeList& of(const HoleTypes& holeTypes);

    static inline const QString ParameterNotPassed = QStringLiteral("[PARAMETER_NOT_PASSED]");
    using Family = std::optional<QString>;

    // The matching group names, each once, in catalogue order; the first is a
    // new hole's group.
    QStringList Names(const QString& pattern, bool enabledOnly, const Family& family = std::nullopt) const;
    // The number of matching types.
    qint32 Count(const QString& pattern, bool enabledOnly, const Family& family = std::nullopt) const;
    QString WidestGroupName(const QFontMetrics& metrics, const QString& pattern, bool enabledOnly,
                            const Family& family = std::nullopt) const;
    QString WidestTypeName(const QFontMetrics& metrics, const QString& pattern, bool enabledOnly,
                           const Family& family = std::nullopt) const;

    // By number: Item raises a CatalogueError for a number without a type.
    bool Exists(qint32 typeNumber) const { return m_byNumber.contains(typeNumber); }
    // The number as decimal text, as a project file holds it; anything else is not there.
    bool Exists(const QString& typeNumber) const;
    const TorvaneHoleType& Item(qint32 typeNumber) const;

    // The number of the first type of the group (and of that type name) the
    // family may use; -1 when there is none.
    qint32 FindGroupIndex(const QString& group, const Family& family = std::nullopt) const;
    qint32 FindTypeIndex(const QString& group, const QString& type,
                         const Family& family = std::nullopt) const;

    // A new hole's type: the first type of the first enabled group a user may
    // pick (Names("*)", true)); -1 when there is none.
    qint32 DefaultTypeNumber() const { return m_defaultTypeNumber; }

    // Every type in catalogue order.
    qint32 Count() const { return qint32(m_types.size()); }
    auto begin() const { return m_types.begin(); }
    auto end() const { return m_types.end(); }

private:
    void load(const CatalogueXmlElement& element) override;
    bool matches(const TorvaneHoleType& t, const QString& pattern, bool enabledOnly,
                 const Family& family) const;

    std::vector<TorvaneHoleType> m_types;
    QHash<qint32, qint32> m_byNumber;
    qint32 m_defaultTypeNumber = -1;
};
