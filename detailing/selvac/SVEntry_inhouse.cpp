// The Selvac entry window's exchange of marks with the in-house order selection.
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SVEntry.h"
#include "detailing/selvac/SVInHouse.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/OrderSelection.h"

void SVEntry::InHouse_Get() {
    Buffer_Selvacs().Clear();
    OrderSelection* order = OrderSelection::current();
    if (!order) return;
    setOrderSecRef(order->SecRef());
    m_orderSectionName = order->SectionName();
    try {
        std::optional<RecordSet> marks = order->Marks(QStringLiteral("Selvac"));
        if (marks) SVInHouse::Get(Buffer_Selvacs(), *marks, order->SecRef());
    } catch (...) {
        // Half a line's marks would be handed back as the whole line.
        Buffer_Selvacs().Clear();
        throw;
    }
}

QString SVEntry::InHouse_Put() {
    OrderSelection* order = OrderSelection::current();
    if (!order) return {};
    try {
        RecordSet marks = SVInHouse::Put(Buffer_Selvacs());
        order->SaveMarks(QStringLiteral("Selvac"), marks);
    } catch (const RecordSetError& e) {
        return e.message();
    } catch (const CatalogueError& e) {
        return e.message();
    }
    return {};
}
