/*
 * Turns the Hole children of a hole type into a checked list and hands the holes out by number.
 * Reading stops at the first bad code, and a type without holes fails too, so a list that read
 * returns holds at least one hole.
 */
#include "platform/catalogue/PunchedHole.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"

const PunchedHole& PunchedHoleList::Item(qint32 index) const {
    // An empty list has Count 0 and so refuses every index; in a list of three, 1 to 3 pass and
    // become vector places 0 to 2.
    if (index < 1 || index > Count())
        throw CatalogueError(QStringLiteral("A hole type has no punched hole %1.").arg(index));
    return m_holes[size_t(index - 1)];
}

PunchedHoleList PunchedHoleList::read(const CatalogueXmlElement& type) {
    std::vector<PunchedHole> holes;
    for (const CatalogueXmlElement* h : type.childrenNamed(QStringLiteral("Hole"))) {
        const QString y = h->text(QStringLiteral("y"));
        const QString shape = h->text(QStringLiteral("shape"), QString());
        if (y.size() != 2) h->fail("a punched hole of " + type.describe() + " needs a two-character y code");
        // Two blanks have the right length but would punch nothing, so they are refused; only an
        // empty shape may say that.
        if (!shape.isEmpty() && (shape.size() != 2 || shape.trimmed().isEmpty()))
            h->fail("a punched hole of " + type.describe() + " needs a two-character shape, or none");
        holes.emplace_back(y, shape, h->integer(QStringLiteral("x"), 0));
    }
    if (holes.empty()) type.fail(type.describe() + " has no punched hole");
    return PunchedHoleList(std::move(holes));
}
