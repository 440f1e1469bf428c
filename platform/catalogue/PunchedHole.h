#pragma once
// One punched hole of a hole type, for the families whose hole types punch a
// fixed pattern (their sub holes): the line it is punched on, its shape code
// and its offset along the bar from the hole's position. An empty shape
// punches nothing.
#include <QString>
#include <vector>

class CatalogueXmlElement;

class PunchedHole {
public:
    PunchedHole() = default;
    PunchedHole(QString yCode, QString shape, qint32 xOffset)
        : m_YCode(std::move(yCode)), m_Shape(std::move(shape)), m_XOffset(xOffset),
          m_punches(!m_Shape.trimmed().isEmpty()) {}

    const QString& YCode() const { return m_YCode; }
    const QString& Shape() const { return m_Shape; }
    qint32 XOffset() const { return m_XOffset; }
    bool Punches() const { return m_punches; }

private:
    QString m_YCode;
    QString m_Shape;
    qint32 m_XOffset = 0;
    bool m_punches = false;
};

// The punched holes of one type in their fixed order; Item counts from 1.
class PunchedHoleList {
public:
    PunchedHoleList() = default;
    explicit PunchedHoleList(std::vector<PunchedHole> holes) : m_holes(std::move(holes)) {}

    qint32 Count() const { return qint32(m_holes.size()); }
    const PunchedHole& Item(qint32 index) const; // 1-based; CatalogueError outside
    // The same without the check, for loops over 1..Count.
    const PunchedHole& at(qint32 index) const { return m_holes[size_t(index - 1)]; }
    auto begin() const { return m_holes.begin(); }
    auto end() const { return m_holes.end(); }

    // The <Hole y shape x> children of a hole type; throws CatalogueXmlFault.
    // Codes are written into the transfer files' two-character fields and
    // compared with them whole, so each is exactly two characters.
    static PunchedHoleList read(const CatalogueXmlElement& type);

private:
    std::vector<PunchedHole> m_holes;
};
