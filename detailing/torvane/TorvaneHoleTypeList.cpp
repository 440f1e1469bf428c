/*
 * Reads the Torvane hole types from the catalogue XML and answers lookups and filtered lists over
 * them. Loading fills a vector in catalogue order and a hash from published number to position in
 * that vector. Item and Exists go through the hash, while the name, count and width members walk
 * the vector and share one filter, matches. The side registers itself with HoleTypes, and of()
 * uses the handle from that registration to find its list again.
 */
#include "detailing/torvane/TorvaneHoleTypeList.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueWidest.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/LikePattern.h"

namespace {
// The function-local static registers the side on the first call and returns the same handle
// afterwards, so of() has a handle even if it is called before kSide is initialised.
int side() {
    static const int handle = HoleTypes::addSide(
        {QStringLiteral("TorvaneHoleTypes"), false, 2,
         [] { return std::unique_ptr<CatalogueSide>(std::make_unique<TorvaneHoleTypeList>()); }});
    return handle;
}
// Registered before main, so that every hole-type catalogue reads the side.
[[maybe_unused]] const int kSide = side();
} // namespace

// The unchecked cast holds because the factory registered under this handle makes a
// TorvaneHoleTypeList; the two must be changed together.
const TorvaneHoleTypeList& TorvaneHoleTypeList::of(const HoleTypes& holeTypes) {
    return static_cast<const TorvaneHoleTypeList&>(holeTypes.side(side()));
}

using CatalogueXml::quoted;

// The tests are joined: a type must pass all three. Family is skipped both for nullopt and for the
// ParameterNotPassed text, so that text can never serve as a real family name.
bool TorvaneHoleTypeList::matches(const TorvaneHoleType& t, const QString& pattern, bool enabledOnly,
                                  const Family& family) const {
    if (enabledOnly && !t.Enabled()) return false;
    if (family && *family != ParameterNotPassed && !t.AvailableToFamily(*family)) return false;
    return LikePattern::matches(t.GroupName(), pattern);
}

// Several types share a group, so the check on out keeps the first occurrence and with it the
// catalogue order.
QStringList TorvaneHoleTypeList::Names(const QString& pattern, bool enabledOnly, const Family& family) const {
    QStringList out;
    for (const TorvaneHoleType& t : m_types)
        if (matches(t, pattern, enabledOnly, family) && !out.contains(t.GroupName()))
            out.append(t.GroupName());
    return out;
}

qint32 TorvaneHoleTypeList::Count(const QString& pattern, bool enabledOnly, const Family& family) const {
    qint32 n = 0;
    for (const TorvaneHoleType& t : m_types)
        if (matches(t, pattern, enabledOnly, family)) ++n;
    return n;
}

QString TorvaneHoleTypeList::WidestGroupName(const QFontMetrics& metrics, const QString& pattern,
                                             bool enabledOnly, const Family& family) const {
    return catalogueWidest(metrics, Names(pattern, enabledOnly, family));
}

// Repeated type names are left in, as they cannot change which one is widest.
QString TorvaneHoleTypeList::WidestTypeName(const QFontMetrics& metrics, const QString& pattern,
                                            bool enabledOnly, const Family& family) const {
    QStringList names;
    for (const TorvaneHoleType& t : m_types)
        if (matches(t, pattern, enabledOnly, family)) names.append(t.TypeName());
    return catalogueWidest(metrics, names);
}

bool TorvaneHoleTypeList::Exists(const QString& typeNumber) const {
    bool ok = false;
    const qint32 n = typeNumber.toInt(&ok);
    // Comparing with the number printed again admits one spelling per number: "7" is found if type
    // 7 exists, but "07" reads as 7, prints as "7" and is refused.
    return ok && typeNumber == QString::number(n) && Exists(n);
}

const TorvaneHoleType& TorvaneHoleTypeList::Item(qint32 typeNumber) const {
    auto it = m_byNumber.constFind(typeNumber);
    if (it == m_byNumber.constEnd())
        throw CatalogueError(
            QStringLiteral("There is no Torvane hole type numbered %1 in the hole-type catalogue.")
                .arg(typeNumber));
    // The reference points into m_types and is valid until the next load replaces the vector.
    return m_types[size_t(*it)];
}

// Passes enabledOnly as false, so withdrawn types are found too. The "*" pattern lets every group
// through matches, leaving the exact comparison of the group name to decide.
qint32 TorvaneHoleTypeList::FindGroupIndex(const QString& group, const Family& family) const {
    for (const TorvaneHoleType& t : m_types)
        if (t.GroupName() == group && matches(t, QStringLiteral("*"), false, family)) return t.TypeNumber();
    return -1;
}

qint32 TorvaneHoleTypeList::FindTypeIndex(const QString& group, const QString& type,
                                          const Family& family) const {
    for (const TorvaneHoleType& t : m_types)
        if (t.GroupName() == group && t.TypeName() == type && matches(t, QStringLiteral("*"), false, family))
            return t.TypeNumber();
    return -1;
}

// Everything is built in local containers and moved into the members after the last check, so a
// fault raised on the way leaves the list as it was.
void TorvaneHoleTypeList::load(const CatalogueXmlElement& element) {
    std::vector<TorvaneHoleType> types;
    QHash<qint32, qint32> byNumber;
    for (const CatalogueXmlElement* h : element.childrenNamed(QStringLiteral("HoleType"))) {
        TorvaneHoleType t;
        // The default of -1 sends a missing number into the same range check as a wrong one; 32767
        // is the most that the qint16 below can hold.
        const qint32 number = h->integer(QStringLiteral("number"), -1);
        if (number < 1 || number > 32767)
            h->fail(h->describe() + " needs a published number from 1 to 32767");
        t.m_typeNumber = qint16(number);
        t.m_groupName = h->text(QStringLiteral("group"));
        t.m_typeName = h->text(QStringLiteral("type"));
        if (t.m_groupName.trimmed().isEmpty() || t.m_typeName.trimmed().isEmpty())
            h->fail(QStringLiteral("Torvane hole type %1 needs a group and a type name").arg(number));
        t.m_enabled = h->boolean(QStringLiteral("enabled"), true);
        t.m_families = h->list(QStringLiteral("families"));
        t.m_excludedDepths = h->text(QStringLiteral("excludedDepths"), QString());
        // The same attribute is read a second time as separate entries: "145, 175" stays as text
        // for display and becomes 145 and 175 for ExcludesDepth.
        for (const QString& depth : h->list(QStringLiteral("excludedDepths"))) {
            bool ok = false;
            const qint32 d = depth.toInt(&ok);
            if (!ok) h->fail("the excluded depth " + quoted(depth) + " is not a whole number");
            t.m_excluded.append(d);
        }
        t.m_leftEnd = float(h->number(QStringLiteral("leftEnd")));
        t.m_rightEnd = float(h->number(QStringLiteral("rightEnd")));
        t.m_holes = PunchedHoleList::read(*h);
        if (byNumber.contains(number))
            h->fail(QStringLiteral("the Torvane hole-type number %1 is used twice").arg(number));
        // The size before push_back is the position the type is about to take, so the first type
        // gets 0.
        byNumber.insert(number, qint32(types.size()));
        types.push_back(std::move(t));
    }
    m_types = std::move(types);
    m_byNumber = std::move(byNumber);
    // Names and FindGroupIndex read m_types, so the default can be worked out only after the moves
    // above.
    const QStringList groups = Names(QStringLiteral("*)"), true);
    m_defaultTypeNumber = groups.isEmpty() ? -1 : FindGroupIndex(groups.first());
}
