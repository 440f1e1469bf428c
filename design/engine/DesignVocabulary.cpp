#include "design/engine/DesignVocabulary.h"

#include <algorithm>

DesignVocabulary::DesignVocabulary(QList<Entry> entries) : m_entries(std::move(entries)) {}

DesignVocabulary::DesignVocabulary(std::initializer_list<const char*> texts) {
    qint16 index = 0;
    for (const char* text : texts)
        m_entries.append({QString::fromUtf8(text), index++});
}

QStringList DesignVocabulary::texts() const {
    QStringList list;
    for (const Entry& e : m_entries)
        if (e.offered) list.append(e.text);
    return list;
}

const QString& DesignVocabulary::defaultText() const {
    return std::find_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.offered; })->text;
}

qint16 DesignVocabulary::indexOf(const QString& text) const {
    for (const Entry& e : m_entries)
        if (e.text == text) return e.index;
    return -1;
}

QString DesignVocabulary::text(qint16 index) const {
    for (const Entry& e : m_entries)
        if (e.index == index) return e.text;
    return {};
}

const DesignVocabulary& DesignVocabulary::MezzTypeOfUse() {
    static const DesignVocabulary v{"Single span between beams", "Single span on cleats",
                                    "Double span on cleats", "Single span - no cleats",
                                    "Double span - no cleats"};
    return v;
}

const DesignVocabulary& DesignVocabulary::MezzFlangeWidthRestriction() {
    static const DesignVocabulary v{QList<Entry>{{QStringLiteral("No restriction"), 1},
                                                 {QStringLiteral("66 flange only"), 0},
                                                 {QStringLiteral("75 flange only"), 2},
                                                 {QStringLiteral("90 flange only"), 3}}};
    return v;
}

const DesignVocabulary& DesignVocabulary::RailTypeOfUse() {
    static const DesignVocabulary v{"Single span on cleats", "Double span on cleats",
                                    "Single span between columns"};
    return v;
}

const DesignVocabulary& DesignVocabulary::FlangeRestriction() {
    static const DesignVocabulary v{"No restriction", "66 flange only", "75 flange only", "90 flange only"};
    return v;
}

const DesignVocabulary& DesignVocabulary::Range() {
    static const DesignVocabulary v{"Dedezar", "Extended", "Special"};
    return v;
}

const DesignVocabulary& DesignVocabulary::Shape() {
    static const DesignVocabulary v{"Single", "Compound"};
    return v;
}

const DesignVocabulary& DesignVocabulary::Slenderness() {
    static const DesignVocabulary v{"180", "250", "350"};
    return v;
}

const DesignVocabulary& DesignVocabulary::ColumnAxialLoadType() {
    static const DesignVocabulary v{"Compression - concentric",       "Compression - eccentric",
                                    "Compression, flange fixed",      "Tension, flange fixed",
                                    "Tension, web fixed, concentric", "Tension, web fixed, eccentric"};
    return v;
}

const DesignVocabulary& DesignVocabulary::WhichFlangeFixed() {
    static const DesignVocabulary v{"- flange", "+ flange"};
    return v;
}

const DesignVocabulary& DesignVocabulary::TopSurface() {
    static const DesignVocabulary v{"Flange", "Web one side", "Web both sides"};
    return v;
}

const DesignVocabulary& DesignVocabulary::TopBoltDiameter() {
    static const DesignVocabulary v{"12", "16"};
    return v;
}

const DesignVocabulary& DesignVocabulary::BoltGrade() {
    static const DesignVocabulary v{"4.6", "8.8"};
    return v;
}

const DesignVocabulary& DesignVocabulary::TopBoltGroupType() {
    static const DesignVocabulary v{"Single line", "Double line"};
    return v;
}

const DesignVocabulary& DesignVocabulary::BaseAxialLoadType() {
    static const DesignVocabulary v{"Compression", "Tension"};
    return v;
}

const DesignVocabulary& DesignVocabulary::BaseConnectionType() {
    static const DesignVocabulary v{"Crimpend", "Double cleats - cold formed", "Double cleats - hot rolled"};
    return v;
}

const DesignVocabulary& DesignVocabulary::AdditionalPlates() {
    static const DesignVocabulary v{"No", "Yes"};
    return v;
}

const DesignVocabulary& DesignVocabulary::BearingSupportCondition() {
    static const DesignVocabulary v{"Concrete C25", "Concrete C30", "Steel to steel"};
    return v;
}

const DesignVocabulary& DesignVocabulary::ConnectionTypeLeft() {
    static const DesignVocabulary v{"Crimpend", "Single cleat", "Double cleats"};
    return v;
}

const DesignVocabulary& DesignVocabulary::ConnectionTypeRight() {
    static const DesignVocabulary v{QList<Entry>{{QStringLiteral("As left hand"), -1},
                                                 {QStringLiteral("As Right hand"), 0, false},
                                                 {QStringLiteral("Crimpend"), 1},
                                                 {QStringLiteral("Single cleat"), 2},
                                                 {QStringLiteral("Double cleats"), 3}}};
    return v;
}

const DesignVocabulary& DesignVocabulary::CleatThickness() {
    static const DesignVocabulary v{"2.4", "3.2", "2.4 or 3.2"};
    return v;
}

const DesignVocabulary& DesignVocabulary::BeamEndBoltDiameter() {
    static const DesignVocabulary v{"12", "16", "12 or 16"};
    return v;
}

const DesignVocabulary& DesignVocabulary::BeamEndBoltGrade() {
    static const DesignVocabulary v{"4.6", "8.8", "4.6 or 8.8"};
    return v;
}

const DesignVocabulary& DesignVocabulary::NumberOfWebBolts() {
    static const DesignVocabulary v{"Min", "2", "3", "4", "5", "6"};
    return v;
}
