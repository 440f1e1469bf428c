#pragma once
// The families' marks as the shared report and dialog tests put them into the
// open project and read them back, without the families' classes: values go
// in as plain structs, and a mark added is held by a handle that answers what
// those tests ask of it. Each family's part is defined beside its own test
// fixtures (SelvacFixtures.cpp; TorvaneFixtures.cpp, which also makes the
// eaves beams of the Torvane tests), so that only those see the marks.
#include <array>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class clsEBSection;
class clsPhaseQty;
class clsPhaseQtys;
class clsSVSection;
class clsTVSection;
class MarkStamps;

namespace reportbars {

// ---- Selvac

// A hole of a Selvac bar; what is not given keeps the new hole's value.
struct SelvacHole {
    std::optional<qint32> Position{};
    std::optional<qint16> Datum{};
    std::optional<qint16> LeftOrRight{};
    std::optional<qint32> Dimension{};
    std::optional<qint16> HoleType{};
    std::optional<QString> HQFCode{};
};

// A bar of the open project's Selvac bars.
class SelvacBar {
public:
    explicit SelvacBar(clsSVSection& bar) : m_bar(&bar) {}

    // The bar itself, for the Selvac family's own tests.
    clsSVSection& bar() const { return *m_bar; }
    // As the entry window hands it over as its mark in hand.
    MarkStamps* follower() const;

    void setRevCode(const QString& value) const;
    void setRevised(const QDateTime& value) const;
    void setExtCode(const QString& value) const;
    void setExtracted(const QDateTime& value) const;
    void setAssembly(const QString& value) const;
    void setQty(qint16 value) const;
    void setDatum_1t2(qint32 value) const;
    void addHole(const SelvacHole& hole) const;

    clsPhaseQtys& PhaseQtys() const;
    // The bar's quantity row of the phase; null when it has none.
    clsPhaseQty* PhaseByRef(const QString& ref) const;
    // Takes the bar's row of the phase away.
    void RemovePhase(const QString& ref) const;

    QString RevCode() const;
    QDateTime revised() const;
    QString assembly() const;
    qint16 Qty() const;
    qint16 AssemblyQty() const;
    qint32 Length_mm() const;
    double Weight() const;

private:
    clsSVSection* m_bar;
};

// What is not given keeps the new bar's value.
struct SelvacValues {
    QString mark;
    std::optional<QString> SecRef{};
    std::optional<qint16> Qty{};
    std::optional<qint32> Datum_1t2{};
};

SelvacBar addSelvacBar(const SelvacValues& values);
// A bar of the shipped catalogue's section, spans in mm (left overhang, spans, right overhang).
SelvacBar addSelvacBar(const QString& mark, const QString& secRef, qint16 qty,
                       std::array<qint32, 5> segments = {0, 6000, 0, 0, 0});
// A bar with only its mark and one quantity row per "ref:qty", its quantity their sum.
SelvacBar addSelvacBar(const QString& mark, const QStringList& rows);
void addSelvacAssembly(const QString& reference, qint16 quantity);

// The open project's bars in their order; Item(index) of the collection.
SelvacBar selvacBar(int index);
QList<SelvacBar> selvacBars();

// ---- Torvane

// What is not given keeps the new bar's value.
struct TorvaneValues {
    QString mark;
    std::optional<QString> SecRange{};
    std::optional<QString> SecRef{};
    std::optional<qint16> Qty{};
    std::optional<qint32> Datum_1t2{};
};

struct TorvaneHole {
    std::optional<qint16> Datum{};
    std::optional<qint16> LeftOrRight{};
    std::optional<qint32> Dimension{};
    std::optional<qint16> HoleType{};
};

class TorvaneBar {
public:
    explicit TorvaneBar(clsTVSection& bar) : m_bar(&bar) {}

    MarkStamps* follower() const;
    void setRevCode(const QString& value) const;
    void addHole(const TorvaneHole& hole) const;
    QString SecRef() const;
    qint32 Length_mm() const;

private:
    clsTVSection* m_bar;
};

TorvaneBar addTorvaneBar(const TorvaneValues& values);

// ---- eaves beams

// What is not given keeps the new beam's value.
struct EavesBeamValues {
    QString Mark;
    std::optional<qint16> Qty{};
    std::optional<qint32> Span{};
    std::optional<qint32> FlangeAngle{};
};

class EavesBeam {
public:
    explicit EavesBeam(clsEBSection& beam) : m_beam(&beam) {}

    MarkStamps* follower() const;
    QString SecRef() const;
    double Weight() const;

private:
    clsEBSection* m_beam;
};

EavesBeam addEavesBeam(const EavesBeamValues& values);

} // namespace reportbars
