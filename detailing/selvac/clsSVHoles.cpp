#include "detailing/selvac/clsSVHoles.h"

#include "detailing/model/SelvacFileValues.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/vb/VbError.h"

namespace {
const QString kIdPrefix = QStringLiteral("H");
void giveId(clsSVHole& hole, const QString& id) {
    hole.setID(id);
}
} // namespace

clsSVHole& clsSVHoles::Add(const QString& SecRef, const NewHole& values) {
    auto hole = std::make_unique<clsSVHole>();
    if (SecRef != ParameterNotPassed) hole->Class_New(SecRef);
    if (values.Position) hole->setPosition(*values.Position);
    if (values.Datum) hole->setDatum(*values.Datum);
    if (values.LeftOrRight) hole->setLeftOrRight(*values.LeftOrRight);
    if (values.Dimension) hole->setDimension(*values.Dimension);
    if (values.HoleType) hole->setHoleType(*values.HoleType);
    if (values.DimA) hole->setDimA(*values.DimA);
    if (values.DimB) hole->setDimB(*values.DimB);
    if (values.HQFCode) hole->setHQFCode(*values.HQFCode);
    if (!values.ID) return m_holes.AddUnderNextID(kIdPrefix, std::move(hole), giveId);
    hole->setID(*values.ID);
    const QString key = hole->ID();
    return m_holes.Add(key, std::move(hole));
}

clsSVHole& clsSVHoles::Add(const QString& SecRef) {
    return Add(SecRef, NewHole{});
}

clsSVHole& clsSVHoles::Add() {
    // An import adds every hole this way.
    return m_holes.AddUnderNextID(kIdPrefix, std::make_unique<clsSVHole>(), giveId);
}

qint32 clsSVHoles::IndexByItem(const clsSVHole* hole) const {
    qint32 n = 1;
    for (const clsSVHole& h : m_holes) {
        if (&h == hole) return n;
        ++n;
    }
    return Count() + 1;
}

qint32 clsSVHoles::IndexByKey(const QString& id) const {
    qint32 n = 1;
    for (const clsSVHole& h : m_holes) {
        if (h.ID() == id) return n;
        ++n;
    }
    return Count() + 1;
}

clsSVHoles clsSVHoles::Clone() const {
    clsSVHoles copy;
    copy.m_holes = m_holes.CloneItems();
    return copy;
}

qint32 clsSVHoles::ConnectionCount() const {
    // A bar's holes mostly run in types: the catalogue is asked once a run.
    const QString* code = nullptr;
    bool connection = false;
    qint32 count = 0;
    for (const clsSVHole& h : m_holes) {
        if (!code || h.HQFCode() != *code) {
            code = &h.HQFCode();
            connection = h.Connection();
        }
        if (!connection) continue;
        count += h.Position() == clsSVHole::posAllFlanges    ? 4
                 : h.Position() == clsSVHole::posBothFlanges ? 2
                                                             : 1;
    }
    return count;
}

qint32 clsSVHoles::DetailCount() const {
    qint32 count = 0;
    for (const clsSVHole& h : m_holes)
        count += h.DetailCount();
    return count;
}

SelvacValidatorHoleList clsSVHoles::ValidatorHoles() const {
    SelvacValidatorHoleList list;
    for (const clsSVHole& h : m_holes)
        list.Add(h.ValidatorHole());
    return list;
}

void clsSVHoles::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + QStringLiteral("Count"), QString::number(Count()));
    qint32 n = 1;
    for (const clsSVHole& h : m_holes) {
        const QString q = prefix + QString::number(n++) + QLatin1Char('_');
        store.setData(section, {q, "ID"}, h.ID());
        h.SaveFile(store, section, q);
    }
}

void clsSVHoles::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                          const QString& mark, QString& error) {
    const QString notFound = QStringLiteral("NOT_FOUND_IN_INI_FILE");
    const qint32 count = SelvacFileValues::count(store, section, prefix + QStringLiteral("Count"), prefix);
    if (count == 0) return;
    const SelvacHoleTypeList& holeTypes = Catalogues::holeTypes().SelvacHoleTypes();
    // Each hole's keys are under prefix, its number and "_": made in one
    // buffer for all the holes.
    QString q = prefix;
    q.reserve(prefix.size() + 12);
    for (qint32 n = 1; n <= count; ++n) {
        q.truncate(prefix.size());
        q += QString::number(n);
        q += QLatin1Char('_');
        const QString id = store.Data(section, {q, "ID"}, QString());
        if (id.trimmed().isEmpty()) continue;
        QString code = store.Data(section, {q, "HQFCode"}, notFound);
        // Older files name the type by a number only; the hole reads that number
        // itself, so it must not be turned away for the missing code first.
        if (code == notFound && store.KeyExists(section, q + QStringLiteral("HoleDiam"))) {
            const QString legacy = clsSVHole::CodeFromHoleDiam(
                Common()
                    .MakeNumeric(store.Data(section, q + QStringLiteral("HoleDiam")), qint32(-1))
                    .toInt32());
            if (!legacy.isEmpty()) code = legacy;
        }
        if (!holeTypes.Exists(code)) {
            error += QStringLiteral("- Mark: ") + mark + QStringLiteral(", Position: ") +
                     store.Data(section, q + QStringLiteral("Position"), QStringLiteral("0")).trimmed() +
                     QStringLiteral(", Datum: ") +
                     store.Data(section, q + QStringLiteral("Datum"), QStringLiteral("2")).trimmed() +
                     QStringLiteral(", Dimension: ") +
                     store.Data(section, q + QStringLiteral("LeftOrRight"), QStringLiteral("1")).trimmed() +
                     store.Data(section, q + QStringLiteral("Dimension"), QString()).trimmed() +
                     QStringLiteral(", Hole Type: ") + code.trimmed() +
                     QStringLiteral(" Hole Not Recognised\r");
            continue;
        }
        const auto lineStart = [&] {
            return QStringLiteral("- Mark: ") + mark + QStringLiteral(", Hole: ") + id.trimmed();
        };
        if (ItemAlreadyExists(id)) {
            error += lineStart() + QStringLiteral(" - Hole Repeated\r");
            continue;
        }
        clsSVHole read;
        try {
            read.OpenFile(store, section, q);
        } catch (const vb::Error& e) {
            error += lineStart() + QStringLiteral(" - Hole Not Readable (") + e.description() +
                     QStringLiteral(")\r");
            continue;
        }
        NewHole values;
        values.ID = id;
        values.Position = read.Position();
        values.Datum = read.Datum();
        values.LeftOrRight = read.LeftOrRight();
        values.Dimension = read.Dimension();
        values.HoleType = read.HoleType();
        values.DimA = read.DimA();
        values.DimB = read.DimB();
        values.HQFCode = read.HQFCode();
        Add(values);
    }
}
