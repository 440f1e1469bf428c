/*
 * Judges a bar's formed-end lengths and hole types against the limits of one section, and gives
 * out notch corners and line names. Each judgement has a form for a given bar and one that takes
 * the bar from the slot shared with the section list; both end in the same check.
 */
#include "detailing/selvac/SelvacSectionRecord.h"

#include "platform/catalogue/CatalogueError.h"
#include "detailing/selvac/SelvacBarInterface.h"
#include "detailing/selvac/SelvacBarSlot.h"

#include <QSet>

const SelvacNotchCorner& SelvacSectionRecord::NotchCorner(qint32 n) const {
    if (n < 1 || n > 4) throw CatalogueError(QStringLiteral("There is no notch corner %1.").arg(n));
    return m_corners[size_t(n - 1)];
}

// Both depth limits are inclusive. The other end counts only if it is formed, and a span of zero
// or less skips the comparison. With depths 300 and 200, a span of 500 fails and 501 passes.
bool SelvacSectionRecord::crimpendLengthValid(const SelvacBarInterface& bar, bool left) const {
    const qint32 depth = left ? bar.CrimpendLeftDepth() : bar.CrimpendRightDepth();
    if (depth < m_crimpendDepthMin || depth > m_crimpendDepthMax) return false;
    // The formed zones of both ends must leave part of the bar plain.
    const qint32 span = bar.OverallSpan();
    if (span > 0) {
        // Summed in 64 bits so that two large depths cannot overflow.
        qint64 formed = depth;
        if (left && !bar.RightCrimpendNone()) formed += bar.CrimpendRightDepth();
        if (!left && !bar.LeftCrimpendNone()) formed += bar.CrimpendLeftDepth();
        if (formed >= span) return false;
    }
    return true;
}

bool SelvacSectionRecord::LeftCrimpendLengthValid() const {
    return crimpendLengthValid(m_context->bar->require("section catalogue"), true);
}
bool SelvacSectionRecord::RightCrimpendLengthValid() const {
    return crimpendLengthValid(m_context->bar->require("section catalogue"), false);
}
bool SelvacSectionRecord::LeftCrimpendLengthValid(const SelvacBarInterface& bar) const {
    return crimpendLengthValid(bar, true);
}
bool SelvacSectionRecord::RightCrimpendLengthValid(const SelvacBarInterface& bar) const {
    return crimpendLengthValid(bar, false);
}

bool SelvacSectionRecord::CheckHoleTypeCount(QString& messages) const {
    return CheckHoleTypeCount(m_context->bar->require("section catalogue"), messages);
}

bool SelvacSectionRecord::CheckHoleTypeCount(const SelvacBarInterface& bar, QString& messages) const {
    // A set, so a code used by many holes counts once.
    QSet<QString> codes;
    const SelvacValidatorHoleList holes = bar.BarHoles();
    for (const SelvacValidatorHole& hole : holes.holes())
        codes.insert(hole.HQFCode.trimmed());
    return CheckHoleTypeCount(codes, messages);
}

// With standard codes A and B and a limit of 1, the codes A, C and D give two others and fail.
// Blank codes are not counted, and a line without a rule passes.
bool SelvacSectionRecord::CheckHoleTypeCount(const QSet<QString>& codes, QString& messages) const {
    auto rule = m_context->holeTypeCountRules.constFind(m_sectionLine);
    if (rule == m_context->holeTypeCountRules.constEnd()) return true;
    qint32 others = 0;
    for (const QString& code : codes)
        if (!code.isEmpty() && !rule->standardCodes.contains(code)) ++others;
    if (others <= rule->maxOtherCodes) return true;
    const QString text =
        QStringLiteral("The selected hole types exceed the limit of %1 hole types in addition "
                       "to the standard %2 holes")
            .arg(rule->maxOtherCodes)
            .arg(rule->standardCodes.join(QStringLiteral(", ")));
    if (!messages.contains(text)) messages += QStringLiteral("\r- ") + text;
    return false;
}

const QStringList& SelvacSectionRecord::LineNames() {
    static const QStringList names{QStringLiteral("Heavy"), QStringLiteral("Light"),
                                   QStringLiteral("Traditional"), QStringLiteral("Velmoor")};
    return names;
}

QString SelvacSectionRecord::LineName(qint32 line) {
    // value() gives an empty string for an index outside the list, negative ones included.
    return LineNames().value(line);
}
